/*
 * Opens an SDL window with its renderer, keeps a stage the size of the renderer's output and turns
 * SDL events into calls on that stage. run() alternates between the event loop's due work and
 * waiting for SDL events, which pass through handle(). The frame callback that run() registers
 * follows the stage's display state, draws, lets a listener read the frame and presents. Full
 * screen is reached in one of two ways, by SDL's own request or by placing the window over the
 * display, depending on whether a window manager runs.
 */
#include "platform/Window.h"

#include "platform/Application.h"
#include "platform/Characters.h"
#include "platform/Error.h"
#include "platform/EventLoop.h"
#include "platform/SdlLibrary.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform {

namespace {

// The key code a listener sees: letters as capitals, digits and other
// printable keys as their character, function keys from 112, as the game's
// key codes read.
int keyCodeOf(const SDL_Keysym& key)
{
    const SDL_Keycode k = key.sym;
    // SDL's letter codes are the lowercase characters, so SDLK_a (97) becomes 65 and Shift makes
    // no difference.
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<int>(k - SDLK_a + 'A');
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<int>(k - SDLK_F1 + 112);
    // The Back key is told by its scancode. Its key code lies far above 127 and would end as 0 at
    // the bottom.
    if (key.scancode == SDL_SCANCODE_AC_BACK)
        return KeyCode::back;
    switch (k) {
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_RETURN: return 13;
    default: break;
    }
    // Keys that type no character carry a high bit in their SDL code, so they come back as 0, and
    // so do characters beyond ASCII.
    return k < 128 ? static_cast<int>(k) : 0;
}

// The character a key types without a text event (Escape, Enter, ...).
int plainCharacter(int keyCode)
{
    // Letters, digits and the space give 0 here; their character comes from the text event that
    // handle() merges in.
    return keyCode == KeyCode::escape || keyCode == 13 || keyCode == 8 || keyCode == 9 ? keyCode : 0;
}

// Whether an X11 window manager runs (one that would answer a request for
// full screen), asked on a connection of its own so that it is known before
// the window is made. Elsewhere than on X11 there is always someone to answer.
bool x11WindowManagerRuns()
{
#ifdef SDL_VIDEO_DRIVER_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11")
        return true;
    // SDL has the X library loaded already; this takes another reference.
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11)
        return true;
    using OpenDisplay = Display* (*)(const char*);
    using CloseDisplay = int (*)(Display*);
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetWindowProperty = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                      unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    // Looked up by name, so this code needs no link against the X library. If one of the five is
    // missing, the display is not opened and the answer stays true.
    const auto open = reinterpret_cast<OpenDisplay>(SDL_LoadFunction(x11, "XOpenDisplay"));
    const auto close = reinterpret_cast<CloseDisplay>(SDL_LoadFunction(x11, "XCloseDisplay"));
    const auto intern = reinterpret_cast<InternAtom>(SDL_LoadFunction(x11, "XInternAtom"));
    const auto property = reinterpret_cast<GetWindowProperty>(SDL_LoadFunction(x11, "XGetWindowProperty"));
    const auto release = reinterpret_cast<Free>(SDL_LoadFunction(x11, "XFree"));
    bool runs = true;
    Display* display = open && close && intern && property && release ? open(nullptr) : nullptr;
    if (display) {
        // A window manager of today names its check window on the root.
        const Atom check = intern(display, "_NET_SUPPORTING_WM_CHECK", True);
        // Once connected, the answer is false until the property proves otherwise, whereas a
        // failed connection leaves it true.
        runs = false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        // The atom is None when no client has ever created it on this server. A call that succeeds
        // on a missing property gives a count of 0, so the count is tested and not just the
        // result. One item is enough, as only its presence matters.
        if (check != None && property(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                      &format, &count, &left, &data) == Success && data) {
            runs = count > 0;
            // Xlib allocated the data, so it has to go back through XFree.
            release(data);
        }
        close(display);
    }
    // The function pointers above must not be called after this.
    SDL_UnloadObject(x11);
    return runs;
#else
    return true;
#endif
}

} // namespace

