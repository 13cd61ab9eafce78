#pragma once

#include "pim/JSONLoader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Item;

// The item catalogue "config/inventory.json": one Item per top-level key, in
// the order of the file. Each load replaces the catalogue wholesale; the
// lookups are static and read the catalogue of the last load.
class Inventory : public pim::JSONLoader {
public:
    using LoadCallback = std::function<void()>;
    using SleepCallback = std::function<void(const std::string& label)>;

    Inventory(LoadCallback onLoad, SleepCallback onSleep);

    static inline std::vector<std::shared_ptr<Item>> allItems;

    // Called once, when the catalogue is built.
    LoadCallback onLoad;
    // Handed to every item: opens a script label as a conversation.
    SleepCallback onSleep;

    void processJSON() override;
    // Tears down every item of the catalogue (buttons and boards go too).
    static void removeItems();
    void kill();

    // Raises "Item name <key> not found in inventory.json" for an unknown key.
    static std::shared_ptr<Item> getItemByName(const std::string& key);
    // None for an unknown key.
    static std::shared_ptr<Item> findItem(const std::string& key);
    // Every item of the category, in catalogue order; raises when there is none.
    static std::vector<std::shared_ptr<Item>> getItemSet(const std::string& category);
    static std::shared_ptr<Item> getRandomObjectFromSet(const std::string& category);
    // The first free item of the category.
    static std::shared_ptr<Item> getDefaultItemFromSet(const std::string& category);
    // Weighted by rarity, or uniform; unweighted on an empty catalogue gives none.
    static std::shared_ptr<Item> getRandomObject(bool weighted = true);
    // That many different items, in the order they were drawn.
    static std::vector<std::shared_ptr<Item>> getRandomObjectSet(int count, bool weighted = true);
};
