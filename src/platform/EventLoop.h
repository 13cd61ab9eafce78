#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// The steps of one frame, in the order they run.
enum class FramePhase {
    Tweens,   // tweens advance first, so handlers see this frame's values
    Handlers, // per-frame handlers of the program
    Pointer,  // the stage re-checks what lies under a still pointer
    Render,   // the window draws
};

// The one loop that dispatches every handler of the program, with its clock.
// In the application the clock follows real time; in tests it is manual and
// moves only through advance(), which fires what falls due in order.
class EventLoop {
public:
    using Handler = std::function<void()>;
    using TimerId = std::uint64_t;
    using FrameId = std::uint64_t;

    static EventLoop& instance();

    // Drops all pending work (timers, frame handlers and what the reset
    // hooks drop) and switches the clock.
    void useManualClock(double startMs = 0);
    void useRealClock();

    // Milliseconds on the loop's clock.
    double now() const;
    // Milliseconds since the epoch, for seeding.
    static double wallClockMs();

    // One-shot delay; never runs inside the call that sets it, even for 0 ms.
    TimerId delay(double ms, Handler handler);
    // Repeats every intervalMs (at least 1 ms) until cancelled.
    TimerId repeat(double intervalMs, Handler handler);
    // Runs the handler on a later turn.
    TimerId post(Handler handler) { return delay(0, std::move(handler)); }
    void cancel(TimerId id);
    bool isPending(TimerId id) const;
    std::size_t pendingCount() const { return queue.size(); }

    // Manual clock: moves time forward, firing everything due on the way,
    // in time order and, at equal times, in the order it was set.
    void advance(double ms);
    // Real clock: fires everything due by now, then the frame when one is
    // due (frames missed while busy are skipped). Returns ms until the next
    // due task or frame.
    double runDue();

    // The boundary of one handler: an error it raises ends it alone and is
    // reported; the loop goes on (strict mode rethrows). A fatal error ends
    // the program instead.
    static void dispatch(const Handler& handler);

    // Per-frame ticks. A handler runs on every frame, whether or not its owner
    // is on the stage, in the order of registration within its phase; one
    // registered during a frame first runs on the next. With an owner, the
    // handler goes quiet and is dropped once the owner is gone.
    FrameId onFrame(Handler handler, FramePhase phase = FramePhase::Handlers);
    FrameId onFrame(std::weak_ptr<const void> owner, Handler handler, FramePhase phase = FramePhase::Handlers);
    void offFrame(FrameId id);
    bool hasFrameHandler(FrameId id) const;

    // Frames per second, 60 at the start. A change starts a new epoch: frame
    // k of it falls at the change time + floor(k * 1000 / rate) ms, so whole
    // frame counts give exact times. Timers are not affected.
    void setFrameRate(double framesPerSecond);
    double frameRate() const { return fps; }
    // Manual clock: moves time forward to the n-th next frame.
    void advanceFrames(int frames);
    // Runs every due timer, never a frame: for work set to run "on a later turn".
    void flush() { advance(0); }

    // Called whenever pending work is dropped, so services that hold work of
    // their own (tweens, cached pictures) drop it too. Kept for good.
    void addResetHook(Handler hook);

private:
    struct Task {
        Handler handler;
        double intervalMs; // 0 for one-shot tasks
    };
    using Key = std::pair<double, std::uint64_t>; // due time, creation order

    struct FrameEntry {
        FrameId id;
        bool owned;
        std::weak_ptr<const void> owner;
        Handler handler;
        bool removed = false;
    };

    TimerId schedule(double dueMs, double intervalMs, Handler handler);
    void fire(Key key);
    void reset();
    double nextFrameAt() const;
    void runFrame();

    bool manual = false;
    double manualNow = 0;
    double realStart = 0;
    std::uint64_t nextId = 1;
    std::map<Key, Task> queue;
    std::map<TimerId, Key> keys;

    double fps = 60;
    double frameEpoch = 0;
    std::uint64_t framesInEpoch = 0;
    FrameId nextFrameId = 1;
    std::vector<std::shared_ptr<FrameEntry>> frameHandlers[4];
    std::vector<Handler> resetHooks;
};

} // namespace platform
