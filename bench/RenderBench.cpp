// Frame time of a busy screen through the display list beside drawing the
// same textured quads directly with SDL, the display list's own per-frame
// work without drawing, a text change with a drop shadow, a long wrapped
// line of dialogue, the blur of the title screen's backdrop, and the title
// screen's building with its medals.
// OpenGL runs when a display is there: xvfb-run -a env SDL_VIDEODRIVER=x11 benchmarks
#include "Config.h"
#include "LocalSaveData.h"
#include "RemoteSaveData.h"
#include "metaGame/Badges.h"
#include "metaGame/TitleScreen.h"
#include "pim/BitmapText.h"
#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/EventLoop.h"
#include "platform/Filter.h"
#include "platform/HeadlessScreen.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "platform/Window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int screenW = 1920, screenH = 1080;

std::shared_ptr<BitmapData> picture(int w, int h, std::uint32_t tint)
{
    auto p = std::make_shared<BitmapData>(w, h, true, 0);
    std::uint32_t* px = p->mutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x - w / 2.0, y - h / 2.0) / (std::min(w, h) / 2.0);
            const auto a = static_cast<std::uint32_t>(std::clamp((1.0 - d) * 600, 0.0, 255.0));
            px[y * w + x] = (a << 24) | ((tint & 0xFFFFFF) ^ static_cast<std::uint32_t>((x ^ y) & 0x3F));
        }
    return p;
}

// One drawn item, as the direct drawing sees it.
struct Quad {
    std::shared_ptr<const BitmapData> pixels;
    double x, y, scale, rotation, alpha;
};

// A screen of the game's size: a backdrop, 150 pictures of 64 to 256 pixels
// (every fifth rotated, every third faded) and 20 texts.
struct BusyScreen {
    std::shared_ptr<Stage> stage = Stage::create(screenW, screenH);
    std::vector<Quad> quads;

    BusyScreen()
    {
        Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        auto backdrop = std::make_shared<Bitmap>(picture(1366, 803, 0x304050), true);
        backdrop->x = (screenW - 1366) / 2.0;
        add(backdrop, 1, 0, 1);
        for (int i = 0; i < 150; ++i) {
            const int size = 64 + (i * 37) % 193;
            auto holder = stage->addChild(std::make_shared<Sprite>());
            auto art = holder->addChild(std::make_shared<Bitmap>(picture(size, size * 3 / 4, 0x105070 + i * 0x030201), true));
            holder->x = (i * 211) % (screenW - 256);
            holder->y = (i * 137) % (screenH - 256);
            holder->rotation = i % 5 == 0 ? (i * 7) % 360 : 0;
            holder->alpha = i % 3 == 0 ? 0.6 : 1;
            quads.push_back({art->bitmapData, holder->x, holder->y, 1, holder->rotation, holder->alpha});
        }
        TextFormat format;
        format.font = "fonts/clarendonltstd_0.ttf";
        format.size = 20;
        format.color = 0xFFFFFF;
        for (int i = 0; i < 20; ++i) {
            auto text = stage->addChild(std::make_shared<pim::BitmapText>(
                "Text number " + std::to_string(i) + " on a busy screen", format, std::vector<Filter>{DropShadowFilter{}}));
            text->x = 40 + (i % 4) * 460;
            text->y = 60 + (i / 4) * 200;
            quads.push_back({text->bitmap->bitmapData, text->x, text->y, 1, 0, 1});
        }
    }

    void add(const std::shared_ptr<Bitmap>& b, double scale, double rotation, double alpha)
    {
        stage->addChild(b);
        quads.push_back({b->bitmapData, b->x, b->y, scale, rotation, alpha});
    }
};

