#pragma once

#include "platform/BitmapData.h"
#include "platform/Renderer.h"

#include <functional>
#include <memory>

struct SDL_Surface;

namespace platform {

class Stage;

// An off-screen window: the software renderer on a surface, drawing the
// same way as the real window, with frames read back as pictures.
class HeadlessScreen {
public:
    HeadlessScreen(int width, int height);
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    // Draws the stage and reads the frame back (opaque ARGB).
    std::shared_ptr<BitmapData> render(const Stage& stage);

    Renderer& renderer() { return *drawing; }
    SDL_Renderer* sdlRenderer() { return sdl; }
    // The frame as it stands, without drawing.
    std::shared_ptr<BitmapData> readBack();

    // Runs the loop on the real clock, drawing the stage on every frame,
    // until the application asks to exit or an interrupt or termination
    // signal comes.
    void run(const std::shared_ptr<Stage>& stage);
    // Told on every frame of run() once the frame is drawn.
    std::function<void()> onFrameDrawn;

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> drawing;
};

} // namespace platform
