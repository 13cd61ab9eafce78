/*
 * Drives the sprite class on a small stage, with time moved by hand through the shared event loop.
 * Position tests set an edge or centre and read x and y back. Tween, shake and hover tests advance
 * the loop by milliseconds or frames and check values on the way as well as at the end. The last
 * groups check what kill, removal and pending callbacks leave behind, partly through weak
 * pointers, so the order in which references are dropped matters there.
 */
#include "support/GameTest.h"

#include "pim/WSprite.h"
#include "platform/Assets.h"
#include "platform/Error.h"
#include "platform/EventLoop.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using pim::WSprite;
using platform::Point;

namespace {

// A sprite drawing a filled 100 x 50 rectangle without outline at its own (0, 0).
std::shared_ptr<WSprite> block()
{
    auto s = std::make_shared<WSprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, 100, 50);
    return s;
}

} // namespace

class WSpriteTest : public GameTest {
protected:
    platform::EventLoop& loop = platform::EventLoop::instance();
    std::shared_ptr<platform::Stage> stage;
    void SetUp() override
    {
        GameTest::SetUp();
        stage = platform::Stage::create(1024, 768);
    }
};

TEST_F(WSpriteTest, EdgesAndCentreReadAndMoveTheSprite)
{
    // One action on a fresh 100 x 50 block at (0, 0), with the position it should end at.
    struct Case {
        std::string what;
        bool parented;
        double scale;
        std::function<void(WSprite&)> act;
        double x, y;
    };
    // With a parent, a second write finds the edge already at 10 and moves by 0. Without one, both
    // writes shift by 10, so y ends at 20. Centring on (0, 0) gives -100 / 2 and -50 / 2, wherever
    // the sprite stood before.
    const std::vector<Case> cases = {
        {"right = 300 puts x at 200", true, 1, [](WSprite& s) { s.set_right(300); }, 200, 0},
        {"then centre (0, 0) puts the box around the origin", true, 1,
         [](WSprite& s) {
             s.set_right(300);
             s.set_centerLocation({0, 0});
         },
         -50, -25},
        {"scaled 2, bottom = 0 puts y at -100", true, 2, [](WSprite& s) { s.set_bottom(0); }, 0, -100},
        {"writing an edge twice with a parent moves once", true, 1,
         [](WSprite& s) {
             s.set_left(10);
             s.set_left(10);
         },
         10, 0},
        {"without a parent each write shifts again", false, 1,
         [](WSprite& s) {
             s.set_top(10);
             s.set_top(10);
         },
         0, 20},
        {"centerX keeps y", true, 1,
         [](WSprite& s) {
             s.y = 7;
             s.set_centerX(0);
         },
         -50, 7},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<WSprite>();
        auto s = block();
        if (c.parented)
            parent->addChild(s);
        // The scale is set before the action because it changes the box the edges are measured on:
        // at 2 the block is 100 high, so bottom 0 needs y = -100.
        s->set_scale(c.scale);
        c.act(*s);
        EXPECT_DOUBLE_EQ(s->x, c.x) << c.what;
        EXPECT_DOUBLE_EQ(s->y, c.y) << c.what;
    }

    auto parent = std::make_shared<WSprite>();
    auto s = parent->addChild(block());
    EXPECT_EQ((std::vector<double>{s->get_top(), s->get_bottom(), s->get_left(), s->get_right(), s->get_centerX(),
                                   s->get_centerY()}),
              (std::vector<double>{0, 50, 0, 100, 50, 25}));
}

TEST_F(WSpriteTest, ScaleReadsOnlyWhenBothScalesAgree)
{
    auto s = block();
    // The horizontal scale is still 1, so no single number describes both; set_scale writes the
    // two together and makes the value readable again.
    s->scaleY = 2;
    try {
        s->get_scale();
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Scales do not match; cannot return value");
    }
    s->set_scale(2);
    EXPECT_EQ(s->scaleX, 2);
    EXPECT_EQ(s->get_scale(), 2);
}

