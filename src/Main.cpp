/*
 * Runs the shell around the game: start-up, the change between title screen and game, scaling to
 * the window, keys and sound. Start-up is a chain of callbacks: init opens the loading screen and
 * the save files, Badges leads to loading2, and Config leads to doneLoading, which shows the menu
 * or a game. After that, showMenu and showGame hand control to each other through the callbacks
 * they give TitleScreen and Game. The music functions share the channel, the playlist's id, the
 * track number and musicPosition, which is -1 unless a deactivation interrupted the music.
 */
#include "Main.h"

#include "Config.h"
#include "Game.h"
#include "LocalSaveData.h"
#include "RemoteSaveData.h"
#include "metaGame/Badges.h"
#include "metaGame/LoadingScreen.h"
#include "metaGame/TitleScreen.h"
#include "pim/Assert.h"
#include "pim/CachedSprite.h"
#include "pim/Rasset.h"
#include "pim/Rndm.h"
#include "pim/SteamWorks.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Diagnostics.h"
#include "platform/Event.h"
#include "platform/EventLoop.h"
#include "platform/MusicChannel.h"
#include "platform/RatingPrompt.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "scenes/Scene.h"
#include "ui/HUD.h"

namespace {

// Tracks are numbered from 1: playlist "Forest" and number 2 give
// "audio/PlayList_Forest/Track_2.mp3".
std::string trackId(const std::string& playList, std::int32_t number)
{
    return "audio/PlayList_" + playList + "/Track_" + std::to_string(number) + ".mp3";
}

// A sound that the data names: one the tree lacks plays nothing, and is
// reported once.
std::shared_ptr<platform::Sound> namedSound(const std::string& id)
{
    auto sound = pim::Rasset::getSound(id);
    if (!sound)
        if (const auto file = platform::Assets::pathOf(id))
            platform::Diagnostics::reportOnce("The sound \"" + id + "\" is missing: " + file->string() +
                                              "; it plays nothing");
    return sound;
}

void unbindAndStopMusic()
{
    // The end handler goes first, so that stopping cannot be taken for the end of a track and
    // start the next one.
    if (Main::musicChannel) {
        Main::musicChannel->onComplete(nullptr);
        Main::musicChannel->stop();
    }
}

// Plays a track once; at its end the next one follows.
void playTrack(platform::Sound& sound, double startMs)
{
    Main::musicChannel = sound.playMusic(startMs, 1, LocalSaveData::musicVol);
    if (Main::musicChannel)
        Main::musicChannel->onComplete([] { Main::nextPlayList(); });
}

// The game's id in the app stores that have a rating prompt.
const char* const storeId = "hatchling";

} // namespace

Main::Main()
{
    platform::Tweens::setDefaultEase(platform::Ease::quadOut);

    auto& app = platform::Application::instance();
    deactivateListener = app.addEventListener(platform::EventType::deactivate, handleDeactivate);
    activateListener = app.addEventListener(platform::EventType::activate, handleActivate);
    keyListener = app.addEventListener(platform::EventType::keyDown, [this](platform::Event& event) {
        keyPressed(static_cast<platform::KeyEvent&>(event));
    });
    // Closing keeps what the player did since the last write (one the disk refused, say).
    exitingListener = app.addEventListener(platform::EventType::exiting, [this](platform::Event&) {
        if (game)
            Game::saveProgress();
    });

    if (platform::RatingPrompt::available())
        platform::RatingPrompt::configure(storeId,
                                          {"Enjoying the game?", "Show your support by rating us in the store!",
                                           "Yes, gladly!", "Not just yet...", "Don't show this again!"},
                                          3, 0, 0, 1);
    pim::SteamWorks::init(pauseCallback);
    thisRef = this;
    // init reads the stage's size and resolution, so it waits until this object is on a stage.
    onStage([this] { init(); });
}

