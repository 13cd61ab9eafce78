// Starts the game: a window (or an off-screen screen), the preloader, then
// the shell, and runs the loop until the window closes. Without a display
// (and without --headless), or when the game cannot go on (an incomplete or
// damaged asset tree), it says why and exits with status 1; with a window,
// the reason also shows in a message box.
//
//   hatchling [--headless] [--screenshot FILE] [--first-frame FILE] [--startup-report]
//
// --headless       draws into a 1024 x 768 off-screen screen instead of a window
// --screenshot     saves the first frame that shows the loading screen as a PNG
// --first-frame    saves the very first frame, the preloader's, as a PNG
// --startup-report at the end of the start-up, prints when the first frame of
//                  the loading screen was drawn and when the start-up ended
//                  (milliseconds of the system's steady clock) and the peak
//                  memory then; once the frame after it is drawn, when that
//                  was, and exits
#include "CustomPreloader.h"
#include "Logodrawing.h"
#include "Main.h"
#include "metaGame/LoadingScreen.h"
#include "metaGame/TitleScreen.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Diagnostics.h"
#include "platform/DiagnosticsOverlay.h"
#include "platform/EventLoop.h"
#include "platform/FontLibrary.h"
#include "platform/HeadlessScreen.h"
#include "platform/PictureCache.h"
#include "platform/SdlLibrary.h"
#include "platform/Stage.h"
#include "platform/Window.h"

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Options {
    bool headless = false;
    bool report = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> firstFrame;
};

std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--startup-report")
            options.report = true;
        else if (arg == "--screenshot" && i + 1 < argc)
            options.screenshot = argv[++i];
        else if (arg == "--first-frame" && i + 1 < argc)
            options.firstFrame = argv[++i];
        else {
            std::fprintf(stderr, "hatchling: unknown option \"%s\"\n"
                                 "usage: hatchling [--headless] [--screenshot FILE] [--first-frame FILE] [--startup-report]\n",
                         arg.c_str());
            return std::nullopt;
        }
    }
    return options;
}

double steadyMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Watches the start-up for the screenshot and the report.
class StartUpWatch {
public:
    explicit StartUpWatch(const Options& options) : options(options)
    {
        Main::onStartUpDone = [this] { ended(); };
    }
    ~StartUpWatch() { Main::onStartUpDone = nullptr; }

    // A frame has been drawn; `read` gives it as a picture.
    template <class Read>
    void frameDrawn(Read read)
    {
        if (options.firstFrame) {
            save(read(), *options.firstFrame);
            options.firstFrame.reset();
        }
        if (reported) {
            // The first frame that shows what the start-up ended with.
            std::printf("first frame after start-up at %.3f ms\n", steadyMs());
            std::fflush(stdout);
            reported = false;
            platform::Application::instance().exit();
            return;
        }
        if (firstLoadingFrame || !Main::loadingScreen)
            return;
        firstLoadingFrame = steadyMs();
        if (options.screenshot)
            save(read(), *options.screenshot);
    }

private:
    static void save(const std::shared_ptr<platform::BitmapData>& frame, const std::filesystem::path& file)
    {
        std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
        if (!frame->savePNG(file))
            platform::Diagnostics::report("The screenshot could not be written to " + file.string());
    }

    void ended()
    {
        if (!options.report)
            return;
        const double at = steadyMs();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("first loading frame at %.3f ms\nstart-up ended at %.3f ms\npeak memory %ld kB\n",
                    firstLoadingFrame.value_or(-1), at, usage.ru_maxrss);
        std::fflush(stdout);
        reported = true;
    }

    Options options;
    std::optional<double> firstLoadingFrame;
    // The report waits for the frame after the start-up.
    bool reported = false;
};

// The content is on disk beside the executable from the start.
platform::Preloader::Progress packagedContent() { return {1, 1}; }

void start(const std::shared_ptr<platform::Stage>& stage, std::shared_ptr<CustomPreloader>& preloader)
{
    stage->setAlign(platform::StageAlign::topLeft);
    stage->setOverlay(platform::DiagnosticsOverlay::create());
    preloader = stage->addChild(std::make_shared<CustomPreloader>());
    preloader->watch(packagedContent, [stage, &preloader] {
        stage->removeChild(preloader);
        Main::main(stage);
    });
}

// Everything on the stage goes while the loop and the sound still exist:
// first the loop's pending work (tweens hold what they move), then the shell.
// Returns why the game could not go on, if it could not.
std::optional<std::string> tearDown(platform::Stage& stage)
{
    auto failure = platform::Application::instance().failure();
    platform::EventLoop::instance().useRealClock();
    stage.removeChildren();
    return failure;
}

// The exit status; `failure` says why the game could not go on, already
// reported.
int run(const Options& options, std::optional<std::string>& failure)
{
    // Where no display opens, SDL falls back to a driver that shows nothing
    // and the game would run unseen.
    if (const auto why = options.headless ? std::nullopt : platform::SdlLibrary::noDisplay()) {
        std::fprintf(stderr, "hatchling: %s; run \"hatchling --headless\" to run the game without a window\n",
                     why->c_str());
        return 1;
    }
    platform::EventLoop::instance().useRealClock();
    // The first screens' pictures decode while the window opens, each
    // screen's beside the others; the title screen's backdrop, the largest
    // of its pictures, beside the rest of them.
    platform::PictureCache::decodeAhead({Logodrawing::picture});
    platform::PictureCache::decodeAhead({LoadingScreen::backdropPicture, LoadingScreen::barPicture});
    platform::PictureCache::decodeAhead({TitleScreen::backdropPicture});
    platform::PictureCache::decodeAhead(TitleScreen::pictures());
    // The sound device opens while they decode; the title screen's music is
    // the first to play.
    platform::Audio::backend();
    // Nothing shows without the fonts: a wrong or empty asset tree says so
    // before any other part of it is missed.
    platform::FontLibrary::readTable();
    failure = platform::Application::instance().failure();
    if (failure)
        return 1;
    StartUpWatch watch(options);
    std::shared_ptr<CustomPreloader> preloader;
    if (options.headless) {
        platform::HeadlessScreen screen(1024, 768);
        auto stage = platform::Stage::create(1024, 768);
        screen.onFrameDrawn = [&] { watch.frameDrawn([&] { return screen.readBack(); }); };
        start(stage, preloader);
        screen.run(stage);
        failure = tearDown(*stage);
        return failure ? 1 : 0;
    }
    platform::Window::Options windowOptions;
    windowOptions.title = "Hatchling";
    // The shell asks for full screen once the preloader is done.
    windowOptions.fullScreen = true;
    platform::Window window(windowOptions);
    window.onFrameDrawn = [&] { watch.frameDrawn([&] { return window.readFrame(); }); };
    start(window.stage(), preloader);
    window.run();
    failure = tearDown(*window.stage());
    return failure ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = parse(argc, argv);
    if (!options)
        return 2;
    int status = 1;
    std::optional<std::string> failure;
    try {
        status = run(*options, failure);
    } catch (const std::exception& error) {
        failure = platform::Diagnostics::describe(error);
        std::fprintf(stderr, "hatchling: %s\n", failure->c_str());
    }
    SDL_Quit();
    // A player without a terminal learns why, too; without a display the box
    // fails quietly. It needs no more of SDL, and once SDL has ended a signal
    // while it waits ends the process plainly.
    if (failure && !options->headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hatchling cannot go on", failure->c_str(), nullptr);
    return status;
}
