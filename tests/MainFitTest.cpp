/*
 * Starts the game's shell on stages of several sizes and checks where the 1024 x 768 design space
 * lands, both at start-up and after resizes. One table of expected fits serves both routes, and a
 * further test looks at rendered pixels of the loading screen. The checks read static state of
 * Main, so a stage must have been handed to Main::main before a fit can be checked.
 */
#include "support/GameTest.h"

#include "Config.h"
#include "Main.h"
#include "metaGame/TitleScreen.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"

#include <memory>

namespace {

struct Fit {
    int width, height;
    // The scale is the smaller of width / 1024 and height / 768. x is 512 - 512 * scale, which
    // keeps the design's middle in place: at 1.40625 that is 512 - 720 = -208. sideWidth is in
    // design units, y in window pixels.
    double scale, x, sideWidth, y;
    bool clipped;
};

// Window sizes with the fit the design space of 1024 x 768 gets in them.
const Fit fits[] = {
    {1024, 768, 1, 0, 0, 0, false},
    {800, 600, 600.0 / 768, 512 - 512 * 600.0 / 768, 0, 0, false},
    {1920, 1080, 1.40625, -208, (1920 - 1024 * 1.40625) / 1.40625 / 2, 0, false},
    {1024, 1024, 1, 0, 0, 128, true},
    // Narrower than 4:3: fitted by the width, the bands above and below clipped away.
    {600, 800, 600.0 / 1024, 512 - 512 * 600.0 / 1024, 0, (800 - 768 * 600.0 / 1024) / 2, true},
};

class MainFitTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        writeAsset("config/config.json", "{}");
        writeAsset("config/badges.json", "{}");
        const std::filesystem::path bundled = HATCHLING_BUNDLED_ASSETS;
        std::filesystem::copy(bundled / "fonts", assets / "fonts");
        std::filesystem::create_directories(assets / "img/metaScreens");
        // A copy makes only the last folder of its target, so the parents have to exist first.
        std::filesystem::copy(bundled / "img/metaScreens/loading", assets / "img/metaScreens/loading");
    }

    void TearDown() override
    {
        // Null when a test ends before it makes a stage.
        if (stage)
            stage->removeChildren();
        GameTest::TearDown();
    }

    void expectFit(const Fit& f) const
    {
        SCOPED_TRACE(testing::Message() << f.width << " x " << f.height);
        const Main& shell = *Main::thisRef;
        EXPECT_DOUBLE_EQ(shell.scaleX, f.scale);
        EXPECT_DOUBLE_EQ(shell.scaleY, f.scale);
        EXPECT_NEAR(shell.x, f.x, 1e-9);
        EXPECT_NEAR(Main::extraBits, f.sideWidth, 1e-9);
        EXPECT_NEAR(shell.y, f.y, 1e-9);
        if (f.clipped)
            EXPECT_EQ(shell.clipRect, (platform::Rectangle{0, 0, 1306, 768}));
        else
            EXPECT_FALSE(shell.clipRect.has_value());
        // The design space's left edge, in window pixels, centres it.
        const platform::Point left = shell.localToGlobal({0, 0});
        // For 1920 x 1080 the design is 1440 pixels wide, which leaves 240 on each side: x = -208
        // plus a stage origin of 448.
        EXPECT_NEAR(left.x + stage->originInWindow().x, (f.width - 1024 * f.scale) / 2, 1e-9);
    }

    std::shared_ptr<platform::Stage> stage;
};

TEST_F(MainFitTest, TheDesignSpaceFitsEachWindowAtStartUp)
{
    for (const Fit& f : fits) {
        stage = platform::Stage::create(f.width, f.height);
        Main::main(stage);
        expectFit(f);
        stage->removeChildren();
        // A static that outlives the stage, dropped so that the next size starts without it.
        Main::loadingScreen.reset();
    }
}

TEST_F(MainFitTest, EveryResizeRefitsIt)
{
    stage = platform::Stage::create(1024, 768);
    Main::main(stage);
    advance(2);
    for (const Fit& f : fits) {
        stage->resize(f.width, f.height);
        expectFit(f);
    }
    // The table ends with 600 x 800, which has no side strips; the widening after it must bring
    // them back: 480 spare pixels / 1.40625 / 2 = 170.67.
    EXPECT_NEAR(Main::extraBits, 0, 1e-9);
    stage->resize(1920, 1080);
    EXPECT_NEAR(Main::extraBits, 170.6666666666, 1e-6);
    // The title screen follows: its settings button keeps to the window's left edge.
    ASSERT_TRUE(Main::titleScreen);
    EXPECT_NEAR(Main::titleScreen->settingsButton->get_left(), -Main::extraBits + Config::UIDistanceFromScreenEdge, 1e-9);
}

TEST_F(MainFitTest, TheLoadingScreenFillsAWideWindowAndATallOneShowsBandsAboveAndBelow)
{
    const struct {
        int width, height;
        int bandHeight;
    } windows[] = {{1920, 1080, 0}, {1024, 1024, 128}};
    for (const auto& w : windows) {
        SCOPED_TRACE(testing::Message() << w.width << " x " << w.height);
        stage = platform::Stage::create(w.width, w.height);
        Main::main(stage);
        platform::HeadlessScreen screen(w.width, w.height);
        const auto frame = screen.render(*stage);
        const auto saved = std::filesystem::path(HATCHLING_PICTURES) /
                           ("loading-screen-" + std::to_string(w.width) + "x" + std::to_string(w.height) + ".png");
        std::filesystem::create_directories(saved.parent_path());
        EXPECT_TRUE(frame->savePNG(saved));
        // The mask drops alpha, so only colour counts.
        const auto black = [&](int x, int y) { return (frame->getPixel32(x, y) & 0xFFFFFF) == 0; };
        const int middle = w.height / 2;
        EXPECT_FALSE(black(1, middle) || black(w.width - 2, middle)) << "see " << saved;
        if (w.bandHeight > 0) {
            EXPECT_TRUE(black(w.width / 2, w.bandHeight / 2)) << "see " << saved;
            EXPECT_TRUE(black(w.width / 2, w.height - w.bandHeight / 2)) << "see " << saved;
        }
        // Twenty pixels below the upper band, so row 148 in the tall window and row 20 in the wide
        // one.
        EXPECT_FALSE(black(w.width / 2, w.bandHeight + 20)) << "see " << saved;
        stage->removeChildren();
    }
}

} // namespace
