/*
 * Cleans the start, loop count and volume before handing them to the subclass hooks, and keeps one
 * music stream at a time.
 */
#include "platform/Sound.h"

#include "platform/Audio.h"
#include "platform/MusicChannel.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// NaN and both infinities become 0; std::max alone would let positive infinity through.
double startOf(double startMs) { return std::isfinite(startMs) ? std::max(0.0, startMs) : 0; }

} // namespace

std::shared_ptr<SoundChannel> Sound::play(double startMs, double volume)
{
    return startEffect(startOf(startMs), Audio::saneVolume(volume));
}

std::shared_ptr<MusicChannel> Sound::playMusic(double startMs, int loops, double volume)
{
    Audio::stopMusic();
    auto stream = startMusic(startOf(startMs), std::max(1, loops), Audio::saneVolume(volume));
    Audio::setMusic(stream);
    return stream;
}

} // namespace platform
