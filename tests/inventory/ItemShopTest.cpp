/*
 * Plays through buying a better item: a shop lists a category's items as tiles, a tile opens a
 * confirmation, and confirming swaps the creature's item and spends its Teeth. Catalogue, pictures
 * and creature are made per test, and the creature's scene shows which item's button is out.
 * Purchases are judged by their effects on the creature, the saved stats and the scene. Nearly
 * every step waits on a slide, so the advance() calls between clicks are part of the sequence: a
 * purchase takes effect only once the confirmation has slid out, and in a public build the shop
 * then slides out too.
 */
#include "inventory/ItemFixture.h"

#include "Config.h"
#include "inventory/ItemBoard.h"
#include "inventory/ItemUpgradeBoard.h"
#include "inventory/ItemUpgradeConfirm.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "scenes/Scene.h"
#include "ui/DebugButton.h"
#include "ui/HUD.h"
#include "ui/Snipe.h"

#include <map>

using platform::Json;

namespace {

// Beds of the given costs, "Bed0", "Bed1", ... in that order, all in the Hovel.
Json beds(const std::vector<double>& costs)
{
    // The number in a key is the position in the cost list, not the rank by price: with {9000, 0}
    // the dearer bed is "Bed0". Tests that check sorting depend on this.
    Json catalogue = Json::object();
    for (std::size_t i = 0; i < costs.size(); ++i)
        catalogue["Bed" + std::to_string(i)] = {
            {"name", "Bed " + std::to_string(i)},
            {"category", "Bedding"},
            {"description", "A bed."},
            {"location", {{"name", "Hovel"}, {"x", 100 + 10 * i}, {"y", 100}}},
            {"modifiers", {{"Cost", costs[i]}, {"Time", 8}, {"Rest", 100}}}};
    return catalogue;
}

} // namespace

class ItemShopTest : public ItemTest {
protected:
    std::shared_ptr<Scene> hovel;
    // Counts only the shop's own cancel callback; leaving the confirmation or buying must not
    // raise it.
    int cancels = 0;

    // Tiles of 200 x 200 and item buttons of 100 x 80 for every bed.
    void loadBeds(const std::vector<double>& costs)
    {
        for (std::size_t i = 0; i < costs.size(); ++i) {
            const std::string key = "Bed" + std::to_string(i);
            picture("img/itemPurchase/Bedding/" + key + ".png", 200, 200, 0xFF336699);
            picture("img/inventory/Bedding/" + key + ".png", 100, 80, 0xFF884422);
        }
        // Comes after the loop so that each bed's pictures are on disk before the catalogue is
        // read.
        load(beds(costs));
    }

    std::shared_ptr<ItemUpgradeBoard> shop(const std::string& category = "Bedding")
    {
        // The shop goes onto the venue sprite, not into the hovel, even when a hovel is there. An
        // unknown category throws in the constructor, so nothing is added then.
        return venue->addChild(std::make_shared<ItemUpgradeBoard>(category, [this] { ++cancels; }));
    }

    // The Hovel as the current venue, showing the buttons of the creature's
    // items: it owns the first bed.
    Creature& inTheHovel(double teeth)
    {
        Config::HideInventory = false;
        auto& monster = creature({{"Teeth", teeth}, {"LifeStage", 1}});
        // creature() replaces the whole of monsterStats, so the item list has to be written after
        // it, and before setDefaultObjects() and the scene's buttons.
        RemoteSaveData::monsterStats["items"] = Json::array({"Bed0"});
        monster.setDefaultObjects();
        hovel = std::make_shared<Scene>(
            Json{{"monsterLocation", {{"x", 400}, {"y", 600}}}, {"monsterSize", 0.25}, {"monsterIndex", 1}}, "Hovel");
        venue->addChild(hovel);
        Game::scene = hovel;
        hovel->showInventoryButtons();
        return monster;
    }

    std::shared_ptr<pim::CachedSprite> tile(const ItemUpgradeBoard& s, const std::string& key)
    {
        // Gives null for a key with no tile. The tests dereference the result directly, so they
        // ask only for beds they have loaded.
        for (const auto& t : s.buttons)
            if (t->name == key)
                return t;
        return nullptr;
    }

    bool shows(const std::string& key)
    {
        const auto item = Inventory::getItemByName(key);
        // Compares with the current hovel, so it tells something only after inTheHovel() has run.
        return item->button && item->button->parent() == hovel;
    }
};

