/*
 * Builds the picture layers of a venue, first with SceneArt alone and then inside a deployed
 * Scene. Layer 0 is the backdrop and the overlays follow in file order; they share one zoom, and
 * one horizontal shift that the backdrop's width decides. The layers ignore the mouse, and an
 * animation has to let presses through as well, because it lies above the hidden hotspots.
 */
#include "scenes/SceneFixture.h"

#include "Config.h"
#include "pim/CachedSprite.h"
#include "scenes/SceneArt.h"
#include "scenes/animations/Animation.h"

#include <vector>

using platform::Json;

TEST_F(SceneTest, OnlyABackdropWiderThanTheDesignSpaceIsCentredAndTheOverlaysTakeItsShift)
{
    struct Case {
        std::string venue;
        int backdropWidth; // 0: no picture
        double zoom;
        double shift;
    };
    // The shift is half the overhang of the zoomed backdrop: 1024 * 1.046 = 1071.104 is 47.104
    // more than 1024, so -23.552. At 800 * 1.046 = 836.8 nothing hangs over. The 2000 wide overlay
    // is wider than the design space in each case and still causes no shift of its own.
    const std::vector<Case> cases = {
        {"Wide", 1024, 0.046, -23.552},
        {"Exact", 1024, 0, 0},
        {"Narrow", 800, 0.046, 0},
        {"Bare", 0, 0.046, 0},
    };
    for (const auto& c : cases) {
        Config::BackdropZoomFactor = c.zoom;
        if (c.backdropWidth)
            picture("img/backdrops/" + c.venue + "/backdrop.jpg", c.backdropWidth, 768, 0xFF204060);
        picture("img/backdrops/" + c.venue + "/Background Layers/front.png", 200, 100, 0xFF885522);
        picture("img/backdrops/" + c.venue + "/Background Layers/back.png", 2000, 100, 0xFF885522);
        SceneArt art;
        art.generateFromJSON(minimal({{"backgroundOverlays", {"front.png", "back.png"}}}), c.venue);
        // Three even for Bare: a missing backdrop keeps its place as layer 0, with width 0, so the
        // overlays' indices do not move.
        ASSERT_EQ(art.layers.size(), 3u) << c.venue;
        EXPECT_EQ(art.numChildren(), 3u);
        EXPECT_NEAR(art.layers[0]->width(), c.backdropWidth * (1 + c.zoom), 1e-9) << c.venue;
        EXPECT_NEAR(art.layers[2]->width(), 2000 * (1 + c.zoom), 1e-9) << c.venue;
        for (std::size_t i = 0; i < art.layers.size(); ++i) {
            const auto& layer = art.layers[i];
            EXPECT_EQ(art.getChildAt(i), layer) << "bottom to top in file order";
            EXPECT_NEAR(layer->x, c.shift, 1e-9) << c.venue << " layer " << i;
            EXPECT_EQ(layer->y, 0);
            EXPECT_FALSE(layer->mouseEnabled);
            EXPECT_FALSE(layer->mouseChildren);
        }
    }
}

TEST_F(SceneTest, PressesGoThroughThePicturesAndTheAnimationsToTheHotspotsBeneath)
{
    auto den = stage->addChild(venue(minimal(
        {{"backgroundOverlays", {"front.png"}},
         {"hiddenHotspots", {{"DenCorner", {{"x", 0}, {"y", 0}, {"w", 100}, {"h", 100}}}}},
         {"animations",
          {{"smoothScroll",
            {{{"asset", "cloud.png"}, {"startX", 0}, {"startY", 0}, {"endX", 0}, {"endY", 0}, {"duration", 5}}}}}}})));
    std::vector<std::string> pressed;
    den->onPress = [&](const std::string& label) { pressed.push_back(label); };
    den->deploy();
    advance(1000);
    ASSERT_EQ(den->animations[0]->alpha, 1) << "the cloud covers the corner";
    stage->pointerDown(20, 10);
    stage->pointerUp(20, 10);
    EXPECT_EQ(pressed, std::vector<std::string>{"DenCorner"});
}
