/*
 * Turns one catalogue entry into an item with a button, an information board and an upgrade board,
 * and applies its modifiers to the creature when it is used. A button press opens the board, whose
 * answer comes back to itemClick, which opens the upgrade board, uses the item or just closes. The
 * button's parent tells where the boards are shown, so an item whose button is on no parent opens
 * no information board. Bad entries raise while the item is being built.
 */
#include "inventory/Item.h"

#include "Game.h"
#include "Main.h"
#include "creature/Creature.h"
#include "inventory/ItemBoard.h"
#include "inventory/ItemButton.h"
#include "inventory/ItemUpgradeBoard.h"
#include "pim/Assert.h"
#include "platform/NumberText.h"
#include "ui/HUD.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string source = "config/inventory.json";

std::string textField(const platform::Json& value, const std::string& key, const std::string& field)
{
    pim::Assert::isTrue(value.is_string(), source + ": item " + key + ": \"" + field + "\" is not a text");
    return value.get<std::string>();
}

// A number, or a text holding one.
double coordinate(const platform::Json& value, const std::string& key, const std::string& field)
{
    // Starting from NaN makes a value of another type, such as null or true, fail the check below.
    // Both 12 and "12" give 12.
    double number = NAN;
    if (value.is_number())
        number = value.get<double>();
    else if (value.is_string())
        number = platform::parseFloat(value.get<std::string>());
    pim::Assert::isTrue(std::isfinite(number),
                        source + ": item " + key + ": location \"" + field + "\" is not a number: " + value.dump());
    return number;
}

void redrawHud()
{
    if (Game::hud)
        Game::hud->update();
}

} // namespace

Item::Item(const platform::Json& entry, std::string strictName, SleepCallback sleepReference)
    : strictName(std::move(strictName)), sleepReference(std::move(sleepReference))
{
    setupProperties(entry);
}

// Makes an item without a catalogue entry. Cost is set because get_Cost raises when it is absent,
// and with no sleepReference a "Bedding" item made this way opens no sleep when used.
Item::Item(std::string strictName, std::string category)
    : strictName(std::move(strictName)), category(std::move(category))
{
    set("Cost", 0);
    newButton();
}

Item::~Item() = default;

void Item::setupProperties(const platform::Json& entry)
{
    pim::Assert::isTrue(entry.is_object(), source + ": item " + strictName + " is not an object");
    for (const auto& [key, value] : entry.items()) {
        if (key == "modifiers")
            storeModifiers(value);
        else if (key == "location")
            storeLocation(value);
        else if (key == "name")
            name = textField(value, strictName, key);
        else if (key == "artAsset")
            assetName = textField(value, strictName, key);
        else if (key == "category")
            category = textField(value, strictName, key);
        else if (key == "description")
            description = textField(value, strictName, key);
    }
    // A missing or null price becomes 0 here, so get_Cost finds a number on every item read from
    // an entry.
    if (!properties.contains("Cost") || properties["Cost"].is_null())
        set("Cost", 0);
    // Comes last because the button is built from the category and position read above, whatever
    // their order in the entry.
    newButton();
}

void Item::storeModifiers(const platform::Json& modifiers)
{
    pim::Assert::isTrue(modifiers.is_object(), source + ": item " + strictName + ": \"modifiers\" is not an object");
    for (const auto& [key, value] : modifiers.items()) {
        // Refused here rather than at the first use; only a price may be null (free).
        pim::Assert::isTrue(value.is_number() || (key == "Cost" && value.is_null()),
                            source + ": item " + strictName + ": modifier \"" + key + "\" is not a number: " +
                                value.dump());
        set(key, value);
    }
}

void Item::storeLocation(const platform::Json& place)
{
    pim::Assert::isTrue(place.is_object(), source + ": item " + strictName + ": \"location\" is not an object");
    // A location that gives only x leaves y at 0.
    position = {0, 0};
    for (const auto& [key, value] : place.items()) {
        if (key == "name")
            location = textField(value, strictName, "location/name");
        else if (key == "x")
            position.x = coordinate(value, strictName, key);
        else if (key == "y")
            position.y = coordinate(value, strictName, key);
    }
}

