/*
 * Checks the bounds, scale, shared pixels and drawn edges of the picture and box sprites. Bounds
 * are asked for in the parent's space, so that a sprite's own position and the scale on its inner
 * clip both show in the result. The fixture writes one 200 by 100 picture, and the last test
 * renders a stage to look at single pixels.
 */
#include "support/GameTest.h"

#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"

#include <cmath>
#include <memory>

using namespace platform;
using pim::CachedSprite;
using pim::GreyBox;

class PictureSpritesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        std::filesystem::create_directories(assets / "img");
        BitmapData(200, 100, true, 0xFF336699).savePNG(assets / "img/wide.png");
        // The default scale is static and would carry over from one test to the next, so each
        // starts with it unset, which is NaN.
        CachedSprite::globalScaleDefault = std::nan("");
    }
};

TEST_F(PictureSpritesTest, PicturesTakeTheGlobalScaleOnTheirClip)
{
    struct Case {
        double global;
        bool centered;
        Rectangle expected;
    };
    // At 0.5 the 200 by 100 picture measures 100 by 50, and centring moves its corner back by half
    // of that, to -50, -25. NaN and 0 both draw at full size.
    const std::vector<Case> cases = {
        {0.5, false, {0, 0, 100, 50}},
        {0.5, true, {-50, -25, 100, 50}},
        {std::nan(""), false, {0, 0, 200, 100}},
        {0, true, {-100, -50, 200, 100}},
    };
    for (const auto& c : cases) {
        CachedSprite::globalScaleDefault = c.global;
        auto parent = std::make_shared<Sprite>();
        auto picture = parent->addChild(std::make_shared<CachedSprite>("img/wide.png", c.centered));
        EXPECT_EQ(picture->getBounds(parent.get()), c.expected) << c.global << (c.centered ? " centred" : "");
        EXPECT_EQ(picture->get_scale(), 1) << "the scale sits on the clip";
    }
    // The last case stored 0, so reading 1 shows that the static itself is corrected and not just
    // the sprite's clip.
    EXPECT_EQ(CachedSprite::globalScaleDefault, 1) << "an unset or zero scale becomes 1";
}

TEST_F(PictureSpritesTest, PicturesOfOneIdShareOneStoreAndAMissingIdShowsNothing)
{
    CachedSprite a("img/wide.png"), b("img/wide.png");
    ASSERT_TRUE(a.clip->bitmapData);
    // This compares pointers: both sprites must hold the same pixels, not equal copies.
    EXPECT_EQ(a.clip->bitmapData, b.clip->bitmapData);
    EXPECT_TRUE(a.clip->smoothing);

    auto parent = std::make_shared<Sprite>();
    auto missing = parent->addChild(std::make_shared<CachedSprite>("img/none.png"));
    EXPECT_FALSE(missing->clip->bitmapData);
    EXPECT_EQ(missing->getBounds(parent.get()), (Rectangle{0, 0, 0, 0}));
}

TEST_F(PictureSpritesTest, BoxesCountHalfTheirOutline)
{
    auto parent = std::make_shared<Sprite>();
    auto box = parent->addChild(std::make_shared<GreyBox>(400, 60));
    box->x = 30;
    // The outline reaches one pixel out on each side, so a box 400 wide at x 30 spans 29 to 431.
    EXPECT_EQ(box->getBounds(parent.get()), (Rectangle{29, -1, 402, 62}));
    EXPECT_EQ(box->get_left(), box->x - 1);
    auto hairline = parent->addChild(std::make_shared<GreyBox>(100, 50, 0, 0, 0));
    EXPECT_EQ(hairline->getBounds(parent.get()), (Rectangle{0, 0, 100, 50}));
}

TEST_F(PictureSpritesTest, AHairlineBoxIsABlackRectangleWithItsCornerOnTheOrigin)
{
    auto stage = Stage::create(40, 30);
    auto backdrop = stage->addChild(std::make_shared<GreyBox>(40, 30, 0xFFFFFF, 0, 0xFFFFFF));
    auto box = stage->addChild(std::make_shared<GreyBox>(20, 10, 0, 0, 0));
    box->x = 10;
    box->y = 10;
    HeadlessScreen screen(40, 30);
    const auto frame = screen.render(*stage);
    // A 20 by 10 box at 10, 10 covers columns 10 to 29 and rows 10 to 19. The probes take its
    // first and last pixel, one inside, and the backdrop diagonally next to both corners.
    EXPECT_EQ(frame->getPixel32(10, 10), 0xFF000000u) << "the border's corner";
    EXPECT_EQ(frame->getPixel32(29, 19), 0xFF000000u);
    EXPECT_EQ(frame->getPixel32(20, 15), 0xFF000000u) << "the fill";
    EXPECT_EQ(frame->getPixel32(9, 9), 0xFFFFFFFFu);
    EXPECT_EQ(frame->getPixel32(30, 20), 0xFFFFFFFFu);
    (void)backdrop;
}
