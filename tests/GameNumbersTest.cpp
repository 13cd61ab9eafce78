/*
 * Feeds extreme but parseable numbers through the venue, item, settings, progress and script files
 * and checks that the game still loads, plays and draws. A test changes one file, starts a game
 * that reads it, lets the clock run between two drawn frames, then ends that game before the next
 * case. Data must therefore be written before playAndDraw(), and the settings read before that
 * too. Most cases pass simply by finishing without an error; the last test also checks where a
 * distant hotspot comes to rest.
 */
#include "GameFixture.h"

#include "creature/Creature.h"
#include "platform/HeadlessScreen.h"
#include "platform/Json.h"
#include "scenes/LabelHotspot.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

namespace {

using platform::Json;

// The small pack with one number changed, played for a while and drawn: the
// game must neither stop (an error) nor reach undefined behaviour (the
// sanitizer build aborts) on any number a data or stored file can hold.
class GameNumbersTest : public GameFixture {
protected:
    // Real fonts and pictures, so that drawing reaches every placed picture.
    void SetUp() override
    {
        GameFixture::SetUp();
        const std::filesystem::path bundled = HATCHLING_BUNDLED_ASSETS;
        std::filesystem::copy(bundled / "fonts", assets / "fonts");
        // std::filesystem::copy creates just the last folder of its target, so img has to exist
        // before hotspots is copied into it.
        std::filesystem::create_directories(assets / "img");
        std::filesystem::copy(bundled / "img/hotspots", assets / "img/hotspots");
        // Puts a bundled picture at the path the pack's data leads to, making the folders on the
        // way. copy_file throws if the target already exists, so each target may be used once per
        // test.
        const auto use = [&](const char* picture, const std::string& as) {
            std::filesystem::create_directories((assets / as).parent_path());
            std::filesystem::copy_file(bundled / picture, assets / as);
        };
        use("img/backdrops/Hovel/backdrop.jpg", "img/backdrops/Hovel/backdrop.jpg");
        use("img/monsters/baby/monsterling.png", "img/monsters/baby/body.png");
        // One picture serves the five free items, for example as img/inventory/Food/FreeFood.png.
        for (const char* category : {"Fun", "Food", "Exercise", "Bedding", "Hygiene"})
            use("img/inventory/Bedding/MossNest.png",
                std::string("img/inventory/") + category + "/Free" + category + ".png");
    }

    // The pack's file with the given id, changed before the game reads it.
    void changeAsset(const std::string& file, const std::function<void(Json&)>& change)
    {
        // Runs the pack writer with a callback that stores nothing and keeps the one wanted file.
        // Each call starts from the pack's own text, so changes to a file do not add up from case
        // to case. An id the pack does not have would leave data null.
        Json data;
        writeGamePack([&](const std::string& id, const std::string& text) {
            if (id == file)
                data = Json::parse(text);
        });
        change(data);
        writeAsset(file, data.dump());
    }

    // A game in the Hovel, where the hotspot and the items stand, played on
    // the clock through the bob and drawn twice.
    void playAndDraw()
    {
        RemoteSaveData::scene = "Hovel";
        runningGame();
        platform::HeadlessScreen screen(1024, 768);
        // Drawn once as loaded and once after six seconds, so that positions moved by animation
        // are drawn as well as the starting ones.
        screen.render(*stage);
        advance(6000);
        screen.render(*stage);
    }

