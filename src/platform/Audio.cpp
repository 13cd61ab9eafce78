/*
 * Holds the audio backend, the current music stream and a cache of packaged sounds in one state
 * object made on first use. An asset id is resolved to its file, looked up in the cache and only
 * then opened through the backend, which defaults to SdlAudio when none was set.
 */
#include "platform/Audio.h"

#include "platform/Assets.h"
#include "platform/MusicChannel.h"
#include "platform/SdlAudio.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {

namespace {

struct State {
    std::unique_ptr<AudioBackend> backend;
    // Held here so that a stream lives while it plays, whoever else lets go.
    std::shared_ptr<MusicChannel> music;
    // Keyed by the resolved file, so a change of asset root never mixes trees.
    std::map<std::filesystem::path, std::shared_ptr<Sound>> packaged;

    // Stream first, then sounds, and the backend that made them last; plain member destruction
    // would drop the sounds before the stream.
    ~State()
    {
        music.reset();
        packaged.clear();
        backend.reset();
    }
};

State& state()
{
    static State audio;
    return audio;
}

} // namespace

std::shared_ptr<Sound> Audio::sound(const std::string& id)
{
    if (!Assets::exists(id))
        return nullptr;
    // exists() is true only when pathOf gave a path, hence the unchecked dereference.
    const std::filesystem::path file = *Assets::pathOf(id);
    auto& packaged = state().packaged;
    if (auto it = packaged.find(file); it != packaged.end())
        return it->second;
    auto made = backend().open(file);
    packaged.emplace(file, made);
    return made;
}

std::shared_ptr<Sound> Audio::fromFile(const std::filesystem::path& file) { return backend().open(file); }

std::shared_ptr<MusicChannel> Audio::music() { return state().music; }

void Audio::stopMusic()
{
    if (auto& music = state().music)
        music->stop();
}

void Audio::setMusic(std::shared_ptr<MusicChannel> stream) { state().music = std::move(stream); }

// The finite test comes first because clamp would hand a NaN back. So 1.7 gives 1, but infinity
// gives 0.
double Audio::saneVolume(double volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0; }

AudioBackend& Audio::backend()
{
    auto& backend = state().backend;
    if (!backend)
        backend = std::make_unique<SdlAudio>();
    return *backend;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend)
{
    State& audio = state();
    // The old backend must still be there while its stream stops and its sounds are let go.
    stopMusic();
    audio.music.reset();
    audio.packaged.clear();
    audio.backend = std::move(backend);
}

} // namespace platform
