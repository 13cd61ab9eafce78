/*
 * Feeds small catalogues to Inventory and checks what becomes of them: the items read, the
 * lookups, the error messages, the random draws and the teardown when another load follows.
 * Constructing an Inventory only schedules the parse; advance runs it, fills the static
 * Inventory::allItems and calls the callback that counts loads. Errors in the file therefore come
 * out of advance and not out of the constructor. The items are static, so a later load replaces
 * those of the one before.
 */
#include "inventory/ItemFixture.h"

#include "inventory/ItemBoard.h"
#include "inventory/ItemButton.h"
#include "pim/Rndm.h"

#include <map>
#include <set>

using platform::Json;

namespace {

// Three beds (two of them free), food whose cost is null, and a lower-case
// category with no free item.
Json catalogue()
{
    // The keys are deliberately out of alphabetical order, so a reader that sorts them would fail
    // the order checks. Cost comes in four forms: missing (Nest), a number (Bed, Gem), 0 (Pad) and
    // null (Cake). Nest gives its coordinates as texts and Bed gives the same ones as numbers, so
    // the two can be compared. Pad has neither a name nor a location.
    return Json::parse(R"({
        "Nest": {"name": "Moss Nest", "category": "Bedding", "description": "Soft.", "artAsset": "nest.png",
                 "colour": "ignored", "location": {"name": "Hovel", "x": "-500", "y": "3000", "z": 4},
                 "modifiers": {"Time": 8, "Rest": 100}},
        "Bed": {"name": "Feather Bed", "category": "Bedding", "location": {"name": "Hovel", "x": -500, "y": 3000},
                "modifiers": {"Cost": 40, "Time": 8, "Rest": 100, "Charges": -1}},
        "Pad": {"category": "Bedding", "modifiers": {"Cost": 0}},
        "Cake": {"category": "Food", "modifiers": {"Cost": null, "Satiation": 20}},
        "Gem": {"category": "bedding", "modifiers": {"Cost": 5}}
    })");
}

std::vector<std::string> keys(const std::vector<std::shared_ptr<Item>>& items)
{
    std::vector<std::string> names;
    for (const auto& item : items)
        names.push_back(item ? item->strictName : "(none)");
    return names;
}

} // namespace

class InventoryTest : public ItemTest {};

