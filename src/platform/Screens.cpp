/*
 * Both queries read the screen list afresh through all(), which takes the list given to useScreens
 * first and asks SDL only when that one is empty.
 */
#include "platform/Screens.h"

#include "platform/EventLoop.h"
#include "platform/SdlLibrary.h"

#include <SDL.h>

namespace platform {

namespace {

std::vector<Rectangle>& standIns()
{
    static std::vector<Rectangle> screens;
    // A static, so the hook is registered once, on the first call, however often the list is read.
    static const bool hooked = (EventLoop::instance().addResetHook([] { screens.clear(); }), true);
    (void)hooked;
    return screens;
}

} // namespace

void Screens::useScreens(std::vector<Rectangle> visibleAreas) { standIns() = std::move(visibleAreas); }

std::vector<Rectangle> Screens::all()
{
    if (!standIns().empty())
        return standIns();
    std::vector<Rectangle> screens;
    if (!SdlLibrary::video())
        return screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        // A display whose bounds SDL cannot give is left out, so the list may be shorter than the
        // display count.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0)
            screens.push_back({static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.w),
                               static_cast<double>(r.h)});
    }
    return screens;
}

std::vector<Rectangle> Screens::visibleBoundsOverlapping(const Rectangle& area)
{
    std::vector<Rectangle> found;
    for (const Rectangle& screen : all())
        if (!screen.intersection(area).isEmpty())
            found.push_back(screen);
    return found;
}

Rectangle Screens::mainVisibleBounds()
{
    const auto screens = all();
    // The first screen listed counts as the main one.
    return screens.empty() ? Rectangle{} : screens.front();
}

} // namespace platform
