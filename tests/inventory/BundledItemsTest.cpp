/*
 * Loads the shipped item catalogue together with the shipped pictures and checks that the two fit
 * each other and the boards that show them. SetUp switches the asset root and lets the deferred
 * load finish, so every test starts with a filled Inventory::allItems and a backdrop in the venue.
 * One test walks the catalogue's data, one measures the drawn price on each shop tile pixel by
 * pixel, and one opens the use board, the shop and its confirmation and renders each of them.
 */
#include "inventory/ItemFixture.h"

#include "inventory/ItemBoard.h"
#include "inventory/ItemUpgradeBoard.h"
#include "inventory/ItemUpgradeConfirm.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/PictureCache.h"
#include "ui/DebugButton.h"
#include "ui/HUD.h"
#include "ui/StatBoard.h"

#include <set>

// The shipped catalogue over the shipped pictures.
class BundledItemsTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        // The root has to point at the shipped assets before advance lets the catalogue be parsed.
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        inventory = std::make_shared<Inventory>([this] { ++loads; }, nullptr);
        advance(1);
        venue->addChild(std::make_shared<pim::CachedSprite>("img/backdrops/Hovel/backdrop.jpg"));
    }
};

TEST_F(BundledItemsTest, EveryItemHasItsPicturesAndEveryCategoryAFreeDefault)
{
    // If the load never reported, the loops below would run over nothing and pass.
    ASSERT_EQ(loads, 1);
    ASSERT_FALSE(Inventory::allItems.empty());
    std::set<std::string> categories;
    for (const auto& item : Inventory::allItems) {
        categories.insert(item->category);
        // Pictures are found by category and key, not by the name shown to the player.
        const std::string tail = item->category + "/" + item->strictName + ".png";
        EXPECT_TRUE(platform::PictureCache::has("img/inventory/" + tail)) << tail;
        EXPECT_TRUE(platform::PictureCache::has("img/itemPurchase/" + tail)) << tail;
        EXPECT_FALSE(item->name.empty()) << item->strictName;
        EXPECT_FALSE(item->location.empty()) << item->strictName;
        for (const auto& [stat, value] : item->properties.items())
            EXPECT_TRUE(value.is_number()) << item->strictName << " " << stat;
    }
    // Comparing whole sets also catches a misspelt or differently cased category, which would show
    // up as an extra one.
    EXPECT_EQ(categories, (std::set<std::string>{"Fun", "Food", "Exercise", "Bedding", "Hygiene"}));
    // The lookup throws when a category has no free item, so the call is a check in itself.
    for (const auto& category : Creature::itemCategories)
        EXPECT_EQ(Inventory::getDefaultItemFromSet(category)->get_Cost(), 0) << category;
}

// Every price, "FREE" and the longest too, sits on its plate inside the card:
// the plate still shows beyond the price's last letter, before the card's edge.
TEST_F(BundledItemsTest, EveryPriceSitsOnItsPlateInsideItsCard)
{
    creature({{"Teeth", 12}, {"LifeStage", 1}});
    for (const auto& category : Creature::itemCategories) {
        const auto shop = venue->addChild(std::make_shared<ItemUpgradeBoard>(category, nullptr));
        for (const auto& tile : shop->buttons) {
            std::shared_ptr<pim::BitmapText> price;
            for (std::size_t i = 0; i < tile->numChildren(); ++i)
                if (auto text = std::dynamic_pointer_cast<pim::BitmapText>(tile->getChildAt(i)))
                    price = text;
            ASSERT_TRUE(price) << tile->name;
            const auto& ink = *price->bitmap->bitmapData;
            // The box starts inside out, so the first inked pixel sets all four sides. If nothing
            // is drawn, right stays -1 and the assertion after the loop stops the test.
            int left = ink.width(), right = -1, top = ink.height(), bottom = -1;
            for (int y = 0; y < ink.height(); ++y)
                for (int x = 0; x < ink.width(); ++x)
                    if (ink.getPixel32(x, y) >> 24) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, 0) << tile->name;
            // In the tile picture's pixels (the tiles are drawn at scale 1).
            ASSERT_EQ(tile->clip->scaleX, 1);
            const auto& card = *tile->clip->bitmapData;
            // Moves from columns of the price's bitmap to columns of the card. This is plain
            // addition only because the tile's scale is 1.
            const int dx = static_cast<int>(price->x + price->bitmap->x);
            const int row = static_cast<int>(price->y) + (top + bottom) / 2;
            // The plate's colour is taken three pixels left of the first ink and compared with the
            // three pixels after the last. With dx 40, left 2 and right 30, column 39 is held
            // against columns 71 to 73.
            const std::uint32_t plate = card.getPixel32(dx + left - 3, row);
            for (int x = dx + right + 1; x <= dx + right + 3; ++x) {
                const std::uint32_t p = card.getPixel32(x, row);
                // Red, green and blue may each differ by up to 30, which leaves room for shading
                // on the plate.
                for (int shift : {16, 8, 0})
                    EXPECT_NEAR(static_cast<int>((p >> shift) & 0xFF), static_cast<int>((plate >> shift) & 0xFF), 30)
                        << tile->name << ": not the plate at " << x << ", " << row << " right of \""
                        << price->get_text() << "\"";
            }
        }
        shop->removeAndKill();
    }
}

TEST_F(BundledItemsTest, PicturesOfTheUseBoardAndTheShop)
{
    creature({{"Teeth", 12}, {"LifeStage", 1}});
    const auto boulder = placed("Boulder");
    boulder->button->x = 100;
    boulder->button->y = 560;
    boulder->showItemBoard();
    advance(500);
    const auto used = render("item-use-board.png");
    // The board is drawn over the dimmed venue.
    const auto board = boulder->itemBoard->backdrop->getBounds(nullptr);
    EXPECT_NE(used->getPixel32(static_cast<int>(board.x + 360), static_cast<int>(board.y + 400)),
              used->getPixel32(5, 5));
    boulder->itemBoard->removeAndKill();

    const auto shop = venue->addChild(std::make_shared<ItemUpgradeBoard>("Food", nullptr));
    advance(1000);
    render("item-shop-food.png");

    const auto loaf = std::find_if(shop->buttons.begin(), shop->buttons.end(),
                                   [](const auto& tile) { return tile->name == "HoneyLoaf"; });
    // Has to come before the click, which dereferences the iterator.
    ASSERT_NE(loaf, shop->buttons.end());
    // With the HUD above the venue the confirmation keeps right of its board.
    Game::hud = stage->addChild(std::make_shared<HUD>());
    Game::hud->update();
    click(**loaf);
    advance(1000);
    const auto confirm = shop->itemUpgradeConfirm;
    ASSERT_NE(confirm, nullptr);
    const double boardRight = Game::hud->topLeftBoard->get_right();
    // With an edge at 0 the next check would expect 512, the plain middle of 1024, and would pass
    // even if the HUD were ignored. An edge at 200 moves the expected middle to 612.
    EXPECT_GT(boardRight, 100);
    EXPECT_NEAR(confirm->backdrop->x + confirm->backdrop->width() / 2, (boardRight + 1024) / 2, 0.5);
    render("item-shop-confirm.png");
}