TEST_F(InventoryTest, ReadsEveryEntryInFileOrderOnceTheDeferredParseRuns)
{
    writeAsset("config/inventory.json", catalogue().dump());
    inventory = std::make_shared<Inventory>([this] { ++loads; }, nullptr);
    // Nothing may be read during construction; the items and the callback both wait for the clock.
    EXPECT_TRUE(Inventory::allItems.empty());
    EXPECT_EQ(loads, 0);
    advance(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(keys(Inventory::allItems), (std::vector<std::string>{"Nest", "Bed", "Pad", "Cake", "Gem"}));

    const auto nest = Inventory::getItemByName("Nest");
    EXPECT_EQ(nest->name, "Moss Nest");
    EXPECT_EQ(nest->category, "Bedding");
    EXPECT_EQ(nest->description, "Soft.");
    EXPECT_EQ(nest->assetName, "nest.png");
    EXPECT_EQ(nest->location, "Hovel");
    // The entry names no rarity, so this is the value an item gets without one.
    EXPECT_EQ(nest->rarity, 1);
    // Modifiers copied in order, then the missing cost as 0.
    EXPECT_EQ(nest->properties, Json::parse(R"({"Time": 8, "Rest": 100, "Cost": 0})"));
    EXPECT_EQ(Inventory::getItemByName("Cake")->get_Cost(), 0);
    EXPECT_EQ(Inventory::getItemByName("Bed")->get_Cost(), 40);

    // Texts holding numbers place the button where numbers do.
    const auto bed = Inventory::getItemByName("Bed");
    for (const auto& item : {nest, bed}) {
        EXPECT_EQ(item->position.x, -500);
        EXPECT_EQ(item->position.y, 3000);
        EXPECT_EQ(item->button->x, -500);
        EXPECT_EQ(item->button->y, 3000);
        // Loading makes the button and sets its position but does not put it on display.
        EXPECT_EQ(item->button->parent(), nullptr);
    }
    // No location: the button sits at the origin of no venue.
    EXPECT_EQ(Inventory::getItemByName("Pad")->location, "");

    // The reader is done with its callback.
    advance(100);
    EXPECT_EQ(loads, 1);
}

TEST_F(InventoryTest, LookupsCompareKeysAndCategoriesExactly)
{
    load(catalogue());
    // Cake is the fourth entry, and the lookup hands out the same object that the list holds.
    EXPECT_EQ(Inventory::getItemByName("Cake"), Inventory::allItems[3]);
    EXPECT_EQ(keys(Inventory::getItemSet("Bedding")), (std::vector<std::string>{"Nest", "Bed", "Pad"}));
    // Gem's lower-case category is a set of its own, and the three beds do not mix with it.
    EXPECT_EQ(keys(Inventory::getItemSet("bedding")), (std::vector<std::string>{"Gem"}));
    // Of two free beds the earlier is the default; a null cost is free.
    EXPECT_EQ(Inventory::getDefaultItemFromSet("Bedding")->strictName, "Nest");
    EXPECT_EQ(Inventory::getDefaultItemFromSet("Food")->strictName, "Cake");
}

TEST_F(InventoryTest, FailuresSayWhatWasMissing)
{
    load(catalogue());
    // "bedding" does exist but holds only Gem at a cost of 5, so it fails for want of a free item,
    // while "Toys" fails as an unknown set. Six is one more than the catalogue holds, and a set
    // never repeats an item.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { Inventory::getItemByName("nest"); }, "Item name nest not found in inventory.json"},
        {[] { Inventory::getItemSet("Toys"); }, "Object set not found: Toys"},
        {[] { Inventory::getRandomObjectFromSet("Toys"); }, "Object set not found: Toys"},
        {[] { Inventory::getDefaultItemFromSet("Toys"); }, "Object set not found: Toys"},
        {[] { Inventory::getDefaultItemFromSet("bedding"); }, "zero-cost object of set not found: bedding"},
        {[] { Inventory::getRandomObjectSet(6); }, "not enough items in dictionary to make this set"},
    };
    for (const auto& [action, message] : cases)
        EXPECT_EQ(errorOf(action), message);

    // On an empty catalogue the default draw throws, the draw with false returns a null pointer,
    // and a set of zero items still succeeds.
    Inventory::removeItems();
    EXPECT_EQ(errorOf([] { Inventory::getItemByName("Nest"); }), "Item name Nest not found in inventory.json");
    EXPECT_EQ(errorOf([] { Inventory::getRandomObject(); }), "this shouldn't have happened :( random select thing");
    EXPECT_EQ(Inventory::getRandomObject(false), nullptr);
    EXPECT_TRUE(Inventory::getRandomObjectSet(0).empty());
}

TEST_F(InventoryTest, BrokenEntriesNameTheItemAndTheKey)
{
    // The offending value is quoted as JSON, which is why "20" keeps its quotes and true has none.
    // A coordinate may be a text holding a number, as Nest shows, but a modifier of "20" is
    // refused. Null passes for Cost alone, so the same null under Time is an error.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"Cake": {"category": "Food", "location": {"name": "Market", "x": "left"}}})",
         "config/inventory.json: item Cake: location \"x\" is not a number: \"left\""},
        {R"({"Cake": {"category": 3}})", "config/inventory.json: item Cake: \"category\" is not a text"},
        {R"({"Cake": {"category": "Food", "modifiers": [1]}})",
         "config/inventory.json: item Cake: \"modifiers\" is not an object"},
        {R"([1, 2])", "config/inventory.json: expected one JSON object of items"},
        // A modifier that is no number is refused before any use; only a price may be null.
        {R"({"Cake": {"category": "Food", "modifiers": {"Cost": "cheap"}}})",
         "config/inventory.json: item Cake: modifier \"Cost\" is not a number: \"cheap\""},
        {R"({"Cake": {"category": "Food", "modifiers": {"Satiation": "20"}}})",
         "config/inventory.json: item Cake: modifier \"Satiation\" is not a number: \"20\""},
        {R"({"Cake": {"category": "Food", "modifiers": {"Cost": 0, "Fun": true}}})",
         "config/inventory.json: item Cake: modifier \"Fun\" is not a number: true"},
        {R"({"Cake": {"category": "Food", "modifiers": {"Cost": false}}})",
         "config/inventory.json: item Cake: modifier \"Cost\" is not a number: false"},
        {R"({"Cake": {"category": "Food", "modifiers": {"Time": null}}})",
         "config/inventory.json: item Cake: modifier \"Time\" is not a number: null"},
        {R"({"Cake": {"category": "Food", "modifiers": {"Rest": [5]}}})",
         "config/inventory.json: item Cake: modifier \"Rest\" is not a number: [5]"},
    };
    for (const auto& [text, message] : cases) {
        writeAsset("config/inventory.json", text);
        inventory = std::make_shared<Inventory>([this] { ++loads; }, nullptr);
        EXPECT_EQ(errorOf([this] { advance(1); }), message) << text;
    }
    // The count runs over all the rows above, so a single callback from any of them would show
    // here.
    EXPECT_EQ(loads, 0) << "a refused catalogue is never reported";
    // Not JSON at all: the reader fails and never reports a catalogue.
    loads = 0;
    writeAsset("config/inventory.json", "{\"Cake\": ");
    inventory = std::make_shared<Inventory>([this] { ++loads; }, nullptr);
    // This text is cut off in the middle, and the wording of the error is left open; it only has
    // to be there.
    EXPECT_NE(errorOf([this] { advance(1); }), "");
    EXPECT_EQ(loads, 0);
}