Main::~Main()
{
    auto& app = platform::Application::instance();
    app.removeEventListener(deactivateListener);
    app.removeEventListener(activateListener);
    app.removeEventListener(keyListener);
    app.removeEventListener(exitingListener);
    if (const auto stage = home.lock())
        stage->removeEventListener(resizeListener);
    // A shell that another has replaced in thisRef leaves the pointer and the screens alone.
    if (thisRef == this) {
        thisRef = nullptr;
        // The shell's screens go with it.
        loadingScreen.reset();
        titleScreen.reset();
    }
}

void Main::main(const std::shared_ptr<platform::Stage>& stage)
{
    stage->setAlign(platform::StageAlign::topCenter, 1024);
    stage->setDisplayState(platform::DisplayState::fullScreenInteractive);
    stage->addChild(std::make_shared<Main>());
}

// Keeps one resize handler at a time: the old one is removed before the new one is stored. init
// starts with a handler that does nothing, and localDataLoaded replaces it with resetStageSize.
void Main::bindStageResize(std::function<void(platform::Event&)> handler)
{
    const auto stage = home.lock();
    if (!stage)
        return;
    stage->removeEventListener(resizeListener);
    resizeListener = stage->addEventListener(platform::EventType::resize, std::move(handler));
}

void Main::init()
{
    home = stage();
    bindStageResize([this](platform::Event& event) { androidStageResize(event); });
    dimensions = {1024, 768};
    // A 1024-pixel span shorter than 7 inches.
    if (const auto stage = home.lock(); stage && 1024 / stage->dpi() < 7)
        isSmallScreen = true;
    extraBits = 0;
    resetStageSize();
    pim::CachedSprite::setGlobalScaleDefault(1);
    // The screen must be up before the loads below: their callbacks and the captions write to it.
    showLoading();

    // The instance has to exist before loadData, which asserts that selfRef is set.
    localData = std::make_unique<LocalSaveData>();
    LocalSaveData::loadData([this](bool found) { localDataLoaded(found); });
    remoteData = std::make_unique<RemoteSaveData>();
    RemoteSaveData::loadData([this](bool found) { remoteDataLoaded(found); });
    // No frame falls between these captions: the first one seen is the last.
    loadingScreen->update("Initializing Random Number Generator...", 0.25);
    pim::Rndm::randomizeSeed();
    loadingScreen->update("Reticulating Splines...", 0.8);
    badges = std::make_unique<Badges>([this] { loading2(); });
}

void Main::localDataLoaded(bool)
{
    bindStageResize([this](platform::Event&) { resetStageSize(); });
    canDoFullscreen = false;
}

void Main::remoteDataLoaded(bool)
{
    if (loadingScreen)
        loadingScreen->update(RemoteSaveData::message, 0.2);
}

void Main::loading2()
{
    if (loadingScreen)
        loadingScreen->update("Connecting to always-off DRM... ;)", 0.9);
    config = std::make_unique<Config>([this] { doneLoading(); });
}

void Main::doneLoading()
{
    hideLoading();
    // From here on Escape and Back may open the title screen.
    startUpDone = true;
    if (Config::publicBuild)
        showMenu();
    else
        showGame(true);
    if (onStartUpDone)
        onStartUpDone();
}

void Main::resetStageSize()
{
    const auto stage = home.lock();
    if (!stage)
        return;
    const double w = stage->stageWidth(), h = stage->stageHeight();
    // The tighter side sets the scale, so the whole 1024 by 768 area stays visible. A 1920 by 1080
    // window gives 1080 / 768 = 1.40625, x = -208 and extraBits of about 170.7, the spare width on
    // each side in unscaled pixels. A 768 by 1024 window gives 0.75, no extraBits and y = 224.
    const double s = w / h < dimensions.x / dimensions.y ? w / dimensions.x : h / dimensions.y;
    scaleX = s;
    scaleY = s;
    // With top-centre alignment the stage's x of 512 is the window's centre.
    x = dimensions.x / 2 - dimensions.x / 2 * s;
    extraBits = ((w - dimensions.x * s) / s) / 2;
    y = (h - dimensions.y * s) / 2;
    // With space left above and below, drawing is cut to the 768-pixel height; otherwise no clip
    // is needed.
    if (y == 0)
        clipRect.reset();
    else
        clipRect = platform::Rectangle{0, 0, 1306, dimensions.y};
    if (titleScreen)
        titleScreen->resize();
    if (game)
        game->resize();
}