// The same quads drawn with SDL alone, each texture uploaded once.
class DirectDrawing {
public:
    DirectDrawing(SDL_Renderer* renderer, const std::vector<Quad>& quads) : sdl(renderer), items(quads)
    {
        for (const Quad& q : items) {
            SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               q.pixels->width(), q.pixels->height());
            SDL_UpdateTexture(t, nullptr, q.pixels->pixels(), q.pixels->width() * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            SDL_SetTextureAlphaMod(t, static_cast<Uint8>(q.alpha * 255));
            textures.push_back(t);
        }
    }
    ~DirectDrawing()
    {
        for (SDL_Texture* t : textures)
            SDL_DestroyTexture(t);
    }
    void draw()
    {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Quad& q = items[i];
            const SDL_FRect dst{static_cast<float>(q.x), static_cast<float>(q.y),
                                static_cast<float>(q.pixels->width() * q.scale),
                                static_cast<float>(q.pixels->height() * q.scale)};
            if (q.rotation == 0) {
                SDL_RenderCopyF(sdl, textures[i], nullptr, &dst);
            } else {
                const SDL_FPoint centre{0, 0};
                SDL_RenderCopyExF(sdl, textures[i], nullptr, &dst, q.rotation, &centre, SDL_FLIP_NONE);
            }
        }
    }

private:
    SDL_Renderer* sdl;
    std::vector<Quad> items;
    std::vector<SDL_Texture*> textures;
};

void BM_SoftwareDisplayList(benchmark::State& state)
{
    EventLoop::instance().useManualClock(0);
    BusyScreen screen;
    HeadlessScreen headless(screenW, screenH);
    headless.renderer().render(*screen.stage); // textures uploaded once
    for (auto _ : state)
        headless.renderer().render(*screen.stage);
    state.SetLabel("ms per frame at 1920 x 1080");
}
BENCHMARK(BM_SoftwareDisplayList)->Unit(benchmark::kMillisecond);

void BM_SoftwareDirectSdl(benchmark::State& state)
{
    EventLoop::instance().useManualClock(0);
    BusyScreen screen;
    HeadlessScreen headless(screenW, screenH);
    DirectDrawing direct(headless.sdlRenderer(), screen.quads);
    for (auto _ : state)
        direct.draw();
}
BENCHMARK(BM_SoftwareDirectSdl)->Unit(benchmark::kMillisecond);

