// The game's conversations: from a reported label to a shown node, through
// the responses and dice rolls to the end of the conversation, and the venue
// switches that scripts ask for.
#include "Game.h"

#include "Config.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "pim/Assert.h"
#include "pim/CachedSprite.h"
#include "pim/Rndm.h"
#include "platform/Event.h"
#include "platform/EventLoop.h"
#include "platform/PictureCache.h"
#include "platform/Tween.h"
#include "scenes/AttentionArrow.h"
#include "scenes/Scene.h"
#include "scenes/SceneJSON.h"
#include "ui/DebugButton.h"
#include "ui/Dialogue.h"
#include "ui/HUD.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"

#include <cmath>

void Game::sceneHotspotClick(const std::string& label)
{
    // Until the scripts are in, no label can be found: the press is not taken.
    if (currentDialogue || !vesk || !vesk->isReady())
        return;
    Main::playSound();
    if (tutorialArrow)
        tutorialArrow->nextSpot(label);
    hotspotToStart = label;
    startHotspot();
}

void Game::startHotspot()
{
    if (currentDialogue)
        currentDialogue->kill();
    currentDialogue = vesk->getFromLabel(hotspotToStart);
    hotspotToStart.reset();
    showDialogue();
}

void Game::showVeskDialogue(const std::string& label)
{
    currentDialogue = vesk->getFromLabel(label);
    showDialogue();
}

void Game::showDialogue()
{
    if (dialogue) {
        dialogue->leaveGreyOutFading();
        dialogue->removeAndKill();
        dialogue.reset();
    }
    if (showTheDice)
        showDice();
    else
        reallyShowDialogue();
}

void Game::showDice()
{
    const double seconds = Config::DiceOnScreenTime;
    const double startLeft = Main::dimensions.x + Main::extraBits + 10;
    // A node shown while the dice still roll (the intro right after the
    // autorun) rolls anew: the running roll goes, or two boxes would follow.
    removeDice();
    diceRoll.end();
    for (const auto& [path, centreY] : {std::pair{"img/ui/die screen/die large.png", 768 / 1.5},
                                        std::pair{"img/ui/die screen/die small.png", 768 / 1.8}}) {
        auto die = std::make_shared<pim::CachedSprite>(path, true);
        die->set_centerY(centreY);
        die->set_left(startLeft);
        diceGraphics.push_back(die);
    }
    for (const auto& die : diceGraphics) {
        canvas[diceLayer]->addChild(die);
        die->rotation = pim::Rndm::integer(0, -360);
        const double delay = pim::Rndm::float_(0, 0.4);
        const double beyond = pim::Rndm::integer(100, 400);
        platform::TweenOptions alongside;
        alongside.overwrite = false;

        platform::TweenOptions slide = alongside;
        slide.delay = delay;
        slide.ease = platform::Ease::quadOut;
        platform::Tweens::to(die, 0.9 * seconds, {{"right", -Main::extraBits - beyond}}, slide);

        platform::TweenOptions fall = alongside;
        fall.ease = platform::Ease::bounceOut;
        platform::Tweens::from(die, 0.8 * seconds, {{"bottom", die->get_bottom() - 300}}, fall);

        platform::TweenOptions spin = alongside;
        spin.ease = platform::Ease::quadOut;
        platform::Tweens::to(die, seconds, {{"rotation", 400}}, spin);
    }
    auto& loop = platform::EventLoop::instance();
    loop.delay(std::round(seconds * 1000), lifetime.guard(diceRoll.guard([this] { reallyShowDialogue(); })));
    loop.delay(std::round(seconds / 2 * 1000), lifetime.guard(diceRoll.guard([this] { diceSound(); })));
}

void Game::diceSound()
{
    Main::playSound("DiceRoll" + std::to_string(pim::Rndm::integer(1, 4)));
}

void Game::removeDice()
{
    for (const auto& die : diceGraphics)
        die->removeAndKill();
    diceGraphics.clear();
}

