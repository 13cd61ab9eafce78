#pragma once

namespace platform {

// One effect playing.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    // Cuts the effect off; nothing once it has ended.
    virtual void stop() = 0;
};

} // namespace platform
