#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Event;
class MusicChannel;
class SoundChannel;
} // namespace platform

// The application shell. So far it holds the game's audio: three effect
// channels and one music stream, either a looping file or a playlist
// ("audio/PlayList_" + id + "/Track_" + n + ".mp3", n from 1 up to the first
// missing number), and what focus loss and return do to the music.
class Main {
public:
    // A one-shot effect "audio/" + name + ".mp3" at the sound volume, on the
    // effect channel "Click", "Snipe" or (any other name) "Sound". A new
    // effect cuts off the one still playing on its channel.
    static void playSound(const std::string& name = "Click", const std::string& channel = "Click");
    // Loops a music file at the music volume. No playlist counts as playing
    // afterwards, even when the file is missing (the old music then plays on).
    static void playMusic(const std::string& path);
    // Plays a playlist's tracks in turn from track 1, at the remembered
    // position if there is one, then skips 0, 2 or 4 tracks at random, and
    // records the playlist in the progress file.
    static void playMusicPlaylist(const std::string& id);
    // Goes to the playlist's next track, wrapping after the last.
    static void nextPlayList();

    // Focus loss: remembers where the music is and stops it; the frame rate drops to 1.
    static void handleDeactivate(platform::Event& event);
    // Focus return: restarts the current playlist, if any, where the music
    // was; the frame rate goes back to 60.
    static void handleActivate(platform::Event& event);

    static inline std::shared_ptr<platform::MusicChannel> musicChannel;
    static inline std::shared_ptr<platform::SoundChannel> clickChannel;
    static inline std::shared_ptr<platform::SoundChannel> snipeChannel;
    static inline std::shared_ptr<platform::SoundChannel> soundChannel;
    // "" while no playlist counts as playing.
    static inline std::string currentPlayList;
    static inline std::int32_t currentTrack = 1;
    // Milliseconds, remembered at a focus loss; -1 when none is.
    static inline double musicPosition = -1;
};
