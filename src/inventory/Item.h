#pragma once

#include "pim/GenericProperties.h"
#include "platform/Geometry.h"
#include "platform/Json.h"
#include "platform/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ItemBoard;
class ItemButton;
class ItemUpgradeBoard;

// One entry of the item catalogue: its names, the venue spot of its button
// and its modifiers (the properties, name to number, "Cost" always among
// them). Clicking its button opens its use board; using it applies the
// modifiers to the creature.
class Item : public pim::GenericProperties {
public:
    using SleepCallback = std::function<void(const std::string& label)>;

    // Reads one catalogue entry.
    Item(const platform::Json& entry, std::string strictName, SleepCallback sleepReference);
    // An entry with only a key and a category, free.
    Item(std::string strictName, std::string category);
    ~Item() override;

    void setupProperties(const platform::Json& entry);
    void storeModifiers(const platform::Json& modifiers);
    void storeLocation(const platform::Json& location);
    // Replaces the button, keeping it in the container the old one sat in.
    void newButton();
    // Opens the use board, unless one is open or a conversation runs.
    void showItemBoard();
    void showUpgradeBoard();
    // The use board's result: "Use", "Upgrade" or "Cancel".
    void itemClick(const std::string& result);
    // Applies the modifiers to the creature, then asks for sleep (a bed) and plays the item's sound.
    void use();

    double get_qty() const { return mQty; }
    // Quantities never go below 0; writing one rebuilds the button.
    void set_qty(double value);
    double get_Cost() const;
    void set_Cost(double value);
    // A modifier as a number; raises when the entry holds something else.
    double modifier(const std::string& name) const;

    // Tears down the button and the boards, and drops the sleep callback.
    void kill();

    std::string strictName;
    std::string name;
    std::string category;
    std::string description;
    std::string assetName;
    std::string location;
    platform::Point position;
    std::int32_t rarity = 1;

    std::shared_ptr<ItemButton> button;
    std::shared_ptr<ItemBoard> itemBoard;
    std::shared_ptr<ItemUpgradeBoard> itemUpgradeBoard;
    SleepCallback sleepReference;

private:
    // Quantity 0 until written, so conditions and sums on it work.
    double mQty = 0;
    // The button's and boards' callbacks hold this, not the item.
    platform::Lifetime lifetime;
};
