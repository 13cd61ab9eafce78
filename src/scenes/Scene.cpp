/*
 * Builds a venue from its configuration entry: the backdrop, the hotspots, the animations and the
 * spot where the monster stands. The constructor checks the entry and makes the children, and
 * deploy() shows them and fades the venue in. fadeOut() ends in remove(), which detaches the venue
 * but keeps its parts for another deploy(), while removeAndKill() gives them up for good. Hotspot
 * presses pass through pressCallback() to the current onPress. Every hotspot is kept in one list,
 * and the hidden ones also in a second that tells which must rest at alpha 0.
 */
#include "scenes/Scene.h"

#include "Config.h"
#include "Game.h"
#include "Main.h"
#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "inventory/Item.h"
#include "inventory/ItemButton.h"
#include "pim/Assert.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "scenes/GlowHighlight.h"
#include "scenes/LabelHotspot.h"
#include "scenes/SceneArt.h"
#include "scenes/animations/Animation.h"
#include "ui/DebugButtonArgs.h"

#include <algorithm>

using platform::Json;

namespace {

// Names the spot in the configuration for error messages. A venue "Park" with table "label
// hotspot" and label "go" gives: config/scenes.json, venue "Park", label hotspot "go".
std::string place(const std::string& venue, const std::string& table = "", const std::string& label = "")
{
    std::string where = "config/scenes.json, venue \"" + venue + "\"";
    if (!table.empty())
        where += ", " + table + " \"" + label + "\"";
    return where;
}

double number(const Json& entry, const std::string& key, const std::string& where)
{
    // The key is tested before it is read, so a missing one ends in this message with its place.
    // Whole numbers pass as well.
    pim::Assert::isTrue(entry.is_object() && entry.contains(key) && entry[key].is_number(),
                        where + ": \"" + key + "\" is missing or not a number");
    return entry[key].get<double>();
}

std::string text(const Json& entry, const std::string& key, const std::string& where)
{
    pim::Assert::isTrue(entry.is_object() && entry.contains(key) && entry[key].is_string(),
                        where + ": \"" + key + "\" is missing or not a text");
    return entry[key].get<std::string>();
}

// Returns the very object it was given, not a copy, so the constructor can keep a pointer to it
// while the entry lives.
const Json& table(const Json& value, const std::string& key, const std::string& where)
{
    pim::Assert::isTrue(value.is_object(), where + ": \"" + key + "\" is not an object");
    return value;
}

void fadeAlpha(const std::shared_ptr<pim::WSprite>& sprite, double to)
{
    platform::Tweens::to(sprite, 1, {{"alpha", to}});
}

} // namespace

Scene::Scene(const Json& entry, const std::string& name) : strictName(name)
{
    const std::string where = place(strictName);
    pim::Assert::isTrue(entry.is_object(), where + ": the entry is not an object");
    backdrop = std::make_shared<SceneArt>();
    backdrop->generateFromJSON(entry, strictName);
    addChild(backdrop);

    // A table the entry leaves out keeps pointing here, so the make functions below loop over
    // nothing. It has to live until they have run.
    const Json none = Json::object();
    const Json* hidden = &none;
    const Json* labels = &none;
    const Json* debugs = &none;
    const Json* styles = &none;
    // Only collects the tables; keys not named here are passed over.
    for (const auto& [key, value] : entry.items()) {
        if (key == "hiddenHotspots")
            hidden = &table(value, key, where);
        else if (key == "labelHotspots")
            labels = &table(value, key, where);
        else if (key == "debugHotspots")
            debugs = &table(value, key, where);
        else if (key == "animations")
            styles = &table(value, key, where);
    }
    monsterSize = number(entry, "monsterSize", where);
    const std::string location = where + ", \"monsterLocation\"";
    pim::Assert::isTrue(entry.contains("monsterLocation"), where + ": \"monsterLocation\" is missing");
    monsterLocation = {number(entry["monsterLocation"], "x", location), number(entry["monsterLocation"], "y", location)};

    // Runs after the loop so that the children are added in this fixed order, whatever the order
    // of the keys in the entry.
    makeHiddenHotspot(*hidden);
    makeDebugHotspot(*debugs);
    makeAnimations(*styles);
    makeLabelHotspot(*labels);
}

// The callback looks up onPress at the time of the press and not when the hotspot is made, so
// onPress can be set or changed after construction.
Scene::OnPress Scene::pressCallback()
{
    return lifetime.guard([this](const std::string& label) { getOnPress(label); });
}

void Scene::getOnPress(const std::string& label)
{
    // Calls a copy, because a press may end in removeAndKill(), which empties onPress while the
    // call is still running.
    if (auto call = onPress)
        call(label);
}

void Scene::makeHiddenHotspot(const Json& entries)
{
    for (const auto& [label, entry] : entries.items())
        makeHotSpot(label, entry, true);
}

void Scene::makeDebugHotspot(const Json& entries)
{
    for (const auto& [label, entry] : entries.items())
        makeHotSpot(label, entry, false);
}