void Main::saveResize()
{
    resetStageSize();
    const auto stage = home.lock();
    LocalSaveData::fullScreen = stage && stage->displayState() == platform::DisplayState::fullScreenInteractive;
    LocalSaveData::saveData();
}

void Main::showLoading()
{
    pim::Assert::isTrue(!loadingScreen, "Tried to load a dupe loading screen");
    loadingScreen = addChild(std::make_shared<LoadingScreen>());
}

void Main::hideLoading()
{
    if (loadingScreen)
        loadingScreen->removeAndKill();
    loadingScreen.reset();
}

// Without kill the game stays in place behind the title screen, and showGame(false) can return to
// it. With kill it is removed first, and then the save is written without its creature.
void Main::showMenu(bool kill)
{
    if (kill && game && titleScreen) {
        // The story ended under a title screen opened just before: that one
        // offers to resume the game that is ending, so a fresh one follows.
        titleScreen->onPlay = nullptr;
        titleScreen->cleanUp();
        titleScreen->removeAndKill();
        titleScreen.reset();
    }
    pim::Assert::isTrue(!titleScreen, "Tried to load a dupe menu");
    if (kill && game) {
        clearGame();
        RemoteSaveData::clearMonsterData();
        RemoteSaveData::saveData();
    }
    playMusic("audio/AmbientTitleAndOpener.mp3");
    titleScreen = addChild(std::make_shared<TitleScreen>([this](bool newGame) { showGame(newGame); }));
    titleScreen->setBadgeVisibility();
}

void Main::showGame(bool newGame)
{
    if (titleScreen)
        titleScreen->removeAndKill();
    titleScreen.reset();
    if (newGame || !game) {
        // The loading screen has to be there before the game is made, because the game's first
        // callback is what hides it.
        showLoading();
        clearGame();
        game = addChild(std::make_shared<Game>([this] { hideLoading(); }, [this](bool kill) { showMenu(kill); }));
        RemoteSaveData::countOne(RemoteSaveData::numberOfGamesPlayed);
        return;
    }
    // The title music emptied currentPlayList, so the playlist to return to comes from the saved
    // copy.
    if (Config::AutomaticSceneMusic && Game::scene)
        Game::scene->playAmbientMusic();
    else
        playMusicPlaylist(RemoteSaveData::currentPlayList);
    if (Game::hud)
        Game::hud->resumeFadeBack();
}

void Main::clearGame()
{
    if (game)
        game->removeAndKill();
    game.reset();
}

void Main::keyPressed(platform::KeyEvent& event)
{
    const auto stage = home.lock();
    switch (event.keyCode) {
    case platform::KeyCode::escape:
        // Intercepted before the check, so the key's default action is held back even while the
        // title screen may not open.
        eventIntercept(event);
        if (!titleScreenMayOpen())
            return;
        if (!titleScreen)
            showMenu();
        else
            titleScreen->clickPlay(false);
        break;
    case platform::KeyCode::back:
        eventIntercept(event);
        if (!titleScreenMayOpen())
            return;
        if (titleScreen)
            titleScreen->backPressed();
        else if (game)
            showMenu();
        break;
    case platform::KeyCode::f11:
        if (stage)
            stage->setDisplayState(stage->displayState() == platform::DisplayState::fullScreenInteractive
                                       ? platform::DisplayState::normal
                                       : platform::DisplayState::fullScreenInteractive);
        break;
    default:
        break;
    }
}

