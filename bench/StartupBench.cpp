// Start-up as a player meets it: from starting the process to the first
// frame of the loading screen (first_frame_ms), to the end of the start-up
// chain (iteration time, done_loading_ms) and to the first frame after it,
// the title screen (title_frame_ms), with the bundled assets, and the
// process's peak memory at the end of the start-up. Beside it, run just
// before it in every iteration so that both meet the same load of the
// machine, the least an SDL program does to show one picture in a window
// (minimal_ms), and the ratio of the two (done_loading_ms / minimal_ms).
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

// The minimal program's time to its picture on screen, from its start.
std::optional<double> minimalRun(bool headless, std::string& output)
{
    const std::string command = std::string(headless ? "env SDL_VIDEODRIVER=dummy " : "") + "'" MINIMAL_WINDOW "' '" +
                                HATCHLING_BUNDLED_ASSETS + "/img/metaScreens/loading/loading screen.png'";
    const Started run = runCommand(command);
    output = run.output;
    const auto at = number(run.output, R"(picture shown at ([0-9.]+) ms)");
    if (!run.ok || !at)
        return std::nullopt;
    return *at - run.at;
}

void startUp(benchmark::State& state, bool headless)
{
    if (!headless && !haveDisplay()) {
        state.SkipWithError("no display: run under xvfb-run -a env SDL_VIDEODRIVER=x11");
        return;
    }
    const std::string command = "env XDG_DATA_HOME='" + storage() + "' '" HATCHLING_EXECUTABLE "' --startup-report" +
                                (headless ? " --headless" : "");
    double minimal = 0, firstFrame = 0, ended = 0, titleFrame = 0, peak = 0;
    for (auto _ : state) {
        std::string said;
        const auto yardstick = minimalRun(headless, said);
        if (!yardstick) {
            state.SkipWithError(("the minimal program did not show its picture: " + said).c_str());
            return;
        }
        const Started run = runCommand(command);
        const auto first = number(run.output, R"(first loading frame at ([0-9.]+) ms)");
        const auto end = number(run.output, R"(start-up ended at ([0-9.]+) ms)");
        const auto title = number(run.output, R"(first frame after start-up at ([0-9.]+) ms)");
        const auto memory = number(run.output, R"(peak memory ([0-9]+) kB)");
        if (!run.ok || !first || !end || !title || !memory) {
            state.SkipWithError(("the game did not report its start-up: " + run.output).c_str());
            return;
        }
        minimal += *yardstick;
        firstFrame += *first - run.at;
        ended += *end - run.at;
        titleFrame += *title - run.at;
        peak = std::max(peak, *memory);
        state.SetIterationTime((*end - run.at) / 1000);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["minimal_ms"] = minimal / runs;
    state.counters["first_frame_ms"] = firstFrame / runs;
    state.counters["done_loading_ms"] = ended / runs;
    state.counters["title_frame_ms"] = titleFrame / runs;
    state.counters["ratio"] = ended / minimal;
    state.counters["peak_kB"] = peak;
}

void BM_StartUpHeadless(benchmark::State& state) { startUp(state, true); }
void BM_StartUpWindow(benchmark::State& state) { startUp(state, false); }

// A few whole processes of each; the figures are averages over them.
BENCHMARK(BM_StartUpHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUpWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
