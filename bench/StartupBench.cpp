// Start-up as a player meets it: from starting the process to the first
// frame of the loading screen (first_frame_ms) and to the end of the
// start-up chain (iteration time, done_loading_ms), with the bundled assets,
// and the process's peak memory then. Beside it, in the same run, the least
// an SDL program does to show one picture in a window (minimal_window).
// Headless runs draw off-screen (the yardstick on SDL's dummy display);
// window runs need a display: xvfb-run -a env SDL_VIDEODRIVER=x11 benchmarks
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

namespace {

double steadyMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Runs a command line to its end; the time it was started and what it printed.
struct Started {
    double at = 0;
    std::string output;
    bool ok = false;
};

Started runCommand(const std::string& command)
{
    Started run;
    run.at = steadyMs();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    run.ok = pclose(pipe) == 0;
    return run;
}

std::optional<double> number(const std::string& text, const std::string& pattern)
{
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern)))
        return std::nullopt;
    return std::stod(m[1]);
}

// The player's files of every run go here, so the runs after the first
// read a progress file as a returning player's game does.
std::string storage()
{
    static const struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("hatchling-startup-bench-" + std::to_string(::getpid()));
        ~Folder() { std::filesystem::remove_all(path); }
    } folder;
    return folder.path.string();
}

bool haveDisplay() { return std::getenv("DISPLAY") != nullptr; }

void gameStartUp(benchmark::State& state, bool headless)
{
    if (!headless && !haveDisplay()) {
        state.SkipWithError("no display: run under xvfb-run -a env SDL_VIDEODRIVER=x11");
        return;
    }
    const std::string command = "env XDG_DATA_HOME='" + storage() + "' '" HATCHLING_EXECUTABLE "' --startup-report" +
                                (headless ? " --headless" : "");
    double firstFrame = 0, ended = 0, peak = 0;
    for (auto _ : state) {
        const Started run = runCommand(command);
        const auto first = number(run.output, R"(first loading frame at ([0-9.]+) ms)");
        const auto end = number(run.output, R"(start-up ended at ([0-9.]+) ms)");
        const auto memory = number(run.output, R"(peak memory ([0-9]+) kB)");
        if (!run.ok || !first || !end || !memory) {
            state.SkipWithError(("the game did not report its start-up: " + run.output).c_str());
            return;
        }
        firstFrame += *first - run.at;
        ended += *end - run.at;
        peak = std::max(peak, *memory);
        state.SetIterationTime((*end - run.at) / 1000);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = firstFrame / runs;
    state.counters["done_loading_ms"] = ended / runs;
    state.counters["peak_kB"] = peak;
}

void minimalWindow(benchmark::State& state, bool headless)
{
    if (!headless && !haveDisplay()) {
        state.SkipWithError("no display: run under xvfb-run -a env SDL_VIDEODRIVER=x11");
        return;
    }
    const std::string command = std::string(headless ? "env SDL_VIDEODRIVER=dummy " : "") + "'" MINIMAL_WINDOW "' '" +
                                HATCHLING_BUNDLED_ASSETS + "/img/metaScreens/loading/loading screen.png'";
    double shown = 0;
    for (auto _ : state) {
        const Started run = runCommand(command);
        const auto at = number(run.output, R"(picture shown at ([0-9.]+) ms)");
        if (!run.ok || !at) {
            state.SkipWithError(("the minimal program did not show its picture: " + run.output).c_str());
            return;
        }
        shown += *at - run.at;
        state.SetIterationTime((*at - run.at) / 1000);
    }
    state.counters["shown_ms"] = shown / static_cast<double>(state.iterations());
}

void BM_StartUpHeadless(benchmark::State& state) { gameStartUp(state, true); }
void BM_StartUpWindow(benchmark::State& state) { gameStartUp(state, false); }
void BM_MinimalPictureHeadless(benchmark::State& state) { minimalWindow(state, true); }
void BM_MinimalPictureWindow(benchmark::State& state) { minimalWindow(state, false); }

// A few whole processes each; the figures are averages over them.
BENCHMARK(BM_MinimalPictureHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUpHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MinimalPictureWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUpWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