// Builds in a fixed order: the window, the renderer on it, the drawing object on that renderer,
// then a stage of the renderer's output size. A constructor that throws never reaches the
// destructor, so the path of a failed renderer destroys the window itself.
Window::Window(const Options& options)
{
    if (const auto why = SdlLibrary::noDisplay())
        throw Error("No window: " + *why);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = options.width, h = options.height;
    SDL_Rect display;
    if (options.fullScreen) {
        // The stage is given the same state below, so followDisplayState() sees no change on the
        // first frame and does not switch again.
        shownState = DisplayState::fullScreenInteractive;
        // Made over the display, so that its first frame has the display's
        // size; the size given is the window's once it leaves full screen.
        if (!noWindowManager()) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        } else if (SDL_GetDisplayBounds(0, &display) == 0) {
            // The window was never shown at its own size, so its later place is worked out here by
            // centring. On a 1920 by 1080 display at 0, 0 a window of 1024 by 768 returns to 448,
            // 156.
            windowed = {display.x + (display.w - w) / 2, display.y + (display.h - h) / 2, w, h};
            x = display.x;
            y = display.y;
            w = display.w;
            h = display.h;
        }
    }
    window = SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags);
    if (!window)
        throw Error(std::string("The window did not open: ") + SDL_GetError());
    // With -1 SDL picks the driver itself. A name that matches none leaves -1 in place, so an
    // unknown driver is not an error.
    int driver = -1;
    for (int i = 0; !options.driver.empty() && i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && options.driver == info.name)
            driver = i;
    }
    sdl = SDL_CreateRenderer(window, driver, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!sdl) {
        SDL_DestroyWindow(window);
        throw Error(std::string("The window has no renderer: ") + SDL_GetError());
    }
    drawing = std::make_unique<Renderer>(sdl);
    // From here w and h are pixels of the renderer's output, which on a high-DPI display can be
    // more than the window's own units.
    SDL_GetRendererOutputSize(sdl, &w, &h);
    root = Stage::create(w, h);
    root->setDisplayState(shownState);
    // The stage keeps its own value when SDL has no density to report or reports 0.
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        root->setDpi(ddpi);
}

// Goes in reverse order of creation, as each part works on the one before it. The drawing object
// is reset by hand because a member is destroyed only after this body, when its renderer would
// already be gone.
Window::~Window()
{
    drawing.reset();
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}

std::string Window::driverName() const
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(sdl, &info) == 0 ? info.name : "";
}

void Window::draw() { drawing->render(*root); }

void Window::present() { SDL_RenderPresent(sdl); }

std::shared_ptr<BitmapData> Window::readFrame()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    auto frame = std::make_shared<BitmapData>(w, h, false, 0);
    // The row length is w * 4 because ARGB8888 takes four bytes a pixel.
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->mutablePixels(), w * 4);
    std::uint32_t* p = frame->mutablePixels();
    // Forces every pixel opaque whatever alpha the renderer left: 0x00123456 becomes 0xFF123456.
    for (int i = 0; i < w * h; ++i)
        p[i] |= 0xFF000000;
    return frame;
}

// Compares the stage's state with the one last applied, so stage code only has to set the state
// and the window follows at the next frame.
void Window::followDisplayState()
{
    if (root->displayState() == shownState)
        return;
    shownState = root->displayState();
    const bool fullScreen = shownState == DisplayState::fullScreenInteractive;
    if (noWindowManager())
        coverDisplay(fullScreen);
    else
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Where the switch takes effect at once, the frame about to be drawn
    // has the new size already; the resize event comes later.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    if (w != root->stageWidth() || h != root->stageHeight())
        EventLoop::dispatch([&] { root->resize(w, h); });
}

// The answer is kept for the window's life, so a window manager started or stopped later goes
// unnoticed.
bool Window::noWindowManager()
{
    if (!unmanaged.has_value())
        unmanaged = !x11WindowManagerRuns();
    return *unmanaged;
}

