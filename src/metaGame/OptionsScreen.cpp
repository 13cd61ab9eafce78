/*
 * Builds the settings board and turns knob positions into stored volumes. A press on the overlay
 * starts a frame callback in which mouseHolding() moves the knob whose track is under the pointer;
 * the release saves if a knob moved. During a drag the knob's position is the only record of the
 * new volume, and saveVolume() reads it back. Both resets share one confirmation pair. Closing
 * goes through removeThis(), which saves, tells closeCallback and, in a public build, slides the
 * board out before removeAndKill(); removeAndKill() alone does not call closeCallback.
 */
#include "metaGame/OptionsScreen.h"

#include "Config.h"
#include "LocalSaveData.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "metaGame/TitleScreen.h"
#include "pim/Rndm.h"
#include "platform/Screens.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

#include <cmath>

namespace {

const std::string folder = "img/metaScreens/options/";

platform::TweenOptions easeIn(std::function<void()> done = nullptr)
{
    platform::TweenOptions options;
    options.ease = platform::Ease::quadIn;
    options.onComplete = std::move(done);
    return options;
}

// Invisible but still measured: the box is both the area a drag answers to and the scale on which
// the volume is read.
std::shared_ptr<pim::GreyBox> track(double x, double y)
{
    auto box = std::make_shared<pim::GreyBox>(400, 60);
    box->alpha = 0;
    box->x = x;
    box->y = y;
    return box;
}

} // namespace

OptionsScreen::OptionsScreen(std::function<void()> close) : closeCallback(std::move(close))
{
    backdrop = addChild(std::make_shared<pim::CachedSprite>(folder + "option screen.png"));
    const platform::Rectangle board = backdrop->clip->getBounds(backdrop.get());

    backButton = backdrop->addChild(std::make_shared<pim::CachedSprite>(folder + "back button.png"));
    backButton->x = -25;
    backButton->y = 0;
    backButton->mouseListen([this] { removeThis(); });

    soundVolume = std::make_shared<pim::CachedSprite>(folder + "screw.png");
    musicVolume = std::make_shared<pim::CachedSprite>(folder + "screw 2.png");
    soundButton = track(100, 160);
    musicButton = track(100, 275);
    soundVolume->set_top(160);
    musicVolume->set_top(275);

    resetAchievements = backdrop->addChild(std::make_shared<pim::CachedSprite>(folder + "reset achievements button.png"));
    resetAchievements->set_centerX(board.width / 2);
    resetAchievements->set_top(335);
    resetAchievements->mouseListen([this] { showAchievementConfirm(); });

    resetMonster = backdrop->addChild(std::make_shared<pim::CachedSprite>(folder + "reset monster button.png"));
    resetMonster->set_centerX(board.width / 2);
    resetMonster->x = std::round(resetMonster->x);
    resetMonster->set_top(std::round(resetAchievements->get_bottom() + 5));
    resetMonster->mouseListen([this] { showResetConfirm(); });

    // Built even where it is not added to the board, so removeAndKill() can treat it like the
    // other parts.
    fullScreen = std::make_shared<pim::CachedSprite>(folder + "toggle fullscreen.png");
    fullScreen->set_centerX(board.width / 2);
    fullScreen->set_top(resetMonster->get_bottom() + 5);
    fullScreen->mouseListen([this] { fullScreenToggle(); });
    if (Main::canDoFullscreen)
        backdrop->addChild(fullScreen);

    backdrop->addChild(soundVolume);
    backdrop->addChild(musicVolume);
    backdrop->addChild(soundButton);
    backdrop->addChild(musicButton);

    backdrop->set_centerLocation({Main::dimensions.x / 2, Main::dimensions.y / 2});
    // A stored volume of 0.5 puts the knob's centre at 100 + 0.5 * 400 = 300; saveVolume() does
    // the reverse.
    soundVolume->set_centerX(soundButton->x + LocalSaveData::soundVol * soundButton->width());
    musicVolume->set_centerX(musicButton->x + LocalSaveData::musicVol * musicButton->width());

    greyOut = std::make_shared<pim::GreyBox>(1.7777 * Main::dimensions.x, Main::dimensions.y, 0x000000, 0);
    greyOut->set_centerX(Main::dimensions.x / 2);
    greyOut->alpha = 0.7;
    addChildAt(greyOut, 0);

    if (Config::publicBuild) {
        // Both tweens run towards the values set above, so the position and the dimming must be
        // final before this point.
        platform::Tweens::from(backdrop, 0.3, {{"x", Main::dimensions.x}}, easeIn());
        platform::Tweens::from(greyOut, 0.4, {{"alpha", 0}}, easeIn());
    }

    pressListener = addEventListener(platform::EventType::mouseDown, [this](platform::Event& e) { mouseDown(e); });
    releaseListener = addEventListener(platform::EventType::mouseUp, [this](platform::Event& e) { mouseUp(e); });
}

