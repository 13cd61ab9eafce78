// The creature's visible and held side: its art, its click reaction, its
// debug panels and its items.
#include "creature/Creature.h"

#include "Config.h"
#include "Game.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "creature/CreatureArt.h"
#include "creature/CreatureArtBank.h"
#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "pim/Assert.h"
#include "pim/Rndm.h"
#include "platform/Diagnostics.h"
#include "platform/Event.h"
#include "platform/Json.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "scenes/Scene.h"
#include "ui/FloatText.h"

#include <algorithm>

namespace {

constexpr double panelWidth = 256;
constexpr double panelHeight = 384;

std::shared_ptr<platform::TextField> makePanel(bool takesMouse)
{
    auto panel = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = 15;
    format.align = platform::TextAlign::right;
    panel->defaultTextFormat = format;
    panel->setWordWrap(true);
    panel->setWidth(panelWidth);
    panel->setHeight(panelHeight);
    panel->mouseEnabled = takesMouse;
    panel->mouseWheelEnabled = takesMouse;
    return panel;
}

} // namespace

const std::vector<std::string> Creature::babble = {
    "Hrrrm. Teeth? Teeth for me? Nom nom nom.",
    "Blubble-gurgle... I speak fluent Vesk!",
    "Grawr! That is the scary noise. Grawr!!",
    "Mlem mlem. The Hovel smells of old socks.",
    "Gurgle gurgle, hatchling go snurgle.",
    "Rrrrr... rumble... that was my tummy.",
    "Hnnngh! I am very big now. Very big!",
    "Blep. Blep blep. Is this the thing?",
    "Ooga wooga! Monsterling, monster-king!",
    "Snarfle-snort. Who tickled my toes?",
    "Grmbl. Grmbl grmbl. Grmbl? GRMBL!",
    "Wibble wobble, I am a hobble-gobble.",
    "Rawr means hello in the Hovel tongue.",
    "Flurp! Sorry. That was a happy flurp.",
    "Teeth, teeth, shiny teeth, all mine!",
    "Burble burble, toil and bubble. Nom.",
    "Hrrk! A bug flew in. Now it lives here.",
    "Mrrrp? Mrrrp mrrp. That means snacks.",
    "Grrowl... I mean: good morning, friend!",
    "Snooooorgle. I was not asleep. Honest.",
    "Bonk bonk! That is the sound of thinking.",
    "Gnash gnash, the hatchling wants a hash.",
    "Hurr durr, I have seven belly buttons.",
    "Skronk! Skronk-a-donk! Egg-cellent!",
    "Nyargh! The egg was cosier than this.",
    "Glorp. Glorp. Vesk, Vesk, vesky-vesk.",
    "Rumble-grumble, nobody likes a fumble.",
    "Hmmmph. Monsters do not do the dishes.",
    "Blub blub, I am a fishy monster today.",
    "Waaargh! Oh, it is you. Hello. Waaargh.",
    "Chomp chomp, is the Village a snack?",
};

const std::vector<std::string> Creature::itemCategories = {"Fun", "Food", "Exercise", "Bedding", "Hygiene"};

// Both panels stay null without debug keys, which is why resize() and removeAndKill() test each
// pointer. With no debug canvas they are built but have no parent.
void Creature::makePanels()
{
    // Without debug keys nobody could ever see them.
    if (!Config::AllowDebugKeys)
        return;
    stats = makePanel(true);
    logField = makePanel(false);
    logField->y = panelHeight;
    if (Game::debugCanvas) {
        Game::debugCanvas->addChild(stats);
        Game::debugCanvas->addChild(logField);
    }
    resize();
}

// The old art leaves its parent first, but creatureArt goes on pointing to it until attachArt puts
// the new art there.
void Creature::newArt(const std::shared_ptr<CreatureArtBank>& bank)
{
    pim::Assert::isTrue(bank != nullptr, "ArtBank is null");
    const ArtPlace place = detachArt();
    attachArt(chosenParts(*bank), place);
}

// Passes over chosenParts, so neither the saved parts nor LifeStage has a say in the draw.
void Creature::monsterGrowUp(const std::shared_ptr<CreatureArtBank>& bank)
{
    const ArtPlace place = detachArt();
    pim::Assert::isTrue(bank != nullptr, "ArtBank is null");
    attachArt(bank->randomMonster(), place);
}

// Saved parts count only in a public build and only when the record holds an array. Entries that
// are not strings are dropped, and an empty array gives art with no parts, not a fresh draw.
// Otherwise LifeStage decides: 1 draws a monsterling, 2 an adult.
std::vector<std::string> Creature::chosenParts(CreatureArtBank& bank)
{
    if (Config::publicBuild && RemoteSaveData::monsterStats.is_object()) {
        const auto saved = RemoteSaveData::monsterStats.find("creatureArt");
        if (saved != RemoteSaveData::monsterStats.end() && saved->is_array()) {
            std::vector<std::string> parts;
            for (const auto& part : *saved)
                if (part.is_string())
                    parts.push_back(part.get<std::string>());
            return parts;
        }
    }
    return fetch("LifeStage") <= 1 ? bank.randomMonsterling() : bank.randomMonster();
}

// With no art yet this returns the defaults, no parent and scale 1, and attachArt then leaves the
// new art without a parent. The shared pointer to the parent keeps it alive until the new art is
// added.
Creature::ArtPlace Creature::detachArt()
{
    ArtPlace place;
    if (!creatureArt)
        return place;
    place.position = {creatureArt->x, creatureArt->y};
    place.scale = creatureArt->get_scale();
    place.parent = creatureArt->parent();
    if (place.parent)
        place.parent->removeChild(creatureArt.get());
    // The id belongs to the old art, so it must be used before attachArt overwrites both the art
    // and the id.
    unlistenArt();
    return place;
}

