// Script loading and indexing, one response, and the progress write: the
// moments a player waits on the story engine.
#include "Config.h"
#include "Game.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "pim/TextLines.h"
#include "platform/Assets.h"
#include "platform/EventLoop.h"
#include "platform/Storage.h"
#include "platform/TextField.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Made on first use, removed when the run ends.
std::filesystem::path benchFolderPath()
{
    // The process id keeps two runs at once out of each other's folders. The path comes out the
    // same on each call within a run, so main can find the folder again without going through
    // benchFolder, which would create it.
    return std::filesystem::temp_directory_path() / ("hatchling-bench-" + std::to_string(::getpid()));
}

// Pointed at again by every benchmark here: the others, run in any order,
// point the asset tree and the storage folder elsewhere.
std::filesystem::path benchFolder()
{
    // The static initialiser makes the directories on the first call only; the settings below it
    // are applied on every call.
    static const auto folder = [] {
        auto path = benchFolderPath();
        std::filesystem::create_directories(path / "assets" / "content");
        std::filesystem::create_directories(path / "app");
        std::filesystem::create_directories(path / "storage");
        return path;
    }();
    platform::Assets::setRoot(folder / "assets");
    platform::Assets::setApplicationFolder(folder / "app");
    platform::Storage::setFolder(folder / "storage");
    Config::restoreDefaults();
    return folder;
}

// A script of about `bytes` bytes: areas with nested rooms and corners three
// labels deep, conditional branches, responses with keys, effects and dice.
std::string generateScript(std::size_t bytes)
{
    std::string text;
    // The size is checked only between areas, so the text runs past `bytes` by up to one area. An
    // area takes roughly 640 bytes: 4 MiB give about 6,500 of them, while 1 MiB would end before
    // the Area2000 that the story benchmarks open.
    for (int area = 0; text.size() < bytes; ++area) {
        const std::string n = std::to_string(area);
        text += "# Area " + n + "\r\n";
        text += "{Area" + n + "} [Fun>50] The path forks under old trees, $Fun cheers. [Fun+1 Kindness+2]\r\n";
        text += "\t-> Look around. [Once Bravery+1]\r\n";
        text += "\t\t{Look} You look around area " + n + ". Leaves, mostly.\r\n";
        text += "\t\t\t-> [d6>3] Climb a tree. [Bravery+5 Time+1]\r\n";
        text += "\t\t\t\t{Corner} From up here you see the whole valley.\r\n";
        text += "\t\t\t\t\t-> Climb down. [Back]\r\n";
        text += "\t\t\t-> [Else] Sit down. [Rest+5]\r\n";
        text += "\t\t\t-> Go on. [Goto=Area" + std::to_string(area + 1) + "]\r\n";
        text += "\t-> [Cleverness>=20 and Fun<90] Think about it. [Cleverness+1 Fun-2]\r\n";
        text += "\t\tYou think. It takes a while, but it was worth it.\r\n";
        text += "\t\t\t-> Good. [Location=Hovel]\r\n";
        text += "\t-> Leave. [Return=Hovel]\r\n";
        text += "[Else] The path is quiet today.\r\n";
        text += "\t-> Go home.\r\n";
        text += "\r\n";
    }
    // 1 << 30 is far above any area number the loop reaches at these sizes, so this label stays
    // unique.
    text += "{Area" + std::to_string(1 << 30) + "} The end of the road.\r\n";
    return text;
}

// Binary mode keeps the \r\n endings as generated. Each stream is a temporary that closes at the
// end of its statement, so both files are complete on disk before a load begins.
void writeScript(const std::string& script)
{
    const auto content = benchFolder() / "assets" / "content";
    std::ofstream(content / "index.vix", std::ios::binary) << "Bench.vesk\r\n";
    std::ofstream(content / "Bench.vesk", std::ios::binary) << script;
}

// On the manual clock time moves only when advanced, so the loop steps it by 1 ms until the
// callback sets the flag. The script must already be written, as nothing else ends the wait.
std::shared_ptr<Vesk> loadVesk()
{
    bool loaded = false;
    auto vesk = std::make_shared<Vesk>([&] { loaded = true; });
    while (!loaded)
        platform::EventLoop::instance().advance(1);
    return vesk;
}

