// The bundled game, checked as a whole: its scripts, data files, pictures and
// sounds fit together.
#include "support/GameTest.h"

#include "Game.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "platform/Assets.h"
#include "platform/Error.h"
#include "platform/Json.h"
#include "ui/HUD.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Node = std::shared_ptr<VeskDialogue>;
namespace fs = std::filesystem;

const fs::path bundled = HATCHLING_BUNDLED_ASSETS;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

platform::Json readJson(const std::string& id) { return platform::parseJson(readFile(bundled / id), id); }

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Every match of the first group of a pattern in a text.
std::vector<std::string> matches(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.push_back((*it)[1]);
    return found;
}

// The listed script files, in order.
std::vector<std::string> scriptNames()
{
    std::vector<std::string> names;
    std::istringstream list(readFile(bundled / "content/index.vix"));
    for (std::string line; std::getline(list, line);) {
        line.erase(0, line.find_first_not_of(" \t\r"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    }
    return names;
}

class BundledContentTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(bundled);
        RemoteSaveData::achievements.clear();
        RemoteSaveData::numberOfGamesFinished = 0;
        for (const auto& [key, entry] : items.items()) {
            auto item = std::make_shared<Item>(key, entry["category"].get<std::string>());
            Inventory::allItems.push_back(item);
        }
        newGame();
    }

    void TearDown() override
    {
        RemoteSaveData::achievements.clear();
        GameTest::TearDown();
    }

    // A fresh creature and freshly loaded scripts, as every game starts.
    void newGame()
    {
        Game::monster = std::make_shared<Creature>();
        Game::hud = std::make_shared<HUD>();
        Game::pendingVenue.reset();
        bool loaded = false;
        Game::vesk = std::make_shared<Vesk>([&] { loaded = true; });
        for (int turn = 0; turn < 100 && !loaded; ++turn)
            advance(1);
        ASSERT_TRUE(loaded);
    }

    Vesk& vesk() { return *Game::vesk; }

    const platform::Json config = readJson("config/config.json");
    const platform::Json scenes = readJson("config/scenes.json");
    const platform::Json items = readJson("config/inventory.json");
    const platform::Json boards = readJson("config/adventureBoards.json");
    const platform::Json medals = readJson("config/badges.json");
    const platform::Json bodies = readJson("config/monsters.json");
};

TEST_F(BundledContentTest, DataFilesParseAndAgree)
{
    for (const char* id : {"config.json", "monsters.json", "inventory.json", "scenes.json", "adventureBoards.json",
                           "badges.json"})
        EXPECT_TRUE(readJson(std::string("config/") + id).is_object()) << id;

    EXPECT_EQ(config.size(), 42u);
    EXPECT_TRUE(scenes.contains(config["PublicStartingVenue"].get<std::string>()));
    EXPECT_TRUE(scenes.contains(config["NonPublicStartingVenue"].get<std::string>()));

    std::set<std::string> categories;
    std::set<std::string> freeCategories;
    for (const auto& [key, item] : items.items()) {
        categories.insert(item["category"]);
        if (item["modifiers"].value("Cost", 0.0) == 0)
            freeCategories.insert(item["category"]);
        EXPECT_TRUE(scenes.contains(item["location"]["name"].get<std::string>())) << key;
    }
    EXPECT_EQ(categories, (std::set<std::string>{"Fun", "Food", "Exercise", "Bedding", "Hygiene"}));
    EXPECT_EQ(freeCategories, categories) << "every category needs a free default item";

    EXPECT_TRUE(bodies.contains("Baby"));
    EXPECT_GE(bodies.size(), 4u) << "a Baby and at least three adult types";

    for (const auto& [key, board] : boards.items()) {
        const auto withIcon = std::count_if(board["events"].begin(), board["events"].end(),
                                            [](const auto& event) { return event.contains("icon"); });
        EXPECT_GE(withIcon, static_cast<long>(board["locations"].size())) << key;
    }
}

TEST_F(BundledContentTest, ScriptFilesUseCrLfAndTabs)
{
    std::vector<std::string> files = scriptNames();
    ASSERT_FALSE(files.empty());
    files.push_back("index.vix");
    for (const auto& name : files) {
        const std::string text = readFile(bundled / "content" / name);
        ASSERT_FALSE(text.empty()) << name;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << name << ": a line ends in a bare LF at byte " << i;
            }
        }
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const auto body = line.find_first_not_of('\t');
            EXPECT_TRUE(body == std::string::npos || line[body] != ' ') << name << ":" << number << ": indent with blanks";
        }
    }
}