bool Main::titleScreenMayOpen() const
{
    // The end of the start-up and the end of a fade to black each open the
    // title screen themselves; a key before then would open a second one.
    return startUpDone && !(Game::hud && Game::hud->fadingToBlack);
}

void Main::pauseCallback(int) {}

void Main::androidStageResize(platform::Event&) {}

void Main::eventIntercept(platform::Event& event)
{
    event.preventDefault();
    event.stopPropagation();
}

void Main::playSound(const std::string& name, const std::string& channel)
{
    // A new sound cuts off only the last one on its own channel; names other than "Snipe" and
    // "Click" share the third. A missing sound returns before the stop, so whatever is playing
    // goes on.
    auto& effect = channel == "Snipe" ? snipeChannel : channel == "Click" ? clickChannel : soundChannel;
    const auto sound = namedSound("audio/" + name + ".mp3");
    if (!sound)
        return;
    if (effect)
        effect->stop();
    effect = sound->play(0, LocalSaveData::soundVol);
}

void Main::playMusic(const std::string& path)
{
    // Forgetting the playlist lets playMusicPlaylist start the same id again later instead of
    // taking it for the one already playing.
    currentPlayList = "";
    const auto sound = namedSound(path);
    if (!sound)
        return;
    unbindAndStopMusic();
    musicChannel = sound->playMusic(0, 99999, LocalSaveData::musicVol);
}

void Main::playMusicPlaylist(const std::string& id)
{
    // The same id is left to play on, unless musicPosition shows that a deactivation stopped the
    // music.
    if (id == currentPlayList && musicPosition == -1)
        return;
    if (musicChannel)
        musicChannel->stop();
    currentTrack = 1;
    const auto first = namedSound(trackId(id, currentTrack));
    if (!first) {
        currentPlayList = "";
        return;
    }
    unbindAndStopMusic();
    if (first->length() == 0)
        return;
    playTrack(*first, musicPosition >= 0 ? musicPosition : 0);
    if (!musicChannel)
        return;
    // Recorded only once a track plays, and before the skips below, because nextPlayList builds
    // its file names from currentPlayList.
    currentPlayList = id;
    RemoteSaveData::currentPlayList = id;
    RemoteSaveData::saveData();
    // The number of skips is even, so a playlist of seven or more tracks begins on an odd one:
    // four skips lead from track 1 to track 5.
    const std::int32_t skips = 2 * pim::Rndm::integer(0, 3);
    for (std::int32_t i = 0; i < skips; ++i)
        nextPlayList();
}

void Main::nextPlayList()
{
    if (musicChannel)
        musicChannel->onComplete(nullptr);
    ++currentTrack;
    // Asked quietly: the first number missing ends the playlist.
    const auto next = pim::Rasset::getSound(trackId(currentPlayList, currentTrack));
    if (!next) {
        // When track 1 itself is missing there is nothing to go round to. Ending here keeps the
        // call below from repeating forever.
        if (currentTrack == 1) {
            currentPlayList = "";
            return;
        }
        // Past the last track: round to the first.
        currentTrack = 0;
        nextPlayList();
        return;
    }
    if (musicChannel)
        musicChannel->stop();
    playTrack(*next, 0);
}

void Main::handleDeactivate(platform::Event&)
{
    if (musicChannel) {
        // The position is read before the stop. Any value other than -1 also tells
        // playMusicPlaylist that the music was interrupted.
        musicPosition = musicChannel->position();
        musicChannel->stop();
    }
    platform::EventLoop::instance().setFrameRate(1);
}

void Main::handleActivate(platform::Event&)
{
    playMusicPlaylist(currentPlayList);
    // Reset only after the call: with -1 already set, playMusicPlaylist would see the same id and
    // return with the music still stopped.
    musicPosition = -1;
    platform::EventLoop::instance().setFrameRate(60);
}
