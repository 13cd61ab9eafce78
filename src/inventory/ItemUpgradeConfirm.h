#pragma once

#include "pim/WSprite.h"

#include <functional>
#include <memory>
#include <vector>

class DebugButton;
class Item;

// The purchase confirmation of one item: the item's board with a buy area
// and a Cancel area. Buying checks the creature's Teeth against the cost;
// the result (the item, or none) is reported once it has slid out.
class ItemUpgradeConfirm : public pim::WSprite {
public:
    using PressCallback = std::function<void(const std::shared_ptr<Item>& item)>;

    ItemUpgradeConfirm(PressCallback onPress, const std::shared_ptr<Item>& item);

    PressCallback onPress;
    std::shared_ptr<Item> result;
    std::shared_ptr<pim::WSprite> backdrop;
    std::vector<std::shared_ptr<DebugButton>> buttons;

    void upgradePressed();
    void cancelPressed();
    void cleanup();
    void doneCleanup();
    void removeAndKill() override;

    static std::shared_ptr<pim::WSprite> createPill(const std::string& stat, double value);

private:
    // Held weakly: the item owns the shop that owns this confirmation.
    std::weak_ptr<Item> item;
};
