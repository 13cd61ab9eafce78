// Memory over a long session: the bundled game, headless on the manual
// clock, plays a round that visits every venue in turn and, in each, opens
// the title screen with the menu button and resumes with Escape; then ten
// more rounds. After the first round and after the last it reports the
// process's resident memory and the picture cache's decoded pictures (MB),
// the HUD's black covers and the renderer's textures. A session whose
// memory is bounded shows the same figures after both.
//
// Run with the bundled six venues, and with 24: each bundled venue and three
// copies of it under other names, with pictures of their own, as a longer
// story would have; drawn off-screen, and in a window with OpenGL.
#include "Game.h"
#include "Main.h"
#include "metaGame/TitleScreen.h"
#include "pim/GreyBox.h"
#include "pim/Rndm.h"
#include "scenes/Scene.h"
#include "scenes/SceneJSON.h"
#include "ui/HUD.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Event.h"
#include "platform/EventLoop.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Json.h"
#include "platform/PictureCache.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

double residentMb()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double cacheMb() { return static_cast<double>(platform::PictureCache::bytes()) / (1024.0 * 1024.0); }

double hudCovers()
{
    double covers = 0;
    if (Game::hud)
        for (const auto& child : Game::hud->children())
            covers += std::dynamic_pointer_cast<pim::GreyBox>(child) != nullptr;
    return covers;
}

// The bundled tree with each venue copied `copies` times more: every file a
// link to the bundled one, but the venue list and the venues' folders.
void linkAssets(const fs::path& bundled, const fs::path& tree, int copies)
{
    for (const auto& entry : fs::recursive_directory_iterator(bundled)) {
        const fs::path relative = entry.path().lexically_relative(bundled);
        if (entry.is_directory() || relative.generic_string().starts_with("img/backdrops/"))
            continue;
        fs::create_directories((tree / relative).parent_path());
        if (relative != "config/scenes.json")
            fs::create_symlink(entry.path(), tree / relative);
    }
    const platform::Json venues =
        platform::parseJson(platform::readFile(bundled / "config/scenes.json").value_or("{}"), "config/scenes.json");
    platform::Json all = platform::Json::object();
    for (const auto& [name, venue] : venues.items())
        for (int copy = 1; copy <= copies + 1; ++copy) {
            const std::string as = copy == 1 ? name : name + " " + std::to_string(copy);
            all[as] = venue;
            fs::create_directories(tree / "img/backdrops");
            fs::create_directory_symlink(bundled / "img/backdrops" / name, tree / "img/backdrops" / as);
        }
    std::ofstream(tree / "config/scenes.json") << platform::jsonToText(all);
}

class Session {
public:
    // Frames are drawn by the renderer and shown by `present`.
    Session(int copies, platform::Renderer& renderer, std::function<void()> present)
        : renderer(renderer), present(std::move(present))
    {
        fs::remove_all(folder);
        if (copies == 0) {
            platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        } else {
            linkAssets(HATCHLING_BUNDLED_ASSETS, folder / "assets", copies);
            platform::Assets::setRoot(folder / "assets");
        }
        platform::Storage::setFolder(folder / "storage");
        platform::FakeAudio::install();
        platform::EventLoop::instance().useManualClock(0);
        stage = platform::Stage::create(1024, 768);
    }
    ~Session()
    {
        platform::EventLoop::instance().useManualClock(0);
        stage->removeChildren();
        Main::thisRef = nullptr;
        Main::titleScreen.reset();
        Main::loadingScreen.reset();
        Game::vesk.reset();
        Game::currentDialogue.reset();
        Game::monster.reset();
        Game::hud.reset();
        Game::scene.reset();
        Game::dialogue.reset();
        Game::canvas = {};
        SceneJSON::allScenes.clear();
        fs::remove_all(folder);
    }

    // A new game, up to the hovel with the egg hatched.
    void start()
    {
        Main::main(stage);
        play(5);
        Main::titleScreen->clickPlay(true);
        pim::Rndm::set_seed(5);
        play(3000);
        for (int page = 0; page < 2; ++page) {
            stage->keyDown('1', '1');
            play(3000);
        }
    }

    // Every venue once, the title screen opened and left in each.
    void round()
    {
        for (const auto& venue : SceneJSON::allScenes) {
            Main::thisRef->game->switchVenue(venue->strictName);
            play(2500);
            const auto button = Game::hud->menuButton->getBounds(nullptr);
            const double x = button.x + button.width / 2, y = button.y + button.height / 2;
            stage->pointerMove(x, y);
            stage->pointerDown(x, y);
            stage->pointerUp(x, y);
            play(1000);
            platform::Application::instance().keyDown(platform::KeyCode::escape, 0);
            play(1000);
        }
    }

    // Time passes on the manual clock, a frame drawn every half second.
    void play(double ms)
    {
        for (double t = 0; t < ms; t += 500) {
            platform::EventLoop::instance().advance(500);
            draw();
        }
    }

    // A second at the game's frame rate, so that the renderer lets go of
    // the textures of pictures that are gone, as it does once a second.
    void settle()
    {
        for (int frame = 0; frame < 60; ++frame) {
            platform::EventLoop::instance().advanceFrames(1);
            draw();
        }
    }

    double textures() { return static_cast<double>(renderer.textureCount()); }

private:
    void draw()
    {
        renderer.render(*stage);
        if (present)
            present();
    }

    fs::path folder = fs::temp_directory_path() / ("hatchling-soak-bench-" + std::to_string(::getpid()));
    std::shared_ptr<platform::Stage> stage;
    platform::Renderer& renderer;
    std::function<void()> present;
};

void soak(benchmark::State& state, platform::Renderer& renderer, const std::function<void()>& present)
{
    for (auto _ : state) {
        Session session(static_cast<int>(state.range(0)), renderer, present);
        session.start();
        state.SetLabel(std::to_string(SceneJSON::allScenes.size()) + " venues, budget " +
                       std::to_string(platform::PictureCache::budget() >> 20) + " MB");
        const auto report = [&](const std::string& after) {
            session.settle();
            state.counters["rss_" + after + "_MB"] = residentMb();
            state.counters["cache_" + after + "_MB"] = cacheMb();
            state.counters["covers_" + after] = hudCovers();
            state.counters["textures_" + after] = session.textures();
        };
        session.round();
        report("round1");
        for (int round = 0; round < 10; ++round)
            session.round();
        report("round11");
    }
}

void BM_SessionMemory(benchmark::State& state)
{
    platform::HeadlessScreen screen(1024, 768);
    soak(state, screen.renderer(), nullptr);
}
// The argument is the number of copies of each bundled venue.
BENCHMARK(BM_SessionMemory)->Arg(0)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

// The same in a window with OpenGL, whose textures the driver keeps; needs a
// display: xvfb-run -a env SDL_VIDEODRIVER=x11 benchmarks
void BM_SessionMemoryOpenGl(benchmark::State& state)
{
    std::unique_ptr<platform::Window> window;
    try {
        platform::Window::Options options;
        options.vsync = false;
        options.driver = "opengl";
        window = std::make_unique<platform::Window>(options);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (window->driverName() != "opengl") {
        state.SkipWithError("no OpenGL renderer (run under xvfb-run with SDL_VIDEODRIVER=x11)");
        return;
    }
    soak(state, window->renderer(), [&] { window->present(); });
}
BENCHMARK(BM_SessionMemoryOpenGl)->Arg(0)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
