/*
 * Checks how a LabelHotspot lays out its caption, holds to a window edge, bobs around its rest
 * height and fades with a conversation. The tests of a running hotspot call deployed(), which
 * builds a venue around one label hotspot and one hidden hotspot, makes it Game::scene and deploys
 * it; they then step frames for the timer and advance time for the fades. The timer drives both
 * the bob and the watchdog, so some tests set it by hand to start close to the frame they want to
 * see.
 */
#include "scenes/SceneFixture.h"

#include "Config.h"
#include "Main.h"
#include "pim/BitmapText.h"
#include "platform/Tween.h"
#include "scenes/LabelHotspot.h"

#include <cmath>
#include <vector>

using platform::Json;

namespace {

// The hidden DenJar goes into hotspots ahead of the label hotspot, so hotspots.front() is the jar
// and hotspots.back() the label hotspot in the tests below.
Json labelled(const std::string& type, double x, double y)
{
    return minimal({{"labelHotspots", {{"DenSpot", {{"type", type}, {"name", "Nest"}, {"x", x}, {"y", y}}}}},
                    {"hiddenHotspots", {{"DenJar", {{"x", 150}, {"y", 360}, {"w", 100}, {"h", 140}}}}}});
}

// Cuts toward zero to a step of 0.05: 200.07 becomes 200.05 and -200.07 becomes -200.05.
double onGrid(double y) { return std::trunc(y * 20) / 20; }

} // namespace

class LabelHotspotTest : public SceneTest {
protected:
    std::shared_ptr<Scene> den;
    std::shared_ptr<LabelHotspot> spot;

    void TearDown() override
    {
        Game::currentDialogue.reset();
        SceneTest::TearDown();
    }

    // The venue deployed and current, its hotspot at full alpha.
    void deployed(const std::string& type, double x, double y)
    {
        den = stage->addChild(venue(labelled(type, x, y)));
        spot = std::dynamic_pointer_cast<LabelHotspot>(den->hotspots.back());
        Game::scene = den;
        den->deploy();
    }
    void conversation(bool open)
    {
        Game::currentDialogue = open ? someNode() : nullptr;
    }
};

TEST_F(LabelHotspotTest, TheCaptionSitsAboveADownArrowAndBelowASideArrowAndBothAreCentredOnTheSpot)
{
    picture("img/hotspots/down large.png", 80, 120, 0xFFCC3333);
    for (const std::string type : {"down", "down large", "left", "right"}) {
        auto made = stage->addChild(std::make_shared<LabelHotspot>("DenSpot", nullptr, type, "Nest", 300, 200));
        LabelHotspot& h = *made;
        const auto picture = h.clip->getBounds(&h);
        const auto caption = h.caption->getBounds(&h);
        EXPECT_NEAR(h.caption->get_centerX(), 0, 1e-9) << type;
        // Measured with the caption's top at 0, as the hotspot first stood.
        const double height = std::max(picture.bottom(), caption.height) - picture.top();
        if (type == "down" || type == "down large")
            EXPECT_NEAR(caption.bottom(), 6 - height / 2, 1e-9) << type;
        else
            EXPECT_NEAR(caption.top(), std::max(picture.bottom(), caption.height) - 6, 1e-9) << type;
        EXPECT_NEAR(h.get_centerX(), 300, 1e-9) << type;
        EXPECT_NEAR(h.get_centerY(), 200, 0.05) << type << ": the rest y is held to twentieths";
        EXPECT_EQ(h.y, onGrid(h.y));
        EXPECT_EQ(h.originalPos, (platform::Point{h.x, h.y}));
    }
    // The picture reaches 60 either side of 0, so the height is 120 and the caption's bottom is 6
    // - 120 / 2 = -54.
    LabelHotspot tall("DenSpot", nullptr, "down large", "Nest", 300, 200);
    EXPECT_NEAR(tall.caption->get_bottom(), -54, 1e-9) << "a short caption stands above, overlapping by 6";
}

