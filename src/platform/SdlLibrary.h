#pragma once

namespace platform {

// Starts the parts of SDL the platform uses, once each, on first need.
class SdlLibrary {
public:
    SdlLibrary() = delete;

    // The video subsystem, for windows and input; false when there is no display.
    static bool video();
    // Whether the video driver SDL picked shows nothing (its off-screen or
    // dummy driver) without the SDL_VIDEODRIVER setting asking for it: a
    // fallback where no display could be opened.
    static bool videoFellBackToNothing();
    // The event queue alone: interrupts and terminations then come as a quit,
    // as they do with a window.
    static void events();
    // The font renderer; raises when it cannot start.
    static void fonts();
};

} // namespace platform