TEST_F(ItemShopTest, TilesGoCheapestFirstThreeToTheTopRowAndTheRestOnTheSecond)
{
    // Costs rise with the index here, so tile i is Bed i. The first three take the top row; tile i
    // after them stands at x (i - 3) * 200, which puts the seventh at 600, wider than the row
    // above.
    const std::vector<std::pair<std::vector<double>, std::vector<platform::Point>>> cases = {
        {{0, 5, 9}, {{0, 0}, {200, 0}, {400, 0}}},
        {{0, 1, 2, 3, 4, 5}, {{0, 0}, {200, 0}, {400, 0}, {0, 200}, {200, 200}, {400, 200}}},
        {{0, 1, 2, 3, 4, 5, 6}, {{0, 0}, {200, 0}, {400, 0}, {0, 200}, {200, 200}, {400, 200}, {600, 200}}},
    };
    for (const auto& [costs, spots] : cases) {
        loadBeds(costs);
        const auto s = shop();
        advance(1000);
        ASSERT_EQ(s->buttons.size(), spots.size());
        for (std::size_t i = 0; i < spots.size(); ++i) {
            EXPECT_EQ(s->buttons[i]->name, "Bed" + std::to_string(i));
            EXPECT_EQ(s->buttons[i]->x, spots[i].x) << costs.size() << " tiles, tile " << i;
            EXPECT_EQ(s->buttons[i]->y, spots[i].y) << costs.size() << " tiles, tile " << i;
        }
        // Each tile lies beneath the ones before it.
        EXPECT_GT(s->backdrop->getChildIndex(s->buttons[0].get()), s->backdrop->getChildIndex(s->buttons[1].get()));
        s->removeAndKill();
    }
}

TEST_F(ItemShopTest, SortsByCostAndWritesThePrices)
{
    // Given out of order, and with lengths that would sort differently as text: "1234567" would
    // come before "50".
    loadBeds({9000, 0, 50, 1234567});
    const auto s = shop();
    advance(1000);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Bed1", "FREE"}, {"Bed2", "50"}, {"Bed0", "9,000"}, {"Bed3", "1,234,567"}};
    ASSERT_EQ(s->buttons.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [key, price] = expected[i];
        EXPECT_EQ(s->buttons[i]->name, key);
        const auto label = textOf(*s->buttons[i]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->get_text(), price);
        EXPECT_NEAR(label->get_right(), 195, 0.5);
        // The price sits one label height above the lower edge of the 200 high tile, and its right
        // end is 5 short of the tile's side.
        EXPECT_NEAR(label->get_bottom(), 200 - label->height(), 0.5);
    }

    // Four tiles make a block 600 wide and 400 high, centred below the banner.
    EXPECT_NEAR(s->backdrop->x, 512 - 300, 0.5);
    EXPECT_EQ(s->backdrop->y, 250);
    EXPECT_NEAR(s->cancel->get_right(), 600 - 22, 0.5);
    EXPECT_NEAR(s->cancel->get_bottom(), 20, 0.5);
    EXPECT_EQ(s->cancel->parent(), s->backdrop);
    // The four tiles hold indexes 0 to 3, so the cancel button is drawn over them.
    EXPECT_EQ(s->backdrop->getChildIndex(s->cancel.get()), 4);
    EXPECT_NEAR(s->banner->get_centerX(), 512, 0.5);
    EXPECT_EQ(s->banner->y, 0);
    EXPECT_LT(s->getChildIndex(s->banner.get()), s->getChildIndex(s->backdrop.get()));
    const auto caption = textOf(*s->banner);
    EXPECT_EQ(caption->get_text(), "BUY THINGS");
    EXPECT_NEAR(caption->get_centerX(), s->banner->clip->width() / 2, 0.5);
    EXPECT_NEAR(caption->get_bottom(), s->banner->clip->height() - caption->height(), 0.5);

    // The message arrives through errorOf, which runs the call and hands back the text of what it
    // threw.
    EXPECT_EQ(errorOf([this] { shop("Toys"); }), "Object set not found: Toys");
}