void Game::reallyShowDialogue()
{
    removeDice();
    showTheDice = false;

    if (pendingVenue) {
        if (!scene || *pendingVenue != scene->strictName) {
            const std::string venue = *std::exchange(pendingVenue, std::nullopt);
            switchVenueFromDialogue(venue, false);
            return;
        }
        pendingVenue.reset();
    }

    pim::Assert::isTrue(currentDialogue != nullptr);
    const auto node = currentDialogue;
    auto box = std::make_shared<Dialogue>(node->sceneText, node->buttons.value_or(std::vector<std::string>{}),
                                          lifetime.guard([this](int index) { buttonPressed(index); }));
    // The box answered its only response while it was being built.
    if (box->thisDead) {
        if (scene)
            scene->fadeInHotspots();
        return;
    }
    dialogue = box;
    canvas[dialogueLayer]->addChild(box);
    hideCoins();
}

void Game::switchVenueFromDialogue(const std::string& venue, bool)
{
    switchVenue(venue);
    reallyShowDialogue();
}

void Game::buttonPressed(int index)
{
    unHideCoins();
    if (!currentDialogue)
        return;
    if (dialogue)
        showTheDice = dialogue->showDice;

    if (index == -1) {
        if (dialogue && dialogue->adventureName) {
            currentDialogue = vesk->getFromLabel(*dialogue->adventureName);
            hotspotToStart.reset();
        } else {
            currentDialogue.reset();
        }
    } else {
        currentDialogue = currentDialogue->pressButton(index);
    }

    const bool over = !currentDialogue;
    if (over) {
        if (!pendingVenue)
            pendingVenue = Vesk::returnTo;
        Vesk::returnTo.reset();
        clearDialogues();
        RemoteSaveData::saveData();
        if (scene)
            scene->fadeInHotspots();
    } else {
        if (scene)
            scene->fadeOutHotspots();
        showDialogue();
    }

    if (pendingVenue && (!scene || *pendingVenue != scene->strictName)) {
        switchVenue(*pendingVenue);
        if (over) {
            RemoteSaveData::saveData();
            if (scene)
                scene->fadeInHotspots();
        }
    }
    pendingVenue.reset();

    if (hud)
        hud->update();
}

void Game::saveProgress()
{
    if (!currentDialogue)
        RemoteSaveData::saveData();
}

void Game::clearDialogues()
{
    currentDialogue.reset();
    if (dialogue) {
        dialogue->leaveGreyOutFading();
        if (const auto holder = dialogue->parent())
            holder->removeChild(dialogue);
        dialogue.reset();
    }
}

void Game::switchVenue(const std::string& venue)
{
    const auto next = SceneJSON::getByName(venue, pressCallback());
    if (!next)
        return;
    RemoteSaveData::scene = venue;
    if (scene)
        scene->fadeOut(1);
    scene = next;
    // Its pictures let go while it was away decode during the fade.
    platform::PictureCache::decodeAhead(*next);
    // Only the venue switched to last comes in: a switch still waiting would deploy it twice.
    venueSwitch.end();
    platform::EventLoop::instance().delay(1000, lifetime.guard(venueSwitch.guard([this] { venueFadeIn(); })));
}

void Game::venueFadeIn()
{
    if (!scene)
        return;
    scene->addMonster();
    scene->deploy();
    canvas[sceneLayer]->addChild(scene);
    removeVenueButtons();
    if (hud)
        hud->update();
    if (Config::AutomaticSceneMusic)
        scene->playAmbientMusic();
}

void Game::keyDown(platform::KeyEvent& event)
{
    // Under the title screen the game is paused: its keys must not answer a
    // hidden conversation or restart the game behind the title.
    if (Main::titleScreen)
        return;
    // A debug key may end this game; it stays alive until the key is handled.
    const auto self = shared_from_this();
    Main::playSound();
    const int typed = event.charCode;
    if (typed >= '1' && typed <= '9' && currentDialogue) {
        const std::size_t n = static_cast<std::size_t>(typed - '0');
        const std::size_t offered = currentDialogue->buttons ? currentDialogue->buttons->size() : 0;
        if (n <= offered && dialogue && !dialogue->dying && Config::KeyboardControlResponses &&
            dialogue->name != "Badge" && dialogue->name != "AdventureBoard")
            buttonPressed(static_cast<int>(n) - 1);
        return;
    }
    // A copy: an action may restart the game and rebuild the buttons.
    const auto buttons = debugButtons;
    for (const auto& button : buttons)
        button->testKey(typed);
}

void Game::hideCoins()
{
    if (hud)
        hud->hideCoins();
}

void Game::unHideCoins()
{
    if (hud)
        hud->unHideCoins();
}
