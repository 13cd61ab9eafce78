/*
 * Checks how pictures are decoded, shared, dropped and reported by the picture cache. One fixture
 * reads the bundled assets, the other writes four small pictures of its own and sets a tight byte
 * budget. Bitmaps ask the cache for their picture by id, and moving them on and off the stage
 * changes what the cache may let go. The budget tests depend on the order of those calls, since it
 * decides which picture is least recently used.
 */
#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"
#include "platform/HeadlessScreen.h"
#include "platform/PictureBitmap.h"
#include "platform/PictureCache.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

#include <cstring>
#include <filesystem>
#include <map>

using namespace platform;

class PictureCacheTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    }
};

TEST_F(PictureCacheTest, PicturesDecodedAheadAreTheSamePicturesAndMissingOnesStayMissing)
{
    const std::string bar = "img/metaScreens/loading/bar.png", photo = "img/metaScreens/credit screen.jpg";
    // One id is listed twice and one has no file, so neither a repeat nor a gap may disturb the
    // other decodes.
    PictureCache::decodeAhead({bar, photo, "img/nothing here.png", bar});
    for (const std::string& id : {bar, photo}) {
        const auto ahead = PictureCache::get(id);
        const auto direct = BitmapData::load(*Assets::pathOf(id));
        ASSERT_TRUE(ahead && direct) << id;
        ASSERT_EQ(ahead->width(), direct->width());
        ASSERT_EQ(ahead->height(), direct->height());
        // Four bytes a pixel. The size checks before it are assertions, so the comparison never
        // reads past the smaller picture.
        EXPECT_EQ(std::memcmp(ahead->pixels(), direct->pixels(), 4u * direct->width() * direct->height()), 0) << id;
        EXPECT_EQ(PictureCache::get(id), ahead) << "decoded once and shared";
    }
    EXPECT_FALSE(PictureCache::get("img/nothing here.png"));
}

TEST_F(PictureCacheTest, DecodesNobodyFetchedGoWithTheLoopsPendingWork)
{
    PictureCache::decodeAhead({"img/Logodrawing.png"});
    // Restarting the clock drops the loop's pending work, and with it the decode begun above that
    // nobody has fetched.
    EventLoop::instance().useManualClock(0);
    // Fetched afresh, not from what was dropped.
    EXPECT_TRUE(PictureCache::get("img/Logodrawing.png"));
}

// Four plain pictures of one size and a budget for two of them beside those
// on the stage.
class PictureBudgetTest : public GameTest {
protected:
    static constexpr int side = 50;
    // 50 * 50 pixels of 4 bytes are 10000 bytes, the unit in which the byte counts below are
    // given.
    static constexpr std::size_t one = side * side * 4;

    void SetUp() override
    {
        GameTest::SetUp();
        std::filesystem::create_directories(assets / "img");
        for (const auto& [name, colour] : colours)
            ASSERT_TRUE(BitmapData(side, side, true, colour).savePNG(assets / ("img/" + name + ".png")));
        // The budget of 20000 bytes is for pictures off the stage. The stage is two pictures wide,
        // so two can be shown side by side.
        PictureCache::setBudget(2 * one);
        stage = Stage::create(2 * side, side);
    }

    std::shared_ptr<PictureBitmap> picture(const std::string& name)
    {
        return std::make_shared<PictureBitmap>("img/" + name + ".png");
    }

    // The colour drawn at the middle of each half of the stage.
    std::pair<std::uint32_t, std::uint32_t> shown()
    {
        // Renders the stage afresh and samples (25, 25) and (75, 25), the centres of the left and
        // right picture places.
        HeadlessScreen screen(2 * side, side);
        const auto frame = screen.render(*stage);
        return {frame->getPixel32(side / 2, side / 2), frame->getPixel32(side + side / 2, side / 2)};
    }

    const std::map<std::string, std::uint32_t> colours = {
        {"a", 0xFFCC2200}, {"b", 0xFF22CC00}, {"c", 0xFF0022CC}, {"d", 0xFFCCCC00}};
    std::shared_ptr<Stage> stage;
};

