#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/EventLoop.h"
#include "platform/PictureCache.h"

#include <cstring>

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
    PictureCache::decodeAhead({bar, photo, "img/nothing here.png", bar});
    for (const std::string& id : {bar, photo}) {
        const auto ahead = PictureCache::get(id);
        const auto direct = BitmapData::load(Assets::pathOf(id));
        ASSERT_TRUE(ahead && direct) << id;
        ASSERT_EQ(ahead->width(), direct->width());
        ASSERT_EQ(ahead->height(), direct->height());
        EXPECT_EQ(std::memcmp(ahead->pixels(), direct->pixels(), 4u * direct->width() * direct->height()), 0) << id;
        EXPECT_EQ(PictureCache::get(id), ahead) << "decoded once and shared";
    }
    EXPECT_FALSE(PictureCache::get("img/nothing here.png"));
}

TEST_F(PictureCacheTest, DecodesNobodyFetchedGoWithTheLoopsPendingWork)
{
    PictureCache::decodeAhead({"img/Logodrawing.png"});
    EventLoop::instance().useManualClock(0);
    // Fetched afresh, not from what was dropped.
    EXPECT_TRUE(PictureCache::get("img/Logodrawing.png"));
}
