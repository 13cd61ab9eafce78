#include "platform/EventLoop.h"

#include "platform/Diagnostics.h"

#include <algorithm>
#include <chrono>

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
    static EventLoop loop;
    static bool started = (loop.useRealClock(), true);
    (void)started;
    return loop;
}

void EventLoop::useManualClock(double startMs)
{
    queue.clear();
    keys.clear();
    manual = true;
    manualNow = startMs;
}

void EventLoop::useRealClock()
{
    queue.clear();
    keys.clear();
    manual = false;
    realStart = steadyMs();
}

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
    const double interval = std::max(1.0, intervalMs);
    return schedule(now() + interval, interval, std::move(handler));
}

EventLoop::TimerId EventLoop::schedule(double dueMs, double intervalMs, Handler handler)
{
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

bool EventLoop::isPending(TimerId id) const { return keys.contains(id); }

void EventLoop::fire(Key key)
{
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
    while (!queue.empty() && queue.begin()->first.first <= target) {
        const Key key = queue.begin()->first;
        manualNow = std::max(manualNow, key.first);
        fire(key);
    }
    manualNow = target;
}

double EventLoop::runDue()
{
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
        it = queue.upper_bound(key);
    }
    if (queue.empty())
        return -1;
    return std::max(0.0, queue.begin()->first.first - now());
}

void EventLoop::dispatch(const Handler& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        Diagnostics::reportError(error);
        if (Diagnostics::strict())
            throw;
    }
}

} // namespace platform