TEST_F(ItemShopTest, SlidesInOnlyInAPublicBuild)
{
    loadBeds({0, 5});
    const auto s = shop();
    EXPECT_EQ(s->banner->y, -100);
    // 10 past the right edge of the 1024 wide stage. Two tiles make a block 400 wide, which comes
    // to rest at 512 - 200 = 312.
    EXPECT_EQ(s->backdrop->x, 1034);
    advance(1000);
    EXPECT_EQ(s->banner->y, 0);
    EXPECT_NEAR(s->backdrop->x, 312, 0.5);

    Config::publicBuild = false;
    const auto still = shop();
    EXPECT_EQ(still->banner->y, 0);
    EXPECT_NEAR(still->backdrop->x, 312, 0.5);
    // The first shop is still in the venue. The second was added later and lies on top, so it gets
    // the click.
    click(*still->cancel);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(still->visible);
    EXPECT_EQ(still->numChildren(), 0u);
}

TEST_F(ItemShopTest, TheConfirmationRefusesWhatTheCreatureCannotAfford)
{
    loadBeds({0, 40});
    // One short of the price of 40, the closest case that must be refused.
    auto& monster = inTheHovel(39);
    const auto s = shop();
    advance(1000);
    click(*tile(*s, "Bed1"));
    const auto confirm = s->itemUpgradeConfirm;
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->parent(), s);
    EXPECT_EQ(confirm->backdrop->x, 1034);
    advance(1000);
    // Centred right of where the HUD's board would be (none here: from 0).
    EXPECT_NEAR(confirm->backdrop->x, 512 - 340, 0.5);
    EXPECT_NEAR(confirm->backdrop->y, 354 - 230, 0.5);
    // Unlike the use board, the confirmation has no area for using the item.
    EXPECT_EQ(area(confirm->buttons, "Use"), nullptr);

    click(*area(confirm->buttons, "Upgrade"));
    advance(1000);
    // A refusal queues a message and leaves the confirmation open, so the same object is still
    // held below and can be cancelled.
    ASSERT_EQ(Snipe::waiting.size(), 1u);
    EXPECT_EQ(Snipe::waiting[0]->textToDisplay, "Can't Afford That!");
    EXPECT_FALSE(Snipe::waiting[0]->positive);
    EXPECT_EQ(s->itemUpgradeConfirm, confirm);
    EXPECT_TRUE(confirm->visible);
    EXPECT_EQ(monster.fetch("Teeth"), 39);
    EXPECT_EQ(monster.ownedItems, (std::vector<std::shared_ptr<Item>>{Inventory::getItemByName("Bed0")}));

    // Cancel: back to the shop, which stays open.
    click(*area(confirm->buttons, "Cancel"));
    advance(700);
    EXPECT_EQ(s->itemUpgradeConfirm, nullptr);
    EXPECT_EQ(confirm->parent(), nullptr);
    EXPECT_TRUE(s->visible);
    EXPECT_EQ(cancels, 0);
}

TEST_F(ItemShopTest, BuyingSwapsTheOwnedItemAndItsButtonAndSpendsTheTeeth)
{
    loadBeds({0, 40});
    auto& monster = inTheHovel(40);
    Game::hud = std::make_shared<HUD>();
    EXPECT_TRUE(shows("Bed0"));
    const auto s = shop();
    advance(1000);
    click(*tile(*s, "Bed1"));
    advance(1000);
    const auto confirm = s->itemUpgradeConfirm;
    click(*area(confirm->buttons, "Upgrade"));
    advance(500);
    // 500 into the confirmation's slide nothing is spent yet; the purchase happens when the slide
    // ends, before 700.
    EXPECT_EQ(monster.fetch("Teeth"), 40);
    advance(200);
    // Exactly enough: all of it spent.
    EXPECT_EQ(monster.fetch("Teeth"), 0);
    EXPECT_EQ(monster.ownedItems, (std::vector<std::shared_ptr<Item>>{Inventory::getItemByName("Bed1")}));
    EXPECT_TRUE(shows("Bed1"));
    EXPECT_FALSE(shows("Bed0"));
    EXPECT_EQ(RemoteSaveData::monsterStats["items"], Json::array({"Bed1"}));
    EXPECT_TRUE(Game::hud->visible);
    EXPECT_TRUE(Snipe::waiting.empty());

    // The shop slides out and takes no more clicks meanwhile.
    const auto free = tile(*s, "Bed0");
    click(*free);
    // A click that got through would have put a new confirmation in this field. The old pointer
    // still being there shows that the tile ignored it.
    EXPECT_EQ(s->itemUpgradeConfirm, confirm);
    advance(700);
    EXPECT_FALSE(s->visible);
    EXPECT_EQ(s->numChildren(), 0u);
    EXPECT_EQ(cancels, 0);
}

