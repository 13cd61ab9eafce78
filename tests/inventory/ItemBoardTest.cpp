/*
 * Drives an item's use board from outside: the board goes onto the venue, advance() moves time on,
 * the stage's pointer presses its click areas, and whatever it reports lands in one shared list.
 * In a public build the board slides in and out, so a result arrives only after more time has
 * passed; otherwise both happen at once. Layout is measured after the slide-in, when the positions
 * have settled. The percentage pills are also built alone, with no board around them.
 */
#include "inventory/ItemFixture.h"

#include "Config.h"
#include "inventory/ItemBoard.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "platform/PictureCache.h"
#include "ui/DebugButton.h"

using platform::Json;

namespace {

// Skips the backdrop's first two children by index and passes over later ones that fail the cast,
// so a change in how the board fills its backdrop may need a new start index. The pills keep their
// child order, which the layout test relies on when it pairs them with its table.
std::vector<std::shared_ptr<pim::CachedSprite>> pillsOf(const ItemBoard& board)
{
    std::vector<std::shared_ptr<pim::CachedSprite>> pills;
    for (std::size_t i = 2; i < board.backdrop->numChildren(); ++i)
        if (auto pill = std::dynamic_pointer_cast<pim::CachedSprite>(board.backdrop->getChildAt(i)))
            pills.push_back(pill);
    return pills;
}

// Rest is 0 and must earn no pill; Cost, Time, Charges and Respect are not 0 and must earn none
// either. Satiation's 10.5 makes the rounding visible.
const Json stewModifiers = Json::parse(
    R"({"Cost": 5, "Time": 1, "Fun": 15, "Hygiene": -25, "Rest": 0, "Charges": -1, "Respect": 3, "Satiation": 10.5})");

} // namespace

class ItemBoardTest : public ItemTest {
protected:
    // Gets one entry per report, so a test can tell "not yet reported" from "reported twice".
    std::vector<std::string> results;

    std::shared_ptr<ItemBoard> board(const Json& properties = stewModifiers)
    {
        return venue->addChild(std::make_shared<ItemBoard>([this](const std::string& r) { results.push_back(r); },
                                                          "Beetle Stew", "Crunchy and hearty.", properties));
    }
};

TEST_F(ItemBoardTest, SlidesInCentredWithItsAreasTextsAndNeedPills)
{
    const auto b = board();
    EXPECT_EQ(count("Click.mp3"), 1);
    EXPECT_EQ(b->backdrop->x, 1024);
    EXPECT_EQ(b->greyOut->alpha, 0);
    advance(400);

    // The 680 x 460 board picture centred on the design space.
    EXPECT_EQ(b->backdrop->x, 172);
    EXPECT_EQ(b->backdrop->y, 154);
    EXPECT_DOUBLE_EQ(b->greyOut->alpha, 0.7);
    EXPECT_NEAR(b->greyOut->width(), 1024 * 1.7777, 0.5);
    // About 1820 wide and centred on 512, the dimmer runs from roughly -398 to 1422 and overlaps
    // the stage on both sides.
    EXPECT_NEAR(b->greyOut->get_centerX(), 512, 0.5);
    EXPECT_LT(b->getChildIndex(b->greyOut.get()), b->getChildIndex(b->backdrop.get()));

    const std::vector<std::pair<std::string, platform::Rectangle>> areas = {
        {"Cancel", {590, 15, 90, 90}}, {"Upgrade", {250, 340, 180, 90}}, {"Use", {450, 340, 170, 90}}};
    for (const auto& [result, rectangle] : areas) {
        const auto a = area(b->buttons, result);
        ASSERT_NE(a, nullptr) << result;
        EXPECT_EQ(a->alpha, 0);
        EXPECT_EQ(a->parent(), b->backdrop);
        EXPECT_EQ(a->x, rectangle.x) << result;
        EXPECT_EQ(a->y, rectangle.y) << result;
        EXPECT_NEAR(a->boundsInParent().width, rectangle.width, 2) << result;
    }

    // Title and description centred on x 400.
    std::vector<std::shared_ptr<pim::BitmapText>> texts;
    // Looks at direct children only. A pill's label is a child of the pill, so it does not disturb
    // the count of two.
    for (std::size_t i = 0; i < b->backdrop->numChildren(); ++i)
        if (auto t = std::dynamic_pointer_cast<pim::BitmapText>(b->backdrop->getChildAt(i)))
            texts.push_back(t);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->get_text(), "Beetle Stew");
    EXPECT_NEAR(texts[0]->get_centerX(), 400, 0.5);
    EXPECT_NEAR(texts[0]->get_top(), 50, 0.5);
    EXPECT_EQ(texts[1]->get_text(), "Crunchy and hearty.");
    EXPECT_NEAR(texts[1]->get_centerX(), 400, 0.5);
    EXPECT_NEAR(texts[1]->get_top(), 90, 0.5);

    // Only the five needs that change get pills, two to a row, in map order.
    const auto pills = pillsOf(*b);
    const std::vector<std::tuple<std::string, std::string, double, double>> expected = {
        {"img/itemUsage/fun positive.png", "15%", 200, 180},
        {"img/itemUsage/hygiene negative.png", "-25%", 430, 180},
        {"img/itemUsage/satiation positive.png", "11%", 200, 255}};
    // Columns lie 230 apart and rows 75, so the third pill wraps to x 200 and y 180 + 75 = 255.
    ASSERT_EQ(pills.size(), expected.size());
    for (std::size_t i = 0; i < pills.size(); ++i) {
        const auto& [picture, text, x, y] = expected[i];
        EXPECT_EQ(pills[i]->clip->bitmapData, platform::PictureCache::get(picture)) << picture;
        EXPECT_EQ(textOf(*pills[i])->get_text(), text);
        EXPECT_EQ(pills[i]->x, x);
        EXPECT_EQ(pills[i]->y, y);
    }
}

