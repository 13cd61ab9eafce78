/*
 * Keeps timers and frame handlers on one clock, real or manual, and runs them one at a time. A
 * pending timer sits in `queue`, sorted by due time and then id, and `keys` finds it by id, so the
 * two maps must change together. advance() steps the manual clock from event to event, while
 * runDue() fires what real time has reached; both go through fire() and runFrame() into
 * dispatch(). Handlers may set, cancel or reset work while they run, so the loops hold no iterator
 * across a call.
 */
#include "platform/EventLoop.h"

#include "platform/Application.h"
#include "platform/Diagnostics.h"
#include "platform/Error.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

namespace {

double steadyMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

EventLoop& EventLoop::instance()
{
    // Never destroyed: statics that outlive any local static cancel their
    // work here from their destructors at exit.
    static EventLoop* const loop = [] {
        auto* made = new EventLoop;
        made->useRealClock();
        return made;
    }();
    return *loop;
}

void EventLoop::useManualClock(double startMs)
{
    manual = true;
    manualNow = startMs;
    // Comes after the clock is switched, because reset() starts the frame epoch at now().
    reset();
}

void EventLoop::useRealClock()
{
    manual = false;
    realStart = steadyMs();
    reset();
}

void EventLoop::reset()
{
    queue.clear();
    keys.clear();
    for (auto& phase : frameHandlers) {
        // A reset may come from inside a frame handler; the mark stops entries that runFrame()
        // still holds in its snapshot.
        for (auto& entry : phase)
            entry->removed = true;
        phase.clear();
    }
    fps = 60;
    frameEpoch = now();
    framesInEpoch = 0;
    // A hook may drop objects whose teardown sets or cancels work; that work
    // belongs to the old world and goes with it.
    for (const auto& hook : resetHooks)
        hook();
    queue.clear();
    keys.clear();
}

void EventLoop::addResetHook(Handler hook) { resetHooks.push_back(std::move(hook)); }

double EventLoop::now() const { return manual ? manualNow : steadyMs() - realStart; }

double EventLoop::wallClockMs()
{
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

EventLoop::TimerId EventLoop::delay(double ms, Handler handler)
{
    return schedule(now() + std::max(0.0, ms), 0, std::move(handler));
}

EventLoop::TimerId EventLoop::repeat(double intervalMs, Handler handler)
{
    // The floor also keeps the interval above 0, which fire() would take for a one-shot task.
    const double interval = std::max(1.0, intervalMs);
    return schedule(now() + interval, interval, std::move(handler));
}

EventLoop::TimerId EventLoop::schedule(double dueMs, double intervalMs, Handler handler)
{
    // Ids only grow, so timers due at the same time fire in the order they were set, and runDue()
    // can tell new work from old.
    const TimerId id = nextId++;
    const Key key{dueMs, id};
    queue.emplace(key, Task{std::move(handler), intervalMs});
    keys.emplace(id, key);
    return id;
}

void EventLoop::cancel(TimerId id)
{
    if (auto it = keys.find(id); it != keys.end()) {
        queue.erase(it->second);
        keys.erase(it);
    }
}

// Inside its own handler a repeating timer is still pending; a one-shot is not.
bool EventLoop::isPending(TimerId id) const { return keys.contains(id); }

void EventLoop::fire(Key key)
{
    // The key must be in the queue. The extracted node keeps the handler alive while it runs, even
    // if it resets the loop.
    auto node = queue.extract(key);
    Task& task = node.mapped();
    const TimerId id = key.second;
    if (task.intervalMs > 0) {
        // Re-armed before it runs, so the handler may cancel itself.
        const Key next{key.first + task.intervalMs, id};
        keys[id] = next;
        queue.emplace(next, Task{task.handler, task.intervalMs});
    } else {
        keys.erase(id);
    }
    dispatch(task.handler);
}

void EventLoop::advance(double ms)
{
    const double target = manualNow + std::max(0.0, ms);
    for (;;) {
        const double frameAt = nextFrameAt();
        const bool timerDue = !queue.empty() && queue.begin()->first.first <= target;
        // A timer due at the same time as a frame goes first.
        if (timerDue && queue.begin()->first.first <= frameAt) {
            const Key key = queue.begin()->first;
            // An overdue timer must not turn the clock back.
            manualNow = std::max(manualNow, key.first);
            fire(key);
        } else if (frameAt <= target) {
            manualNow = std::max(manualNow, frameAt);
            runFrame();
        } else {
            break;
        }
    }
    manualNow = target;
}

void EventLoop::advanceFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        advance(nextFrameAt() - manualNow);
}

double EventLoop::runDue()
{
    // Fixed for the whole call, so slow handlers do not widen it. A late repeat catches up within
    // it: interval 10, due at 10 and run at 35, it fires for 10, 20 and 30.
    const double until = now();
    const std::uint64_t setBefore = nextId;
    // Work set while running waits for the next call, so a handler that posts
    // itself cannot hold the loop.
    for (auto it = queue.begin(); it != queue.end() && it->first.first <= until;) {
        if (it->first.second >= setBefore) {
            ++it;
            continue;
        }
        const Key key = it->first;
        fire(key);
        // The fired entry is gone and the handler may have changed the queue, so the place is
        // found again by key.
        it = queue.upper_bound(key);
    }
    if (nextFrameAt() <= now()) {
        // Frames missed while the program was busy are skipped, not caught up.
        const double perFrame = 1000 / fps;
        // At 60 frames per second, 1005 ms into the epoch, 60 frames are behind; the count becomes
        // 59, runFrame() makes it 60 and the next frame falls at 1016.
        const auto behind = static_cast<std::uint64_t>((now() - frameEpoch) / perFrame);
        if (behind > framesInEpoch + 1)
            framesInEpoch = behind - 1;
        runFrame();
    }
    const double untilFrame = std::max(0.0, nextFrameAt() - now());
    if (queue.empty())
        return untilFrame;
    // Work set during this call that is already due gives 0, so the caller returns at once.
    return std::min(untilFrame, std::max(0.0, queue.begin()->first.first - now()));
}

double EventLoop::nextFrameAt() const
{
    // Worked out from the frame count, so rounding does not pile up: at 60 per second the frames
    // fall at 16, 33 and 50 ms.
    return frameEpoch + std::floor(static_cast<double>(framesInEpoch + 1) * 1000 / fps);
}

void EventLoop::setFrameRate(double framesPerSecond)
{
    const double rate = std::clamp(framesPerSecond, 0.01, 1000.0);
    // Setting the same rate again must not restart the epoch, which would put off the next frame.
    if (rate == fps)
        return;
    fps = rate;
    frameEpoch = now();
    framesInEpoch = 0;
}

EventLoop::FrameId EventLoop::onFrame(Handler handler, FramePhase phase)
{
    const FrameId id = nextFrameId++;
    frameHandlers[static_cast<int>(phase)].push_back(
        std::make_shared<FrameEntry>(FrameEntry{id, false, {}, std::move(handler)}));
    return id;
}

EventLoop::FrameId EventLoop::onFrame(std::weak_ptr<const void> owner, Handler handler, FramePhase phase)
{
    const FrameId id = nextFrameId++;
    frameHandlers[static_cast<int>(phase)].push_back(
        std::make_shared<FrameEntry>(FrameEntry{id, true, std::move(owner), std::move(handler)}));
    return id;
}

void EventLoop::offFrame(FrameId id)
{
    for (auto& phase : frameHandlers)
        std::erase_if(phase, [id](const std::shared_ptr<FrameEntry>& e) {
            if (e->id != id)
                return false;
            e->removed = true;
            return true;
        });
}

bool EventLoop::hasFrameHandler(FrameId id) const
{
    for (const auto& phase : frameHandlers)
        for (const auto& e : phase)
            if (e->id == id)
                return true;
    return false;
}

void EventLoop::runFrame()
{
    // Counted before the handlers run, so one that changes the frame rate leaves the new epoch at
    // 0.
    ++framesInEpoch;
    for (auto& phase : frameHandlers) {
        std::erase_if(phase, [](const std::shared_ptr<FrameEntry>& e) { return e->owned && e->owner.expired(); });
        // Handlers may add or remove entries, which would upset a loop over the live list. One
        // added to this phase meanwhile waits for the next frame.
        const auto snapshot = phase;
        for (const auto& entry : snapshot) {
            // Checked again here, since an earlier handler of this frame may have removed the
            // entry or let its owner go.
            if (entry->removed || (entry->owned && entry->owner.expired()))
                continue;
            dispatch(entry->handler);
        }
    }
}

void EventLoop::dispatch(const Handler& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        if (dynamic_cast<const FatalError*>(&error))
            Application::instance().fail(Diagnostics::describe(error));
        else
            Diagnostics::reportError(error);
        if (Diagnostics::strict())
            throw;
    }
}

} // namespace platform
