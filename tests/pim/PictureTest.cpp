/*
 * Renders one fixed scene of boxes, pictures and texts and compares the frame with a stored
 * reference, then compares a window's frame with a headless one. Both tests get the scene from the
 * fixture's buildScene. The comparison yields a share of clearly different pixels and a mean
 * channel difference, so slight rounding passes while a larger change does not. Frames are saved
 * to the picture folder before they are judged, and setting HATCHLING_UPDATE_PICTURES rewrites the
 * reference.
 */
#include "support/GameTest.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"
#include "platform/Window.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace platform;

namespace {

// The path is worked out from this source's own location, so tests/pim/PictureTest.cpp leads to
// tests/data.
const std::filesystem::path referenceFolder = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";

// A 64 x 48 picture: a colour ramp with a transparent corner and a soft edge.
std::shared_ptr<BitmapData> testPicture()
{
    auto p = std::make_shared<BitmapData>(64, 48, true, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const double d = std::hypot(x - 63.0, y - 47.0);
            // Alpha grows with the distance from the bottom right pixel: 0 up to 20 away, 128 at
            // 24, and full from about 28 on. The clamp keeps the value in a byte before the cast
            // to unsigned.
            const auto a = static_cast<std::uint32_t>(std::clamp((d - 20) * 32, 0.0, 255.0));
            // The ramps stop at 63 * 4 = 252 and 47 * 5 = 235, so neither spills into the channel
            // above it.
            p->setPixel32(x, y, (a << 24) | (static_cast<std::uint32_t>(x * 4) << 16) | (static_cast<std::uint32_t>(y * 5) << 8) | 0x60);
        }
    return p;
}

// How far two frames differ: the share of pixels off by more than a few
// levels, and the mean difference over all channels.
struct Difference {
    double offShare = 0;
    double mean = 0;
};

// The loops follow the size of the first frame only, so both must be equally large. Alpha is not
// compared.
Difference compare(const BitmapData& a, const BitmapData& b)
{
    Difference d;
    long off = 0;
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            int worst = 0;
            for (int shift : {16, 8, 0}) {
                // Each channel is cast to int before subtracting, because an unsigned difference
                // would wrap round instead of going below zero.
                const int delta = std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
                worst = std::max(worst, delta);
                total += delta;
            }
            // The worst channel decides: a pixel off by 24 in all three still passes, while one
            // off by 25 in a single channel counts.
            if (worst > 24)
                ++off;
        }
    const double pixels = static_cast<double>(a.width()) * a.height();
    d.offShare = off / pixels;
    d.mean = total / (pixels * 3);
    return d;
}

} // namespace

class PictureTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The bundled fonts, and a picture of our own in a tree beside them.
        std::filesystem::copy(std::filesystem::path(HATCHLING_BUNDLED_ASSETS) / "fonts", assets / "fonts");
        std::filesystem::create_directories(assets / "img");
        ASSERT_TRUE(testPicture()->savePNG(assets / "img/ramp.png"));
        // The scale is static, so an earlier test may have left another value, and the scene is
        // laid out for 1.
        pim::CachedSprite::setGlobalScaleDefault(1);
    }

    // Children are drawn in the order they are added, so the backdrop comes first and the panel
    // before the text that lies on it. The stored reference shows exactly these values; a visible
    // change here needs a new reference picture.
    std::shared_ptr<Stage> buildScene()
    {
        auto stage = Stage::create(320, 240);
        auto backdrop = stage->addChild(std::make_shared<pim::GreyBox>(320, 240, 0x203040, 0, 0x203040));

        auto picture = stage->addChild(std::make_shared<pim::CachedSprite>("img/ramp.png"));
        picture->x = 12;
        picture->y = 12;

        // The same picture, now centred, rotated, enlarged and partly transparent, brings
        // resampling and blending of its soft edge into the comparison.
        auto turned = stage->addChild(std::make_shared<pim::CachedSprite>("img/ramp.png", true));
        turned->x = 130;
        turned->y = 50;
        turned->rotation = 30;
        turned->alpha = 0.6;
        turned->set_scale(1.5);

        auto box = stage->addChild(std::make_shared<pim::GreyBox>(90, 50));
        box->x = 210;
        box->y = 20;

        auto panel = stage->addChild(std::make_shared<pim::GreyBox>(180, 44, 0xA0B0C0, 0));
        panel->x = 8;
        panel->y = 104;

        TextFormat format;
        format.font = "fonts/clarendonltstd_0.ttf";
        format.size = 20;
        format.color = 0xFFFFFF;
        auto shadowed = stage->addChild(std::make_shared<pim::BitmapText>("Hello <font size='-6'>small</font>", format,
                                                                          std::vector<Filter>{DropShadowFilter{}}));
        shadowed->x = 16;
        shadowed->y = 110;

        // The caption starts as a copy, so it keeps the size of 20 and differs only in face,
        // colour and alignment.
        TextFormat caption = format;
        caption.font = "fonts/clarendonltstdbold_0.ttf";
        caption.color = 0x402010;
        caption.align = TextAlign::center;
        GlowFilter glow;
        glow.color = 0xFFFFFF;
        glow.strength = 256;
        auto glowing = stage->addChild(std::make_shared<pim::BitmapText>("Glow caption", caption,
                                                                         std::vector<Filter>{glow}));
        glowing->x = 220;
        glowing->y = 170;
        (void)backdrop;
        return stage;
    }
};

