/*
 * Drives one GlowHighlight inside a venue through its pulse, a conversation and its teardown. The
 * glow sets its own alpha on every frame from a count of frames, so the expected values depend on
 * how many frames have run since it was made, and no frames may run before the first check.
 */
#include "scenes/SceneFixture.h"

#include "scenes/GlowHighlight.h"

#include <cmath>
#include <vector>

using platform::Json;

TEST_F(SceneTest, AGlowHotspotPulsesUpToFourFifthsAndHidesWhileAConversationRuns)
{
    picture("img/backdrops/Den/lamp.png", 80, 60, 0xFFFFEE88);
    auto den = stage->addChild(venue(minimal()));
    den->makeStrokeGlowHotspot({{"DenLamp", {{"x", 600}, {"y", 300}, {"asset", "lamp.png"}}}});
    ASSERT_EQ(den->hotspots.size(), 1u);
    auto glow = std::dynamic_pointer_cast<GlowHighlight>(den->hotspots[0]);
    ASSERT_TRUE(glow);
    EXPECT_EQ(den->getChildAt(den->numChildren() - 1), glow) << "on top of what the venue holds";
    EXPECT_EQ(glow->x, 600) << "its top-left corner on the spot";
    EXPECT_EQ(glow->y, 300);

    frames(1);
    EXPECT_LE(glow->alpha, 0) << "its first frames are fully transparent";
    double peak = 0;
    for (int frame = 2; frame <= 600; ++frame) {
        frames(1);
        // The sine is shifted down by 0.2, so alpha is negative up to frame 18 (sin 0.2 is 0.199)
        // and positive from frame 19. Near frame 141 the sine is almost 1, which gives the peak
        // just under 0.8.
        ASSERT_DOUBLE_EQ(glow->alpha, std::abs(std::sin(frame / 90.0)) - 0.2) << frame;
        peak = std::max(peak, glow->alpha);
    }
    EXPECT_LE(peak, 0.8);
    EXPECT_GT(peak, 0.79);

    std::vector<std::string> pressed;
    den->onPress = [&](const std::string& label) { pressed.push_back(label); };
    Game::currentDialogue = someNode();
    frames(1);
    EXPECT_EQ(glow->alpha, 0);
    stage->pointerDown(610, 310);
    stage->pointerUp(610, 310);
    EXPECT_EQ(pressed, std::vector<std::string>{"DenLamp"}) << "invisible, it still takes a full click";
    Game::currentDialogue.reset();

    den->fadeOutHotspots();
    advance(1100);
    EXPECT_GT(glow->alpha, 0) << "it sets its own alpha every frame";
    den->removeAndKill();
    const int ticks = glow->ticks;
    frames(5);
    EXPECT_EQ(glow->ticks, ticks);
}
