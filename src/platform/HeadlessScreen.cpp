/*
 * Draws a stage into a memory surface through SDL's software renderer and copies frames out as
 * bitmaps. A caller either asks for single frames or hands control to run(), which lets the event
 * loop trigger the drawing until the program is to end. The surface, the SDL renderer and the
 * Renderer are built in that order and torn down in reverse, because each one works on the one
 * before.
 */
#include "platform/HeadlessScreen.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/EventLoop.h"
#include "platform/SdlLibrary.h"
#include "platform/Stage.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace platform {

namespace {

// Nothing here reads input: of the waiting events only a quit counts.
bool quitAsked()
{
    bool quit = false;
    SDL_Event event;
    // Empties the whole queue even after a quit is found, so no event is left waiting for the next
    // pass.
    while (SDL_PollEvent(&event))
        quit = quit || event.type == SDL_QUIT;
    return quit;
}

} // namespace

HeadlessScreen::HeadlessScreen(int width, int height)
{
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface)
        sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        // The destructor does not run for a constructor that throws, so the surface is freed here;
        // SDL accepts a null one.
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

void HeadlessScreen::run(const std::shared_ptr<Stage>& stage)
{
    EventLoop& loop = EventLoop::instance();
    // Lives exactly as long as this call, like the stage reference the callback captures.
    auto alive = std::make_shared<char>();
    loop.onFrame(
        alive,
        [this, &stage] {
            drawing->render(*stage);
            if (onFrameDrawn)
                onFrameDrawn();
        },
        FramePhase::Render);
    SdlLibrary::events();
    Application& app = Application::instance();
    while (!app.exitRequested()) {
        if (quitAsked()) {
            app.closeRequested();
            break;
        }
        // Sleeps at most 16 ms, so that a quit is noticed soon even when nothing is due: 250
        // becomes 16, and a negative wait becomes 0.
        const double wait = std::clamp(loop.runDue(), 0.0, 16.0);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
    }
}

} // namespace platform
