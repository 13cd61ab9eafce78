#include "platform/SdlLibrary.h"

#include "platform/Error.h"

#include <SDL.h>
#include <SDL_ttf.h>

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

void SdlLibrary::fonts()
{
    static const bool started = TTF_Init() == 0;
    if (!started)
        throw Error(std::string("The font renderer did not start: ") + TTF_GetError());
}

} // namespace platform
