/*
 * Drives tweens with the event loop's own clock, so their timing is exact and needs no real
 * waiting. Tweens::to and Tweens::from register a tween on a sprite, advancing the loop writes the
 * new values, and the options supply delay, ease, overwriting and completion. Durations and delays
 * are in seconds, while loop.advance takes milliseconds and a frame is 1/60 s. The sprite is not
 * on a stage, which tweens do not need.
 */
#include "support/GameTest.h"

#include "platform/Ease.h"
#include "platform/EventLoop.h"
#include "platform/Sprite.h"
#include "platform/Tween.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace platform;

class TweenTest : public GameTest {
protected:
    EventLoop& loop = EventLoop::instance();
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
};

TEST_F(TweenTest, EasesGiveTheirCheckValues)
{
    struct Case {
        Ease curve;
        double t, expected;
    };
    // Between the ends the back and elastic curves pass outside 0 to 1, so an eased value may
    // overshoot its target; the rows at t = 0 and 1 pin the ends.
    const std::vector<Case> cases = {
        {Ease::quadIn, 0.5, 0.25},          {Ease::quadOut, 0.5, 0.75},
        {Ease::backIn, 0.5, -0.0876975},    {Ease::backOut, 0.5, 1.0876975},
        {Ease::bounceOut, 0.5, 0.765625},   {Ease::elasticOut, 0.25, 1.125},
        {Ease::bounceOut, 1, 1},            {Ease::elasticOut, 1, 1},
        {Ease::backOut, 1, 1},              {Ease::quadOut, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-7) << static_cast<int>(c.curve) << " at " << c.t;
}

TEST_F(TweenTest, ValuesFollowTheEaseAndEndExactlyWithOneCompletion)
{
    int completions = 0;
    TweenOptions options;
    options.ease = Ease::quadIn;
    options.onComplete = [&] { ++completions; };
    Tweens::to(sprite, 0.2, {{"x", 100}, {"alpha", 0.3}}, options);
    loop.advanceFrames(6); // 100 ms
    // Halfway in time, quadIn gives 0.5 squared, so x is 25.
    EXPECT_NEAR(sprite->x, 100 * std::pow(100.0 / 200, 2), 1e-9);
    loop.advanceFrames(6); // 200 ms: 12 frames end exactly on time
    EXPECT_EQ(loop.now(), 200);
    EXPECT_EQ(sprite->x, 100);
    EXPECT_EQ(sprite->alpha, 0.3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::isTweening(sprite.get()));
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenItStarts)
{
    TweenOptions options;
    options.delay = 0.1;
    Tweens::to(sprite, 0.1, {{"y", 0}}, options);
    // Three frames are 50 ms, inside the 100 ms delay, so the change to 50 comes before the start
    // is read. The next 100 ms end 50 ms into the tween.
    loop.advanceFrames(3);
    sprite->y = 50; // moved during the delay
    loop.advance(100); // halfway: quadOut(0.5) = 0.75 of the way from 50
    EXPECT_DOUBLE_EQ(sprite->y, 12.5);
    loop.advance(100);
    EXPECT_EQ(sprite->y, 0);
}

TEST_F(TweenTest, OverwriteDropsTheReplacedTweenWithoutItsCompletion)
{
    std::vector<std::string> done;
    TweenOptions first;
    first.onComplete = [&] { done.push_back("fade out"); };
    Tweens::to(sprite, 1, {{"alpha", 0}}, first);
    TweenOptions delayed;
    delayed.delay = 5;
    delayed.onComplete = [&] { done.push_back("delayed"); };
    Tweens::to(sprite, 1, {{"alpha", 0.5}, {"x", 10}}, delayed);
    loop.advance(100);
    TweenOptions second;
    second.onComplete = [&] { done.push_back("fade in"); };
    // Overwriting works per property and reaches waiting tweens too: the first tween had just
    // alpha and is dropped whole, with no completion. The new one ends at 600 ms, the delayed one
    // at 6000.
    Tweens::to(sprite, 0.5, {{"alpha", 1}}, second);
    loop.advance(10000);
    // The delayed tween lost alpha but kept x, so it still runs and completes.
    EXPECT_EQ(done, (std::vector<std::string>{"fade in", "delayed"}));
    EXPECT_EQ(sprite->alpha, 1);
    EXPECT_EQ(sprite->x, 10);
}

TEST_F(TweenTest, SideBySideTweensOfOneProperty)
{
    std::vector<std::string> done;
    TweenOptions a;
    a.onComplete = [&] { done.push_back("a"); };
    Tweens::to(sprite, 0.5, {{"alpha", 0}}, a);
    TweenOptions b;
    // With overwriting on, b would take alpha away from a at once, although b does not start
    // before 1000 ms.
    b.overwrite = false;
    b.delay = 1;
    b.onComplete = [&] { done.push_back("b"); };
    Tweens::to(sprite, 0.5, {{"alpha", 1}}, b);
    loop.advance(600);
    EXPECT_EQ(sprite->alpha, 0);
    loop.advance(1000);
    EXPECT_EQ(sprite->alpha, 1);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TweenTest, FinishJumpsToTheEndAndCompletesOnceOnly)
{
    int completions = 0;
    TweenOptions options;
    options.onComplete = [&] { ++completions; };
    auto tween = Tweens::to(sprite, 1, {{"scaleX", 3}}, options);
    loop.advance(100);
    tween->finish();
    tween->finish();
    loop.advance(2000);
    EXPECT_EQ(sprite->scaleX, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->alive());
}

TEST_F(TweenTest, RemoveTweensStopsWhereItIsWithoutCompletion)
{
    bool completed = false;
    TweenOptions options;
    options.onComplete = [&] { completed = true; };
    Tweens::to(sprite, 1, {{"x", 100}}, options);
    loop.advance(500);
    const double reached = sprite->x;
    Tweens::removeTweens(sprite.get());
    loop.advance(1000);
    EXPECT_EQ(sprite->x, reached);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ACompletionCanRestartTheTweenInALoop)
{
    int rounds = 0;
    // Each round copies this function into new options, and the chain ends when the third
    // completion starts no tween: x goes 10, 20, 30. The lambda refers to locals, which outlive
    // the advance below.
    std::function<void()> again = [&] {
        if (++rounds < 3) {
            TweenOptions o;
            o.onComplete = again;
            Tweens::to(sprite, 0.1, {{"x", sprite->x + 10}}, o);
        }
    };
    TweenOptions o;
    o.onComplete = again;
    Tweens::to(sprite, 0.1, {{"x", 10}}, o);
    loop.advance(1000);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(sprite->x, 30);
}

TEST_F(TweenTest, FromPutsTheValuesNowAndReturns)
{
    sprite->y = 40;
    Tweens::from(sprite, 0.5, {{"y", -100}});
    // The start value is written at once, with no frame in between; the value held before becomes
    // the target.
    EXPECT_EQ(sprite->y, -100);
    loop.advance(500);
    EXPECT_EQ(sprite->y, 40);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextFrameAndUnknownNamesAreRefused)
{
    Tweens::to(sprite, 0, {{"x", 5}});
    // Even without a duration nothing is written until a frame runs.
    EXPECT_EQ(sprite->x, 0);
    loop.advanceFrames(1);
    EXPECT_EQ(sprite->x, 5);
    EXPECT_THROW(Tweens::to(sprite, 1, {{"wobble", 1}}), std::exception);
}

TEST_F(TweenTest, TweensRunBeforeFrameHandlersAndOnObjectsOffTheStage)
{
    std::vector<double> seen;
    // Registered before the tween, yet it sees the value the tween wrote in the same frame.
    loop.onFrame([&] { seen.push_back(sprite->x); });
    TweenOptions o;
    o.ease = Ease::quadIn;
    Tweens::to(sprite, 0.2, {{"x", 100}}, o);
    loop.advance(200);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100); // the handler of the last frame sees the end value
}
