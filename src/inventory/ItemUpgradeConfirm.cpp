#include "inventory/ItemUpgradeConfirm.h"

#include "inventory/Item.h"
#include "inventory/ItemBoard.h"
#include "ui/DebugButton.h"

ItemUpgradeConfirm::ItemUpgradeConfirm(PressCallback onPress, const std::shared_ptr<Item>& item)
    : onPress(std::move(onPress)), item(item)
{
}

void ItemUpgradeConfirm::upgradePressed() {}
void ItemUpgradeConfirm::cancelPressed() {}
void ItemUpgradeConfirm::cleanup() {}
void ItemUpgradeConfirm::doneCleanup() {}
void ItemUpgradeConfirm::removeAndKill() { WSprite::removeAndKill(); }

std::shared_ptr<pim::WSprite> ItemUpgradeConfirm::createPill(const std::string& stat, double value)
{
    return ItemBoard::createPill(stat, value);
}