// Replaces the button, keeping its parent. The parent is read before removeAndKill, after which
// the old button could no longer be relied on to name it.
void Item::newButton()
{
    std::shared_ptr<platform::Sprite> holder;
    if (button) {
        holder = button->parent();
        button->removeAndKill();
        button.reset();
    }
    button = std::make_shared<ItemButton>(category, strictName, lifetime.guard([this] { showItemBoard(); }));
    if (holder)
        holder->addChild(button);
    button->x = position.x;
    button->y = position.y;
}

// Does nothing while a board is still on show, during a dialogue, or when the button has no parent
// to put the board on.
void Item::showItemBoard()
{
    // A board whose venue let it go is gone for good.
    if (itemBoard && itemBoard->parent())
        return;
    itemBoard.reset();
    if (Game::currentDialogue)
        return;
    const auto holder = button ? button->parent() : nullptr;
    if (!holder)
        return;
    itemBoard = std::make_shared<ItemBoard>(lifetime.guard([this](const std::string& result) { itemClick(result); }),
                                            name, description, properties);
    holder->addChild(itemBoard);
}

// Prefers the parent of the open information board and falls back on that of the button. An
// earlier upgrade board is torn down first, so two never show at once.
void Item::showUpgradeBoard()
{
    auto holder = itemBoard ? itemBoard->parent() : nullptr;
    if (!holder && button)
        holder = button->parent();
    if (itemUpgradeBoard)
        itemUpgradeBoard->removeAndKill();
    itemUpgradeBoard = std::make_shared<ItemUpgradeBoard>(category, lifetime.guard([this] { showItemBoard(); }));
    if (holder)
        holder->addChild(itemUpgradeBoard);
}

void Item::itemClick(const std::string& result)
{
    // Handled before the board is dropped, because showUpgradeBoard looks for the board's parent
    // first.
    if (result == "Upgrade")
        showUpgradeBoard();
    // Let go of the board before the use: a use that fails must not leave it over the venue.
    if (itemBoard) {
        if (const auto holder = itemBoard->parent())
            holder->removeChild(itemBoard);
        itemBoard.reset();
    }
    if (result == "Use")
        use();
    else if (result != "Upgrade" && result != "Cancel")
        pim::Assert::noRun("Invalid item click result: " + result);
}

void Item::use()
{
    const auto monster = Game::monster;
    pim::Assert::isTrue(monster != nullptr, "Item " + strictName + " used with no creature");
    // Time is applied ahead of the other stats and skipped in the loop, so their changes land on a
    // creature whose clock has already moved.
    if (properties.contains("Time")) {
        monster->modify("Time", modifier("Time"));
        redrawHud();
    }
    // A copy: a stat change may reach scripts that rewrite this item.
    const auto modifiers = properties;
    // The loop walks the names in the copy, while modifier() reads each amount from properties as
    // it stands at that moment. Cost is passed to the creature like any other stat.
    for (const auto& [stat, value] : modifiers.items()) {
        if (stat == "Time")
            continue;
        monster->modify(stat, modifier(stat));
        redrawHud();
    }
    if (category == "Bedding" && sleepReference) {
        // Called through a local copy, so the function survives if the script tears this item down
        // and kill() clears sleepReference.
        auto sleep = sleepReference;
        sleep("SleepPoller");
    }
    Main::playSound("Item" + category, "Sound");
    // A bed's use is written with the end of the sleep it opened.
    Game::saveProgress();
}

double Item::get_Cost() const { return modifier("Cost"); }

void Item::set_Cost(double value) { set("Cost", value); }

// An absent stat raises instead of counting as 0, so callers must ask only for stats the item has.
double Item::modifier(const std::string& stat) const
{
    const auto found = properties.find(stat);
    pim::Assert::isTrue(found != properties.end() && found->is_number(),
                        source + ": item " + strictName + ": modifier \"" + stat + "\" is not a number");
    return found->get<double>();
}

void Item::set_qty(double value)
{
    // Negative amounts become 0, so -2 is stored as 0. With 0.0 as the first argument, NaN gives 0
    // as well.
    mQty = std::max(0.0, value);
    newButton();
}

// The list holds its own shared pointers, so each part lives through its removeAndKill. The item's
// name, category and properties stay readable for whoever still holds it.
void Item::kill()
{
    for (auto part : std::initializer_list<std::shared_ptr<pim::WSprite>>{button, itemBoard, itemUpgradeBoard})
        if (part)
            part->removeAndKill();
    button.reset();
    itemBoard.reset();
    itemUpgradeBoard.reset();
    sleepReference = nullptr;
}
