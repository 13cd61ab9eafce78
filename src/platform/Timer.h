#pragma once

#include "platform/EventLoop.h"

#include <functional>

namespace platform {

// A repeating timer on the loop's clock. Its tick handler is kept by the
// timer and dropped with it; the timer stops when destroyed.
class Timer {
public:
    explicit Timer(double intervalMs, std::function<void()> onTick = nullptr)
        : interval(intervalMs), tick(std::move(onTick))
    {
    }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start();
    void stop();
    bool running() const { return id != 0 && EventLoop::instance().isPending(id); }

private:
    double interval;
    std::function<void()> tick;
    EventLoop::TimerId id = 0;
};

} // namespace platform
