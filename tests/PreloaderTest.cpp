/*
 * Drives CustomPreloader frame by frame on a test stage and checks the artwork's fit, the bar's
 * geometry and the moment of completion. Each test makes a stage, lets the preloader watch a
 * progress value, advances frames and then looks at the display objects. The completion callback
 * takes the preloader off the stage, while the fixture's own pointer keeps it alive for the checks
 * that follow. In the last test that callback also starts Main.
 */
#include "support/GameTest.h"

#include "CustomPreloader.h"
#include "Main.h"
#include "metaGame/LoadingScreen.h"
#include "platform/Assets.h"
#include "platform/EventLoop.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"

#include <filesystem>
#include <memory>

namespace {

class PreloaderTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    }

    void TearDown() override
    {
        // The display tree is emptied before the base class tears down; a test that made no stage
        // has nothing to empty.
        if (stage)
            stage->removeChildren();
        GameTest::TearDown();
    }

    // A preloader on a window of the given size, following `content`.
    void show(int width, int height)
    {
        stage = platform::Stage::create(width, height);
        preloader = stage->addChild(std::make_shared<CustomPreloader>());
        // The first callback reads the content member anew at each call, so a test moves the bar
        // by assigning content between frames.
        preloader->watch([this] { return content; }, [this] {
            ++completions;
            stage->removeChild(preloader);
        });
    }

    static void frame() { platform::EventLoop::instance().advanceFrames(1); }

    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<CustomPreloader> preloader;
    platform::Preloader::Progress content{1, 1};
    int completions = 0;
};

TEST_F(PreloaderTest, TheArtworkHangsFromTheTopScaledToTheWindowPlusTheBackdropZoom)
{
    // A window 1080 high gives 1080 / 768 + 0.046 = 1.45225. For 768 x 1024 the shorter side sets
    // the scale, 768 / 768 + 0.046, and the centre is 512, half the longer side.
    const struct {
        int width, height;
        double scale, centre;
    } windows[] = {
        {1920, 1080, 1080.0 / 768 + 0.046, 960},
        {1024, 768, 1.046, 512},
        // Portrait: the fit takes the sides the other way round.
        {768, 1024, 1.046, 512},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(testing::Message() << w.width << " x " << w.height);
        show(w.width, w.height);
        const auto& art = preloader->loadArt;
        ASSERT_TRUE(art);
        // Index 0 puts the artwork beneath the bar's outline and fill.
        EXPECT_EQ(preloader->getChildIndex(art.get()), 0);
        EXPECT_NEAR(art->scaleY, w.scale, 1e-12);
        EXPECT_EQ(art->scaleX, art->scaleY);
        EXPECT_NEAR(art->width(), 1306 * w.scale, 1e-9);
        EXPECT_NEAR(art->x + art->width() / 2, w.centre, 1e-9);
        EXPECT_EQ(art->y, 0);
        stage->removeChildren();
    }
    EXPECT_NEAR(1306 * (1080.0 / 768 + 0.046), 1896.6, 0.05);
}

TEST_F(PreloaderTest, TheBarKeepsItsPlaceInWindowPixelsAndFollowsTheContent)
{
    content = {0, 4};
    show(1920, 1080);
    const auto& outline = preloader->outline->graphics().shapes().at(0);
    EXPECT_EQ(outline.rect, (platform::Rectangle{30, 379.5, 964, 9}));
    EXPECT_EQ(outline.cornerWidth, 6);
    EXPECT_EQ(outline.lineAlpha, 0.15);
    // The fill lies 3 pixels inside the outline: it starts at 30 + 3 = 33 and is 964 - 2 * 3 = 958
    // wide when full. With nothing loaded its width is 0.
    EXPECT_EQ(preloader->fill->getBounds(stage.get()), (platform::Rectangle{33, 382.5, 0, 3}));

    frame();
    EXPECT_EQ(preloader->fill->scaleX, 0);
    content = {1, 4};
    frame();
    EXPECT_EQ(preloader->fill->getBounds(stage.get()), (platform::Rectangle{33, 382.5, 958 * 0.25, 3}));
    content = {3, 4};
    frame();
    EXPECT_EQ(preloader->fill->scaleX, 0.75);
    EXPECT_EQ(completions, 0);

    content = {4, 4};
    frame();
    // Earlier frames have already shown the bar, so completion comes in the same frame that finds
    // 4 of 4.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(preloader->loadArt);
    EXPECT_TRUE(preloader->inited);
    frame();
    EXPECT_EQ(completions, 1);
}

TEST_F(PreloaderTest, ContentPresentFromTheStartIsShownForOneFrameThenCompletes)
{
    show(1024, 768);
    frame();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(preloader->fill->scaleX, 1);
    platform::HeadlessScreen headless(1024, 768);
    const auto saved = std::filesystem::path(HATCHLING_PICTURES) / "preloader.png";
    std::filesystem::create_directories(saved.parent_path());
    EXPECT_TRUE(headless.render(*stage)->savePNG(saved));

    frame();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(preloader->parent());
    EXPECT_FALSE(preloader->loadArt);
    EXPECT_EQ(preloader->numChildren(), 2u); // the bar's outline and fill
}

TEST_F(PreloaderTest, AResizeWhileItRunsLeavesTheArtworkWhereItWasFitted)
{
    content = {0, 1};
    show(1024, 768);
    stage->resize(1920, 1080);
    frame();
    // A new fit to 1920 x 1080 would give a scale of 1.45225 and a centre of 960.
    EXPECT_DOUBLE_EQ(preloader->loadArt->scaleY, 1.046);
    EXPECT_DOUBLE_EQ(preloader->loadArt->x + preloader->loadArt->width() / 2, 512);
}

TEST_F(PreloaderTest, TheShellStartsOnTheFrameTheContentIsComplete)
{
    stage = platform::Stage::create(1024, 768);
    preloader = stage->addChild(std::make_shared<CustomPreloader>());
    preloader->watch([] { return platform::Preloader::Progress{1, 1}; }, [this] {
        stage->removeChild(preloader);
        Main::main(stage);
    });
    // Content that is complete at once still gets one frame on screen, so Main starts on the
    // second frame.
    frame();
    EXPECT_FALSE(Main::thisRef);
    frame();
    ASSERT_TRUE(Main::thisRef);
    EXPECT_EQ(stage->numChildren(), 1u);
    EXPECT_EQ(stage->getChildAt(0).get(), Main::thisRef);
    ASSERT_TRUE(Main::loadingScreen);
    EXPECT_EQ(Main::loadingScreen->tf->text(), "Reticulating Splines...");
    EXPECT_EQ(stage->align(), platform::StageAlign::topCenter);
}

} // namespace