void Creature::attachArt(std::vector<std::string> parts, const ArtPlace& place)
{
    creatureArt = std::make_shared<CreatureArt>(std::move(parts));
    artListener = creatureArt->addEventListener(
        platform::EventType::mouseUp, lifetime.guard([this](platform::Event&) { clicked(); }));
    if (place.parent)
        place.parent->addChild(creatureArt);
    creatureArt->x = place.position.x;
    creatureArt->y = place.position.y;
    creatureArt->set_scale(place.scale);
}

void Creature::unlistenArt()
{
    if (creatureArt && artListener)
        creatureArt->removeEventListener(artListener);
    artListener = 0;
}

void Creature::alignToScene()
{
    if (!creatureArt || !Game::scene)
        return;
    // The scale is set before height() is read below, so that y is worked out from the height at
    // this venue's size.
    creatureArt->scaleX = Game::scene->monsterSize;
    creatureArt->scaleY = Game::scene->monsterSize;
    creatureArt->x = Game::scene->monsterLocation.x;
    creatureArt->y = Game::scene->monsterLocation.y - creatureArt->height();
}

void Creature::clicked()
{
    if (!creatureArt)
        return;
    // A drop still running would go on changing y, so it is stopped before the venue places the
    // art. The new drop ends at the y read after that: art placed at 400 starts at 300 and bounces
    // down to 400.
    platform::Tweens::removeTweens(creatureArt.get());
    if (Game::scene)
        Game::scene->placeMonster();
    platform::TweenOptions bounce;
    bounce.ease = platform::Ease::bounceOut;
    platform::Tweens::from(creatureArt, 0.5, {{"y", creatureArt->y - 100}}, bounce);
    const auto pick = pim::Rndm::integer(0, static_cast<double>(babble.size()));
    const std::string& line = babble.at(static_cast<std::size_t>(pick));
    if (Game::scene)
        FloatText::create(*Game::scene, line, {creatureArt->get_centerX(), creatureArt->get_top()});
}

void Creature::setDefaultObjects()
{
    ownedItems.clear();
    const platform::Json& record = RemoteSaveData::monsterStats;
    const auto saved = record.find("items");
    // Saved items go straight into the list, not through gainItem, so two of one category both
    // stay.
    if (saved != record.end() && saved->is_array()) {
        // A key the catalogue no longer has is left out; the rest are held as stored.
        for (const auto& key : *saved) {
            if (auto item = key.is_string() ? Inventory::findItem(key.get<std::string>()) : nullptr)
                ownedItems.push_back(std::move(item));
            else
                platform::Diagnostics::report("tavCloudSave.txt: monsterStats.items: Item name " +
                                              platform::jsonToText(key) + " not found in inventory.json; left out");
        }
    }
    // Also reached when the saved list is empty or none of its keys is known. One known item is
    // enough to get no defaults, even for the categories it does not cover.
    if (ownedItems.empty())
        for (const auto& category : itemCategories)
            gainItem(Inventory::getDefaultItemFromSet(category));
    // Set before the store, since until then the record keeps the item list it was loaded with.
    itemsGiven = true;
    RemoteSaveData::storeMonsterData(*this);
}

void Creature::setRandomObjects()
{
    ownedItems.clear();
    for (const auto& category : itemCategories)
        gainItem(Inventory::getRandomObjectFromSet(category));
    itemsGiven = true;
    RemoteSaveData::storeMonsterData(*this);
}

// The new item goes to the end of the list, and any held item of its category is dropped, so a
// second "Food" item replaces the first. The item must not be null, as its category is read.
void Creature::gainItem(const std::shared_ptr<Item>& item)
{
    std::erase_if(ownedItems, [&](const std::shared_ptr<Item>& held) { return held->category == item->category; });
    ownedItems.push_back(item);
    RemoteSaveData::storeMonsterData(*this);
}

void Creature::resize()
{
    // The right edge counts the extra strip twice: with a width of 800 and extraBits of 50 it lies
    // at 900, and a panel 256 wide is put at x 644.
    const double right = Main::dimensions.x + 2 * Main::extraBits;
    for (const auto& panel : {stats, logField})
        if (panel)
            panel->x = right - panel->boxWidth();
}

// The panels are only taken off their parent, while the art is let go altogether, so clicked() and
// alignToScene(), which test creatureArt, do nothing afterwards. The art's listener is removed
// while the pointer to the art is still there.
void Creature::removeAndKill()
{
    for (const auto& panel : {stats, logField})
        if (panel)
            if (auto holder = panel->parent())
                holder->removeChild(panel.get());
    // A refresh still due would fill panels that are gone.
    platform::EventLoop::instance().cancel(panelRefresh);
    panelRefresh = 0;
    pendingLog.clear();
    unlistenArt();
    if (creatureArt) {
        platform::Tweens::removeTweens(creatureArt.get()); // a running drop would keep the art alive
        creatureArt->removeAndKill();
        creatureArt.reset();
    }
    onPress = nullptr;
    pim::WSprite::removeAndKill();
}

// Points into the art itself, so the list must be copied if it is to outlast the next newArt,
// monsterGrowUp or removeAndKill.
const std::vector<std::string>* Creature::artParts() const
{
    return creatureArt ? &creatureArt->originalPartList : nullptr;
}