// Serves both hidden and debug hotspots. Only a hidden entry with both "w" and "h" gets a
// rectangle.
void Scene::makeHotSpot(const std::string& label, const Json& entry, bool hidden)
{
    const std::string where = place(strictName, hidden ? "hidden hotspot" : "debug hotspot", label);
    const double atX = number(entry, "x", where);
    const double atY = number(entry, "y", where);
    std::optional<platform::Rectangle> rectangle;
    if (hidden && entry.contains("w") && entry.contains("h"))
        rectangle = platform::Rectangle{atX, atY, number(entry, "w", where), number(entry, "h", where)};

    auto press = pressCallback();
    // The label is handed over as the button's Json argument and turned back into a string for the
    // press.
    auto button = std::make_shared<DebugButtonArgs>(
        label, [press](const Json& arg) mutable { press(arg.get<std::string>()); }, Json(label), rectangle);
    // A rectangle already holds x and y, so the button itself is moved only without one.
    if (!rectangle) {
        button->x = atX;
        button->y = atY;
    }
    addChild(button);
    hotspots.push_back(button);
    // Made unseen through alpha and not through visible, which deploy() and remove() switch for
    // all hotspots. The plain pointer serves only for the lookup in restingAlpha(). The shared one
    // in hotspots keeps the button alive, so the two lists are cleared together.
    if (hidden) {
        button->alpha = 0;
        hiddenHotspots.push_back(button.get());
    }
}

void Scene::makeAnimations(const Json& styles)
{
    for (const auto& [style, elements] : styles.items()) {
        if (style != "smoothScroll")
            pim::Assert::noRun("unknown scene animation style: " + style + " (" + place(strictName) + ")");
        pim::Assert::isTrue(elements.is_array(), place(strictName) + ": \"smoothScroll\" is not a list");
        for (const auto& element : elements)
            makeSmoothScroll(element);
    }
}

void Scene::makeSmoothScroll(const Json& element)
{
    const std::string where = place(strictName) + ", smoothScroll";
    const std::string asset = text(element, "asset", where);
    // The asset is read first so that this message and the next can name it.
    const double duration = number(element, "duration", where + " \"" + asset + "\"");
    // A pass of no length would restart the loop within the same frame, forever.
    pim::Assert::isTrue(duration > 0, where + " \"" + asset + "\": \"duration\" must be above 0");
    // An asset "cloud" in venue "Park" becomes img/backdrops/Park/animations/cloud.
    auto animation = std::make_shared<Animation>(
        "img/backdrops/" + strictName + "/animations/" + asset,
        platform::Point{number(element, "startX", where), number(element, "startY", where)},
        platform::Point{number(element, "endX", where), number(element, "endY", where)}, duration);
    addChild(animation);
    animations.push_back(animation);
}

void Scene::makeLabelHotspot(const Json& entries)
{
    for (const auto& [label, entry] : entries.items())
        makeLabelSpot(label, entry);
}

void Scene::makeLabelSpot(const std::string& label, const Json& entry)
{
    const std::string where = place(strictName, "label hotspot", label);
    auto hotspot = std::make_shared<LabelHotspot>(label, pressCallback(), text(entry, "type", where),
                                                  text(entry, "name", where), number(entry, "x", where),
                                                  number(entry, "y", where));
    hotspot->bubbleOnMouseOver(1.05);
    addChild(hotspot);
    hotspots.push_back(hotspot);
    // Stays hidden until deploy(). LabelHotspot::update() returns early while it is not visible,
    // so it neither bobs nor starts a fade before then.
    hotspot->visible = false;
}

// The constructor makes no glow hotspots; they appear only when this is called with their entries.
// They join the common list, so fades, deploy() and remove() cover them too.
void Scene::makeStrokeGlowHotspot(const Json& entries)
{
    for (const auto& [label, entry] : entries.items())
        makeHotSpotGlow(label, entry);
}

void Scene::makeHotSpotGlow(const std::string& label, const Json& entry)
{
    const std::string where = place(strictName, "glow hotspot", label);
    auto glow = std::make_shared<GlowHighlight>(label, pressCallback(),
                                                "img/backdrops/" + strictName + "/" + text(entry, "asset", where));
    glow->x = number(entry, "x", where);
    glow->y = number(entry, "y", where);
    addChild(glow);
    hotspots.push_back(glow);
}

void Scene::deploy()
{
    // Starts from transparent, so that fadeIn() has something to raise.
    alpha = 0;
    for (const auto& animation : animations)
        animation->startAnimation();
    // Undoes the hiding in remove(). Hidden hotspots become visible as well but keep their alpha
    // of 0.
    for (const auto& hotspot : hotspots)
        hotspot->visible = true;
    // Only the current venue hears of window resizes.
    resize();
    showInventoryButtons();
    fadeIn(1);
    placeMonster();
}

