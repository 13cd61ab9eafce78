#include "platform/SdlLibrary.h"

#include "platform/Error.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace platform {

bool SdlLibrary::video()
{
    static const bool started = [] {
        // The device Back key reaches the program as a key instead of closing it.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }();
    return started;
}

namespace {

// Whether the video driver SDL picked shows nothing without SDL_VIDEODRIVER
// asking for it: a fallback where no display could be opened.
bool videoFellBackToNothing()
{
    const char* picked = SDL_GetCurrentVideoDriver();
    if (!picked || (SDL_strcasecmp(picked, "offscreen") != 0 && SDL_strcasecmp(picked, "dummy") != 0))
        return false;
    // The setting may list several drivers, separated by commas.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string wanted = asked ? asked : "";
    for (std::size_t from = 0; from <= wanted.size();) {
        const std::size_t comma = std::min(wanted.find(',', from), wanted.size());
        if (SDL_strcasecmp(wanted.substr(from, comma - from).c_str(), picked) == 0)
            return false;
        from = comma + 1;
    }
    return true;
}

// A display variable as the player set it, or that it is not set.
std::string described(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value ? std::string(variable) + "=\"" + value + "\"" : std::string(variable) + " is not set";
}

} // namespace

std::optional<std::string> SdlLibrary::noDisplay()
{
    if (!video()) {
        // SDL often gives no reason of its own when a driver named by the
        // setting finds no display.
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const std::string error = SDL_GetError();
        return "no display could be opened for SDL_VIDEODRIVER=" + std::string(asked ? asked : "") + " (" +
               described("DISPLAY") + ", " + described("WAYLAND_DISPLAY") + ")" +
               (error.empty() ? "" : ": " + error);
    }
    if (videoFellBackToNothing())
        return std::string("no display was found (neither DISPLAY nor WAYLAND_DISPLAY opens one)");
    return std::nullopt;
}

void SdlLibrary::events()
{
    static const bool started = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    (void)started;
}

void SdlLibrary::fonts()
{
    static const bool started = TTF_Init() == 0;
    if (!started)
        throw Error(std::string("The font renderer did not start: ") + TTF_GetError());
}

} // namespace platform
