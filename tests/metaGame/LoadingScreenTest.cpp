/*
 * Checks the loading screen's bar, mask and caption by their geometry, then once by the pixels of
 * a rendered frame. Each update() takes an optional caption and a fraction; the bar itself keeps
 * its size, and a mask decides how much of it shows. The fixture therefore works out the visible
 * part from both boxes, in the screen's own coordinates.
 */
#include "support/GameTest.h"

#include "metaGame/LoadingScreen.h"
#include "platform/Assets.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

class LoadingScreenTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        stage = platform::Stage::create(1024, 768);
        screen = stage->addChild(std::make_shared<LoadingScreen>());
    }

    // The part of the bar that shows, in the screen's coordinates.
    platform::Rectangle shownBar() const
    {
        const platform::Rectangle bar = screen->bar->getBounds(screen.get());
        // Before the first update there is no mask, and the bar shows whole.
        if (!screen->theMask)
            return bar;
        const platform::Rectangle mask = screen->theMask->getBounds(screen.get());
        // The mask cuts the bar at its right edge. At 0.8 that edge is at 212 + 480 = 692, which
        // leaves 480 of 600 units; the lower bound of 0 keeps the width from going negative.
        const double right = std::min(bar.right(), mask.right());
        return {bar.x, bar.y, std::max(0.0, right - bar.x), bar.height};
    }

    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<LoadingScreen> screen;
};

TEST_F(LoadingScreenTest, BeforeTheFirstUpdateTheWholeBarShowsWithoutACaption)
{
    EXPECT_EQ(screen->tf->text(), "");
    EXPECT_FALSE(screen->theMask);
    EXPECT_EQ(shownBar(), (platform::Rectangle{212, 366, 600, 36}));
    // The backdrop, zoomed a little, hangs centred from the top.
    const platform::Rectangle backdrop = screen->clip->getBounds(screen.get());
    EXPECT_DOUBLE_EQ(screen->clip->scaleX, 1.046);
    EXPECT_DOUBLE_EQ(backdrop.x + backdrop.width / 2, 512);
    EXPECT_DOUBLE_EQ(backdrop.y, 0);
}

TEST_F(LoadingScreenTest, UpdatesRevealTheBarToTheirFractionAndKeepTheCaptionWhenGivenNone)
{
    // No caption and an empty one differ: nullopt keeps the last text, while "" clears it, and a
    // later nullopt then keeps it empty. Fractions may also go backwards, as from 1 to 0.
    const struct {
        std::optional<std::string> caption;
        double fraction;
        const char* shown;
    } steps[] = {
        {"Hello!", 0.2, "Hello!"},
        {std::nullopt, 0.5, "Hello!"},
        {"Reticulating Splines...", 0.8, "Reticulating Splines..."},
        {"", 1, ""},
        {std::nullopt, 0, ""},
        {"Back again", 0.9, "Back again"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.fraction);
        screen->update(step.caption, step.fraction);
        EXPECT_EQ(screen->tf->text(), step.shown);
        EXPECT_NEAR(shownBar().width, 600 * step.fraction, 1e-9);
        EXPECT_DOUBLE_EQ(shownBar().x, 212);
        EXPECT_EQ(screen->bar->mask(), screen->theMask);
    }
}

TEST_F(LoadingScreenTest, TheCaptionStaysCentredBelowTheBarWhateverItsLength)
{
    // The middle has to stay at 512 for short and long texts alike, so the box must be placed anew
    // after each change of caption.
    for (const std::string caption : {"A", "Initializing Random Number Generator...", "Connecting to always-off DRM... ;)"}) {
        screen->update(caption, 0.5);
        const platform::Rectangle box = screen->tf->getBounds(screen.get());
        EXPECT_GT(box.width, 0) << caption;
        EXPECT_NEAR(box.x + box.width / 2, 512, 1e-9) << caption;
        EXPECT_DOUBLE_EQ(box.y, 459) << caption;
        EXPECT_FALSE(screen->tf->mouseEnabled);
    }
}

TEST_F(LoadingScreenTest, TheScreenShowsTheBarFilledUpToTheFraction)
{
    screen->update("Reticulating Splines...", 0.8);
    platform::HeadlessScreen headless(1024, 768);
    const auto frame = headless.render(*stage);
    const auto saved = std::filesystem::path(HATCHLING_PICTURES) / "loading-screen.png";
    std::filesystem::create_directories(saved.parent_path());
    EXPECT_TRUE(frame->savePNG(saved));

    // The bar is warm yellow up to 80 % of its width and the dark slot after it.
    const auto isBar = [&](int x) {
        // Row 384 is the bar's middle, 366 + 36 / 2, well above the caption at 459.
        const std::uint32_t p = frame->getPixel32(x, 384);
        const int r = (p >> 16) & 0xFF, b = p & 0xFF;
        return r > 180 && b < 120;
    };
    // The edge lies at x 692, so 680 and 700 test it closely from both sides.
    for (int x : {240, 400, 600, 680})
        EXPECT_TRUE(isBar(x)) << "x " << x << ", see " << saved;
    for (int x : {700, 760, 800})
        EXPECT_FALSE(isBar(x)) << "x " << x << ", see " << saved;
}

} // namespace