// Every label the code, the venues or the boards open is found without a scope,
// and its node builds on a fresh creature.
TEST_F(BundledContentTest, EveryLabelTheGameOpensExists)
{
    std::vector<std::string> labels = {"AUTORUN", "Intro", "SleepPoller", "ToolTipTime", "ToolTipRespect", "StatBoard",
                                       "HotspotMonstersViewHumans", "HotspotHumansViewMonsters", "TransitionMenu"};
    for (const auto& stat : config["CoinLabels"])
        labels.push_back("ToolTip" + stat.get<std::string>());
    for (const char* jar : {"Satiation", "Rest", "Hygiene", "Fun", "Fulfillment"})
        labels.push_back(std::string("ToolTip") + jar);
    for (const auto& [name, scene] : scenes.items())
        for (const char* table : {"labelHotspots", "hiddenHotspots", "debugHotspots"})
            if (scene.contains(table))
                for (const auto& [label, spot] : scene[table].items())
                    labels.push_back(label);
    for (const auto& [key, board] : boards.items())
        for (const auto& event : board["events"])
            labels.push_back(event["vesk"]);

    for (const auto& label : labels) {
        EXPECT_TRUE(vesk().labelIndex.contains(upper(label))) << label;
        newGame();
        EXPECT_NO_THROW(vesk().getFromLabel(label)) << label;
    }
}

TEST_F(BundledContentTest, EveryGotoAndTagResolves)
{
    const std::regex gotoKey(R"(Goto=(\S\S+?)[\] ])");
    const std::regex boardTag(R"(<(#[^>]+)>)");
    const std::regex medalTag(R"(<&([^>]+)>)");
    const std::vector<std::string> lines = vesk().textData; // each jump is tried on a new game
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        const std::string& text = lines[line];
        for (const auto& target : matches(text, gotoKey)) {
            newGame();
            const std::string scope = Game::vesk->getNearestLabel(line);
            EXPECT_NO_THROW(Game::vesk->getFromLabel(target, scope)) << vesk().whereIs(line) << ": Goto=" << target;
        }
        for (const auto& board : matches(text, boardTag))
            EXPECT_TRUE(boards.contains(board)) << vesk().whereIs(line) << ": " << board;
        for (const auto& medal : matches(text, medalTag))
            EXPECT_TRUE(medals.contains(medal)) << vesk().whereIs(line) << ": " << medal;
    }
}

