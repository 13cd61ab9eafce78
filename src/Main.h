#pragma once

#include "pim/WSprite.h"
#include "platform/EventDispatcher.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Event;
class KeyEvent;
class MusicChannel;
class SoundChannel;
class Stage;
} // namespace platform

class Badges;
class Config;
class Game;
class LoadingScreen;
class LocalSaveData;
class RemoteSaveData;
class TitleScreen;

// The application shell: the root of the display, made once the preloader
// is done and kept for the whole run. It runs the start-up, fits the design
// space of 1024 x 768 units to the window, owns the loading screen, the
// title screen and the one game, and handles the application's keys and
// focus. Its statics are the values every screen reads.
//
// It also holds the game's audio: three effect channels and one music
// stream, either a looping file or a playlist ("audio/PlayList_" + id +
// "/Track_" + n + ".mp3", n from 1 up to the first missing number), and what
// focus loss and return do to the music.
class Main : public pim::WSprite {
public:
    Main();
    ~Main() override;

    // The application's entry once the preloader is done: the stage gets
    // top-centre alignment and interactive full screen, and a new shell.
    static void main(const std::shared_ptr<platform::Stage>& stage);

    // The start-up; runs once, when the shell reaches the stage.
    void init();
    void localDataLoaded(bool found);
    void remoteDataLoaded(bool found);
    void loading2();
    void doneLoading();

    // Fits the design space to the window: scaled to cover 768 units of
    // height (1024 of width in a window narrower than 4:3), centred, with
    // the bands above and below clipped away.
    void resetStageSize();
    void saveResize();

    void showLoading();
    void hideLoading();
    // The title screen; with kill, the live game ends and the saved creature goes.
    void showMenu(bool kill = false);
    // Leaves the title screen for the live game, or a new one when asked or
    // when none is alive.
    void showGame(bool newGame);
    void clearGame();

    // Escape, the device Back key and F11.
    void keyPressed(platform::KeyEvent& event);
    // Handed to the store facade; nothing to do.
    static void pauseCallback(int code);
    void androidStageResize(platform::Event& event);
    static void eventIntercept(platform::Event& event);

    // The running game, or none. The game controller is not built yet.
    std::shared_ptr<Game> game;
    // Told once the start-up has ended (the title screen or a new game is up).
    static inline std::function<void()> onStartUpDone;

    // Shown by the credits screen after "Build ".
    static inline std::string buildNumber = "1828";
    // The loading screen and the title screen while they are shown.
    static inline std::shared_ptr<LoadingScreen> loadingScreen;
    static inline std::shared_ptr<TitleScreen> titleScreen;
    // The design space, in design units.
    static inline platform::Point dimensions{1024, 768};
    // Design units visible beyond the design space on each side of the window.
    static inline double extraBits = 0;
    // The shell itself; it lives as long as the application.
    static inline Main* thisRef = nullptr;
    // False once the settings file has been read; the options screen offers
    // its full-screen switch only while it is true.
    static inline bool canDoFullscreen = true;
    // Larger fonts and the second set of dialogue art.
    static inline bool isSmallScreen = false;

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

private:
    void bindStageResize(std::function<void(platform::Event&)> handler);
    // Escape and Back wait while something else is about to open the title screen.
    bool titleScreenMayOpen() const;

    std::unique_ptr<LocalSaveData> localData;
    std::unique_ptr<RemoteSaveData> remoteData;
    std::unique_ptr<Badges> badges;
    std::unique_ptr<Config> config;
    bool startUpDone = false;
    std::weak_ptr<platform::Stage> home;
    platform::EventDispatcher::ListenerId resizeListener = 0;
    platform::EventDispatcher::ListenerId deactivateListener = 0;
    platform::EventDispatcher::ListenerId activateListener = 0;
    platform::EventDispatcher::ListenerId keyListener = 0;
    platform::EventDispatcher::ListenerId exitingListener = 0;
};