TEST_F(WSpriteTest, ATweenOfRightKeepsTheEdgeOnTargetWhileTheContentGrows)
{
    auto s = stage->addChild(block());
    auto growing = s->addChild(std::make_shared<WSprite>());
    growing->graphics().beginFill(0);
    growing->graphics().drawRect(0, 0, 10, 10);
    // The content widens from 100 to 110 units, stepping before the edge tween.
    platform::Tweens::to(growing, 0.5, {{"scaleX", 11}});
    // If this tween were stepped first, each edge would be placed with the content's previous
    // width and then drift as the child grew.
    platform::Tweens::to(s, 0.5, {{"right", 700}});
    loop.advance(250);
    // Halfway in time the easing has covered 1 - 0.5 * 0.5 = 0.75 of the way, so the edge is at
    // 550.
    EXPECT_DOUBLE_EQ(s->get_right(), 100 + 600 * 0.75);
    loop.advance(250);
    EXPECT_DOUBLE_EQ(s->get_right(), 700);
    // The content is 110 wide at the end, so the edge at 700 leaves x at 700 - 110 = 590.
    EXPECT_DOUBLE_EQ(s->x, 590);
}

TEST_F(WSpriteTest, PressCallbackIsReplacedAndDropped)
{
    auto s = stage->addChild(block());
    auto child = s->addChild(block());
    std::vector<std::string> calls;
    s->mouseListen([&] { calls.push_back("first"); });
    s->mouseListen([&] { calls.push_back("second"); });
    stage->pointerDown(10, 10); // on the child: it reaches the sprite too
    s->unMouseListen();
    stage->pointerDown(10, 10);
    // The single entry shows both rules: the first callback was replaced, and the press after
    // unMouseListen added nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(WSpriteTest, OnStageRunsOnceWhenTheBranchArrivesAndNeverAfterKill)
{
    auto container = std::make_shared<WSprite>();
    auto s = container->addChild(block());
    int runs = 0;
    s->onStage([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    stage->addChild(container);
    stage->removeChild(container);
    // Coming back to the stage must not run the callback again, because it was used up on the
    // first arrival.
    stage->addChild(container);
    EXPECT_EQ(runs, 1);

    auto killed = block();
    killed->onStage([&] { ++runs; });
    // Killing the sprite before it reaches the stage drops the waiting callback, so the count
    // stays at 1.
    killed->kill();
    stage->addChild(killed);
    EXPECT_EQ(runs, 1);
}

TEST_F(WSpriteTest, ShakeDecaysAroundHomeAndReturnsOnTheLastFrame)
{
    auto s = stage->addChild(block());
    s->set_location({100, 200});
    s->shake(10, 60);
    double bound = 10;
    // The loop stops at frame 59, when the bound is still about 3, because frame 60 puts the
    // sprite exactly back.
    for (int frame = 1; frame < 60; ++frame) {
        loop.advanceFrames(1);
        bound *= 0.98;
        ASSERT_LE(std::abs(s->x - 100), bound) << "frame " << frame;
        ASSERT_LE(std::abs(s->y - 200), bound) << "frame " << frame;
    }
    loop.advanceFrames(1);
    EXPECT_EQ(s->get_location(), (Point{100, 200}));
    EXPECT_EQ(s->shakeLength, 0);
    // Home is forgotten after the shake, so the next one starts from wherever the sprite is then.
    EXPECT_FALSE(s->screenShakeOriginalLoc.has_value());

    s->shake(10, 60);
    loop.advanceFrames(10);
    const double before = s->shakeIntensity;
    s->shake(5, 30);
    // A shake during a shake adds to it: 60 - 10 = 50 frames are left, plus 30 makes 80, and the
    // intensities add up as well.
    EXPECT_EQ(s->shakeLength, 80);
    EXPECT_DOUBLE_EQ(s->shakeIntensity, before + 5);
    loop.advanceFrames(80);
    // Home is still the place from before the first shake, not the displaced one at which the
    // second began.
    EXPECT_EQ(s->get_location(), (Point{100, 200}));
}

TEST_F(WSpriteTest, HoverGrowsShrinksAndRestartsFromTheRestingScale)
{
    auto s = stage->addChild(block());
    s->x = 100;
    s->y = 100;
    s->bubbleOnMouseOver();
    // The block covers x 100 to 200 and y 100 to 150, so this point is on it and (10, 10) is off
    // it.
    stage->pointerMove(120, 120);
    loop.advance(200);
    EXPECT_DOUBLE_EQ(s->get_scale(), 1.2);
    stage->pointerMove(10, 10);
    loop.advance(100); // halfway through the shrink
    EXPECT_GT(s->get_scale(), 1);
    stage->pointerMove(120, 120);
    // Growth multiplies the scale it finds, so starting in mid-shrink, say at 1.1, would end at
    // 1.32, and repeated hovering would inflate the sprite.
    EXPECT_DOUBLE_EQ(s->get_scale(), 1) << "the shrink completes at once";
    loop.advance(200);
    EXPECT_DOUBLE_EQ(s->get_scale(), 1.2);

    s->cancelBubble();
    loop.advance(200);
    EXPECT_DOUBLE_EQ(s->get_scale(), 1);
    // The pointer leaves first, so that the next move counts as entering the sprite again.
    stage->pointerMove(10, 10);
    stage->pointerMove(120, 120);
    loop.advance(200);
    EXPECT_DOUBLE_EQ(s->get_scale(), 1) << "no growth under the pointer after cancelBubble";
    stage->touchMove(120, 120);
    loop.advance(200);
    EXPECT_DOUBLE_EQ(s->get_scale(), 1.2) << "touch-over stays armed";
}

TEST_F(WSpriteTest, HoverGrowthStartsFromTheCurrentScale)
{
    auto s = stage->addChild(block());
    s->set_scale(0.5);
    s->bubbleOnMouseOver();
    stage->pointerMove(10, 10);
    loop.advance(200);
    // The growth is a factor of 1.2 and not a fixed target: 0.5 * 1.2 = 0.6.
    EXPECT_DOUBLE_EQ(s->get_scale(), 0.6);
}

TEST_F(WSpriteTest, KillStripsTheSpriteAndRemoveAndKillDetachesIt)
{
    auto parent = stage->addChild(std::make_shared<WSprite>());
    auto s = parent->addChild(block());
    s->addChild(block());
    s->addChild(block());
    int presses = 0;
    s->mouseListen([&] { ++presses; });
    s->shake(5);
    loop.advanceFrames(3);
    const Point shaken = s->get_location();
    s->kill();
    EXPECT_EQ(s->numChildren(), 0u);
    // Kill empties the sprite but leaves it attached to its parent; removeAndKill below also
    // detaches it.
    EXPECT_EQ(s->parent(), parent);
    loop.advanceFrames(5);
    EXPECT_EQ(s->get_location(), shaken) << "the shake step stopped";
    // Something filled must lie under the press, or a miss would look like a removed listener.
    // After three frames the shake offset is below 5, so a 10 x 10 square always covers (5, 5).
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 10, 10);
    stage->pointerDown(5, 5);
    EXPECT_EQ(presses, 0);

    s->removeAndKill();
    EXPECT_EQ(parent->numChildren(), 0u);
}

TEST_F(WSpriteTest, TearingDownABranchWhileATweenAFrameHandlerAndATimerPointAtIt)
{
    std::weak_ptr<WSprite> watchBranch, watchLeaf;
    {
        auto branch = stage->addChild(std::make_shared<WSprite>());
        auto leaf = branch->addChild(block());
        watchBranch = branch;
        watchLeaf = leaf;
        platform::TweenOptions options;
        std::weak_ptr<WSprite> weak = leaf;
        options.onComplete = [weak] {
            if (auto l = weak.lock())
                l->x = 1;
        };
        platform::Tweens::to(leaf, 1, {{"alpha", 0}}, options);
        leaf->shake(3, 100);
        // A raw pointer holds no reference, so this handler cannot be what keeps the leaf alive in
        // the checks below.
        loop.onFrame(leaf, [raw = leaf.get()] { raw->y += 1; });
        loop.delay(500, [weak] {
            // At 500 ms the tween still holds the leaf, so the lock succeeds and the removal runs
            // on a leaf whose branch is already gone.
            if (auto l = weak.lock())
                l->removeAndKill();
        });
        loop.advance(100);
        branch->removeAndKill();
    }
    EXPECT_TRUE(watchBranch.expired());
    EXPECT_FALSE(watchLeaf.expired()) << "the running tween keeps its target";
    // Passes both the timer at 500 ms and the end of the tween at 1000 ms.
    loop.advance(2000);
    EXPECT_TRUE(watchLeaf.expired()) << "released once the tween is done";
}

TEST_F(WSpriteTest, TheDebugOutlineTogglesAndMeasures)
{
    platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    auto parent = std::make_shared<WSprite>();
    auto s = parent->addChild(block());
    s->drawBoundingBox();
    ASSERT_TRUE(s->boundingBoxData);
    // The outline is added as the last child, which draws it above the others.
    EXPECT_EQ(s->getChildAt(s->numChildren() - 1), s->boundingBoxData);
    EXPECT_EQ(s->getBounds(parent.get()), (platform::Rectangle{0, 0, 100, 50})) << "the outline lies inside";
    s->drawBoundingBox();
    EXPECT_FALSE(s->boundingBoxData);
    // The second call takes the outline away again; the block's rectangle is drawn by the sprite
    // itself and is no child.
    EXPECT_EQ(s->numChildren(), 0u);
}
