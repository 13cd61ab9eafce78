#pragma once

#include "pim/WSprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pim {
class CachedSprite;
}
class Item;
class ItemUpgradeConfirm;

// The shop of one item category: the "BUY THINGS" banner and a tile with its
// price for every item of the category, cheapest first, three to the top
// row. A tile opens the purchase confirmation; the shop performs a purchase.
class ItemUpgradeBoard : public pim::WSprite {
public:
    ItemUpgradeBoard(const std::string& category, std::function<void()> fireOnCancel);

    // Called once the shop has closed through its cancel button.
    std::function<void()> fireOnCancel;
    bool isCancel = false;
    std::shared_ptr<pim::CachedSprite> banner;
    // Holds the tiles and the cancel button.
    std::shared_ptr<pim::WSprite> backdrop;
    std::shared_ptr<pim::CachedSprite> cancel;
    std::vector<std::shared_ptr<pim::CachedSprite>> buttons;
    std::shared_ptr<ItemUpgradeConfirm> itemUpgradeConfirm;

    // A tile's full click: the tile is named with its item key.
    void itemClick(const std::string& key);
    // The confirmation's result: the item to buy, or none after its Cancel.
    void upgradeClick(const std::shared_ptr<Item>& item);
    void cancelPressed();
    void cleanup();
    void doneCleanup();
    void removeAndKill() override;

private:
    void stopListening();
    void tearDownParts();

    std::vector<platform::EventDispatcher::ListenerId> tileListeners;
    platform::EventDispatcher::ListenerId cancelListener = 0;
    bool closing = false;
};