std::unique_ptr<Window> openGlWindow(benchmark::State& state)
{
    try {
        Window::Options options;
        options.width = screenW;
        options.height = screenH;
        options.vsync = false;
        options.driver = "opengl";
        auto window = std::make_unique<Window>(options);
        if (window->driverName() != "opengl") {
            state.SkipWithError("no OpenGL renderer (run under xvfb-run with SDL_VIDEODRIVER=x11)");
            return nullptr;
        }
        return window;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void BM_OpenGlDisplayList(benchmark::State& state)
{
    EventLoop::instance().useManualClock(0);
    auto window = openGlWindow(state);
    if (!window)
        return;
    BusyScreen screen;
    window->renderer().render(*screen.stage);
    window->present();
    for (auto _ : state) {
        window->renderer().render(*screen.stage);
        window->present();
    }
}
BENCHMARK(BM_OpenGlDisplayList)->Unit(benchmark::kMillisecond);

void BM_OpenGlDirectSdl(benchmark::State& state)
{
    EventLoop::instance().useManualClock(0);
    auto window = openGlWindow(state);
    if (!window)
        return;
    BusyScreen screen;
    DirectDrawing direct(window->sdlRenderer(), screen.quads);
    for (auto _ : state) {
        direct.draw();
        window->present();
    }
}
BENCHMARK(BM_OpenGlDirectSdl)->Unit(benchmark::kMillisecond);

// Tweens, frame handlers, the pointer re-check and the transforms of 1,000
// objects for one frame, without drawing.
void BM_DisplayListFrameWork(benchmark::State& state)
{
    EventLoop& loop = EventLoop::instance();
    loop.useManualClock(0);
    auto stage = Stage::create(screenW, screenH);
    auto shared = picture(32, 32, 0x808080);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 1000; ++i) {
        auto s = stage->addChild(std::make_shared<Sprite>());
        s->addChild(std::make_shared<Bitmap>(shared, true));
        s->x = (i * 53) % screenW;
        s->y = (i * 31) % screenH;
        TweenOptions forever;
        Tweens::to(s, 1e6, {{"y", s->y + 500}}, forever);
        loop.onFrame(s, [raw = s.get()] { raw->rotation += 0.01; });
        sprites.push_back(s);
    }
    stage->pointerMove(screenW / 2.0, screenH / 2.0);
    double sink = 0;
    for (auto _ : state) {
        loop.advanceFrames(1);
        // The transforms the renderer composes on its walk.
        const Matrix top = stage->transform();
        for (const auto& child : stage->children()) {
            const Matrix m = top * child->transform();
            sink += m.tx;
        }
    }
    benchmark::DoNotOptimize(sink);
    state.SetLabel("us per frame, 1,000 objects");
    loop.useManualClock(0);
}
BENCHMARK(BM_DisplayListFrameWork)->Unit(benchmark::kMicrosecond);

// A 60-character line at size 20 with the default drop shadow: lay out,
// rasterise and filter.
void BM_TextChangeWithDropShadow(benchmark::State& state)
{
    EventLoop::instance().useManualClock(0);
    Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    TextFormat format;
    format.font = "fonts/clarendonltstd_0.ttf";
    format.size = 20;
    format.color = 0xFFFFFF;
    pim::BitmapText text("", format, {DropShadowFilter{}});
    const std::string lines[2] = {"The monster looks at you and waits for a word of kindness..",
                                  "Your monster grins, showing every one of its many sharp teeth"};
    int i = 0;
    for (auto _ : state)
        text.set_text(lines[i++ % 2]);
    state.SetLabel("ms per change");
}
BENCHMARK(BM_TextChangeWithDropShadow)->Unit(benchmark::kMillisecond);

// A long line of dialogue as the portrait board shows it: bold, wrapped at
// the board's width, with its drop shadow. The argument is its length in
// words; the time per word should not grow with it.
void BM_WrappedDialogueText(benchmark::State& state)
{
    EventLoop::instance().useManualClock(0);
    Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    TextFormat format;
    format.font = pim::BitmapText::regularFont;
    format.bold = true;
    format.size = 20;
    format.color = 0xFFFFFF;
    const std::vector<std::string> words = {"The", "monster", "looks", "at", "you", "and", "waits", "for", "a",
                                            "word", "of", "kindness,", "showing", "every", "sharp", "tooth."};
    std::string text;
    for (int i = 0; i < state.range(0); ++i)
        text += (i ? " " : "") + words[static_cast<std::size_t>(i) % words.size()];
    for (auto _ : state) {
        pim::BitmapText shown(text, format, {DropShadowFilter{}}, 680.0);
        benchmark::DoNotOptimize(shown.bitmap.get());
    }
    state.counters["time_per_word"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                    benchmark::Counter::kInvert);
}
BENCHMARK(BM_WrappedDialogueText)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);

// The title screen's backdrop: a 1306 x 768 picture with room for the blur
// around it, blurred 4 x 4 three times, as its first frame draws it.
void BM_BackdropBlur(benchmark::State& state)
{
    const auto art = picture(1306, 768, 0x6050A0);
    for (auto _ : state) {
        BitmapData backdrop(1318, 780, true, 0);
        backdrop.copyPixels(*art, art->rect(), {6, 6});
        applyFilter(backdrop, BlurFilter{4, 4, 3});
        benchmark::DoNotOptimize(backdrop.pixels());
    }
}
BENCHMARK(BM_BackdropBlur)->Unit(benchmark::kMillisecond);

// What the end of the start-up spends on the title screen once its pictures
// are decoded: the medals' boards with their shadowed texts and the
// silhouettes of the locked ones.
void BM_TitleScreenBuild(benchmark::State& state)
{
    EventLoop::instance().useManualClock(0);
    Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    Config::restoreDefaults();
    LocalSaveData settings;
    RemoteSaveData progress;
    Badges catalogue(nullptr);
    EventLoop::instance().advance(1);
    for (auto _ : state) {
        auto title = std::make_shared<TitleScreen>([](bool) {});
        benchmark::DoNotOptimize(title.get());
    }
}
BENCHMARK(BM_TitleScreenBuild)->Unit(benchmark::kMillisecond);

} // namespace
