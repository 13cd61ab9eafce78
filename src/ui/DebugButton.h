#pragma once

#include "pim/BitmapText.h"
#include "pim/WSprite.h"
#include "platform/Geometry.h"
#include "platform/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A grey, white-outlined rectangle with a white caption that calls back on a
// full click; at alpha 0 it is an invisible hit area. It may carry a hotkey.
class DebugButton : public pim::WSprite {
public:
    DebugButton(const std::string& title, std::function<void()> onPress,
                std::optional<platform::Rectangle> rectangle = std::nullopt);

    std::function<void()> onPress;
    std::int32_t keyCode = 0;

    void clicked();
    // A text of exactly one character, or a whole number.
    void setKey(const platform::Json& key);
    // Presses the button when the code matches its hotkey; unless exact,
    // letters match in either case.
    bool testKey(std::int32_t code, bool exact = false);
    void removeAndKill() override;

    // Builds the look shared by the rectangle buttons: the caption at (5, 5),
    // the outlined rectangle below it, sized by the caption or the given
    // rectangle (which also places the button). Returns the caption.
    static std::shared_ptr<pim::BitmapText> drawLook(pim::WSprite& button, const std::string& title,
                                                     const std::optional<platform::Rectangle>& rectangle);

private:
    platform::EventDispatcher::ListenerId clickListener = 0;
};