TEST_F(PictureTest, TheSoftwareRendererDrawsTheSceneAsTheReferenceShowsIt)
{
    auto stage = buildScene();
    HeadlessScreen screen(320, 240);
    const auto frame = screen.render(*stage);
    // The frame is written out before any comparison, so that it can be looked at when one fails.
    const auto saved = std::filesystem::path(HATCHLING_PICTURES) / "scene.png";
    std::filesystem::create_directories(saved.parent_path());
    ASSERT_TRUE(frame->savePNG(saved));

    const auto referenceFile = referenceFolder / "scene.png";
    // The variable counts as set whatever its value. The new frame then becomes the reference
    // first, and the comparison below runs against the picture just written.
    if (std::getenv("HATCHLING_UPDATE_PICTURES")) {
        ASSERT_TRUE(frame->savePNG(referenceFile));
    }
    const auto reference = BitmapData::load(referenceFile);
    ASSERT_TRUE(reference) << "no reference picture " << referenceFile;
    ASSERT_EQ(reference->width(), frame->width());
    ASSERT_EQ(reference->height(), frame->height());
    const Difference d = compare(*frame, *reference);
    // Of the 76,800 pixels in the frame, fewer than 384 may be off.
    EXPECT_LT(d.offShare, 0.005) << "see " << saved;
    EXPECT_LT(d.mean, 1.0) << "see " << saved;
}

TEST_F(PictureTest, AWindowShowsTheSameFrame)
{
    Window::Options options;
    options.width = 320;
    options.height = 240;
    options.resizable = false;
    options.vsync = false;
    Window window(options);
    auto scene = buildScene();
    // Adding a child to another parent takes it out of the old one, so child 0 is a different one
    // each time and the loop ends when the scene is empty. Taking them from the front keeps the
    // drawing order.
    while (scene->numChildren() > 0)
        window.stage()->addChild(scene->getChildAt(0));
    window.draw();
    // The frame has to be read between drawing and presenting, since a back buffer's contents
    // cannot be relied on after it is presented.
    const auto shown = window.readFrame();
    window.present();

    shown->savePNG(std::filesystem::path(HATCHLING_PICTURES) / ("window-" + window.driverName() + ".png"));
    // The window's own stage is rendered here, because the scene's children have moved there.
    HeadlessScreen screen(320, 240);
    const Difference d = compare(*shown, *screen.render(*window.stage()));
    // Another backend (OpenGL under Xvfb) places edges at sub-pixel
    // positions the software renderer rounds, so it gets a wider margin.
    const bool software = window.driverName() == "software";
    EXPECT_LT(d.offShare, software ? 0.005 : 0.03) << window.driverName();
    EXPECT_LT(d.mean, software ? 1.0 : 2.0) << window.driverName();
}