void Scene::fadeIn(double seconds)
{
    // Outside a public build there is no fade and the venue stands at full alpha at once.
    if (!Config::publicBuild) {
        alpha = 1;
        return;
    }
    platform::Tweens::to(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()), seconds,
                         {{"alpha", 1}});
}

void Scene::fadeOut(double seconds)
{
    // Without the fade nothing would call remove() later, so it is called here.
    if (!Config::publicBuild) {
        alpha = 0;
        remove();
        return;
    }
    // The completion callback holds the venue weakly and does nothing if it is gone by then.
    std::weak_ptr<Scene> weak = std::static_pointer_cast<Scene>(shared_from_this());
    platform::TweenOptions options;
    options.onComplete = [weak] {
        if (auto venue = weak.lock())
            venue->remove();
    };
    platform::Tweens::to(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()), seconds,
                         {{"alpha", 0}}, options);
}

void Scene::remove()
{
    if (auto holder = parent())
        holder->removeChild(this);
    // Stops the animations but keeps them in the list, so deploy() can start them again.
    for (const auto& animation : animations)
        animation->killAnimation();
    for (const auto& hotspot : hotspots)
        hotspot->visible = false;
}

// Matches by address. Without this a fade back in would raise the hidden hotspots to 1 and reveal
// them.
double Scene::restingAlpha(const pim::WSprite& hotspot) const
{
    return std::find(hiddenHotspots.begin(), hiddenHotspots.end(), &hotspot) != hiddenHotspots.end() ? 0 : 1;
}

// Fades all hotspots together, although a single LabelHotspot asks for it from its update().
void Scene::fadeOutHotspots()
{
    for (const auto& hotspot : hotspots)
        fadeAlpha(hotspot, 0);
}

void Scene::fadeInHotspots()
{
    for (const auto& hotspot : hotspots)
        fadeAlpha(hotspot, restingAlpha(*hotspot));
}

void Scene::playAmbientMusic() const
{
    // A venue named "Park" plays audio/AmbientPark.mp3.
    Main::playMusic("audio/Ambient" + strictName + ".mp3");
}

void Scene::addMonster()
{
    if (backdrop)
        backdrop->addMonster();
}

void Scene::placeMonster()
{
    if (Game::monster && Game::monster->creatureArt)
        placeArt(*Game::monster->creatureArt);
}

void Scene::placeArt(pim::WSprite& art) const
{
    // The scale comes first because the two calls after it place the picture by its centre and its
    // bottom edge, which depend on its size. A monsterSize of 0.5 gives scale 1.
    art.set_scale(2 * monsterSize);
    art.set_centerX(monsterLocation.x);
    art.set_bottom(monsterLocation.y);
}

void Scene::moveMonster()
{
    if (!Game::monster || !Game::monster->creatureArt)
        return;
    auto& art = *Game::monster->creatureArt;
    // Art that is on no stage has no pointer to follow and is left as it is.
    const auto window = art.stage();
    if (!window)
        return;
    const double pointerX = window->mouseX(), pointerY = window->mouseY();
    // The picture grows as the pointer goes down: scale 0.5 at y 300 and 1 at y 600.
    art.scaleX = art.scaleY = pointerY / 600;
    art.set_centerX(pointerX);
    art.set_bottom(pointerY);
}

void Scene::showInventoryButtons()
{
    // Runs before the test of HideInventory, so the buttons also go away when that has been
    // switched on since the last call.
    removeInventoryButtons();
    if (!Game::monster || Config::HideInventory)
        return;
    for (const auto& item : Game::monster->ownedItems)
        if (item->location == strictName && item->button)
            addChild(item->button);
}

void Scene::removeInventoryButtons()
{
    if (!Game::monster)
        return;
    // The buttons belong to the monster's items and not to the venue, so they are only detached
    // and can be shown again.
    for (const auto& item : Game::monster->ownedItems)
        if (item->location == strictName && item->button)
            if (auto holder = item->button->parent())
                holder->removeChild(item->button);
}

void Scene::resize()
{
    // Only label hotspots can be locked to an edge, so the others have nothing to adjust.
    for (const auto& hotspot : hotspots)
        if (auto label = std::dynamic_pointer_cast<LabelHotspot>(hotspot))
            label->resize();
}

void Scene::removeAndKill()
{
    for (const auto& animation : animations) {
        animation->killAnimation();
        animation->removeAndKill();
    }
    animations.clear();
    // Has to come before the venue itself is killed below, so that the items' buttons are no
    // longer among its children by then.
    removeInventoryButtons();
    if (backdrop)
        backdrop->removeAndKill();
    backdrop.reset();
    for (const auto& hotspot : hotspots) {
        // The fade goes first, so that it does not keep changing a hotspot that has been killed.
        platform::Tweens::removeTweens(hotspot.get());
        hotspot->removeAndKill();
    }
    hotspots.clear();
    hiddenHotspots.clear();
    onPress = nullptr;
    // A fade still running would hold the venue and call remove on it later.
    platform::Tweens::removeTweens(this);
    WSprite::removeAndKill();
}