OptionsScreen::~OptionsScreen() { stopHolding(); }

void OptionsScreen::mouseDown(platform::Event& event)
{
    mouseUp(event); // a drag still open ends first
    holding = platform::EventLoop::instance().onFrame(std::weak_ptr<const void>(weak_from_this()),
                                                      [this] { mouseHolding(); });
}

// The pointer is tested in the overlay's coordinates, as the track bounds are, but the knob sits
// in the backdrop and needs the pointer in that space. Off both tracks nothing moves, so a drag
// cannot pull a knob's centre past its track's ends; one that wanders onto the other track moves
// that knob instead.
void OptionsScreen::mouseHolding()
{
    const double px = mouseX(), py = mouseY();
    for (const auto& [knob, bar] : {std::pair{musicVolume, musicButton}, std::pair{soundVolume, soundButton}}) {
        if (bar->getBounds(this).contains(px, py)) {
            knob->set_centerX(backdrop->mouseX());
            changes = true;
            return;
        }
    }
}

// Only mouseHolding() sets changes, so a press that moved no knob saves nothing here. The volumes
// are stored before the music and the click are started, so the new values are in place by then.
void OptionsScreen::mouseUp(platform::Event&)
{
    stopHolding();
    if (!changes)
        return;
    saveVolume();
    Main::playMusic("audio/AmbientTitleAndOpener.mp3");
    Main::playSound();
    changes = false;
}

void OptionsScreen::stopHolding()
{
    if (holding)
        platform::EventLoop::instance().offFrame(holding);
    holding = 0;
}

// A centre at 300 on a track from 100 to 500 gives 200 / 400 = 0.5. A centre left of the track
// counts as 0; the upper end has no limit here and relies on mouseHolding() staying within the
// track.
void OptionsScreen::saveVolume()
{
    const auto volume = [](const pim::CachedSprite& knob, const pim::GreyBox& bar) {
        const double offset = knob.get_centerX() - bar.x;
        return offset <= 0 ? 0 : offset / bar.width();
    };
    LocalSaveData::soundVol = volume(*soundVolume, *soundButton);
    LocalSaveData::musicVol = volume(*musicVolume, *musicButton);
    LocalSaveData::saveData();
}

// An open pair goes first, so at most one question is on screen. The second button takes its place
// from the first one's bottom edge, so confirm must be laid out before it.
void OptionsScreen::showConfirm(double firstCentreY, std::function<void()> onConfirm)
{
    clearConfirm();
    Main::playSound();
    const double rightEdge = Main::dimensions.x - 20 + Main::extraBits;
    confirm = addChild(std::make_shared<ResponseButton>("Let's do it!", 1));
    confirm->set_right(rightEdge);
    confirm->set_centerY(firstCentreY);
    confirm->slideInFromRight(1);
    confirm->mouseListen(std::move(onConfirm));

    cancel = addChild(std::make_shared<ResponseButton>("On second thought...", 2));
    cancel->set_right(rightEdge);
    cancel->set_top(confirm->get_bottom() + 25);
    cancel->slideInFromRight(2);
    cancel->mouseListen([this] { clearConfirm(); });
}

