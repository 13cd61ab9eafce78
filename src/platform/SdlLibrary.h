#pragma once

namespace platform {

// Starts the parts of SDL the platform uses, once each, on first need.
class SdlLibrary {
public:
    SdlLibrary() = delete;

    // The video subsystem, for windows and input; false when there is no display.
    static bool video();
    // The font renderer; raises when it cannot start.
    static void fonts();
};

} // namespace platform
