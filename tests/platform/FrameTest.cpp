/*
 * Drives the shared event loop by hand and checks which callbacks ran and in what order. Each test
 * registers frame handlers, timers or posted turns, then moves simulated time on by milliseconds
 * or whole frames, and only then reads its counters or the fixture's log.
 */
#include "support/GameTest.h"

#include "platform/Diagnostics.h"
#include "platform/Error.h"
#include "platform/EventLoop.h"

#include <memory>
#include <string>
#include <vector>

using platform::EventLoop;
using platform::FramePhase;

class FrameTest : public GameTest {
protected:
    EventLoop& loop = EventLoop::instance();
    std::vector<std::string> log;
};

TEST_F(FrameTest, FramesFallOnWholeMillisecondsOfTheRate)
{
    std::vector<double> times;
    loop.onFrame([&] { times.push_back(loop.now()); });
    loop.advance(200);
    // At 60 frames a second a frame is due every 16.67 ms, cut to whole milliseconds: the first at
    // 16, the twelfth at exactly 200.
    ASSERT_EQ(times.size(), 12u);
    EXPECT_EQ(times.front(), 16);
    EXPECT_EQ(times.back(), 200);
}

TEST_F(FrameTest, ALowerRateSlowsFramesButNotTimers)
{
    int frames = 0, ticks = 0;
    loop.onFrame([&] { ++frames; });
    loop.repeat(100, [&] { ++ticks; });
    loop.setFrameRate(1);
    loop.advance(3000);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(ticks, 30);
    loop.setFrameRate(60);
    loop.advance(1000);
    EXPECT_EQ(frames, 63);
}

TEST_F(FrameTest, PhasesRunInFrameOrderAndTimersGoBeforeAFrameAtTheSameTime)
{
    loop.onFrame([&] { log.push_back("render"); }, FramePhase::Render);
    loop.onFrame([&] { log.push_back("handler"); });
    loop.onFrame([&] { log.push_back("tween"); }, FramePhase::Tweens);
    // The delay matches the first frame's time, which makes the two compete for the same
    // millisecond.
    loop.delay(16, [&] { log.push_back("timer"); });
    loop.advanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "tween", "handler", "render"}));
}

TEST_F(FrameTest, HandlersStopWithTheirOwnerOrWhenRemovedAndErrorsStayInTheirHandler)
{
    platform::Diagnostics::setStrict(false);
    auto owner = std::make_shared<int>(0);
    EventLoop::FrameId second = 0;
    loop.onFrame(owner, [&] { log.push_back("owned"); });
    // Captures second by reference because its id is only known after the next registration. The
    // removal happens earlier in the same frame, so "removed" never gets a turn.
    loop.onFrame([&] {
        log.push_back("remover");
        loop.offFrame(second);
    });
    second = loop.onFrame([&] { log.push_back("removed"); });
    loop.onFrame([] { throw platform::Error("frame broke"); });
    loop.onFrame([&] { log.push_back("after error"); });
    loop.advanceFrames(1);
    owner.reset();
    loop.advanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"owned", "remover", "after error", "remover", "after error"}));
    EXPECT_EQ(platform::Diagnostics::lines().size(), 2u);
}

TEST_F(FrameTest, FlushRunsDueTurnsButNoFrame)
{
    int frames = 0;
    loop.onFrame([&] { ++frames; });
    loop.post([&] { log.push_back("turn"); });
    loop.flush();
    EXPECT_EQ(log, (std::vector<std::string>{"turn"}));
    EXPECT_EQ(frames, 0);
}
