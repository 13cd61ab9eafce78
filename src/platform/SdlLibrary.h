#pragma once

#include <optional>
#include <string>

namespace platform {

// Starts the parts of SDL the platform uses, once each, on first need.
class SdlLibrary {
public:
    SdlLibrary() = delete;

    // The video subsystem, for windows and input; false when there is no display.
    static bool video();
    // Why no window can be shown, naming the display that could not be
    // opened; none when one can. A driver that shows nothing (SDL's
    // off-screen or dummy one) counts as no display unless SDL_VIDEODRIVER
    // asks for it.
    static std::optional<std::string> noDisplay();
    // The event queue alone: interrupts and terminations then come as a quit,
    // as they do with a window.
    static void events();
    // The font renderer; raises when it cannot start.
    static void fonts();
};

} // namespace platform
