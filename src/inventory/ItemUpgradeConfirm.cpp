/*
 * Asks whether to buy one item, on the same board picture as the use board. A press sets result,
 * to the item or to none, and cleanup slides the board out before doneCleanup reports it. No Teeth
 * are taken here: the callback's owner performs the purchase. The slides run whatever
 * Config::publicBuild says.
 */
#include "inventory/ItemUpgradeConfirm.h"

#include "Game.h"
#include "Main.h"
#include "creature/Creature.h"
#include "inventory/Item.h"
#include "inventory/ItemBoard.h"
#include "pim/Assert.h"
#include "platform/Tween.h"
#include "ui/DebugButton.h"
#include "ui/HUD.h"
#include "ui/Snipe.h"
#include "ui/StatBoard.h"

ItemUpgradeConfirm::ItemUpgradeConfirm(PressCallback onPress, const std::shared_ptr<Item>& item)
    : onPress(std::move(onPress)), item(item)
{
    Main::playSound();
    backdrop = addChild(ItemBoard::makeBackdrop(item->name, item->description, item->properties, std::nullopt));
    buttons.push_back(ItemBoard::makeCancelArea(*backdrop, [this] { cancelPressed(); }));
    buttons.push_back(ItemBoard::makeHitArea(*backdrop, "Upgrade", 250, 340, 180, 90, [this] { upgradePressed(); }));

    // Centred in the width the HUD's top-left board leaves free.
    double boardRight = 0;
    if (Game::hud && Game::hud->topLeftBoard)
        boardRight = Game::hud->topLeftBoard->get_right();
    const auto& picture = *backdrop->getChildAt(0);
    // With the HUD board ending at 224, a design width of 1024 and a picture 600 wide, the centre
    // is 624 and x is 324.
    backdrop->x = (boardRight + Main::dimensions.x) / 2 - picture.width() / 2;
    backdrop->y = Main::dimensions.y / 2 - 30 - picture.height() / 2;
    platform::Tweens::from(backdrop, 0.8, {{"x", 1034}}, platform::eased(platform::Ease::elasticOut));
}

void ItemUpgradeConfirm::upgradePressed()
{
    const auto wanted = item.lock();
    if (!wanted)
        return;
    const auto monster = Game::monster;
    pim::Assert::isTrue(monster != nullptr, "Item " + wanted->strictName + " offered with no creature");
    // Teeth equal to the cost are enough. A refusal leaves the confirmation open and result
    // unchanged.
    if (monster->fetch("Teeth") < wanted->get_Cost()) {
        Snipe::create(false, "Can't Afford That!");
        return;
    }
    // A strong reference, which keeps the item alive until the slide has ended and the result is
    // reported.
    result = wanted;
    cleanup();
}

void ItemUpgradeConfirm::cancelPressed()
{
    // Also withdraws a purchase pressed earlier in the same slide, so the callback then receives
    // no item.
    result.reset();
    cleanup();
}

void ItemUpgradeConfirm::cleanup()
{
    Main::playSound();
    if (!backdrop)
        return;
    // A later press restarts the slide; only its result is reported.
    platform::Tweens::to(backdrop, 0.6, {{"x", -2 * backdrop->width()}},
                         platform::eased(platform::Ease::quadIn, [weak = weak_from_this()] {
                             if (const auto confirm = weak.lock())
                                 static_cast<ItemUpgradeConfirm&>(*confirm).doneCleanup();
                         }));
}

void ItemUpgradeConfirm::doneCleanup()
{
    // The shop tears this down while it is told the result.
    const auto self = shared_from_this();
    // Moved to a local because removeAndKill, which the report can trigger, resets result while
    // the callback still uses the item.
    auto chosen = std::move(result);
    result.reset();
    if (auto report = std::move(onPress)) {
        onPress = nullptr;
        report(chosen);
    }
    visible = false;
    ItemBoard::releaseBoard(buttons, backdrop);
}

void ItemUpgradeConfirm::removeAndKill()
{
    // Cleared first, so that a teardown from outside reports neither a purchase nor a cancel.
    onPress = nullptr;
    result.reset();
    ItemBoard::releaseBoard(buttons, backdrop);
    WSprite::removeAndKill();
}

std::shared_ptr<pim::WSprite> ItemUpgradeConfirm::createPill(const std::string& stat, double value)
{
    return ItemBoard::createPill(stat, value);
}
