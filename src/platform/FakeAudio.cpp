/*
 * Plays nothing, but keeps a record of each playback with its start and end on the event loop's
 * clock. Opening a file gives a sound that reads its length on first need; starting it adds a Play
 * to the shared log and hands out a channel holding the same record. Stopping a channel moves the
 * end of that record to now, so the log and audible() see it at once.
 */
#include "platform/FakeAudio.h"

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/EventLoop.h"
#include "platform/MusicChannel.h"
#include "platform/NumberText.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using Play = FakeAudio::Play;

double now() { return EventLoop::instance().now(); }

// Needs no timer: the effect is over once the clock reaches `endsAt`.
class FakeEffect : public SoundChannel {
public:
    explicit FakeEffect(std::shared_ptr<Play> play) : play(std::move(play)) {}

    void stop() override
    {
        // A stop after the end changes nothing, so the record still reads as played out.
        if (now() < play->endsAt) {
            play->endsAt = now();
            play->stopped = true;
        }
    }

private:
    std::shared_ptr<Play> play;
};

class FakeMusic : public MusicChannel, public std::enable_shared_from_this<FakeMusic> {
public:
    FakeMusic(std::shared_ptr<Play> play, double lengthMs) : MusicChannel(lengthMs), play(std::move(play)) {}

    // Kept out of the constructor, because weak_from_this() works only once a shared_ptr owns the
    // object. The timer holds a weak pointer, so it does not keep a dropped channel alive.
    void start()
    {
        end = EventLoop::instance().delay(play->endsAt - now(), [self = weak_from_this()] {
            if (auto music = self.lock())
                music->complete();
        });
    }

protected:
    // Within the loop playing now: the first loop from the start position,
    // the later ones from the beginning.
    double livePosition() const override
    {
        const double time = now();
        if (time >= play->endsAt)
            return lengthMs;
        const double elapsed = time - play->startedAt;
        const double firstLoop = lengthMs - play->startMs;
        if (elapsed < firstLoop)
            return play->startMs + elapsed;
        // With length 1000 and start 300, the first loop lasts 700 ms, so 900 ms in the position
        // is 200.
        return std::fmod(elapsed - firstLoop, lengthMs);
    }

    void halt() override
    {
        play->endsAt = now();
        play->stopped = true;
        // Without this the timer would still call complete() on halted music.
        EventLoop::instance().cancel(end);
    }

private:
    std::shared_ptr<Play> play;
    EventLoop::TimerId end = 0;
};

class FakeSound : public Sound {
public:
    FakeSound(std::weak_ptr<FakeAudio::Plays> plays, std::filesystem::path file)
        : plays(std::move(plays)), file(std::move(file))
    {
    }

    double length() override
    {
        decode();
        return lengthMs;
    }

protected:
    std::shared_ptr<SoundChannel> startEffect(double startMs, double volume) override
    {
        auto play = begin(false, startMs, 1, volume);
        return play ? std::make_shared<FakeEffect>(play) : nullptr;
    }

    std::shared_ptr<MusicChannel> startMusic(double startMs, int loops, double volume) override
    {
        auto play = begin(true, startMs, loops, volume);
        if (!play)
            return nullptr;
        // `lengthMs` is set by now, since begin() decodes first.
        auto music = std::make_shared<FakeMusic>(play, lengthMs);
        music->start();
        return music;
    }

private:
    void decode()
    {
        if (tried)
            return;
        // Set before reading, so a file that fails is not tried again.
        tried = true;
        const auto text = readFile(file);
        const double value = text ? parseFloat(*text) : NAN;
        decoded = std::isfinite(value);
        // A negative number counts as decoded, with length 0.
        lengthMs = decoded ? std::max(0.0, value) : 0;
    }

    std::shared_ptr<Play> begin(bool music, double startMs, int loops, double volume)
    {
        decode();
        const auto log = plays.lock();
        if (!decoded || !log)
            return nullptr;
        auto play = std::make_shared<Play>();
        const auto relative = file.lexically_relative(Assets::root());
        // A file outside the root gives an empty path or one starting with "..", and then keeps
        // its full path as id.
        const bool inTree = !relative.empty() && *relative.begin() != "..";
        play->id = (inTree ? relative : file).generic_string();
        play->music = music;
        play->startMs = startMs;
        play->loops = loops;
        play->volume = volume;
        play->startedAt = now();
        // Only the first loop is shortened by the start position: length 1000, start 300 and 3
        // loops give 700 + 2000 = 2700 ms. A start beyond the length adds 0 for that loop.
        play->endsAt = play->startedAt + std::max(0.0, lengthMs - startMs) + (loops - 1) * lengthMs;
        log->push_back(play);
        return play;
    }

    std::weak_ptr<FakeAudio::Plays> plays;
    std::filesystem::path file;
    bool tried = false;
    bool decoded = false;
    double lengthMs = 0;
};

} // namespace

FakeAudio& FakeAudio::install()
{
    auto fake = std::make_unique<FakeAudio>();
    // Taken before the move; the reference holds only as long as the backend stays alive.
    FakeAudio& installed = *fake;
    Audio::setBackend(std::move(fake));
    return installed;
}

std::shared_ptr<Sound> FakeAudio::open(const std::filesystem::path& file)
{
    // The file is not read here, so one that does not decode still gives a sound, with length 0
    // and no playback.
    return std::make_shared<FakeSound>(started, file);
}

FakeAudio::Plays FakeAudio::audible() const
{
    Plays heard;
    std::copy_if(started->begin(), started->end(), std::back_inserter(heard),
                 [](const std::shared_ptr<Play>& play) { return now() < play->endsAt; });
    return heard;
}

} // namespace platform