void OptionsScreen::showResetConfirm()
{
    showConfirm(Main::dimensions.y / 2 + 105, [this] { clickedNewGame(); });
}

void OptionsScreen::showAchievementConfirm()
{
    showConfirm(Main::dimensions.y / 2 + 5, [this] { resetAchievementsPressed(); });
}

void OptionsScreen::clearConfirm() { ResponseButton::clearPair(confirm, cancel); }

void OptionsScreen::clickedNewGame()
{
    clearConfirm();
    RemoteSaveData::clearMonsterData();
    if (Main::thisRef)
        Main::thisRef->clearGame();
    // Saved after the clears, so the old monster data is already gone from the record when it is
    // written.
    RemoteSaveData::saveData();
    pim::Rndm::randomizeSeed();
}

void OptionsScreen::resetAchievementsPressed()
{
    clearConfirm();
    RemoteSaveData::resetAchievements();
    // Medals change their look only when told to, so those on the title screen are refreshed after
    // the reset.
    if (Main::titleScreen)
        Main::titleScreen->setBadgeVisibility();
}

void OptionsScreen::fullScreenToggle()
{
    const auto onStage = stage();
    if (!onStage)
        return;
    if (onStage->displayState() == platform::DisplayState::fullScreenInteractive) {
        onStage->setDisplayState(platform::DisplayState::normal);
        return;
    }
    const auto overlapped = platform::Screens::visibleBoundsOverlapping(LocalSaveData::bounds);
    const platform::Rectangle area = overlapped.empty() ? platform::Screens::mainVisibleBounds() : overlapped.front();
    // Full screen needs a screen of 4:3 or wider: 1920 by 1080 gives 0.5625 and passes, 1080 by
    // 1920 gives about 1.78 and does not. The width test keeps zero out of the division.
    if (area.width > 0 && area.height / area.width <= 0.75)
        onStage->setDisplayState(platform::DisplayState::fullScreenInteractive);
}

void OptionsScreen::removeThis()
{
    saveVolume();
    Main::playSound();
    if (closeCallback) {
        auto told = closeCallback; // the title screen may let go of the overlay
        told();
    }
    if (!Config::publicBuild) {
        removeAndKill();
        return;
    }
    // The dimming takes 0.4 against the board's 0.3, so its end closes the whole exit. The weak
    // pointer makes that step do nothing if the overlay is already gone.
    std::weak_ptr<OptionsScreen> self = std::static_pointer_cast<OptionsScreen>(shared_from_this());
    platform::Tweens::to(backdrop, 0.3, {{"right", 0}}, easeIn());
    platform::Tweens::to(greyOut, 0.4, {{"alpha", 0}}, easeIn([self] {
                             if (auto overlay = self.lock())
                                 overlay->removeAndKill();
                         }));
}

void OptionsScreen::backPressed()
{
    if (confirm || cancel)
        clearConfirm();
    else
        removeThis();
}

void OptionsScreen::removeAndKill()
{
    // Holds the overlay while its parts and listeners go; lock() yields null instead of throwing
    // if no shared_ptr owns it.
    const auto keep = weak_from_this().lock();
    clearConfirm();
    closeCallback = nullptr;
    stopHolding();
    removeEventListener(pressListener);
    removeEventListener(releaseListener);
    pressListener = releaseListener = 0;
    for (const auto& part : {backButton, backdrop, fullScreen, soundVolume, musicVolume, resetAchievements,
                             resetMonster})
        part->removeAndKill();
    greyOut->removeAndKill();
    soundButton->removeAndKill();
    musicButton->removeAndKill();
    WSprite::removeAndKill();
}
