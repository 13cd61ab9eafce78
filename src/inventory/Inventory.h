#pragma once

#include <memory>
#include <string>
#include <vector>

class Item;

// The item catalogue. So far only the catalogue and its lookup by key exist.
class Inventory {
public:
    static inline std::vector<std::shared_ptr<Item>> allItems;

    // Raises "Item name <key> not found in inventory.json" for an unknown key.
    static std::shared_ptr<Item> getItemByName(const std::string& key);
};