TEST_F(LabelHotspotTest, EdgeLockedHotspotsFollowTheWindowEdgesAndKeepTheirRestHeight)
{
    Main::extraBits = 64;
    // Here x is no position: -1 locks the hotspot to the left edge and -2 to the right one, while
    // the same types stay centred on an x of 300 in the test above. The margin starts at 15, so
    // the edges are -64 + 15 = -49 and 1024 + 64 - 15 = 1073.
    auto left = stage->addChild(std::make_shared<LabelHotspot>("A", nullptr, "left", "Out", -1, 420));
    auto right = stage->addChild(std::make_shared<LabelHotspot>("B", nullptr, "right", "Mirror", -2, 300));
    EXPECT_TRUE(left->lockLeft);
    EXPECT_TRUE(right->lockRight);
    EXPECT_NEAR(left->get_left(), -49, 1e-9);
    EXPECT_NEAR(right->get_right(), 1024 + 64 - 15, 1e-9);
    EXPECT_EQ(left->originalPos.x, left->x);

    left->visible = true;
    left->timer = 150; // well into a dip
    platform::EventLoop::instance().advanceFrames(1);
    // At timer 151 the swing is 10 sin(1.51), about 9.98, so y is well away from the rest. The
    // resize may only renew x; taking the current y as the rest would leave the hotspot lowered
    // for good.
    const double restY = left->originalPos.y;
    ASSERT_NE(left->y, restY);

    Main::extraBits = 0;
    Config::AutoHotspotPlacementOffset = 20;
    left->resize();
    right->resize();
    EXPECT_NEAR(left->get_left(), 20, 1e-9);
    EXPECT_NEAR(right->get_right(), 1004, 1e-9);
    EXPECT_EQ(left->originalPos.x, left->x);
    EXPECT_EQ(left->originalPos.y, restY) << "a resize while dipped keeps the rest height";
    left->removeAndKill();
    right->removeAndKill();
}

// Only the current venue hears of a resize; another one locks its edges when it is shown.
TEST_F(LabelHotspotTest, AVenueShownAfterAResizeLocksItsHotspotsToTheNewEdges)
{
    Main::extraBits = 141;
    auto den = stage->addChild(venue(labelled("left", -1, 420)));
    auto meadow = venue(minimal({{"labelHotspots", {{"MeadowPath", {{"type", "right"}, {"name", "Home"}, {"x", -2}, {"y", 300}}}}}}));
    const auto path = std::dynamic_pointer_cast<LabelHotspot>(meadow->hotspots.back());
    ASSERT_NEAR(path->get_right(), 1024 + 141 - 15, 1e-9);
    Game::scene = den;
    den->deploy();

    Main::extraBits = 0;
    den->resize();
    EXPECT_NEAR(den->hotspots.back()->get_left(), 15, 1e-9);

    den->fadeOut(1);
    advance(1020);
    Game::scene = meadow;
    meadow->addMonster();
    meadow->deploy();
    stage->addChild(meadow);
    EXPECT_NEAR(path->get_right(), 1024 - 15, 1e-9);
    EXPECT_EQ(path->originalPos.x, path->x);
    meadow->removeAndKill();
    den->removeAndKill();
}

TEST_F(LabelHotspotTest, OnASmallScreenAHotspotIsAQuarterLargerAndGrowsFromThereUnderThePointer)
{
    Main::isSmallScreen = true;
    deployed("down", 500, 400);
    EXPECT_DOUBLE_EQ(spot->get_scale(), 1.25);
    advance(1100);
    stage->pointerMove(spot->x, spot->y);
    advance(300);
    // The hover growth multiplies the resting scale: 1.25 * 1.05 = 1.3125, where a fixed target of
    // 1.05 would shrink the hotspot.
    EXPECT_DOUBLE_EQ(spot->get_scale(), 1.3125);
}