// Covering notes the current place first so that uncovering can return to it. A noted width of 0
// means there is no such place, and uncovering then leaves the window alone. When the display's
// bounds cannot be read, the window stays where it is.
void Window::coverDisplay(bool cover)
{
    if (cover) {
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0)
            return;
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
    } else if (windowed.w > 0) {
        SDL_SetWindowSize(window, windowed.w, windowed.h);
        SDL_SetWindowPosition(window, windowed.x, windowed.y);
    }
}

bool Window::handle(const SDL_Event& event)
{
    auto toStage = [&](double x, double y) { return root->windowToStage({x, y}); };
    switch (event.type) {
    case SDL_QUIT:
        Application::instance().closeRequested();
        return false;
    case SDL_MOUSEMOTION:
        // SDL by default also makes mouse events out of touches. Their motion is skipped because
        // the finger events below already report it, but their button events are let through, and
        // those are what give a tap its pointerDown and pointerUp.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            const Point p = toStage(event.motion.x, event.motion.y);
            root->pointerMove(p.x, p.y);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Point p = toStage(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                root->pointerDown(p.x, p.y);
            else
                root->pointerUp(p.x, p.y);
        }
        break;
    case SDL_MOUSEWHEEL:
        root->wheel(event.wheel.y);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION: {
        // SDL gives a finger's place as a fraction of the window, so 0.25 on a stage 1920 wide is
        // 480 before the conversion.
        const Point p = toStage(event.tfinger.x * root->stageWidth(), event.tfinger.y * root->stageHeight());
        root->touchMove(p.x, p.y);
        break;
    }
    case SDL_FINGERUP:
        root->touchEnd();
        break;
    case SDL_KEYDOWN: {
        const int code = keyCodeOf(event.key.keysym);
        // The character comes as a text event right behind the key; merge them.
        int character = plainCharacter(code);
        SDL_Event text;
        // Pumping gathers pending input, so that a text event belonging to this key can be found
        // in the queue. Taking it off the queue there keeps it from coming up again as an event of
        // its own.
        SDL_PumpEvents();
        if (SDL_PeepEvents(&text, 1, SDL_PEEKEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1) {
            SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
            // A negative code becomes 0, the value for no character.
            character = std::max(0, utf8Code(text.text.text, 0));
        }
        root->keyDown(code, character);
        break;
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            EventLoop::dispatch([] { Application::instance().activate(); });
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            EventLoop::dispatch([] { Application::instance().deactivate(); });
            break;
        case SDL_WINDOWEVENT_LEAVE:
            root->pointerOut();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // Asked of the renderer and not read from the event, whose size is in window units and
            // can differ from pixels.
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(sdl, &w, &h);
            EventLoop::dispatch([&] { root->resize(w, h); });
            break;
        }
        default:
            break;
        }
        break;
    default:
        break;
    }
    return true;
}

void Window::run()
{
    EventLoop& loop = EventLoop::instance();
    auto alive = std::make_shared<char>();
    loop.onFrame(
        alive,
        [this] {
            // Comes before the drawing, so that a switch of display state and the new stage size
            // already count for this frame.
            followDisplayState();
            draw();
            if (onFrameDrawn)
                onFrameDrawn();
            present();
        },
        FramePhase::Render);
    // SDL sends text events only while text input is started, and handle() takes typed characters
    // from them.
    SDL_StartTextInput();
    Application& app = Application::instance();
    bool open = true;
    while (open && !app.exitRequested()) {
        const double wait = loop.runDue();
        SDL_Event event;
        // Holds the wait between 0 and 16 ms: 40 becomes 16 and a negative value 0. Even without
        // input the loop thus comes back to due work and to the exit request about 60 times a
        // second.
        const int timeout = static_cast<int>(std::clamp(wait, 0.0, 16.0));
        if (SDL_WaitEventTimeout(&event, timeout)) {
            open = handle(event);
            // Empties the queue before the next runDue(), so a burst of events does not cost one
            // turn of the loop each. A quit ends it at once and leaves the rest unhandled.
            while (open && SDL_PollEvent(&event))
                open = handle(event);
        }
    }
}

} // namespace platform
