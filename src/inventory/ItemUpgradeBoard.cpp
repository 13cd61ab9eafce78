#include "inventory/ItemUpgradeBoard.h"

#include "inventory/Item.h"
#include "inventory/ItemUpgradeConfirm.h"
#include "pim/CachedSprite.h"

ItemUpgradeBoard::ItemUpgradeBoard(const std::string&, std::function<void()> fireOnCancel)
    : fireOnCancel(std::move(fireOnCancel))
{
}

void ItemUpgradeBoard::itemClick(const std::string&) {}
void ItemUpgradeBoard::upgradeClick(const std::shared_ptr<Item>&) {}
void ItemUpgradeBoard::cancelPressed() {}
void ItemUpgradeBoard::cleanup() {}
void ItemUpgradeBoard::doneCleanup() {}
void ItemUpgradeBoard::stopListening() {}
void ItemUpgradeBoard::removeAndKill() { WSprite::removeAndKill(); }