TEST_F(PictureBudgetTest, PicturesOffTheStageGoLeastRecentlyShownFirstAndComeBackDecodedAgain)
{
    const auto a = stage->addChild(picture("a"));
    const auto b = picture("b");
    const auto c = picture("c");
    // The picture of a is on the stage and does not use up the budget, but bytes() still counts
    // it: 10000 shown and 20000 beside it.
    EXPECT_EQ(PictureCache::bytes(), 3 * one) << "two beside the stage's fit the budget";
    // b is shown after c was made, so c is now the least recently shown.
    stage->addChild(b);
    stage->removeChild(b);

    // This is the third picture off the stage, 30000 bytes against 20000, so one has to go. The
    // brief showing of b moved it ahead of c, which leaves c as the oldest.
    const auto d = picture("d");
    EXPECT_FALSE(c->bitmapData) << "let go";
    EXPECT_TRUE(a->bitmapData && b->bitmapData && d->bitmapData);
    EXPECT_EQ(PictureCache::bytes(), 3 * one);
    EXPECT_EQ(c->width(), side) << "a picture let go keeps its size";
    EXPECT_EQ(c->height(), side);

    // Back on the stage it decodes again and shows.
    c->x = side;
    stage->addChild(c);
    ASSERT_TRUE(c->bitmapData);
    EXPECT_EQ(c->bitmapData, PictureCache::get("img/c.png"));
    EXPECT_EQ(shown(), std::make_pair(colours.at("a"), colours.at("c")));
    // Now a and c are shown and b and d just fill the budget, so all four are held.
    EXPECT_EQ(PictureCache::bytes(), 4 * one);

    // With no budget at all, only the pictures on the stage stay.
    PictureCache::setBudget(0);
    EXPECT_FALSE(b->bitmapData);
    EXPECT_FALSE(d->bitmapData);
    EXPECT_TRUE(a->bitmapData && c->bitmapData);
    EXPECT_EQ(PictureCache::bytes(), 2 * one);
    EXPECT_EQ(shown(), std::make_pair(colours.at("a"), colours.at("c")));
    // Once off the stage c has no budget to stay in, and b, let go earlier, must decode again to
    // be drawn.
    stage->removeChild(c);
    b->x = side;
    stage->addChild(b);
    EXPECT_EQ(shown(), std::make_pair(colours.at("a"), colours.at("b")));
}

// A venue's backdrop that was on the stage until a moment ago outlasts a
// picture last asked for before it left, and comes back without decoding.
TEST_F(PictureBudgetTest, APictureJustOffTheStageOutlastsOneAskedForBeforeItLeft)
{
    const auto c = picture("c");
    auto venue = std::make_shared<Sprite>();
    const auto a = venue->addChild(picture("a"));
    stage->addChild(venue);
    // This renews c's last use, but a is still on the stage and leaves only afterwards, so a
    // counts as the more recent of the two.
    const auto again = picture("c"); // asked for while the venue is shown
    stage->removeChild(venue.get());

    const auto b = picture("b"); // over the budget: one of the three off the stage goes
    EXPECT_FALSE(c->bitmapData) << "the least recently asked for or shown";
    // Both bitmaps of c share one cached picture and lose it together.
    EXPECT_FALSE(again->bitmapData);
    ASSERT_TRUE(a->bitmapData) << "shown until a moment ago";
    EXPECT_TRUE(b->bitmapData);

    const auto kept = a->bitmapData;
    stage->addChild(venue);
    EXPECT_EQ(a->bitmapData, kept) << "back without decoding again";
    EXPECT_EQ(shown().first, colours.at("a"));
}

TEST_F(PictureBudgetTest, APictureHeldElsewhereIsTakenBackRatherThanDecodedTwice)
{
    // The test's own pointer keeps the picture alive after the cache gives up its share. The count
    // drops to 0, yet the next request must find the same object and not read the file again.
    const auto held = PictureCache::get("img/a.png");
    PictureCache::setBudget(0);
    EXPECT_EQ(PictureCache::bytes(), 0u);
    EXPECT_EQ(PictureCache::get("img/a.png"), held);
    const auto missing = picture("nothing");
    EXPECT_FALSE(missing->bitmapData);
    // Going on the stage makes a bitmap ask again for its picture, and with no file it must stay
    // empty and zero wide.
    stage->addChild(missing);
    EXPECT_FALSE(missing->bitmapData);
    EXPECT_EQ(missing->width(), 0);
}

TEST_F(PictureCacheTest, AMissingOrDamagedPictureIsReportedOnceNamingItsId)
{
    Assets::setRoot(assets);
    writeAsset("img/bad.png", "no picture");
    writeAsset("img/bad.jpg", "no picture either");
    // The failed decode ahead must stay quiet. It is reported only when someone asks for the
    // picture.
    PictureCache::decodeAhead({"img/bad.jpg"});
    EXPECT_FALSE(PictureCache::has("img/gone.png")) << "asking is no fault";
    EXPECT_TRUE(Diagnostics::lines().empty());
    // Three rounds over the same ids must still leave one line for each, in the order in which
    // they were first asked for.
    for (int time = 0; time < 3; ++time)
        for (const char* id : {"img/gone.png", "img/bad.png", "img/bad.jpg"})
            EXPECT_FALSE(PictureCache::get(id)) << id;
    const std::vector<std::string> expected = {
        "The picture \"img/gone.png\" is missing: " + (assets / "img/gone.png").string() + "; it shows nothing",
        "The picture \"img/bad.png\" is damaged or no picture: " + (assets / "img/bad.png").string() +
            "; it shows nothing",
        "The picture \"img/bad.jpg\" is damaged or no picture: " + (assets / "img/bad.jpg").string() +
            "; it shows nothing",
    };
    EXPECT_EQ(Diagnostics::lines(), expected);
}
