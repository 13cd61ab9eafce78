/*
 * Lays out the items of one category as priced tiles, and carries out a purchase once the
 * confirmation reports one. A tile click opens the confirmation, whose answer comes back to
 * upgradeClick: no item keeps the shop open, an item is paid for and closes it. Both a purchase
 * and the cancel button end in cleanup and doneCleanup, and isCancel decides whether fireOnCancel
 * runs there. The closing flag lets the shop close just once.
 */
#include "inventory/ItemUpgradeBoard.h"

#include "Config.h"
#include "Game.h"
#include "Main.h"
#include "creature/Creature.h"
#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "inventory/ItemBoard.h"
#include "inventory/ItemUpgradeConfirm.h"
#include "pim/Assert.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "pim/Utils.h"
#include "platform/Tween.h"
#include "scenes/Scene.h"
#include "ui/HUD.h"

namespace {

std::shared_ptr<pim::BitmapText> shopText(const std::string& text, double size)
{
    platform::TextFormat format;
    format.font = pim::BitmapText::boldFont;
    format.size = size;
    format.color = 0xFFFFFF;
    format.align = platform::TextAlign::left;
    const platform::DropShadowFilter shadow{5, 53, 0x000000, 0.3, 0, 0, 2};
    return std::make_shared<pim::BitmapText>(text, format, std::vector<platform::Filter>{shadow});
}

std::string priceText(double cost) { return cost == 0 ? "FREE" : pim::Utils::addCommasToNumber(cost); }

} // namespace

ItemUpgradeBoard::ItemUpgradeBoard(const std::string& category, std::function<void()> fireOnCancel)
    : fireOnCancel(std::move(fireOnCancel))
{
    Main::playSound();
    const double middle = Main::dimensions.x / 2;

    banner = addChild(std::make_shared<pim::CachedSprite>("img/itemPurchase/banner.png"));
    auto caption = banner->addChild(shopText("BUY THINGS", 20));
    caption->set_centerX(banner->clip->width() / 2);
    // Leaves a gap of one caption height between the caption and the banner's lower edge.
    caption->set_bottom(banner->clip->height() - caption->height());
    banner->set_centerX(middle);
    banner->y = 0;

    auto items = Inventory::getItemSet(category);
    pim::Utils::sortArray(items, "Cost");

    backdrop = addChild(std::make_shared<pim::WSprite>());
    platform::Point at{0, 0};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const std::string picture = "img/itemPurchase/" + category + "/" + item->strictName + ".png";
        auto tile = std::make_shared<pim::CachedSprite>(picture);
        tile->name = item->strictName;
        // Each tile lies beneath the ones placed before it.
        backdrop->addChildAt(tile, 0);
        // Tiles run left to right and wrap once, after index 2. Index 3 starts the second row at x
        // 0, level with the bottom of the third tile, and all later tiles continue along that row.
        tile->x = at.x;
        tile->y = at.y;
        auto price = tile->addChild(shopText(priceText(item->get_Cost()), 15));
        price->set_right(tile->clip->width() - 5);
        price->set_bottom(tile->clip->height() - price->height());
        // The listener id is pushed in the same pass as the tile, so both lists share their
        // indices; stopListening relies on that.
        tileListeners.push_back(tile->addEventListener(
            platform::EventType::click, [this, key = tile->name](platform::Event&) { itemClick(key); }));
        buttons.push_back(tile);
        at.x += tile->width();
        if (i == 2)
            at = {0, tile->get_bottom()};
    }

    // Measured before the cancel button is added, so that the button's own width cannot affect
    // where it is placed.
    const double blockRight = backdrop->getBounds(backdrop.get()).right();
    cancel = backdrop->addChild(std::make_shared<pim::CachedSprite>("img/itemPurchase/cancel button.png"));
    cancel->set_right(blockRight - 22);
    cancel->set_bottom(20);
    cancelListener =
        cancel->addEventListener(platform::EventType::click, [this](platform::Event&) { cancelPressed(); });

    // Measured again, now with the cancel button, in the backdrop's own coordinates. Bounds from 0
    // to 600 have their centre at 300, so with a middle of 512 the backdrop goes to x 212.
    const auto tiles = backdrop->getBounds(backdrop.get());
    backdrop->x = middle - (tiles.x + tiles.width / 2);
    backdrop->y = 250;

    if (Config::publicBuild) {
        platform::Tweens::from(banner, 0.4, {{"y", -100}}, platform::eased(platform::Ease::bounceOut));
        platform::Tweens::from(backdrop, 0.8, {{"x", 1034}}, platform::eased(platform::Ease::elasticOut));
    }
}

