#pragma once

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "pim/WSprite.h"
#include "platform/Bitmap.h"
#include "platform/EventLoop.h"

#include <functional>
#include <memory>
#include <string>

// One medal on screen: its picture (a faint white silhouette while locked),
// a description board and a light burst. A press takes it to the centre of
// the screen; the board's yep button takes it back. Owners place it through
// `location`, which moves the picture and, while centred, only records the
// way back.
class Badge : public pim::WSprite {
public:
    Badge(const std::string& id, const std::string& title, const std::string& description);
    ~Badge() override;

    std::shared_ptr<pim::CachedSprite> badge;
    std::shared_ptr<platform::Bitmap> locked;
    std::shared_ptr<pim::CachedSprite> burst;
    std::shared_ptr<pim::CachedSprite> descriptionBoard;
    std::shared_ptr<pim::BitmapText> titleText;
    std::shared_ptr<pim::BitmapText> unlockedText;
    std::shared_ptr<pim::BitmapText> lockedText;
    std::shared_ptr<pim::CachedSprite> yepButton;
    bool big = false;
    bool transition = false;
    bool thisCenter = false;
    platform::Point shouldBeAt;
    int originalDepth = 0;
    std::function<void()> parentFadeOut;
    std::function<void()> parentFadeIn;

    // Earned (listed in the progress record) or locked look.
    void setVisibility();
    bool unlocked() const;
    // A medal of this one's owner holds the centre; at most one does. Owners
    // share no centre: a popup's medal left in a game under the title screen
    // must not silence the ring.
    bool centreTaken() const;
    void clicked();
    void toCenter();
    void backToRing();
    // The ring's hover sizes.
    void grow();
    void shrink();

    platform::Point get_location() const override;
    platform::Point set_location(platform::Point value) override;
    // Stops the burst and the press listener, drops the callbacks and frees
    // the centre; the owner detaches the medal.
    void removeAndKill() override;

private:
    void buildBoard(const std::string& title, const std::string& description);
    void buildSilhouette();
    void inRing();
    void toTop();
    void backToDepth();
    void stopBurst();
    std::function<void()> whileAlive(std::function<void(Badge&)> step);

    platform::EventLoop::FrameId burstFrame = 0;
};
