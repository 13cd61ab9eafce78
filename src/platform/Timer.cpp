#include "platform/Timer.h"

namespace platform {

void Timer::start()
{
    if (running())
        return;
    // The loop holds only this thin forwarder; stop() (also on destruction)
    // cancels it before the timer goes.
    id = EventLoop::instance().repeat(interval, [this] {
        if (tick) {
            auto keep = tick; // the handler may drop or replace itself
            keep();
        }
    });
}

void Timer::stop()
{
    if (id)
        EventLoop::instance().cancel(id);
    id = 0;
}

} // namespace platform