TEST_F(LabelHotspotTest, TheBobIsHeldToTwentiethsAndRestartsWhereItMeetsTheRestHeightAgain)
{
    struct Case {
        double restY;
        double startTimer;
        int framesToRestart;
    };
    // A restart needs y to equal the rest exactly. With a rest of 400, y is trunc(8000 + 200
    // sin(timer / 100)) / 20: at 314 that is trunc(8000.32), the rest again, while at 628 it is
    // trunc(7999.36), one step off. With -300 the cut toward zero turns this round: -6000.64 at
    // 628 gives -6000, but -5999.68 at 314 gives -5999.
    const std::vector<Case> cases = {
        {400, 300, 14},  // 314: 10 sin(3.14) is below a twentieth
        {400, 320, 622}, // 628 dips below the rest, so 942 is next
        {3490, 1000, 257},
        {-300, 600, 28},  // 628: a rest below 0 restarts where the sine is just below 0
        {-300, 700, 871}, // 1571 when beyond 627
    };
    for (const auto& c : cases) {
        deployed("down", 500, c.restY);
        advance(1100); // the fade-in done
        const double rest = spot->originalPos.y;
        spot->timer = c.startTimer;
        for (int frame = 1; frame < c.framesToRestart; ++frame) {
            frames(1);
            ASSERT_EQ(spot->timer, c.startTimer + frame) << c.restY << " frame " << frame;
            // y itself is cut toward zero, not the swing.
            ASSERT_EQ(spot->y, std::trunc(std::round(rest * 20) + 200 * std::sin(spot->timer / 100)) / 20)
                << c.restY;
        }
        frames(1);
        EXPECT_EQ(spot->timer, 0) << c.restY << " from " << c.startTimer;
        EXPECT_EQ(spot->y, rest);
        den->removeAndKill();
    }
}

TEST_F(LabelHotspotTest, AnOpenConversationFadesTheHotspotsOutAndTheWatchdogFadesThemBackIn)
{
    deployed("down", 500, 3490); // far below the design space, and watched all the same
    advance(1100);
    auto jar = den->hotspots.front();
    // 139 frames take the timer from 100 to 239, and the next one to 240, where the open
    // conversation is noticed and the fade-out starts.
    spot->timer = 100;
    conversation(true);
    frames(139);
    EXPECT_EQ(spot->alpha, 1) << "not before its timer reaches 240";
    frames(1);
    advance(1020);
    EXPECT_EQ(spot->alpha, 0);
    EXPECT_EQ(jar->alpha, 0);

    frames(240 * 2);
    EXPECT_EQ(spot->alpha, 0) << "no fade-in while the conversation is open";
    conversation(false);
    frames(240);
    advance(1020);
    EXPECT_EQ(spot->alpha, 1) << "faded in within 240 frames of its count below full alpha";
    EXPECT_EQ(jar->alpha, 0) << "the hidden hotspot back to its resting alpha";
}

TEST_F(LabelHotspotTest, AShortConversationLeavesTheHotspotsAtFullAlpha)
{
    deployed("down", 500, 400);
    advance(1100);
    // After 200 frames the timer stands at 200, so the conversation is over before the check at
    // 240.
    spot->timer = 0;
    conversation(true);
    frames(200);
    conversation(false);
    frames(600);
    EXPECT_EQ(spot->alpha, 1);
}

TEST_F(LabelHotspotTest, HotspotsLeftFadedComeBackAtAlphaZeroAndFadeInLater)
{
    deployed("down", 500, 400);
    advance(1100);
    conversation(true);
    den->fadeOutHotspots();
    advance(1020);
    den->fadeOut(1);
    advance(1020);
    conversation(false);
    frames(300);
    EXPECT_EQ(spot->alpha, 0) << "hidden with its venue, so it does nothing";

    stage->addChild(den);
    den->deploy();
    EXPECT_TRUE(spot->visible);
    // Deploying makes the hotspot visible but leaves its alpha at 0. The watchdog counts frames
    // below full alpha, and 1 + 239 makes the 240 it needs.
    frames(1);
    EXPECT_EQ(spot->alpha, 0);
    frames(239);
    advance(1020);
    EXPECT_EQ(spot->alpha, 1) << "its watchdog fades it in";
}

TEST_F(LabelHotspotTest, ATornDownHotspotNoLongerBobsOrReports)
{
    int presses = 0;
    deployed("down", 500, 400);
    den->onPress = [&](const std::string&) { ++presses; };
    advance(1100);
    spot->timer = 50;
    // Starts a fade on the hotspot and one on the venue, so that the teardown has both to cancel.
    // The fixture's den and spot pointers keep the objects alive to be asked afterwards.
    den->fadeOutHotspots();
    den->fadeOut(1);
    den->removeAndKill();
    EXPECT_FALSE(platform::Tweens::isTweening(spot.get())) << "no fade drives a torn-down hotspot";
    EXPECT_FALSE(platform::Tweens::isTweening(den.get())) << "nor the torn-down venue";
    frames(10);
    EXPECT_EQ(spot->timer, 50);
    EXPECT_FALSE(spot->onPress);
    spot->clicked();
    EXPECT_EQ(presses, 0);
}