// Every picture and sound that the code, a data file or a script names is in
// the built tree.
TEST_F(BundledContentTest, EveryPictureAndSoundExists)
{
    std::set<std::string> ids = {
        "img/Logodrawing.png", "img/hotspots/down.png", "img/hotspots/down large.png", "img/hotspots/left.png",
        "img/hotspots/right.png", "img/snipes/positive.png", "img/snipes/negative.png",
        "img/itemPurchase/banner.png", "img/itemPurchase/cancel button.png", "img/itemUsage/item board.png",
        "img/itemUsage/fridge portrait.png", "img/ui/die screen/die large.png", "img/ui/die screen/die small.png",
        "img/ui/medallion.png", "img/ui/monster speech bubble.png", "img/ui/brood cave top left.png",
        "img/ui/top left cluster.png", "img/ui/relations/board.png", "img/ui/coin UI/gold coin.png",
        "img/ui/coin UI/silver coin.png", "img/ui/coin UI/copper coin.png", "img/ui/jars/burst effect.png",
        "img/ui/dialogueIcons/port-neutral.png", "img/ui/dialogueIcons/alt.png",
        "img/ui/dialogueBacking/board right side.png", "img/ui/dialogueBacking iPhone/board right side.png",
        "img/ui/responseIcons/generic.png", "img/metaScreens/menu button.png", "img/metaScreens/credit screen.jpg",
        "img/metaScreens/loading/loading screen.png", "img/metaScreens/loading/bar.png",
        "img/metaScreens/medal/medal burst.png", "img/metaScreens/medal/medal description board.png",
        "img/metaScreens/options/option screen.png", "img/metaScreens/options/back button.png",
        "img/metaScreens/options/screw.png", "img/metaScreens/options/screw 2.png",
        "img/metaScreens/options/reset achievements button.png", "img/metaScreens/options/reset monster button.png",
        "img/metaScreens/options/toggle fullscreen.png", "img/metaScreens/pit stop/pit stop screen.png",
        "img/metaScreens/pit stop/yep button.png", "img/metaScreens/pit stop/adolescent.png",
        "img/metaScreens/title/opening screen.png", "img/metaScreens/title/logo.png",
        "img/metaScreens/title/play button.png", "img/metaScreens/title/resume button.png",
        "img/metaScreens/title/settings.png", "img/metaScreens/title/credits.png", "img/metaScreens/title/exit.png",
        "img/facebook-icon.png", "img/twitter-icon.png", "audio/Click.mp3", "audio/DiceRoll1.mp3",
        "audio/DiceRoll2.mp3", "audio/DiceRoll3.mp3", "audio/RegardUp.mp3", "audio/RegardDown.mp3",
        "audio/ElderDown.mp3", "audio/AmbientTitleAndOpener.mp3"};
    for (const char* stat : {"Bravery", "Cleverness", "Ferocity", "Honesty", "Kindness", "Respect"})
        ids.insert(std::string("img/metaScreens/pit stop/") + stat + ".png");
    for (const char* who : {"monster", "human"})
        for (const char* mood : {"10", "40", "50", "60", "90"})
            ids.insert(std::string("img/ui/relations/") + who + " " + mood + ".png");
    for (const char* folder : {"dialogueBacking/", "dialogueBacking iPhone/"})
        for (const char* size : {"tiny", "short", "long", "big"})
            ids.insert(std::string("img/ui/") + folder + size + " body.png");
    for (const char* stat : {"satiation", "rest", "hygiene", "fun", "fulfillment"}) {
        ids.insert(std::string("img/ui/jars/") + stat + " jar small.png");
        ids.insert(std::string("img/itemUsage/") + stat + " positive.png");
        ids.insert(std::string("img/itemUsage/") + stat + " negative.png");
    }
    for (const auto& stat : config["CoinLabels"])
        ids.insert("img/ui/coin UI/" + lower(stat.get<std::string>()) + ".png");
    for (const auto& [name, scene] : scenes.items()) {
        ids.insert("img/backdrops/" + name + "/backdrop.jpg");
        for (const auto& overlay : scene.value("backgroundOverlays", platform::Json::array()))
            ids.insert("img/backdrops/" + name + "/Background Layers/" + overlay.get<std::string>());
        if (scene.contains("animations"))
            for (const auto& animation : scene["animations"]["smoothScroll"])
                ids.insert("img/backdrops/" + name + "/animations/" + animation["asset"].get<std::string>());
        if (scene.contains("labelHotspots"))
            for (const auto& [label, spot] : scene["labelHotspots"].items())
                ids.insert("img/hotspots/" + spot["type"].get<std::string>() + ".png");
    }
    for (const auto& [key, item] : items.items()) {
        const std::string category = item["category"];
        ids.insert("img/inventory/" + category + "/" + key + ".png");
        ids.insert("img/itemPurchase/" + category + "/" + key + ".png");
        ids.insert("audio/Item" + category + ".mp3");
    }
    for (const auto& [type, groups] : bodies.items()) {
        for (const auto& [group, parts] : groups.items())
            for (const auto& [part, note] : parts.items())
                ids.insert("img/monsters/" + part);
    }
    for (const auto& [id, medal] : medals.items())
        ids.insert("img/metaScreens/title/Medals/" + id + ".png");
    for (const auto& [key, board] : boards.items()) {
        ids.insert("img/ui/dialogueBacking/" + board["asset"].get<std::string>());
        for (const auto& event : board["events"])
            if (event.contains("icon"))
                ids.insert("img/ui/responseIcons/" + event["icon"].get<std::string>() + ".png");
    }

    // What the scripts name: portraits, response icons, sounds, music and playlists.
    const std::regex portrait(R"(^(?:\[[^\]]+\] *)?<([^#&>][^>]*)>)");
    const std::regex icon(R"(^-> (?:\[[^\]]+\] *)?<([^>]+)> )");
    const std::regex sound(R"((?:Sound|Music)=(\S\S+?)[\] ])");
    const std::regex playList(R"(PlayList=(\S\S+?)[\] ])");
    for (const auto& text : vesk().textData) {
        for (const auto& tag : matches(text, portrait))
            if (tag != "pitStop")
                ids.insert("img/ui/dialogueIcons/" + tag + ".png");
        for (const auto& name : matches(text, icon))
            ids.insert("img/ui/responseIcons/" + name + ".png");
        for (const auto& name : matches(text, sound))
            ids.insert("audio/" + name + ".mp3");
        for (const auto& name : matches(text, playList))
            ids.insert("audio/PlayList_" + name + "/Track_1.mp3");
    }

    for (const auto& id : ids)
        EXPECT_TRUE(fs::is_regular_file(bundled / id) && fs::file_size(bundled / id) > 0) << id;
}

} // namespace
