#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace platform {

// The computer's screens, as the desktop places them: the visible area of
// each (without task bars and docks).
class Screens {
public:
    Screens() = delete;

    // The visible areas of the screens a desktop rectangle overlaps, in the
    // system's order of screens.
    static std::vector<Rectangle> visibleBoundsOverlapping(const Rectangle& area);
    // The main screen's visible area; none (empty) without a display.
    static Rectangle mainVisibleBounds();

    // Stands in for the real screens (tests); an empty list goes back to them.
    static void useScreens(std::vector<Rectangle> visibleAreas);

private:
    static std::vector<Rectangle> all();
};

} // namespace platform
