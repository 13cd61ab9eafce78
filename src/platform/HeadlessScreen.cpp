#include "platform/HeadlessScreen.h"

#include "platform/Error.h"
#include "platform/Stage.h"

#include <SDL.h>

#include <string>

namespace platform {

HeadlessScreen::HeadlessScreen(int width, int height)
{
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface)
        sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        SDL_FreeSurface(surface);
        throw Error(std::string("No off-screen renderer: ") + SDL_GetError());
    }
    drawing = std::make_unique<Renderer>(sdl);
}

HeadlessScreen::~HeadlessScreen()
{
    drawing.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

std::shared_ptr<BitmapData> HeadlessScreen::readBack()
{
    auto frame = std::make_shared<BitmapData>(surface->w, surface->h, false, 0);
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->mutablePixels(), surface->w * 4);
    // The surface carries no meaningful alpha: a frame is opaque.
    std::uint32_t* p = frame->mutablePixels();
    for (int i = 0; i < surface->w * surface->h; ++i)
        p[i] |= 0xFF000000;
    return frame;
}

std::shared_ptr<BitmapData> HeadlessScreen::render(const Stage& stage)
{
    drawing->render(stage);
    return readBack();
}

} // namespace platform
