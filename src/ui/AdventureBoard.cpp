/*
 * Turns one JSON board into a backdrop, a Cancel button and a pool of medallions, then narrows
 * that pool to the number of spots. The constructor only builds the medallions; they join the
 * backdrop when the buttons are chosen, which therefore has to happen before the board is of use.
 * Medallions and Cancel share one press handler, which tells them apart by name and reports either
 * a label or nothing. The listener map records which sprites currently take presses, and listeners
 * are added and removed only through it.
 */
#include "ui/AdventureBoard.h"

#include "AdventureJSON.h"
#include "Game.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "pim/Assert.h"
#include "pim/CachedSprite.h"
#include "pim/Rndm.h"
#include "pim/TextLines.h"
#include "pim/Utils.h"
#include "platform/Event.h"
#include "ui/ResponseButton.h"

#include <cstdlib>

namespace {

const std::string fileName = "adventureBoardJSON file";

double coordinate(const platform::Json& value, const std::string& key, const std::string& board)
{
    pim::Assert::isTrue(value.is_number(), "Location " + key + " of " + board + " in " + fileName +
                                               " is not a number: " + value.dump());
    return value.get<double>();
}

std::string text(const platform::Json& value, const std::string& key, const std::string& board)
{
    pim::Assert::isTrue(value.is_string(), "Event " + key + " of " + board + " in " + fileName +
                                               " is not a string: " + value.dump());
    return value.get<std::string>();
}

// A name that reads as the number 0: the Cancel's "0", and an empty label.
bool readsAsZero(const std::string& name)
{
    const std::string trimmed(pim::TextLines::trim(name));
    if (trimmed.empty())
        return true;
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // The number must use up the whole text. "0.0" counts as zero, while "0 coins" does not,
    // because parsing stops at the space. A word such as "cave" also yields 0 but leaves the end
    // pointer at its start.
    return end == trimmed.c_str() + trimmed.size() && value == 0;
}

} // namespace

AdventureBoard::AdventureBoard(const platform::Json& board, const std::string& key) : strictName(key)
{
    pim::Assert::isTrue(board.is_object(), "AdventureBoard " + key + " in " + fileName + " is not an object");
    // Optional, so that a missing asset can be told from one given as an empty text.
    std::optional<std::string> asset;
    bool hasLocations = false;
    bool hasEvents = false;
    for (const auto& [field, value] : board.items()) {
        if (field == "asset") {
            asset = text(value, field, key);
        } else if (field == "locations") {
            hasLocations = true;
            readLocations(value);
        } else if (field == "events") {
            hasEvents = true;
            readEvents(value);
        } else {
            pim::Assert::noRun("Unknown key found in adventureBoardJSON file: " + field + " (board " + key + ")");
        }
    }
    // Without an asset the backdrop would be the folder itself.
    pim::Assert::isTrue(asset && hasLocations && hasEvents, "AdventureBoard " + key + " in " + fileName +
                                                                " needs \"asset\", \"locations\" and \"events\"");

    backdrop = addChild(std::make_shared<pim::CachedSprite>("img/ui/dialogueBacking/" + *asset));

    // Measured before the Cancel hangs over the backdrop's edges.
    const double width = backdrop->width(), height = backdrop->height();
    cancel = backdrop->addChild(std::make_shared<ResponseButton>("Cancel", 0));
    cancel->bubbleOnMouseOver(1.05);
    // On a backdrop of 400 by 300 the button's right edge lies at 395 and its centre at a height
    // of 300, so its lower half hangs below the picture.
    cancel->set_right(width - 5);
    cancel->set_centerY(height);
    listen(*cancel);

    if (Main::isSmallScreen) {
        scaleX *= 1.3;
        scaleY *= 1.3;
    }
}

void AdventureBoard::readLocations(const platform::Json& list)
{
    pim::Assert::isTrue(list.is_array(), "\"locations\" of " + strictName + " in " + fileName + " is not a list");
    for (const auto& spot : list) {
        pim::Assert::isTrue(spot.is_object(), "A location of " + strictName + " in " + fileName +
                                                  " is not an object: " + spot.dump());
        // An axis the entry leaves out keeps the point's initial value.
        platform::Point point;
        for (const auto& [axis, number] : spot.items()) {
            if (axis == "x")
                point.x = coordinate(number, axis, strictName);
            else if (axis == "y")
                point.y = coordinate(number, axis, strictName);
            else
                pim::Assert::noRun("Unknown locationList key in adventureBoardJSON file: " + axis + " (board " +
                                   strictName + ")");
        }
        locations.push_back(point);
    }
}

void AdventureBoard::readEvents(const platform::Json& list)
{
    pim::Assert::isTrue(list.is_array(), "\"events\" of " + strictName + " in " + fileName + " is not a list");
    for (const auto& event : list) {
        pim::Assert::isTrue(event.is_object(), "An event of " + strictName + " in " + fileName +
                                                   " is not an object: " + event.dump());
        // Stays empty when the event has no "vesk"; a press on such a medallion is then reported
        // like the Cancel.
        std::string label;
        std::optional<std::string> icon;
        for (const auto& [eventKey, eventValue] : event.items()) {
            if (eventKey == "vesk")
                label = text(eventValue, eventKey, strictName);
            else if (eventKey == "icon")
                icon = text(eventValue, eventKey, strictName);
            else
                pim::Assert::noRun("Unknown eventList key in adventureBoardJSON file: " + eventKey + " (board " +
                                   strictName + ")");
        }
        // An event without an icon is not offered at all.
        if (icon)
            buttons.push_back(makeMedallion(label, *icon));
    }
}

