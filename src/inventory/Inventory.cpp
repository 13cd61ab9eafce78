/*
 * Builds the shared item catalogue from the JSON file and answers lookups and random draws from
 * it. The constructor starts the load; processJSON tears down the old items, makes the new ones
 * and then runs onLoad. The catalogue is static, so the lookups need no instance, and kill() on
 * one instance empties it for all callers.
 */
#include "inventory/Inventory.h"

#include "inventory/Item.h"
#include "pim/Assert.h"
#include "pim/Rndm.h"

#include <algorithm>

namespace {

std::shared_ptr<Item> drawFrom(const std::vector<std::shared_ptr<Item>>& items)
{
    if (items.empty())
        return nullptr;
    return items[static_cast<std::size_t>(pim::Rndm::integer(0, static_cast<double>(items.size())))];
}

} // namespace

Inventory::Inventory(LoadCallback onLoad, SleepCallback onSleep)
    : onLoad(std::move(onLoad)), onSleep(std::move(onSleep))
{
    localOverrideFileName = "config/inventory.json";
    loadJSON();
}

void Inventory::processJSON()
{
    removeItems();
    pim::Assert::isTrue(json.is_object(), localOverrideFileName + ": expected one JSON object of items");
    for (const auto& [key, entry] : json.items())
        allItems.push_back(std::make_shared<Item>(entry, key, onSleep));
    // A moved-from function is not sure to be empty, so onLoad is cleared by hand; a later load
    // then does not call it again.
    if (auto done = std::move(onLoad)) {
        onLoad = nullptr;
        done();
    }
}

// Items held elsewhere, such as in Creature::ownedItems, outlive this as objects, but kill() has
// taken their buttons and boards.
void Inventory::removeItems()
{
    // Swapped out first, so nothing reached from a teardown sees half a catalogue.
    auto old = std::move(allItems);
    allItems.clear();
    for (const auto& item : old)
        item->kill();
}

void Inventory::kill()
{
    onLoad = nullptr;
    onSleep = nullptr;
    removeItems();
}

std::shared_ptr<Item> Inventory::getItemByName(const std::string& key)
{
    auto item = findItem(key);
    pim::Assert::isTrue(item != nullptr, "Item name " + key + " not found in inventory.json");
    return item;
}

std::shared_ptr<Item> Inventory::findItem(const std::string& key)
{
    const auto found = std::find_if(allItems.begin(), allItems.end(),
                                    [&](const std::shared_ptr<Item>& item) { return item->strictName == key; });
    return found == allItems.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<Item>> Inventory::getItemSet(const std::string& category)
{
    std::vector<std::shared_ptr<Item>> set;
    std::copy_if(allItems.begin(), allItems.end(), std::back_inserter(set),
                 [&](const std::shared_ptr<Item>& item) { return item->category == category; });
    pim::Assert::isTrue(!set.empty(), "Object set not found: " + category);
    return set;
}

std::shared_ptr<Item> Inventory::getRandomObjectFromSet(const std::string& category)
{
    return drawFrom(getItemSet(category));
}

std::shared_ptr<Item> Inventory::getDefaultItemFromSet(const std::string& category)
{
    // A price given as null was stored as 0 by the item, so it counts as free here.
    for (const auto& item : getItemSet(category))
        if (item->get_Cost() == 0)
            return item;
    pim::Assert::noRun("zero-cost object of set not found: " + category);
}

std::shared_ptr<Item> Inventory::getRandomObject(bool weighted)
{
    if (!weighted)
        return drawFrom(allItems);
    double sum = 0;
    for (const auto& item : allItems)
        sum += item->rarity;
    const double r = pim::Rndm::integer(0, sum);
    double running = 0;
    // Each item owns a stretch as long as its rarity. With rarities 1, 3 and 2 the sum is 6: r of
    // 0 takes the first item, 1 to 3 the second, 4 and 5 the third. The strict comparison means an
    // item of rarity 0 is never taken.
    for (const auto& item : allItems) {
        running += item->rarity;
        if (running > r)
            return item;
    }
    pim::Assert::noRun("this shouldn't have happened :( random select thing");
}

std::vector<std::shared_ptr<Item>> Inventory::getRandomObjectSet(int count, bool weighted)
{
    // Repeats are thrown away and drawn again, so with fewer items than count the loop could not
    // end. Comparing as double keeps a negative count negative; it yields an empty set.
    pim::Assert::isTrue(static_cast<double>(allItems.size()) >= count,
                        "not enough items in dictionary to make this set");
    std::vector<std::shared_ptr<Item>> set;
    while (static_cast<int>(set.size()) < count) {
        auto item = getRandomObject(weighted);
        if (std::find(set.begin(), set.end(), item) == set.end())
            set.push_back(std::move(item));
    }
    return set;
}