TEST_F(InventoryTest, RandomDrawsReachEveryItemAndSetsHoldEachOnce)
{
    load(catalogue());
    // No entry gives a rarity, so the weighted draw should spread as evenly as the uniform one:
    // 500 draws over 5 items is about 100 each. The bound of 50 lies far enough below that for
    // chance not to break the test.
    for (const bool weighted : {true, false}) {
        std::map<std::string, int> drawn;
        for (int i = 0; i < 500; ++i)
            ++drawn[Inventory::getRandomObject(weighted)->strictName];
        // The map has a key only for items that were drawn, so a size of 5 means none was left
        // out.
        EXPECT_EQ(drawn.size(), 5u);
        for (const auto& [key, times] : drawn)
            EXPECT_GT(times, 50) << key << (weighted ? " weighted" : " uniform");
    }
    std::set<std::string> beds;
    for (int i = 0; i < 100; ++i)
        beds.insert(Inventory::getRandomObjectFromSet("Bedding")->strictName);
    EXPECT_EQ(beds, (std::set<std::string>{"Nest", "Bed", "Pad"}));

    for (const bool weighted : {true, false}) {
        const auto all = keys(Inventory::getRandomObjectSet(5, weighted));
        // Five out of five must be the whole catalogue. A repeated item would collapse in the
        // std::set and make it smaller.
        EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 5u);
    }
    // The same seed draws the same set, in the order drawn.
    pim::Rndm::set_seed(7);
    const auto first = keys(Inventory::getRandomObjectSet(3));
    // Setting the seed again restarts the sequence, so the loop below sees the same random numbers
    // as the call above.
    pim::Rndm::set_seed(7);
    std::vector<std::string> draws;
    while (draws.size() < 3) {
        const auto key = Inventory::getRandomObject()->strictName;
        // Rebuilds the set by hand from single draws and throws repeats away: Bed, Bed, Cake, Nest
        // gives Bed, Cake, Nest. The two agree only while getRandomObjectSet draws in the same
        // way, so an extra or a saved random number in it would fail here.
        if (std::find(draws.begin(), draws.end(), key) == draws.end())
            draws.push_back(key);
    }
    EXPECT_EQ(first, draws);
}

TEST_F(InventoryTest, ALoadTearsDownTheItemsOfTheLastOne)
{
    picture("img/inventory/Bedding/Nest.png", 100, 80, 0xFF884422);
    load(catalogue());
    const auto old = placed("Nest");
    old->button->x = old->button->y = 100;
    // The button and the board are held separately because the teardown clears the item's own
    // pointers to them.
    const auto oldButton = old->button;
    click(*oldButton);
    ASSERT_NE(old->itemBoard, nullptr);
    const auto oldBoard = old->itemBoard;
    EXPECT_EQ(oldBoard->parent(), venue);

    // The old item outlives this load because the test still holds it, so it can be seen stripped
    // of its button and board.
    load(catalogue());
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(oldButton->parent(), nullptr);
    EXPECT_EQ(oldBoard->parent(), nullptr);
    EXPECT_EQ(old->button, nullptr);
    EXPECT_EQ(old->itemBoard, nullptr);
    // The same key now leads to a new object, so an Item kept across a load is no longer the one
    // in the catalogue.
    EXPECT_NE(Inventory::getItemByName("Nest"), old);
    EXPECT_EQ(Inventory::allItems.size(), 5u);
    // The old button and board have left the venue, and the new items have not been placed in it.
    EXPECT_EQ(venue->numChildren(), 0u);
}
