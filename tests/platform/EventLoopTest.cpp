/*
 * Checks the scheduler that the rest of the platform runs on: delays, repeats and posted turns are
 * queued and run when a test advances the manual clock. The order is by due time and then by
 * creation, and work may add or cancel other work while it runs. Further tests follow an error out
 * of a handler, into the log, to the caller in strict mode, or to the application's exit request
 * when it is fatal. The last one cancels work while the process is shutting down.
 */
#include "support/GameTest.h"

#include "platform/Application.h"
#include "platform/Diagnostics.h"
#include "platform/Error.h"
#include "platform/EventLoop.h"
#include "platform/Sprite.h"
#include "platform/Tween.h"

#include <cstdlib>
#include <memory>

#include <string>
#include <vector>

using platform::EventLoop;

namespace {

// Made before main, so destroyed after every local static, as the statics
// that hold the shell's screens are.
struct HeldUntilExit {
    EventLoop::TimerId pending = 0;
    std::shared_ptr<platform::Sprite> tweened;
    // Runs when local statics first made during main are already destroyed, and both calls must
    // still work then. In a process that never fills the members, they get 0 and a null pointer.
    ~HeldUntilExit()
    {
        EventLoop::instance().cancel(pending);
        platform::Tweens::removeTweens(tweened.get());
    }
} heldUntilExit;

} // namespace

class EventLoopTest : public GameTest {
protected:
    EventLoop& loop = EventLoop::instance();
    std::vector<std::string> fired;
};

TEST_F(EventLoopTest, DelaysNeverRunInsideTheCallThatSetsThem)
{
    loop.delay(0, [&] { fired.push_back("zero"); });
    loop.post([&] { fired.push_back("turn"); });
    EXPECT_TRUE(fired.empty());
    // Moving the clock by 0 still runs what is already due.
    advance(0);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "turn"}));
}

TEST_F(EventLoopTest, AdvanceFiresInTimeOrderThenCreationOrder)
{
    loop.delay(30, [&] { fired.push_back("c30"); });
    loop.delay(10, [&] { fired.push_back("a10"); });
    loop.delay(10, [&] { fired.push_back("b10"); });
    loop.delay(31, [&] { fired.push_back("late"); });
    // The end of the span counts: the delay of 30 fires and the one of 31 stays queued.
    advance(30);
    EXPECT_EQ(fired, (std::vector<std::string>{"a10", "b10", "c30"}));
    EXPECT_EQ(loop.now(), 30);
}

TEST_F(EventLoopTest, WorkSetDuringAnAdvanceFiresWhenItFallsDueWithinIt)
{
    double firedAt = -1;
    // The inner delay counts from the moment its setter fires, 5 + 3 = 8. Counted from the end of
    // the advance it would be due at 13 and not run here.
    loop.delay(5, [&] { loop.delay(3, [&] { firedAt = loop.now(); }); });
    advance(10);
    EXPECT_EQ(firedAt, 8);
}

TEST_F(EventLoopTest, CancelledDelaysAndRepeatsStop)
{
    int ticks = 0;
    const auto timer = loop.repeat(100, [&] { ++ticks; });
    const auto once = loop.delay(50, [&] { fired.push_back("once"); });
    loop.cancel(once);
    advance(350);
    // In 350 the repeat falls due at 100, 200 and 300.
    EXPECT_EQ(ticks, 3);
    loop.cancel(timer);
    advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(loop.isPending(timer));
}

TEST_F(EventLoopTest, ARepeatCanCancelItselfFromInside)
{
    int ticks = 0;
    EventLoop::TimerId timer = 0;
    // The callback captures the variable by reference, since the id is known only after repeat
    // returns.
    timer = loop.repeat(10, [&] {
        if (++ticks == 2)
            loop.cancel(timer);
    });
    advance(100);
    EXPECT_EQ(ticks, 2);
}

TEST_F(EventLoopTest, AnErrorEndsOnlyItsHandlerAndIsLogged)
{
    // Strict mode is on unless a test turns it off, and it would throw the handler's error out of
    // advance.
    platform::Diagnostics::setStrict(false);
    loop.delay(1, [] { throw platform::Error("broken rule"); });
    loop.delay(2, [&] { fired.push_back("after"); });
    advance(5);
    EXPECT_EQ(fired, (std::vector<std::string>{"after"}));
    ASSERT_EQ(platform::Diagnostics::lines().size(), 1u);
    EXPECT_EQ(platform::Diagnostics::lines()[0], "broken rule");
    platform::Diagnostics::clear();
    EXPECT_TRUE(platform::Diagnostics::lines().empty());
}

TEST_F(EventLoopTest, TheReportNamesWhereTheErrorCameFrom)
{
    platform::Diagnostics::setStrict(false);
    loop.post([] {
        platform::Error error("Nearest label doesn't exist");
        // The place is set apart from the message, and the report joins them as "message (at
        // place)".
        error.where = "content/Intro.vesk:12";
        throw error;
    });
    advance(0);
    ASSERT_EQ(platform::Diagnostics::lines().size(), 1u);
    EXPECT_EQ(platform::Diagnostics::lines()[0], "Nearest label doesn't exist (at content/Intro.vesk:12)");
}

TEST_F(EventLoopTest, AFatalErrorIsReportedOnceAndEndsTheProgramAnOrdinaryOneDoesNot)
{
    platform::Diagnostics::setStrict(false);
    auto& app = platform::Application::instance();
    loop.post([] { throw platform::Error("broken rule"); });
    advance(0);
    // An ordinary error is logged but neither asks for an exit nor counts as a failure.
    EXPECT_FALSE(app.exitRequested());
    EXPECT_FALSE(app.failure());

    loop.post([] {
        platform::FatalError error("Script file not found: content/Gone.vesk");
        error.where = "content/index.vix";
        throw error;
    });
    // Runs in the same turn although an exit is already requested. It is logged, but the first
    // reason stays as the failure.
    loop.post([] { throw platform::FatalError("a second reason"); });
    advance(0);
    EXPECT_TRUE(app.exitRequested());
    EXPECT_EQ(app.failure(), "Script file not found: content/Gone.vesk (at content/index.vix)");
    EXPECT_EQ(platform::Diagnostics::lines(),
              (std::vector<std::string>{"broken rule", "Script file not found: content/Gone.vesk (at content/index.vix)",
                                        "a second reason"}));
}

TEST_F(EventLoopTest, StrictModeRethrows)
{
    loop.post([] { throw platform::Error("boom"); });
    EXPECT_THROW(advance(0), platform::Error);
}

using EventLoopDeathTest = EventLoopTest;

// The suite's name ends in DeathTest so that GoogleTest runs it before the ordinary suites.
TEST_F(EventLoopDeathTest, StaticsCanStillCancelTheirWorkAtExit)
{
    // The body runs in a child process. There std::exit destroys the statics while a delay and a
    // tween are still pending, and a crash in a destructor would show as a wrong exit status.
    EXPECT_EXIT(
        {
            heldUntilExit.pending = loop.delay(1000, [] {});
            heldUntilExit.tweened = std::make_shared<platform::Sprite>();
            platform::Tweens::to(heldUntilExit.tweened, 1, {{"x", 10}});
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
