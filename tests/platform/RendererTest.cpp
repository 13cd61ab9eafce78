/*
 * Builds small display trees, renders them off screen and reads single pixels back to check alpha,
 * clipping, masks, filters, window alignment and picture size limits. The empty screen is black,
 * so a pixel's red channel tells whether a white shape covers it. The fixture's stage and screen
 * are both 100 x 60, which makes stage coordinates equal to pixel coordinates. The tests of size
 * limits also compare the whole diagnostics log, so a repeated or unrelated report fails them.
 */
#include "support/GameTest.h"

#include "platform/Bitmap.h"
#include "platform/Diagnostics.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

std::shared_ptr<Sprite> square(double x, double y, double size, std::uint32_t rgb = 0xFFFFFF)
{
    auto s = std::make_shared<Sprite>();
    s->x = x;
    s->y = y;
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(0, 0, size, size);
    return s;
}

// Pixels are 0xAARRGGBB, so red is bits 16 to 23; 0xFFFF0000 gives 255.
std::uint32_t red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }

} // namespace

class RendererTest : public GameTest {
protected:
    std::shared_ptr<Stage> stage = Stage::create(100, 60);
    HeadlessScreen screen{100, 60};
};

TEST_F(RendererTest, AlphaMultipliesDownTheTreeAndIsClampedWhenDrawn)
{
    struct Case {
        double parentAlpha, childAlpha;
        int expectedRed;
    };
    for (const Case& c : std::vector<Case>{{0.5, 0.5, 64}, {1, 1, 255}, {2, 1, 255}, {-0.2, 1, 0}, {1, 0, 0}}) {
        // The stage is shared by the cases; a square left from the last one would show through the
        // next.
        stage->removeChildren();
        auto parent = stage->addChild(std::make_shared<Sprite>());
        parent->alpha = c.parentAlpha;
        parent->addChild(square(10, 10, 20))->alpha = c.childAlpha;
        const auto frame = screen.render(*stage);
        // Alphas multiply: 0.5 x 0.5 x 255 is 63.75, expected as 64 with one step of tolerance for
        // rounding. The products 2 and -0.2 are held to 1 and 0 by the drawing, while the property
        // keeps the number it was given.
        EXPECT_NEAR(red(frame->getPixel32(20, 20)), c.expectedRed, 1) << c.parentAlpha << " x " << c.childAlpha;
        EXPECT_EQ(parent->alpha, c.parentAlpha) << "kept as written";
    }
}

TEST_F(RendererTest, ClipRectanglesAndMasksCutDrawingAndMasksAreNotDrawn)
{
    auto clipped = stage->addChild(square(0, 0, 40));
    clipped->clipRect = Rectangle{0, 0, 20, 40};
    auto masked = stage->addChild(square(50, 0, 40));
    auto mask = masked->addChild(square(0, 0, 10, 0xFF0000));
    // An alpha of 0 does not weaken the mask: its shape counts, not its visibility. As a child of
    // the masked square it covers x 50 to 60 on the stage.
    mask->alpha = 0;
    masked->setMask(mask);
    const auto frame = screen.render(*stage);
    EXPECT_EQ(red(frame->getPixel32(10, 10)), 255u);
    EXPECT_EQ(red(frame->getPixel32(30, 10)), 0u) << "outside the clip";
    // The whole pixel is compared because red alone is 255 for both the white art and the red
    // mask.
    EXPECT_EQ(frame->getPixel32(55, 5), 0xFFFFFFFFu) << "inside the mask: the masked art, not the mask";
    EXPECT_EQ(red(frame->getPixel32(70, 20)), 0u) << "outside the mask";
}

TEST_F(RendererTest, ALiveFilterIsDrawnOnceAndAgainOnlyAfterAChange)
{
    auto art = stage->addChild(square(30, 10, 40));
    art->filters.push_back(BlurFilter{8, 8, 3});
    const auto first = screen.render(*stage);
    EXPECT_GT(red(first->getPixel32(28, 30)), 0u) << "the blur spreads beyond the square";
    EXPECT_LT(red(first->getPixel32(31, 30)), 255u);
    // Taken after the first frame, so the filtered picture is already counted and a later rise
    // means it was drawn again.
    const auto textures = screen.renderer().textureCount();
    screen.render(*stage);
    art->x = 31; // moving does not redraw the picture
    screen.render(*stage);
    EXPECT_EQ(screen.renderer().textureCount(), textures);
    art->graphics().beginFill(0xFFFFFF);
    art->graphics().drawRect(40, 0, 5, 5);
    screen.render(*stage);
    EXPECT_EQ(screen.renderer().textureCount(), textures + 1) << "a changed branch is drawn again";
}

