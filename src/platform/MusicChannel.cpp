#include "platform/MusicChannel.h"

namespace platform {

void MusicChannel::stop()
{
    if (over)
        return;
    endedAt = livePosition();
    over = true;
    halt();
}

void MusicChannel::complete()
{
    if (over)
        return;
    endedAt = lengthMs;
    over = true;
    // A copy, so that the handler may bind another one.
    if (auto handler = completion)
        handler();
}

} // namespace platform
