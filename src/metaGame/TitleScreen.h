#pragma once

#include "metaGame/Badge.h"
#include "metaGame/CreditsScreen.h"
#include "metaGame/OptionsScreen.h"
#include "pim/CachedSprite.h"
#include "pim/WSprite.h"
#include "platform/EventLoop.h"
#include "ui/ResponseButton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The front page: a blurred backdrop, a slowly turning ring of every medal
// of the catalogue, the logo, play (or resume), settings and credits. The
// Back key asks before quitting. The player's choice goes to `onPlay`, once:
// true for a new game, false to resume the live one.
class TitleScreen : public pim::WSprite {
public:
    using PlayCallback = std::function<void(bool)>;

    explicit TitleScreen(PlayCallback onPlay);
    ~TitleScreen() override;

    static inline const std::string backdropPicture = "img/metaScreens/title/opening screen.png";
    // Every picture the screen and its medals show as it opens.
    static std::vector<std::string> pictures();

    PlayCallback onPlay;
    std::shared_ptr<pim::CachedSprite> backdrop;
    std::vector<std::shared_ptr<Badge>> badges;
    std::int32_t ticks = 0;
    std::shared_ptr<pim::CachedSprite> logo;
    std::shared_ptr<pim::CachedSprite> playButton;
    std::shared_ptr<pim::CachedSprite> settingsButton;
    std::shared_ptr<pim::CachedSprite> creditsButton;
    // Built and kept in place, but never shown.
    std::shared_ptr<pim::CachedSprite> exitButton;
    std::shared_ptr<pim::CachedSprite> fb;
    std::shared_ptr<pim::CachedSprite> twitter;
    std::shared_ptr<OptionsScreen> optionsScreen;
    std::shared_ptr<CreditsScreen> creditsScreen;
    std::shared_ptr<ResponseButton> confirm;
    std::shared_ptr<ResponseButton> cancel;

    // Every frame: turns the ring and grows the medal nearest the pointer.
    void tick();
    // Places the medals on the ring turned by the angle, in degrees.
    void moveMedals(double angle);
    void addMedals();
    // Play, or resume when the progress record holds a saved creature.
    void generatePlayButton();
    void clickedPlay();
    void clickedNewGame();
    // Tears the screen down and tells `onPlay`; only the first call counts.
    void clickPlay(bool newGame);
    void clickPlayTrue() { clickPlay(true); }
    void clickPlayFalse() { clickPlay(false); }
    void backPressed();
    void showOptions();
    void returnFromOptions();
    void showCredits();
    void returnFromCredits();
    void showExitConfirm();
    void clearExitDialogues();
    void clickedQuit();
    // Keeps the corner buttons at the window's edges.
    void resize();
    void setBadgeVisibility();
    // The controls make way for a medal shown in the centre, and come back.
    void fadeOut();
    void fadeIn();
    void postTweet();
    void postFB();
    void cleanUp();

private:
    std::shared_ptr<pim::CachedSprite> button(const std::string& picture, std::function<void()> press,
                                              double growth = 1.2);
    void exitAnimation(std::function<void()> then);
    void fadeControls(double alpha);
    void stopTicking();

    platform::EventLoop::FrameId ticking = 0;
    bool played = false;
};
