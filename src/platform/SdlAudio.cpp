#include "platform/SdlAudio.h"

#include "platform/EventLoop.h"
#include "platform/MusicChannel.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr int mixerChannels = 32;

// Set on SDL_mixer's audio thread when the music plays out (and, at once, by
// a halt); the music stream reads it on the loop's frames.
std::atomic<bool> musicEnded{false};

void onMusicFinished() { musicEnded.store(true); }

int mixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Whether ALSA has a sound card to play on.
bool alsaHasPlayback()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with('p'))
            return true;
    }
    return false;
}

// ALSA starts even without a sound card, and shutting it down again to fall
// back to the stand-in waits up to 100 ms for its device watcher. Without a
// card, and unless the player chose a driver, only the sound servers are
// tried (they reach a card of their own, or a remote one).
void skipAlsaWithoutCard()
{
#ifdef __linux__
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || alsaHasPlayback())
        return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        // The file writer and the stand-in are never picked unasked.
        if (name == "alsa" || name == "disk" || name == "dummy")
            continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
#endif
}

bool openMixer()
{
    skipAlsaWithoutCard();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

struct SdlAudio::Device {
    bool open = false;
    int frequency = 0;
    int frameBytes = 0;
    // Per mixer channel: a count of the effects started on it, and what it
    // plays, kept alive while it plays.
    std::vector<std::uint64_t> serials = std::vector<std::uint64_t>(mixerChannels, 0);
    std::vector<std::shared_ptr<Mix_Chunk>> playing = std::vector<std::shared_ptr<Mix_Chunk>>(mixerChannels);
};

namespace {

using Device = SdlAudio::Device;

class SdlEffect : public SoundChannel {
public:
    SdlEffect(std::weak_ptr<Device> device, int channel, std::uint64_t serial)
        : device(std::move(device)), channel(channel), serial(serial)
    {
    }

    void stop() override
    {
        // The mixer channel may be playing a later effect by now.
        auto open = device.lock();
        if (open && open->serials[channel] == serial && Mix_Playing(channel))
            Mix_HaltChannel(channel);
    }

private:
    std::weak_ptr<Device> device;
    int channel;
    std::uint64_t serial;
};

class SdlMusic : public MusicChannel, public std::enable_shared_from_this<SdlMusic> {
public:
    SdlMusic(std::weak_ptr<Device> device, std::shared_ptr<Mix_Music> music, double lengthMs)
        : MusicChannel(lengthMs), device(std::move(device)), music(std::move(music))
    {
    }

    // The frame handler goes with the stream.
    void watch()
    {
        frame = EventLoop::instance().onFrame(weak_from_this(), [self = weak_from_this()] {
            if (auto stream = self.lock())
                stream->poll();
        });
    }

protected:
    double livePosition() const override
    {
        if (!Mix_PlayingMusic())
            return lengthMs; // played out, not yet seen by the loop
        const double seconds = Mix_GetMusicPosition(music.get());
        return seconds > 0 ? seconds * 1000 : 0;
    }

    void halt() override
    {
        EventLoop::instance().offFrame(frame);
        if (device.expired())
            return;
        Mix_HaltMusic();
        // The halt reports itself as an end; a stop has none.
        musicEnded.store(false);
    }

private:
    void poll()
    {
        if (!playing() || !musicEnded.exchange(false))
            return;
        EventLoop::instance().offFrame(frame);
        complete();
    }

    std::weak_ptr<Device> device;
    std::shared_ptr<Mix_Music> music;
    EventLoop::FrameId frame = 0;
};

class SdlSound : public Sound {
public:
    SdlSound(std::weak_ptr<Device> device, std::filesystem::path file)
        : device(std::move(device)), file(std::move(file))
    {
    }

    double length() override
    {
        const auto& stream = loadMusic();
        const double seconds = stream ? Mix_MusicDuration(stream.get()) : -1;
        return seconds > 0 ? seconds * 1000 : 0;
    }

protected:
    std::shared_ptr<SoundChannel> startEffect(double startMs, double volume) override
    {
        auto open = device.lock();
        if (!open || !open->open || !loadChunk())
            return nullptr;
        // A later start plays the tail of the decoded samples.
        const double skipBytes = std::floor(startMs * open->frequency / 1000) * open->frameBytes;
        if (skipBytes >= chunk->alen)
            return nullptr;
        const auto skip = static_cast<Uint32>(skipBytes);
        std::shared_ptr<Mix_Chunk> part = chunk;
        if (skip > 0) {
            Mix_Chunk* tail = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
            if (!tail)
                return nullptr;
            part.reset(tail, [whole = chunk](Mix_Chunk* piece) { Mix_FreeChunk(piece); });
        }
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0 || channel >= mixerChannels)
            return nullptr;
        Mix_Volume(channel, mixerVolume(volume));
        if (Mix_PlayChannel(channel, part.get(), 0) < 0)
            return nullptr;
        open->playing[channel] = part;
        return std::make_shared<SdlEffect>(open, channel, ++open->serials[channel]);
    }

    std::shared_ptr<MusicChannel> startMusic(double startMs, int loops, double volume) override
    {
        auto open = device.lock();
        if (!open || !open->open || !loadMusic())
            return nullptr;
        const double lengthMs = length();
        Mix_VolumeMusic(mixerVolume(volume));
        // An end seen before this start belongs to a stream that is gone;
        // cleared first, as a start past the end may end at once.
        musicEnded.store(false);
        if (Mix_FadeInMusicPos(music.get(), loops, 0, startMs / 1000) != 0)
            return nullptr;
        auto stream = std::make_shared<SdlMusic>(open, music, lengthMs);
        stream->watch();
        return stream;
    }

private:
    const std::shared_ptr<Mix_Music>& loadMusic()
    {
        if (!triedMusic) {
            triedMusic = true;
            if (Mix_Music* loaded = Mix_LoadMUS(file.string().c_str()))
                music.reset(loaded, Mix_FreeMusic);
        }
        return music;
    }

    const std::shared_ptr<Mix_Chunk>& loadChunk()
    {
        if (!triedChunk) {
            triedChunk = true;
            if (Mix_Chunk* loaded = Mix_LoadWAV(file.string().c_str()))
                chunk.reset(loaded, Mix_FreeChunk);
        }
        return chunk;
    }

    std::weak_ptr<Device> device;
    std::filesystem::path file;
    bool triedMusic = false;
    bool triedChunk = false;
    std::shared_ptr<Mix_Music> music;
    std::shared_ptr<Mix_Chunk> chunk;
};

} // namespace

SdlAudio::SdlAudio() : device(std::make_shared<Device>())
{
    Mix_Init(MIX_INIT_MP3);
    bool ready = openMixer();
    if (!ready) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ready = openMixer();
        if (ready)
            SDL_Log("No sound device: the game runs silent.");
        else
            SDL_Log("No sound device, and no stand-in for one: %s", Mix_GetError());
    }
    if (!ready)
        return;
    device->open = true;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&device->frequency, &format, &channels);
    device->frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    Mix_AllocateChannels(mixerChannels);
    Mix_HookMusicFinished(onMusicFinished);
}

SdlAudio::~SdlAudio()
{
    if (!device->open)
        return;
    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    musicEnded.store(false);
    device.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::opened() const { return device->open; }

std::shared_ptr<Sound> SdlAudio::open(const std::filesystem::path& file)
{
    return std::make_shared<SdlSound>(device, file);
}

} // namespace platform
