#pragma once

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "pim/WSprite.h"
#include "ui/DebugButton.h"

#include <functional>
#include <memory>

// The credits picture with the build number, until the player closes it
// with the invisible back area in the top-left corner or the Back key.
class CreditsScreen : public pim::WSprite {
public:
    explicit CreditsScreen(std::function<void()> closeCallback);

    // Told once, when the screen closes.
    std::function<void()> closeCallback;
    std::shared_ptr<pim::CachedSprite> backdrop;
    std::shared_ptr<DebugButton> backButton;
    std::shared_ptr<pim::BitmapText> buildNumber;

    void drawBuildNumber();
    void backPressed();
    // Closes the screen: the click sound, then the close callback, then the parts go.
    void removeAndKill() override;
};
