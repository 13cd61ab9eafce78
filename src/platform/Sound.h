#pragma once

#include <memory>

namespace platform {

class MusicChannel;
class SoundChannel;

// A sound file, decoded when first needed. A file that does not decode has
// length 0 and does not play.
class Sound {
public:
    virtual ~Sound() = default;

    // Milliseconds.
    virtual double length() = 0;

    // Plays once as an effect from startMs, at a volume kept for the whole
    // play. None when it cannot play.
    std::shared_ptr<SoundChannel> play(double startMs, double volume);
    // Plays `loops` times as the music stream, the first time from startMs
    // and every later time from the beginning. The stream playing until now
    // stops without a completion. None when it cannot play.
    std::shared_ptr<MusicChannel> playMusic(double startMs, int loops, double volume);

protected:
    // Called with a start of at least 0, at least one loop and a volume in 0..1.
    virtual std::shared_ptr<SoundChannel> startEffect(double startMs, double volume) = 0;
    virtual std::shared_ptr<MusicChannel> startMusic(double startMs, int loops, double volume) = 0;
};

} // namespace platform