TEST_F(ItemShopTest, BuyingWhatIsOwnedOrFreeStillCountsTheCost)
{
    loadBeds({0, 40});
    const std::vector<std::tuple<std::string, double, double>> cases = {{"Bed0", 10, 10}, {"Bed1", 100, 60}};
    for (const auto& [key, teeth, left] : cases) {
        auto& monster = inTheHovel(teeth);
        // The item is owned before it is bought. Gaining a bed replaces the one already held, so
        // the list keeps a single entry, and buying Bed1 again still takes 40 from 100.
        monster.gainItem(Inventory::getItemByName(key));
        const auto s = shop();
        advance(1000);
        click(*tile(*s, key));
        advance(1000);
        click(*area(s->itemUpgradeConfirm->buttons, "Upgrade"));
        // Covers both slides in turn, 700 for the confirmation and 700 for the shop.
        advance(1400);
        EXPECT_EQ(monster.fetch("Teeth"), left) << key;
        EXPECT_EQ(monster.ownedItems, (std::vector<std::shared_ptr<Item>>{Inventory::getItemByName(key)})) << key;
        EXPECT_TRUE(shows(key));
        s->removeAndKill();
        // Each case builds its own hovel, so this one has to leave the venue first.
        hovel->removeAndKill();
    }
}

TEST_F(ItemShopTest, TheWholeRoundFromTheButtonAndBack)
{
    loadBeds({0, 25});
    auto& monster = inTheHovel(30);
    const auto bed = Inventory::getItemByName("Bed0");
    click(*bed->button);
    advance(400);
    click(*area(bed->itemBoard->buttons, "Upgrade"));
    advance(700);
    const auto s = bed->itemUpgradeBoard;
    ASSERT_NE(s, nullptr);
    // Opened from a button in the hovel, the shop joins that button's parent, unlike the shops
    // that shop() puts on the venue.
    EXPECT_EQ(s->parent(), hovel);
    advance(1000);

    // The shop's cancel brings the use board back.
    click(*s->cancel);
    advance(700);
    ASSERT_NE(bed->itemBoard, nullptr);
    EXPECT_EQ(bed->itemBoard->parent(), hovel);
    advance(400);

    // Buying closes everything.
    click(*area(bed->itemBoard->buttons, "Upgrade"));
    // Long enough for the use board to slide out (700) and the new shop to slide in (1000).
    advance(1700);
    const auto again = bed->itemUpgradeBoard;
    // The item makes a fresh shop each time instead of showing the cancelled one again.
    ASSERT_NE(again, s);
    click(*tile(*again, "Bed1"));
    advance(1000);
    click(*area(again->itemUpgradeConfirm->buttons, "Upgrade"));
    advance(1400);
    EXPECT_EQ(monster.fetch("Teeth"), 5);
    EXPECT_TRUE(shows("Bed1"));
    // Cancelling the shop reopened the use board; buying must not, neither for the old bed nor for
    // the new one.
    EXPECT_EQ(bed->itemBoard, nullptr);
    EXPECT_EQ(Inventory::getItemByName("Bed1")->itemBoard, nullptr);
    EXPECT_FALSE(again->visible);
}

TEST_F(ItemShopTest, TheConfirmationSlidesEvenOutsideAPublicBuild)
{
    Config::publicBuild = false;
    loadBeds({0, 5});
    auto& monster = inTheHovel(5);
    const auto s = shop();
    click(*tile(*s, "Bed1"));
    const auto confirm = s->itemUpgradeConfirm;
    EXPECT_EQ(confirm->backdrop->x, 1034);
    advance(1000);
    click(*area(confirm->buttons, "Upgrade"));
    // Still unspent right after the click: the confirmation's slide delays the purchase even in
    // this mode.
    EXPECT_EQ(monster.fetch("Teeth"), 5);
    advance(700);
    EXPECT_EQ(monster.fetch("Teeth"), 0);
    // The shop itself goes at once.
    EXPECT_FALSE(s->visible);
    EXPECT_EQ(s->numChildren(), 0u);
}