std::shared_ptr<pim::WSprite> AdventureBoard::makeMedallion(const std::string& label, const std::string& icon)
{
    auto medallion = std::make_shared<pim::WSprite>();
    medallion->addChild(std::make_shared<pim::CachedSprite>("img/ui/medallion.png", true));
    auto picture = medallion->addChild(std::make_shared<pim::CachedSprite>("img/ui/responseIcons/" + icon + ".png", true));
    picture->x += 2.5;
    // The name is the medallion's identity everywhere: it is matched against the saved list, forms
    // the creature's "Played" key and is passed to the press callback.
    medallion->name = label;
    listen(*medallion);
    return medallion;
}

void AdventureBoard::listen(pim::WSprite& target)
{
    // One listener per target, so one release leads to one report.
    if (releaseListeners.count(&target))
        return;
    releaseListeners[&target] =
        target.addEventListener(platform::EventType::mouseUp, [this](platform::Event& event) { buttonPressed(event); });
}

void AdventureBoard::unlisten(pim::WSprite& target)
{
    // A target without an entry is passed over, so callers need not know whether it still takes
    // presses.
    const auto found = releaseListeners.find(&target);
    if (found == releaseListeners.end())
        return;
    target.removeEventListener(found->second);
    releaseListeners.erase(found);
}

// Cuts the pool down for good, first to the saved events if there are enough of them, then by
// random removal. Calling it again finds no surplus and just places the medallions anew and
// refreshes their played state.
void AdventureBoard::chooseAndDisplayButtons()
{
    // Equal counts are fine. With fewer events than spots, the unsigned subtraction for the
    // surplus would wrap round to a huge number.
    pim::Assert::isTrue(locations.size() <= buttons.size(),
                        "Not enough events to remove extras (board " + strictName + ")");

    if (AdventureJSON::allowLoadingItems) {
        std::vector<std::shared_ptr<pim::WSprite>> saved;
        // The saved list holds the labels of all boards together, so each board picks out its own.
        for (const auto& medallion : buttons)
            if (pim::Utils::inSet(medallion->name, RemoteSaveData::adventureBoardList))
                saved.push_back(medallion);
        // With three spots, two saved matches are ignored and the draw uses the whole pool, while
        // four matches replace the pool and one of them is then drawn out.
        if (saved.size() >= locations.size())
            buttons = saved;
    }

    // Seven events for five spots give 2. The number is fixed before the loop because the list
    // shrinks inside it.
    const std::size_t surplus = buttons.size() - locations.size();
    for (std::size_t removed = 0; removed < surplus; ++removed) {
        const auto at = static_cast<std::size_t>(pim::Rndm::integer(0, static_cast<double>(buttons.size())));
        // A medallion placed by an earlier choice leaves the board too.
        unlisten(*buttons[at]);
        if (auto* holder = buttons[at]->parentSprite())
            holder->removeChild(buttons[at].get());
        buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(at));
    }

    // Both lists now have the same length, so one index serves both. Removal keeps the order, so
    // the remaining events fill the spots in file order.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto& medallion = buttons[i];
        backdrop->addChild(medallion);
        medallion->set_left(locations[i].x);
        medallion->set_top(locations[i].y);
        // The played state is read from the creature, so without one every medallion shows as
        // fresh.
        if (Game::monster && Game::monster->fetch("Played" + medallion->name) == 1)
            markAsPlayed(*medallion);
        else
            medallion->bubbleOnMouseOver(1.2);
    }
}

void AdventureBoard::markAsPlayed(pim::WSprite& medallion)
{
    if (Game::monster)
        Game::monster->set("Played" + medallion.name, 1);
    // The lowered alpha is more than a look: reactivateButtons finds the played medallions by it.
    medallion.alpha = 0.3;
    unlisten(medallion);
    medallion.cancelBubble();
}

void AdventureBoard::buttonPressed(platform::Event& event)
{
    auto* pressed = dynamic_cast<pim::WSprite*>(event.currentTarget.get());
    if (!pressed)
        return;
    // Both calls may let the board go; keep it until they return.
    const auto self = shared_from_this();
    if (readsAsZero(pressed->name)) {
        // Called through a copy, so the handler may replace or clear onPress while it runs.
        if (auto call = onPress)
            call(std::nullopt);
        return;
    }
    // Marked before the callback, so the handler already finds the event recorded as played and
    // the medallion no longer listening.
    markAsPlayed(*pressed);
    if (auto call = onPress)
        call(pressed->name);
}

// Makes faded medallions pressable again but leaves the creature's "Played" values alone, so the
// next chooseAndDisplayButtons fades them once more.
void AdventureBoard::reactivateButtons()
{
    for (const auto& medallion : buttons) {
        // Full alpha means the medallion was not marked, so it still has its listener and bubble.
        if (medallion->alpha >= 1)
            continue;
        medallion->alpha = 1;
        listen(*medallion);
        medallion->bubbleOnMouseOver(1.2);
    }
}

void AdventureBoard::removeAndKill()
{
    if (cancel)
        unlisten(*cancel);
    WSprite::removeAndKill();
}