    static std::shared_ptr<LabelHotspot> bedSpot()
    {
        // The pack gives the Hovel a single label hotspot, Bed, so the first one found is the
        // right one.
        for (const auto& spot : Game::scene->hotspots)
            if (auto label = std::dynamic_pointer_cast<LabelHotspot>(spot))
                return label;
        return nullptr;
    }
};

// Finite, yet far beyond the range of a 64-bit integer (about 9.2e18), so converting it to one
// unchecked is undefined behaviour.
constexpr double huge = 3e60;
// About 1.8e308: still finite, but even doubling it overflows to infinity.
constexpr double largest = std::numeric_limits<double>::max();

TEST_F(GameNumbersTest, HugeNumbersInTheVenuesAndItemsPlayAndDraw)
{
    struct Case {
        std::string name;
        std::string file;
        std::function<void(Json&)> change;
    };
    const std::string scenes = "config/scenes.json", items = "config/inventory.json";
    // The returned function copies key and value, because it runs long after this call has
    // returned.
    const auto hotspot = [&](const char* key, double value) {
        return [=](Json& s) { s["Hovel"]["labelHotspots"]["Bed"][key] = value; };
    };
    const auto item = [&](const char* key, double value) {
        return [=](Json& i) { i["FreeBedding"]["location"][key] = value; };
    };
    const std::vector<Case> cases = {
        {"hotspot y 3e60", scenes, hotspot("y", huge)},
        {"hotspot y -3e60", scenes, hotspot("y", -huge)},
        {"hotspot y largest", scenes, hotspot("y", largest)},
        {"hotspot y -largest", scenes, hotspot("y", -largest)},
        {"hotspot x 3e60", scenes, hotspot("x", huge)},
        {"hotspot x -largest", scenes, hotspot("x", -largest)},
        {"creature x 3e60", scenes, [](Json& s) { s["Hovel"]["monsterLocation"]["x"] = huge; }},
        {"creature y -3e60", scenes, [](Json& s) { s["Hovel"]["monsterLocation"]["y"] = -huge; }},
        {"creature size 1e300", scenes, [](Json& s) { s["Hovel"]["monsterSize"] = 1e300; }},
        {"creature size 1e-300", scenes, [](Json& s) { s["Hovel"]["monsterSize"] = 1e-300; }},
        {"hidden hotspot at 3e60", scenes,
         [](Json& s) { s["Hovel"]["hiddenHotspots"]["Jar"] = {{"x", huge}, {"y", huge}, {"w", 10}, {"h", 10}}; }},
        {"hidden hotspot 3e60 wide", scenes,
         [](Json& s) { s["Hovel"]["hiddenHotspots"]["Jar"] = {{"x", 0}, {"y", 0}, {"w", huge}, {"h", huge}}; }},
        {"item x 3e60", items, item("x", huge)},
        {"item y -largest", items, item("y", -largest)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changeAsset(c.file, c.change);
        playAndDraw();
        ASSERT_TRUE(Game::scene);
        EXPECT_EQ(Game::scene->strictName, "Hovel");
        // TearDown ends only the last game, so each pass has to end its own before the next one
        // loads.
        game->removeAndKill();
        game.reset();
    }
}

TEST_F(GameNumbersTest, HugeSettingsStoredStatsAndScriptNumbersPlayAndDraw)
{
    struct Case {
        std::string name;
        std::string settings;  // config/config.json
        std::string stored;    // the progress file
        std::string effects;   // run by a node the test opens
    };
    // Each case fills one of the three sources and leaves the others plain, so a failure points to
    // its source. The script's 1e400 is beyond the largest double, unlike the numbers in the two
    // JSON cases.
    const std::vector<Case> cases = {
        {"settings", R"({"BackdropZoomFactor": 1e300, "AutoHotspotPlacementOffset": 3e60,
            "UIDistanceFromScreenEdge": -3e60, "SnipeOnscreenTime": 3e60, "SnipeFadeOutTime": -3e60,
            "CoinReHideDelay": 3e60, "IntroLifeStage": 3e60, "ElderLifeStage": -3e60})",
         "", ""},
        {"stored stats", "{}",
         R"({"scene": "Hovel", "numberOfGamesPlayed": 3e60, "numberOfGamesFinished": -1e308, "monsterStats":
            {"properties": {"LifeStage": 3e60, "Time": 1e308, "Teeth": 1e308, "Bravery": -1e308,
             "Satiation": 3e60, "MonstersViewHumans": -3e60, "TimeLimitMonsterling": -1e308}}})",
         ""},
        {"script effects", "{}", "",
         "Teeth=1e400 Time+3e60 LifeStage=3e60 Bravery=-1e400 Satiation=3e60 HumansViewMonsters=-3e60 "
         "Fun=99999999999d99999999999 Rest=Teeth*Teeth"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAsset("config/config.json", c.settings.empty() ? "{}" : c.settings);
        bool configured = false;
        // The file is read on the clock, so the test waits for the callback: the game must not
        // start on the settings of an earlier moment.
        Config reader([&] { configured = true; });
        advance(2);
        ASSERT_TRUE(configured);
        if (!c.stored.empty()) {
            writeStored("tavCloudSave.txt", c.stored);
            RemoteSaveData::loadData([](bool read) { EXPECT_TRUE(read); });
        }
        // Adds a node to the usual script. A case without effects gets Fun+1, so the node has the
        // same shape in each pass.
        writeAsset("content/main.vesk", std::string(gameScript) + "{Huge} Big numbers. [" +
                                            (c.effects.empty() ? "Fun+1" : c.effects) + "]\r\n\t-> Fine.\r\n");
        playAndDraw();
        game->sceneHotspotClick("Huge");
        advance(1000);
        EXPECT_EQ(shownText(), "Big numbers.");
        platform::HeadlessScreen(1024, 768).render(*stage);
        // EXPECT_EQ lets the test go on after a mismatch, so answer only if a conversation is
        // really open.
        if (Game::currentDialogue)
            game->buttonPressed(0);
        advance(3000);
        platform::HeadlessScreen(1024, 768).render(*stage);
        game->removeAndKill();
        game.reset();
        // Settings outlive the game, and the next case's "{}" names none of them, so the extreme
        // values would otherwise carry over.
        Config::restoreDefaults();
    }
}

TEST_F(GameNumbersTest, AHotspotFarAwayKeepsItsRestPositionAndBobsAboutIt)
{
    // The last two are ordinary numbers that merely lie off the 768-pixel-high stage, where the
    // grid of twentieths can really be seen.
    for (const double y : {huge, -huge, largest, 3490.0, -300.0}) {
        SCOPED_TRACE(y);
        changeAsset("config/scenes.json", [&](Json& s) { s["Hovel"]["labelHotspots"]["Bed"]["y"] = y; });
        playAndDraw();
        const auto spot = bedSpot();
        ASSERT_TRUE(spot);
        EXPECT_TRUE(std::isfinite(spot->y));
        // The tolerance grows with y because neighbouring doubles lie far apart at such sizes: for
        // 3e60 it is about 3e48, for 3490 just over 100.
        EXPECT_NEAR(spot->originalPos.y, y, std::abs(y) * 1e-12 + 100) << "the rest stays where the file put it";
        // For the largest double, y * 20 is infinite and the grid check would mean nothing. For
        // 3e60 it is finite, and the value is whole already, so truncation leaves it alone.
        if (std::isfinite(y * 20)) {
            EXPECT_EQ(spot->originalPos.y, std::trunc(spot->originalPos.y * 20) / 20) << "on the grid of twentieths";
        }
        EXPECT_LE(std::abs(spot->y - spot->originalPos.y), std::abs(y) * 1e-12 + 10) << "the bob stays near it";
        game->removeAndKill();
        game.reset();
    }
}

} // namespace