TEST_F(ItemBoardTest, PillsRoundHalvesUpAndSitAtTheRightOfTheirPicture)
{
    const std::vector<std::tuple<double, std::string, std::string>> cases = {
        {-10, "-10%", " negative.png"}, {-2.5, "-2%", " negative.png"}, {2.5, "3%", " positive.png"},
        {0, "0%", " positive.png"},     {-0.2, "0%", " negative.png"}, {100, "100%", " positive.png"}};
    for (const auto& [value, text, picture] : cases) {
        const auto pill = std::static_pointer_cast<pim::CachedSprite>(ItemBoard::createPill("Rest", value));
        // The picture follows the sign of the raw value, the text the rounded one: -0.2 reads "0%"
        // on the negative picture, while 0 itself counts as positive. Halves go up, so -2.5 gives
        // -2 and 2.5 gives 3.
        EXPECT_EQ(pill->clip->bitmapData, platform::PictureCache::get("img/itemUsage/rest" + picture)) << value;
        const auto label = textOf(*pill);
        EXPECT_EQ(label->get_text(), text) << value;
        EXPECT_NEAR(label->get_right(), 190, 0.5);
        EXPECT_NEAR(label->get_centerY(), 28, 0.5);
    }
}

TEST_F(ItemBoardTest, ReportsTheLastResultOnceItHasSlidOut)
{
    const auto b = board();
    advance(400);
    click(*area(b->buttons, "Cancel"));
    // The first of the two sounds came from opening the board.
    EXPECT_EQ(count("Click.mp3"), 2);
    advance(300);
    EXPECT_TRUE(results.empty());
    // A second click restarts the slide with its own result.
    click(*area(b->buttons, "Use"));
    // This is 800 after the Cancel click but only 500 after Use. Had the first slide kept running,
    // Cancel would be in the list by now.
    advance(500);
    EXPECT_TRUE(results.empty());
    advance(200);
    EXPECT_EQ(results, std::vector<std::string>{"Use"});
    EXPECT_FALSE(b->visible);
    EXPECT_EQ(b->backdrop, nullptr);
    EXPECT_EQ(b->greyOut, nullptr);
    EXPECT_TRUE(b->buttons.empty());
    EXPECT_EQ(b->numChildren(), 0u);
    advance(1000);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(ItemBoardTest, StandsAndGoesAtOnceOutsideAPublicBuild)
{
    // Set before the board is made, since its place is checked with no advance() in between.
    Config::publicBuild = false;
    const auto b = board();
    EXPECT_EQ(b->backdrop->x, 172);
    EXPECT_DOUBLE_EQ(b->greyOut->alpha, 0.7);
    click(*area(b->buttons, "Upgrade"));
    EXPECT_EQ(results, std::vector<std::string>{"Upgrade"});
    EXPECT_EQ(b->numChildren(), 0u);
}

TEST_F(ItemBoardTest, TheDimmerTakesClicksMeantForTheVenue)
{
    int venueClicks = 0;
    auto under = venue->addChild(std::make_shared<pim::GreyBox>(100, 100));
    under->addEventListener(platform::EventType::click, [&](platform::Event&) { ++venueClicks; });
    const auto b = board();
    advance(400);
    // Inside the 100 x 100 box but left of the board picture, which starts at x 172, so the dimmer
    // alone lies over the box here.
    click({50, 50});
    EXPECT_EQ(venueClicks, 0);
    EXPECT_TRUE(results.empty());
}