TEST_F(RendererTest, TopCentreAlignmentCentresTheDesignWidthInTheWindow)
{
    auto wide = Stage::create(1920, 100);
    wide->setAlign(StageAlign::topCenter, 1024);
    // (1920 - 1024) / 2 = 448, so window x 458 is stage x 10, and the square covers window x 448
    // to 458.
    EXPECT_EQ(wide->originInWindow(), (Point{448, 0}));
    EXPECT_EQ(wide->windowToStage({458, 5}), (Point{10, 5}));
    wide->addChild(square(0, 0, 10));
    HeadlessScreen big(1920, 100);
    const auto frame = big.render(*wide);
    EXPECT_EQ(red(frame->getPixel32(450, 5)), 255u);
    EXPECT_EQ(red(frame->getPixel32(5, 5)), 0u);
}

TEST_F(RendererTest, APictureLargerThanTheTexturesIsReportedOnceAndNotTriedAgain)
{
    screen.renderer().setTextureLimit(16);
    // One side over the limit of 16 is enough to refuse a picture, while 16 x 16 sits exactly on
    // it and is drawn.
    auto big = std::make_shared<BitmapData>(20, 10, true, 0xFFFF0000);
    stage->addChild(std::make_shared<Bitmap>(big));
    auto small = stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(16, 16, true, 0xFF00FF00)));
    small->x = 40;
    for (int frame = 0; frame < 3; ++frame) {
        const auto drawn = screen.render(*stage);
        EXPECT_EQ(drawn->getPixel32(5, 5), 0xFF000000u) << "not drawn";
        EXPECT_EQ(drawn->getPixel32(45, 5), 0xFF00FF00u) << "a picture within the limit is drawn";
    }
    // Changed pixels do not bring a second report: the log still holds one line after four frames.
    big->mutablePixels()[0] = 0xFF0000FF;
    screen.render(*stage);
    EXPECT_EQ(platform::Diagnostics::lines(),
              std::vector<std::string>{
                  "A picture of 20 x 10 is larger than the renderer's textures (16 pixels a side); not drawn"});
}

// A band 16380 wide needs a store of 16392 for a blur of three passes, more
// than one holds: the window and a pixel store both draw it without the blur,
// and it is reported once by name.
TEST_F(RendererTest, ABranchTooLargeForItsFiltersIsDrawnWithoutThemEverywhere)
{
    auto band = std::make_shared<Sprite>();
    // -16300 + 16380 = 80, so the band ends inside the window and its last column is x 79.
    band->x = -16300;
    band->y = 20;
    band->graphics().beginFill(0xFFFFFF);
    band->graphics().drawRect(0, 0, 16380, 10);
    band->name = "band";
    band->filters.push_back(BlurFilter{4, 4, 3});
    stage->addChild(band);
    platform::Diagnostics::setStrict(false);
    auto store = std::make_shared<BitmapData>(100, 60, true, 0);
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<BitmapData>()>>> paths = {
        {"window", [&] { return screen.render(*stage); }},
        {"pixel store", [&] {
             store->draw(*stage);
             return store;
         }}};
    for (const auto& [path, draw] : paths)
        for (int frame = 0; frame < 2; ++frame) {
            std::shared_ptr<BitmapData> drawn;
            ASSERT_NO_THROW(drawn = draw()) << path;
            EXPECT_EQ(red(drawn->getPixel32(50, 20)), 255u) << path << ": the band's edge, unblurred";
            EXPECT_EQ(red(drawn->getPixel32(50, 19)), 0u) << path;
            EXPECT_EQ(red(drawn->getPixel32(79, 25)), 255u) << path;
            EXPECT_EQ(red(drawn->getPixel32(80, 25)), 0u) << path << ": its end, unblurred";
        }
    EXPECT_EQ(platform::Diagnostics::lines(),
              std::vector<std::string>{"The filters of band need a picture of 16392 x 22, more than a pixel store "
                                       "holds; it is shown without them"});
}
