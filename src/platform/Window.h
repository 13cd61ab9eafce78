#pragma once

#include "platform/BitmapData.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {

// The player's window: an SDL window and renderer showing a stage of the
// window's size, with SDL's input turned into stage input.
class Window {
public:
    struct Options {
        std::string title = "";
        int width = 1024;
        int height = 768;
        bool resizable = true;
        // Opens covering the display, in interactive full screen, so the
        // first frame has the size the window keeps; the size above is the
        // window's when it leaves full screen.
        bool fullScreen = false;
        bool vsync = true;
        // An SDL render driver ("opengl", "software"); empty lets SDL pick.
        std::string driver;
    };

    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::shared_ptr<Stage>& stage() const { return root; }
    Renderer& renderer() { return *drawing; }
    SDL_Renderer* sdlRenderer() { return sdl; }
    std::string driverName() const;

    // Draws the stage; present() shows it.
    void draw();
    void present();
    // The drawn frame, read back before it is presented.
    std::shared_ptr<BitmapData> readFrame();

    // Turns one SDL event into stage or application input; false on quit.
    bool handle(const SDL_Event& event);
    // Runs the loop on the real clock, drawing on every frame, until the
    // window closes or the application asks to exit.
    void run();
    // Told on every frame of run() once the frame is drawn, before it is
    // presented, so readFrame() sees it.
    std::function<void()> onFrameDrawn;

private:
    void followDisplayState();
    // Without a window manager nobody answers SDL's request for full screen,
    // which then waits 100 ms before placing the window itself; the window
    // is placed over the display at once instead.
    bool noWindowManager();
    void coverDisplay(bool cover);

    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> drawing;
    std::shared_ptr<Stage> root;
    DisplayState shownState = DisplayState::normal;
    std::optional<bool> unmanaged; // asked once, when first needed
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed; // where the window was before it covered the display
};

} // namespace platform
