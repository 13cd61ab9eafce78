#pragma once

#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "pim/WSprite.h"
#include "platform/Event.h"
#include "platform/EventLoop.h"
#include "ui/ResponseButton.h"

#include <functional>
#include <memory>

// The overlay the title screen's settings button opens: a dimmed backdrop
// and a board with the sound and music knobs, the resets of the medals and
// of the creature (each behind a confirmation pair), a back button and,
// where the window allows it, a full-screen switch. Knobs follow the
// pointer along their invisible tracks while a press is held.
class OptionsScreen : public pim::WSprite {
public:
    explicit OptionsScreen(std::function<void()> closeCallback);
    ~OptionsScreen() override;

    std::function<void()> closeCallback;
    std::shared_ptr<pim::GreyBox> greyOut;
    std::shared_ptr<pim::CachedSprite> backdrop;
    std::shared_ptr<pim::CachedSprite> backButton;
    std::shared_ptr<pim::CachedSprite> soundVolume;
    std::shared_ptr<pim::CachedSprite> musicVolume;
    std::shared_ptr<pim::GreyBox> soundButton;
    std::shared_ptr<pim::GreyBox> musicButton;
    std::shared_ptr<pim::CachedSprite> resetAchievements;
    std::shared_ptr<pim::CachedSprite> resetMonster;
    std::shared_ptr<pim::CachedSprite> fullScreen;
    std::shared_ptr<ResponseButton> confirm;
    std::shared_ptr<ResponseButton> cancel;
    bool changes = false;

    void mouseDown(platform::Event& event);
    void mouseUp(platform::Event& event);
    void mouseHolding();
    // The knobs as volumes, written to the settings file.
    void saveVolume();
    void showResetConfirm();
    void showAchievementConfirm();
    void clickedNewGame();
    void resetAchievementsPressed();
    void clearConfirm();
    void fullScreenToggle();
    void removeThis();
    void backPressed();
    void removeAndKill() override;

private:
    void showConfirm(double firstCentreY, std::function<void()> onConfirm);
    void stopHolding();

    platform::EventLoop::FrameId holding = 0;
    platform::EventDispatcher::ListenerId pressListener = 0;
    platform::EventDispatcher::ListenerId releaseListener = 0;
};
