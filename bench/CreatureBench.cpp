// A creature growing old: 1,000 turns of 20 stat changes each, with the debug
// keys allowed (the stat and log panels on a hidden debug container, as in a
// game) and without them (the shipped settings). A player must not feel the
// creature's age: the time per turn at the start (start_us_per_turn, the first
// 50 turns) and at the end (end_us_per_turn, the last 50) should match.
#include "Config.h"
#include "Game.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "platform/Assets.h"
#include "platform/EventLoop.h"
#include "platform/Json.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int turns = 1000;
constexpr int changesPerTurn = 20;
constexpr int sampleTurns = 50;

double steadyUs()
{
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

// One turn of a conversation: stat changes of the kinds scripts make, then
// the loop's next step, which brings the panels up to date.
void playTurn(Creature& creature, int turn)
{
    static const std::vector<std::string> stats = {"Bravery", "Cleverness", "Ferocity", "Honesty", "Kindness",
                                                   "Teeth", "Respect", "Fun", "Satiation", "Rest"};
    for (int i = 0; i < changesPerTurn - 1; ++i)
        creature.modify(stats[static_cast<std::size_t>(i) % stats.size()], (turn + i) % 2 ? 1 : -1);
    creature.set("Time", turn); // the hourly needs write several stats more
    platform::EventLoop::instance().advance(16);
}

void BM_CreatureAging(benchmark::State& state)
{
    const bool debugKeys = state.range(0) != 0;
    const auto formerRoot = platform::Assets::root();
    platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS); // the panels lay out with the real fonts
    platform::EventLoop::instance().useManualClock(0);
    Config::restoreDefaults();
    Config::AllowDebugKeys = debugKeys;
    auto stage = platform::Stage::create(1024, 768);
    if (debugKeys) {
        Game::debugCanvas = stage->addChild(std::make_shared<platform::Sprite>());
        Game::debugCanvas->visible = false;
    }

    double start = 0, end = 0, logLines = 0;
    for (auto _ : state) {
        RemoteSaveData::monsterStats = {{"properties", {{"LifeStage", 1}}}};
        Game::monster = std::make_shared<Creature>();
        double startTotal = 0, endTotal = 0;
        for (int turn = 0; turn < turns; ++turn) {
            const double before = steadyUs();
            playTurn(*Game::monster, turn);
            const double took = steadyUs() - before;
            if (turn < sampleTurns)
                startTotal += took;
            if (turn >= turns - sampleTurns)
                endTotal += took;
        }
        start = startTotal / sampleTurns;
        end = endTotal / sampleTurns;
        logLines = Game::monster->logField ? Game::monster->logField->numLines() : 0;
        Game::monster->removeAndKill();
        Game::monster.reset();
    }
    state.counters["start_us_per_turn"] = start;
    state.counters["end_us_per_turn"] = end;
    state.counters["log_lines"] = logLines;

    Game::debugCanvas.reset();
    stage->removeChildren();
    Config::restoreDefaults();
    platform::Assets::setRoot(formerRoot);
}
BENCHMARK(BM_CreatureAging)->ArgName("debugKeys")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// One stat change of a creature restored from a progress file holding many
// stats (30,000 make a file of about 560 kB): every change copies them all
// into the progress record, so the time per change should grow with the
// stats, not with their square. parse_ms is reading that file's text once.
void BM_StatChangeWithManyStats(benchmark::State& state)
{
    const auto stats = static_cast<int>(state.range(0));
    std::string text = R"({"monsterStats":{"properties":{"LifeStage":1)";
    for (int i = 0; i < stats; ++i)
        text += ",\"Stat" + std::to_string(100000 + i) + "\":" + std::to_string(i);
    text += "}}}";
    platform::EventLoop::instance().useManualClock(0);
    Config::restoreDefaults();
    const double before = steadyUs();
    RemoteSaveData::monsterStats = platform::parseJson(text, "tavCloudSave.txt")["monsterStats"];
    const double parsed = steadyUs() - before;
    Game::monster = std::make_shared<Creature>();
    int turn = 0;
    for (auto _ : state)
        Game::monster->modify("Bravery", ++turn % 2 ? 1 : -1);
    state.SetComplexityN(stats);
    state.counters["parse_ms"] = parsed / 1000;
    state.counters["file_kB"] = static_cast<double>(text.size()) / 1000;
    Game::monster->removeAndKill();
    Game::monster.reset();
    RemoteSaveData::monsterStats = platform::Json::object();
    Config::restoreDefaults();
}
BENCHMARK(BM_StatChangeWithManyStats)->ArgName("stats")->Arg(300)->Arg(3000)->Arg(30000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
