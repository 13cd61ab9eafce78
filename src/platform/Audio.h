#pragma once

#include "platform/AudioBackend.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class MusicChannel;
class Sound;

// Sounds by asset id and the one music stream, played through a backend:
// the sound device for players (silent when there is none), a stand-in
// that follows the loop's clock in tests.
class Audio {
public:
    Audio() = delete;

    // A packaged sound such as "audio/Click.mp3", opened once; none when the
    // asset tree has no such file.
    static std::shared_ptr<Sound> sound(const std::string& id);
    // A sound of any file, not looked for until it is used.
    static std::shared_ptr<Sound> fromFile(const std::filesystem::path& file);

    // The music stream started last, playing or not; none before the first.
    static std::shared_ptr<MusicChannel> music();

    // The volume a sound plays at: within 0..1, and 0 for a value that is no
    // finite number (a settings file may hold anything).
    static double saneVolume(double volume);

    // The sound device, opened on first need, unless a backend was set.
    static AudioBackend& backend();
    // Stops the music and forgets every sound of the backend it replaces.
    static void setBackend(std::unique_ptr<AudioBackend> backend);

private:
    friend class Sound;
    static void stopMusic();
    static void setMusic(std::shared_ptr<MusicChannel> stream);
};

} // namespace platform
