#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace platform {

// The one loop that dispatches every handler of the program, with its clock.
// In the application the clock follows real time; in tests it is manual and
// moves only through advance(), which fires what falls due in order.
class EventLoop {
public:
    using Handler = std::function<void()>;
    using TimerId = std::uint64_t;

    static EventLoop& instance();

    // Drops all pending work and switches the clock.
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
    // Real clock: fires everything due by now. Returns ms until the next
    // due task, or -1 when nothing is pending.
    double runDue();

    // The boundary of one handler: an error it raises ends it alone and is
    // reported; the loop goes on (strict mode rethrows).
    static void dispatch(const Handler& handler);

private:
    struct Task {
        Handler handler;
        double intervalMs; // 0 for one-shot tasks
    };
    using Key = std::pair<double, std::uint64_t>; // due time, creation order

    TimerId schedule(double dueMs, double intervalMs, Handler handler);
    void fire(Key key);

    bool manual = false;
    double manualNow = 0;
    double realStart = 0;
    std::uint64_t nextId = 1;
    std::map<Key, Task> queue;
    std::map<TimerId, Key> keys;
};

} // namespace platform
