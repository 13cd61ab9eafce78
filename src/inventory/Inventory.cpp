#include "inventory/Inventory.h"

#include "inventory/Item.h"
#include "pim/Assert.h"

std::shared_ptr<Item> Inventory::getItemByName(const std::string& key)
{
    for (const auto& item : allItems)
        if (item->strictName == key)
            return item;
    pim::Assert::noRun("Item name " + key + " not found in inventory.json");
}