// The floor for BM_LoadAndIndexScripts: the same text at the same sizes, only read and cut into
// lines.
void BM_PlainSplit(benchmark::State& state)
{
    benchFolder();
    platform::EventLoop::instance().useManualClock(0);
    const std::string script = generateScript(static_cast<std::size_t>(state.range(0)) << 20);
    writeScript(script);
    for (auto _ : state) {
        const auto text = platform::Assets::readText("content/Bench.vesk");
        std::vector<std::string> lines;
        pim::TextLines::splitLines(*text, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}
BENCHMARK(BM_PlainSplit)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_LoadAndIndexScripts(benchmark::State& state)
{
    benchFolder();
    platform::EventLoop::instance().useManualClock(0);
    const std::string script = generateScript(static_cast<std::size_t>(state.range(0)) << 20);
    writeScript(script);
    std::size_t labels = 0;
    for (auto _ : state) {
        // The Vesk is released at the end of each pass, so its destruction is timed too.
        auto vesk = loadVesk();
        labels = vesk->labelIndex.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
    state.counters["labels"] = static_cast<double>(labels);
}
BENCHMARK(BM_LoadAndIndexScripts)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

struct StoryWorld {
    StoryWorld()
    {
        benchFolder();
        platform::EventLoop::instance().useManualClock(0);
        writeScript(generateScript(4 << 20));
        // Emptied before the Creature is made, so that it doesn't start from stats another
        // benchmark left behind.
        RemoteSaveData::monsterStats = platform::Json::object();
        Game::monster = std::make_shared<Creature>();
        Game::vesk = loadVesk();
        Game::monster->logField->visible = false;
        // Fun 60 and Cleverness 30 meet both [Fun>50] on an area's scene and [Cleverness>=20 and
        // Fun<90] on its "Think about it" response.
        Game::monster->set("Fun", 60);
        Game::monster->set("Cleverness", 30);
    }
    ~StoryWorld()
    {
        Game::vesk.reset();
        Game::monster.reset();
    }
};

void BM_OpenLabel(benchmark::State& state)
{
    StoryWorld world;
    for (auto _ : state) {
        auto node = Game::vesk->getFromLabel("Area2000");
        benchmark::DoNotOptimize(node->sceneText.data());
        // The scene carries Fun+1; setting Fun back gives each pass the same start. This write is
        // part of the measured time.
        Game::monster->set("Fun", 60);
    }
}
BENCHMARK(BM_OpenLabel)->Unit(benchmark::kMicrosecond);

void BM_PressButton(benchmark::State& state)
{
    StoryWorld world;
    auto node = Game::vesk->getFromLabel("Area2000");
    // "Think about it" stands just before the last response, "Leave": with three buttons the index
    // is 3 - 2 = 1. Counting from the end still finds it if the [Once] response above is gone.
    const int think = static_cast<int>(node->buttons->size()) - 2;
    for (auto _ : state) {
        auto next = node->pressButton(think);
        benchmark::DoNotOptimize(next.get());
        // The response carries Fun-2, which would take Fun from 60 to 50 in five presses and fail
        // [Fun>50]. Cleverness only rises, so it needs no reset.
        Game::monster->set("Fun", 60);
    }
}
BENCHMARK(BM_PressButton)->Unit(benchmark::kMicrosecond);

void BM_WriteProgressFile(benchmark::State& state)
{
    benchFolder();
    platform::EventLoop::instance().useManualClock(0);
    RemoteSaveData record;
    RemoteSaveData::monsterStats = platform::Json::object();
    Creature creature;
    creature.logField->visible = false;
    creature.set("LifeStage", 1);
    // Steps of 1.25 mix fractions with whole numbers: 1 gives 1.25, 4 gives 5.
    for (int i = 0; i < 200; ++i)
        creature.set("PlayedArea" + std::to_string(i), i * 1.25);
    for (auto _ : state) {
        // The stats go into the record first, then the record is saved; both steps are timed.
        RemoteSaveData::storeMonsterData(creature);
        RemoteSaveData::saveData();
    }
    state.counters["bytes"] = static_cast<double>(RemoteSaveData::jsonString.size());
}
BENCHMARK(BM_WriteProgressFile)->Unit(benchmark::kMicrosecond);

} // namespace

// Written out instead of using the library's ready-made main, so that the scratch folder can be
// removed after the last benchmark.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // With an error code, remove_all doesn't throw on a file system error; a folder that was never
    // made, as when a filter leaves these benchmarks out, is no error at all.
    std::error_code error;
    std::filesystem::remove_all(benchFolderPath(), error);
    return 0;
}