void ItemUpgradeBoard::itemClick(const std::string& key)
{
    const auto item = Inventory::getItemByName(key);
    // One confirmation at a time: a second tile replaces the open one.
    if (itemUpgradeConfirm)
        itemUpgradeConfirm->removeAndKill();
    // The shop owns the confirmation, which owns this callback; a strong pointer here would close
    // a cycle and keep both alive.
    std::weak_ptr<ItemUpgradeBoard> weak = std::static_pointer_cast<ItemUpgradeBoard>(shared_from_this());
    itemUpgradeConfirm = addChild(std::make_shared<ItemUpgradeConfirm>(
        [weak](const std::shared_ptr<Item>& bought) {
            if (auto shop = weak.lock())
                shop->upgradeClick(bought);
        },
        item));
}

// Affordability is tested in the confirmation's upgradePressed and not here, so another caller has
// to test it first.
void ItemUpgradeBoard::upgradeClick(const std::shared_ptr<Item>& item)
{
    if (!item) {
        if (itemUpgradeConfirm)
            itemUpgradeConfirm->removeAndKill();
        itemUpgradeConfirm.reset();
        return;
    }
    const auto monster = Game::monster;
    pim::Assert::isTrue(monster != nullptr, "Item " + item->strictName + " bought with no creature");
    if (Game::scene)
        Game::scene->removeInventoryButtons();
    // The item and the payment come before the HUD update, the new buttons and the save, so that
    // these follow the changed state. With 500 Teeth and a cost of 120, 380 remain.
    monster->gainItem(item);
    monster->set("Teeth", monster->fetch("Teeth") - item->get_Cost());
    if (Game::hud)
        Game::hud->update();
    if (Game::scene)
        Game::scene->resetInventoryButtons();
    Game::saveProgress();
    cleanup();
}

void ItemUpgradeBoard::cancelPressed()
{
    // Must be set before cleanup, which without publicBuild reaches doneCleanup in the same call.
    // A purchase leaves it false, so the use board is not reopened.
    isCancel = true;
    cleanup();
}

void ItemUpgradeBoard::stopListening()
{
    for (std::size_t i = 0; i < tileListeners.size() && i < buttons.size(); ++i)
        buttons[i]->removeEventListener(tileListeners[i]);
    tileListeners.clear();
    if (cancel)
        cancel->removeEventListener(cancelListener);
    cancelListener = 0;
}

void ItemUpgradeBoard::cleanup()
{
    if (closing)
        return;
    closing = true;
    // Stops the tiles and the cancel button at once, so that no click on them starts anything
    // while the shop slides out.
    stopListening();
    Main::playSound();
    if (!Config::publicBuild) {
        doneCleanup();
        return;
    }
    std::weak_ptr<ItemUpgradeBoard> weak = std::static_pointer_cast<ItemUpgradeBoard>(shared_from_this());
    platform::Tweens::to(banner, 0.4, {{"y", -100}}, platform::eased(platform::Ease::quadIn));
    // The backdrop's slide is the longer of the two, 0.6 against 0.4, so it carries the callback
    // that finishes the closing.
    platform::Tweens::to(backdrop, 0.6, {{"x", -2 * width()}}, platform::eased(platform::Ease::quadIn, [weak] {
                             if (auto shop = weak.lock())
                                 shop->doneCleanup();
                         }));
}

void ItemUpgradeBoard::doneCleanup()
{
    // The reopened use board may replace the item's hold on this shop.
    const auto self = shared_from_this();
    visible = false;
    tearDownParts();
    // The callback is taken out of the member and called last, when the shop's parts are already
    // gone.
    auto reopen = std::move(fireOnCancel);
    fireOnCancel = nullptr;
    if (isCancel && reopen)
        reopen();
}

// Reached from doneCleanup and from removeAndKill, possibly one after the other; each holder is
// emptied so that the second pass finds nothing to kill.
void ItemUpgradeBoard::tearDownParts()
{
    stopListening();
    if (itemUpgradeConfirm)
        itemUpgradeConfirm->removeAndKill();
    itemUpgradeConfirm.reset();
    for (const auto& tile : buttons)
        tile->removeAndKill();
    buttons.clear();
    cancel.reset();
    if (backdrop) {
        platform::Tweens::removeTweens(backdrop.get());
        backdrop->removeAndKill();
    }
    backdrop.reset();
    if (banner) {
        platform::Tweens::removeTweens(banner.get());
        banner->removeAndKill();
    }
    banner.reset();
}

void ItemUpgradeBoard::removeAndKill()
{
    // Marks the shop as closed, so a later cleanup returns at once, and drops fireOnCancel so that
    // this teardown does not reopen the use board.
    closing = true;
    fireOnCancel = nullptr;
    tearDownParts();
    WSprite::removeAndKill();
}
