// The bundled game, checked as a whole: its scripts, data files, pictures and
// sounds fit together, and its story can be played to every ending.
#include "support/GameTest.h"

#include "Game.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "creature/CreatureArtBank.h"
#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "pim/Rndm.h"
#include "platform/Assets.h"
#include "platform/Characters.h"
#include "platform/Error.h"
#include "platform/Json.h"
#include "platform/PictureCache.h"
#include "ui/HUD.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Node = std::shared_ptr<VeskDialogue>;
namespace fs = std::filesystem;

const fs::path bundled = HATCHLING_BUNDLED_ASSETS;

platform::Json readJson(const std::string& id)
{
    // A file that cannot be read goes to the parser as an empty text, with the id passed along to
    // name the source.
    return platform::parseJson(platform::readFile(bundled / id).value_or(""), id);
}

// Every match of the first group of a pattern in a text.
std::vector<std::string> matches(const std::string& text, const std::regex& pattern)
{
    // Patterns passed here need one capturing group; other groups must be of the non-capturing
    // kind. The matches are copied out, so the result does not depend on the text afterwards.
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.push_back((*it)[1]);
    return found;
}

// The listed script files, in order.
std::vector<std::string> scriptNames()
{
    std::vector<std::string> names;
    std::istringstream list(platform::readFile(bundled / "content/index.vix").value_or(""));
    for (std::string line; std::getline(list, line);) {
        // On a blank line nothing is found and npos erases the whole line. The next step then gets
        // npos + 1, which is 0, and has nothing left to remove. The carriage return of a CRLF
        // ending is trimmed here too.
        line.erase(0, line.find_first_not_of(" \t\r"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    }
    return names;
}

// Plays the game without its screens. The fixture holds the venue and whether the game is over,
// converse and useItem stand in for the user interface, and the stats and scripts are the real
// ones behind the Game statics. Tests combine these into single conversations, nights or whole
// lives.
class BundledContentTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(bundled);
        // The medals and the counter of finished games are static and are compared exactly by the
        // tests on endings, so they must not carry over.
        RemoteSaveData::achievements.clear();
        RemoteSaveData::numberOfGamesFinished = 0;
        // The catalogue is filled before the first creature is made by newGame below.
        for (const auto& [key, entry] : items.items()) {
            auto item = std::make_shared<Item>(key, entry["category"].get<std::string>());
            Inventory::allItems.push_back(item);
        }
        // Growing up draws adult art from the bank.
        Game::creatureArtBank = std::make_shared<CreatureArtBank>(nullptr);
        newGame();
        ASSERT_FALSE(Game::creatureArtBank->allBodies.empty());
    }

    void TearDown() override
    {
        // These fields are static and would outlive the fixture, so what a played life left in
        // them is removed here.
        RemoteSaveData::achievements.clear();
        RemoteSaveData::monsterStats = platform::Json::object();
        Game::creatureArtBank.reset();
        GameTest::TearDown();
    }

    // Freshly loaded scripts and a creature restored from the given saved stats
    // (none: a new creature), as every game starts.
    void newGame(const platform::Json& saved = platform::Json::object())
    {
        // The record has to be in place before the creature is constructed, because the
        // constructor reads its stats from there. Clearing the whole object first also drops items
        // and art left by an earlier game.
        RemoteSaveData::monsterStats = platform::Json::object();
        if (!saved.empty())
            RemoteSaveData::monsterStats["properties"] = saved;
        Game::monster = std::make_shared<Creature>();
        Game::hud = std::make_shared<HUD>();
        Game::pendingVenue.reset();
        bool loaded = false;
        // The scripts are not ready when the constructor returns. The callback sets the flag
        // during one of the advance calls below, and after 100 turns without it the set-up fails.
        Game::vesk = std::make_shared<Vesk>([&] { loaded = true; });
        for (int turn = 0; turn < 100 && !loaded; ++turn)
            advance(1);
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(loaded);
        venue = "Intro";
        over = false;
    }

    // A game resumed from a saved adolescent, as the progress record would hold
    // it just after growing up, in the nest's cave.
    void resumeAsAdolescent(const std::string& virtue)
    {
        // The creature stands exactly at the end of its first stage: Time is 24, equal to
        // TimeLimitMonsterling, and the later limits follow in steps of 28. Teeth 30 and a virtue
        // of 15 are the values the egg scene gives, as TheEggHatchesWithTheChosenVirtue checks.
        newGame({{"LifeStage", 2}, {"Time", 24}, {"LastHourProcessed", 24}, {"TimeLimitMonsterling", 24},
                 {"TimeLimitAdolescent", 52}, {"TimeLimitAdult", 80}, {"TimeLimitElder", 108},
                 {"TimeLimitAncient", 136}, {"Teeth", 30}, {virtue, 15}});
        // The venue is set after this conversation, since newGame puts it to "Intro" and the
        // script may move it.
        converse("AUTORUN", first);
        venue = "Hovel";
    }

    Vesk& vesk() { return *Game::vesk; }
    Creature& monster() { return *Game::monster; }

    // Chooses a response: given the texts on offer, returns an index.
    using Chooser = std::function<int(const std::vector<std::string>&)>;

    // Plays one conversation from a label as the controller and the dialogue
    // presenter would: a medal tag grants its medal and answers 0, the pit stop
    // answers 0, an adventure board opens one of its events (the chooser picks
    // among "Cancel" and the events), a portrait page takes the chooser's
    // response. At the end the pending venue, else the return venue, is taken.
    void converse(const std::string& label, const Chooser& choose)
    {
        Node node = vesk().getFromLabel(label);
        for (int step = 0; node; ++step) {
            // Scripts can jump back to earlier labels, so a limit turns an endless conversation
            // into a test failure.
            ASSERT_LT(step, 100) << "a conversation from " << label << " does not end";
            // A node may have asked for a venue while it was built. Taking the request at each
            // step lets a later one in the same conversation replace it.
            takePendingVenue();
            // A node without a list of responses ends the game. The function returns at once, so
            // no return venue is taken.
            if (!node->buttons) {
                over = true; // the node ended the game
                return;
            }
            const std::string& text = node->sceneText;
            std::string tag;
            // The tag reaches from the leading bracket to the last closing one in the text:
            // "<#Sea>" gives "#Sea", and "<>" gives none. If more closing brackets follow, the
            // result matches no special tag and the page is treated as a portrait page.
            if (text.size() > 1 && text[0] == '<' && text.rfind('>') != std::string::npos && text.rfind('>') > 1)
                tag = text.substr(1, text.rfind('>') - 1);
            if (!tag.empty() && tag[0] == '#') {
                const auto events = boardEvents(tag);
                // "Cancel" sits at index 0, so an answer of n stands for event n - 1. The chooser
                // first therefore declines each board it meets.
                std::vector<std::string> offered{"Cancel"};
                offered.insert(offered.end(), events.begin(), events.end());
                const int pick = choose(offered);
                if (pick == 0)
                    break;
                // The event is marked as played before its label is opened, so its script already
                // sees the mark. No button is pressed on the board's node; the loop goes on with
                // the event's first node.
                monster().set("Played" + events[pick - 1], 1);
                node = vesk().getFromLabel(events[pick - 1]);
                continue;
            }
            // An ending is noticed by comparing this counter before and after the press, since the
            // ending script may still return another node.
            const auto before = RemoteSaveData::numberOfGamesFinished;
            if (!tag.empty() && tag[0] == '&') {
                RemoteSaveData::gainAchievement(tag.substr(1));
                node = node->pressButton(0);
            } else if (tag == "pitStop") {
                node = node->pressButton(0);
            } else {
                node = node->pressButton(choose(*node->buttons));
            }
            if (RemoteSaveData::numberOfGamesFinished != before) {
                over = true;
                return;
            }
        }
        // A venue the script asked for wins over the place to return to. The return venue is
        // cleared in both cases, otherwise it would take effect after a later conversation.
        if (!Game::pendingVenue)
            Game::pendingVenue = Vesk::returnTo;
        Vesk::returnTo.reset();
        takePendingVenue();
    }

    void takePendingVenue()
    {
        // A name that is not in the scene data leaves the venue as it is, but the request is still
        // cleared.
        if (Game::pendingVenue && scenes.contains(*Game::pendingVenue))
            venue = *Game::pendingVenue;
        Game::pendingVenue.reset();
    }

    // The events with icons of a board, at most as many as it has spots.
    std::vector<std::string> boardEvents(const std::string& board)
    {
        const auto& entry = boards.at(board);
        std::vector<std::string> events;
        for (const auto& event : entry["events"])
            if (event.contains("icon"))
                events.push_back(event["vesk"]);
        // Cuts the list to the number of spots on the board. With too few events this would add
        // empty labels instead, which DataFilesParseAndAgree rules out by demanding at least as
        // many events with icons as spots.
        events.resize(entry["locations"].size());
        return events;
    }

    // Uses the held item of a category as the item board's Use does.
    void useItem(const std::string& key)
    {
        const auto& entry = items.at(key);
        const auto& modifiers = entry["modifiers"];
        // Time is applied ahead of the other modifiers, whatever their order in the data, so these
        // act on the creature as it is after the hours have passed.
        if (modifiers.contains("Time"))
            monster().modify("Time", modifiers["Time"].get<double>());
        for (const auto& [name, value] : modifiers.items())
            if (name != "Time")
                monster().modify(name, value.get<double>());
        // Bedding also opens the sleep conversation, which can change the creature's stage or the
        // venue.
        if (entry["category"] == "Bedding")
            converse("SleepPoller", first);
    }

    std::vector<std::string> hotspots() const
    {
        std::vector<std::string> labels;
        // Hidden and debug spots count as well, so random play also reaches labels a player would
        // not normally press. A venue need not have all three tables.
        for (const char* table : {"labelHotspots", "hiddenHotspots", "debugHotspots"})
            if (scenes.at(venue).contains(table))
                for (const auto& [label, spot] : scenes.at(venue)[table].items())
                    labels.push_back(label);
        return labels;
    }

    static int first(const std::vector<std::string>&) { return 0; }

    // Describes one way to live. The medal is what the caller expects at the end and is not used
    // while playing; befriend is what changes the course.
    struct Life {
        const char* medal;
        // Sweep the village square with Old Nan Tally, once the village is open.
        bool befriend;
    };

    // Sleeps in the nest until the end of the game, befriending the village
    // first on the way when asked. Returns the life stages passed through.
    std::vector<double> liveToTheEnd(const Life& life)
    {
        std::vector<double> stages{monster().fetch("LifeStage")};
        // The limit of 60 nights stops a life that reaches no ending; the caller then sees that
        // over is still false.
        for (int night = 0; night < 60 && !over; ++night) {
            // The visit waits for stage 2 and is skipped once the first of the two views has
            // reached 60. The inner loop goes on until both views have, or until 40 chores are
            // done.
            if (life.befriend && monster().fetch("LifeStage") >= 2 && monster().fetch("HumansViewMonsters") < 60) {
                converse("HovelDoor", saying("village"));
                EXPECT_EQ(venue, "Village");
                for (int chore = 0; chore < 40 && (monster().fetch("HumansViewMonsters") < 60 ||
                                                   monster().fetch("MonstersViewHumans") < 60);
                     ++chore)
                    converse("VillageElder", saying("sweep"));
                converse("VillageRoad", first);
                EXPECT_EQ(venue, "Hovel");
            }
            // If no response mentions a long sleep, the first one is taken, so the night still
            // passes through the conversation.
            converse("HovelBed", saying("long sleep"));
            // A stage is noted only when it changes, so several nights in one stage give one
            // entry. A life from stage 2 to the end gives 2, 3, 4, 5, and a skipped stage would be
            // missing from the list.
            if (monster().fetch("LifeStage") != stages.back())
                stages.push_back(monster().fetch("LifeStage"));
        }
        return stages;
    }

    // Picks the first response whose text holds the word, else the first.
    static Chooser saying(const std::string& word)
    {
        // The word is copied into the chooser, which may outlive the argument. The search respects
        // case, so "Kick" does not match "kick".
        return [word](const std::vector<std::string>& offered) {
            for (std::size_t i = 0; i < offered.size(); ++i)
                if (offered[i].find(word) != std::string::npos)
                    return static_cast<int>(i);
            return 0;
        };
    }


    // These are read while the fixture is constructed, before SetUp runs, which already needs the
    // items. Each test gets a new fixture and so reads the files again.
    const platform::Json config = readJson("config/config.json");
    const platform::Json scenes = readJson("config/scenes.json");
    const platform::Json items = readJson("config/inventory.json");
    const platform::Json boards = readJson("config/adventureBoards.json");
    const platform::Json medals = readJson("config/badges.json");
    const platform::Json bodies = readJson("config/monsters.json");

    std::string venue;
    bool over = false;
};

TEST_F(BundledContentTest, DataFilesParseAndAgree)
{
    for (const char* id : {"config.json", "monsters.json", "inventory.json", "scenes.json", "adventureBoards.json",
                           "badges.json"})
        EXPECT_TRUE(readJson(std::string("config/") + id).is_object()) << id;

    // The count is fixed on purpose: adding or removing a setting has to be matched here.
    EXPECT_EQ(config.size(), 42u);
    EXPECT_TRUE(scenes.contains(config["PublicStartingVenue"].get<std::string>()));
    EXPECT_TRUE(scenes.contains(config["NonPublicStartingVenue"].get<std::string>()));

    std::set<std::string> categories;
    std::set<std::string> freeCategories;
    for (const auto& [key, item] : items.items()) {
        // An item without a Cost modifier counts as free, the same as one with a cost of 0.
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
        // Only events with an icon can take a spot on the board, so only those are counted against
        // the locations.
        const auto withIcon = std::count_if(board["events"].begin(), board["events"].end(),
                                            [](const auto& event) { return event.contains("icon"); });
        EXPECT_GE(withIcon, static_cast<long>(board["locations"].size())) << key;
    }
}

TEST_F(BundledContentTest, ScriptFilesUseCrLfAndTabs)
{
    std::vector<std::string> files = scriptNames();
    ASSERT_FALSE(files.empty());
    // The index does not list itself, so it is added by hand to be checked with the scripts.
    files.push_back("index.vix");
    for (const auto& name : files) {
        const std::string text = platform::readFile(bundled / "content" / name).value_or("");
        ASSERT_FALSE(text.empty()) << name;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                // The test on i keeps the look at the previous byte inside the text when the file
                // begins with a line feed.
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << name << ": a line ends in a bare LF at byte " << i;
            }
        }
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            // The first character after the tabs must not be a blank, so an indent of tabs
            // followed by blanks fails as well. The carriage return that getline leaves behind
            // lets an empty line pass.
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
    // These labels are put together at run time, one for each stat in the settings, so a new stat
    // needs its own tooltip script.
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
        // The index holds its labels in upper case, so the spelling has to be converted before
        // looking it up directly.
        EXPECT_TRUE(vesk().labelIndex.contains(platform::upperCase(label))) << label;
        // Opening a node can change the creature, the venue or the record, so each label gets a
        // new game. Game::vesk is replaced here too, which is why the accessor is called again
        // below.
        newGame();
        EXPECT_NO_THROW(vesk().getFromLabel(label)) << label;
    }
}

TEST_F(BundledContentTest, EveryGotoAndTagResolves)
{
    // Reads a target of at least two characters up to the next closing bracket or blank:
    // "[Goto=Cave]" gives "Cave".
    const std::regex gotoKey(R"(Goto=(\S\S+?)[\] ])");
    const std::regex boardTag(R"(<(#[^>]+)>)");
    const std::regex medalTag(R"(<&([^>]+)>)");
    // A copy is required, because newGame inside the loop destroys the Vesk object that owns these
    // lines.
    const std::vector<std::string> lines = vesk().textData; // each jump is tried on a new game
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        const std::string& text = lines[line];
        for (const auto& target : matches(text, gotoKey)) {
            newGame();
            // A jump is looked up relative to the label it stands under, so the nearest label
            // above the line is passed as scope, as opposed to the labels in the test above, which
            // have to be found without one.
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
    // A set, because many items, scenes and script lines name the same picture or sound, and each
    // is then reported once.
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
    // The settings spell the stat with a capital while the picture's name is in lower case, which
    // matters on file systems that tell the two apart.
    for (const auto& stat : config["CoinLabels"])
        ids.insert("img/ui/coin UI/" + platform::lowerCase(stat.get<std::string>()) + ".png");
    for (const auto& [name, scene] : scenes.items()) {
        ids.insert("img/backdrops/" + name + "/backdrop.jpg");
        // Overlays are optional; a scene without them yields an empty list.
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
        // Each item needs two pictures of its own, for the inventory and for the purchase screen,
        // while the sound is shared by its whole category.
        ids.insert("img/inventory/" + category + "/" + key + ".png");
        ids.insert("img/itemPurchase/" + category + "/" + key + ".png");
        ids.insert("audio/Item" + category + ".mp3");
    }
    for (const auto& [type, groups] : bodies.items()) {
        // The parts are keyed by their path below img/monsters, and the value stored with each is
        // not needed here.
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
    // Finds the icon of a response line: "-> <coin> Pay" gives "coin", also with a bracketed block
    // before the icon. The pattern is tied to the start of the entry, so a leading tab would keep
    // it from matching.
    const std::regex icon(R"(^-> (?:\[[^\]]+\] *)?<([^>]+)> )");
    // The first group does not capture, so group one is the name for sounds and music alike.
    const std::regex sound(R"((?:Sound|Music)=(\S\S+?)[\] ])");
    const std::regex playList(R"(PlayList=(\S\S+?)[\] ])");
    for (const auto& text : vesk().textData) {
        // The portrait pattern refuses tags that begin with # or &, which leaves out boards and
        // medals. The pit stop has the form of a portrait but no picture of that name, so it is
        // excluded here.
        for (const auto& tag : matches(text, portrait))
            if (tag != "pitStop")
                ids.insert("img/ui/dialogueIcons/" + tag + ".png");
        for (const auto& name : matches(text, icon))
            ids.insert("img/ui/responseIcons/" + name + ".png");
        for (const auto& name : matches(text, sound))
            ids.insert("audio/" + name + ".mp3");
        // Only the first track is required of a playlist.
        for (const auto& name : matches(text, playList))
            ids.insert("audio/PlayList_" + name + "/Track_1.mp3");
    }

    for (const auto& id : ids)
        EXPECT_TRUE(fs::is_regular_file(bundled / id) && fs::file_size(bundled / id) > 0) << id;
}

// A picture whose ink reaches its edge is cut there: on the screen its shape
// ends in a straight line. Only full-window pictures (backdrops, their
// overlays, the title, loading and credits screens, as wide for their height as
// the widest window) are meant to meet the window's edges. Opaque is three
// quarters or more: the faint pencil lines of the drawings (55 %) and soft
// shadows may fade out at an edge, a painted shape may not.
TEST_F(BundledContentTest, NoPictureIsCutAtItsEdges)
{
    const auto ids = platform::PictureCache::picturesIn("img");
    // Keeps the test from passing on an empty or mostly missing folder, where the loop would have
    // little to check.
    ASSERT_GT(ids.size(), 100u);
    for (const auto& id : ids) {
        const auto picture = platform::PictureCache::get(id);
        ASSERT_TRUE(picture) << id;
        const int w = picture->width(), h = picture->height();
        // Compares the proportions by multiplying crosswise, which avoids rounding: 1306 x 768 and
        // 653 x 384 both count as full-window pictures, while one pixel more in either side does
        // not.
        if (w * 768 == h * 1306)
            continue;
        // The top byte of the pixel is its alpha, and 192 is three quarters of 256. A pencil line
        // at 55 % has about 140 and is not counted.
        const auto opaque = [&](int x, int y) { return (picture->getPixel32(x, y) >> 24) >= 192; };
        std::vector<std::string> cut;
        // Counts for top, bottom, left and right, in the same order as the names below. An opaque
        // corner pixel counts for both edges it belongs to.
        int count[4] = {};
        for (int x = 0; x < w; ++x)
            count[0] += opaque(x, 0), count[1] += opaque(x, h - 1);
        for (int y = 0; y < h; ++y)
            count[2] += opaque(0, y), count[3] += opaque(w - 1, y);
        const char* names[] = {"top", "bottom", "left", "right"};
        for (int edge = 0; edge < 4; ++edge)
            if (count[edge])
                cut.push_back(std::string(names[edge]) + " " + std::to_string(count[edge]));
        EXPECT_TRUE(cut.empty()) << id << " (" << w << " x " << h << "): opaque pixels on its edges: "
                                 << testing::PrintToString(cut);
    }
}

// Whatever the hatchling does in its egg, it hatches in the cave with that virtue.
TEST_F(BundledContentTest, TheEggHatchesWithTheChosenVirtue)
{
    // Pairs a piece of the response's text with the stat it should raise; the text must match the
    // script's spelling and case.
    struct Case {
        const char* choice;
        const char* virtue;
    };
    for (const Case& c : {Case{"Kick", "Bravery"}, Case{"Tap about", "Cleverness"}, Case{"Chomp", "Ferocity"},
                          Case{"Knock", "Honesty"}, Case{"Wait for the egg", "Kindness"}}) {
        SCOPED_TRACE(c.choice);
        newGame();
        converse("AUTORUN", first);
        // The first conversation must not hatch the egg by itself, or the choice made in the next
        // one would come too late.
        EXPECT_EQ(monster().fetch("LifeStage"), 0) << "the silent first node leaves the egg unhatched";
        converse("Intro", saying(c.choice));
        EXPECT_EQ(venue, "Hovel");
        EXPECT_EQ(monster().fetch("LifeStage"), 1);
        // These two values are repeated in resumeAsAdolescent, so a change in the script's rewards
        // has to be carried over there.
        EXPECT_EQ(monster().fetch(c.virtue), 15);
        EXPECT_EQ(monster().fetch("Teeth"), 30);
    }
}

// A fixed life from adolescence to each ending: sleep in the nest until the end
// (for the friendship ending, sweep the village square with Old Nan Tally first).
// Each life passes every later stage, reaches its ending and grants its medal.
TEST_F(BundledContentTest, EveryEndingCanBeReachedFromASavedAdolescent)
{
    struct Case {
        const char* virtue;
        Life life;
    };
    // Kindness stands here twice: the same start leads to "gentle giant" or "bridge builder",
    // depending only on whether the village is befriended.
    for (const Case& c : {Case{"Kindness", {"gentle giant", false}}, Case{"Ferocity", {"valley terror", false}},
                          Case{"Cleverness", {"quiet sage", false}}, Case{"Kindness", {"bridge builder", true}}}) {
        SCOPED_TRACE(c.life.medal);
        // All cases run in one fixture, so what the previous life earned must go before the medals
        // are compared exactly.
        RemoteSaveData::achievements.clear();
        RemoteSaveData::numberOfGamesFinished = 0;
        resumeAsAdolescent(c.virtue);
        EXPECT_THAT(liveToTheEnd(c.life), ::testing::ElementsAre(2, 3, 4, 5));
        EXPECT_TRUE(over);
        // There is no "grown" medal here, since the saved creature has already left its first
        // stage.
        EXPECT_THAT(RemoteSaveData::achievements, ::testing::ElementsAre(c.life.medal));
        EXPECT_EQ(RemoteSaveData::numberOfGamesFinished, 1);
    }
}

// Whole lives from the egg: the hatchling's first choice sets its virtue, the
// first big sleep grows it into adult art and grants "grown", and sleeping on
// reaches the ending of that virtue with its medal.
TEST_F(BundledContentTest, EveryEndingCanBeReachedFromTheEgg)
{
    struct Case {
        const char* eggChoice;
        Life life;
    };
    // The set of parts a baby can have tells the two kinds of art apart: the hatched creature's
    // first part must be in it, and no adult part may be.
    std::set<std::string> babyParts;
    for (const auto& [part, note] : bodies["Baby"]["Bodies"].items())
        babyParts.insert(part);
    for (const Case& c : {Case{"Wait for the egg", {"gentle giant", false}}, Case{"Chomp", {"valley terror", false}},
                          Case{"Tap about", {"quiet sage", false}}, Case{"Wait for the egg", {"bridge builder", true}}}) {
        SCOPED_TRACE(c.life.medal);
        RemoteSaveData::achievements.clear();
        RemoteSaveData::numberOfGamesFinished = 0;
        newGame();
        // A new creature is given its art by hand here. The check after hatching and the
        // comparison with the adult parts both need it.
        monster().newArt(Game::creatureArtBank);
        converse("AUTORUN", first);
        converse("Intro", saying(c.eggChoice));
        ASSERT_EQ(venue, "Hovel");
        ASSERT_TRUE(monster().creatureArt);
        EXPECT_TRUE(babyParts.contains(monster().creatureArt->originalPartList.at(0))) << "a monsterling hatches";

        EXPECT_THAT(liveToTheEnd(c.life), ::testing::ElementsAre(1, 2, 3, 4, 5));
        EXPECT_TRUE(over);
        // The order matters: "grown" is granted at the first change of stage, the ending's medal
        // at the very end.
        EXPECT_THAT(RemoteSaveData::achievements, ::testing::ElementsAre("grown", c.life.medal));
        EXPECT_EQ(RemoteSaveData::numberOfGamesFinished, 1);
        ASSERT_TRUE(monster().creatureArt);
        const auto& adult = monster().creatureArt->originalPartList;
        EXPECT_FALSE(adult.empty());
        for (const auto& part : adult)
            EXPECT_FALSE(babyParts.contains(part)) << part;
        // The record must hold the same parts as the living creature, otherwise a resumed game
        // would show another body.
        EXPECT_EQ(RemoteSaveData::monsterStats["creatureArt"], platform::Json(adult)) << "the record keeps the adult";
    }
}

// Many games of random presses, item uses and responses raise no script error:
// young ones from the egg, growing up on the way, and resumed
// adolescents to the end of their lives.
TEST_F(BundledContentTest, RandomPlayRaisesNoError)
{
    const std::vector<std::string> hud = {"ToolTipBravery", "ToolTipTime", "ToolTipRespect", "StatBoard",
                                          "HotspotMonstersViewHumans", "ToolTipFulfillment"};
    const std::vector<std::string> virtues = {"Bravery", "Cleverness", "Ferocity", "Honesty", "Kindness"};
    // Holds the key of each item in the data, whether or not the creature owns it, so random play
    // can use all of them.
    std::vector<std::string> held;
    for (const auto& [key, item] : items.items())
        held.push_back(key);
    int conversations = 0;
    int endings = 0;
    int grownFromTheEgg = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Two sources of chance are seeded, the test's own choices and the game's generator. Both
        // are needed to repeat a game from the seed in the failure message.
        std::mt19937 random(seed);
        pim::Rndm::set_seed(seed);
        const bool young = seed % 2 == 1;
        const Chooser any = [&](const std::vector<std::string>& offered) {
            // A response list must not be empty, as the remainder by zero is undefined.
            return static_cast<int>(random() % offered.size());
        };
        try {
            if (young) {
                newGame();
                converse("AUTORUN", any);
                converse("Intro", any);
            } else {
                // Even seeds come here, and their remainders by 5 run through 2, 4, 1, 3 and 0, so
                // the 20 resumed games give each virtue four times.
                resumeAsAdolescent(virtues[seed % virtues.size()]);
            }
            for (int turn = 0; turn < 400 && !over; ++turn, ++conversations) {
                // Of 100 rolls, 8 open a tooltip or board of the display, the next 12 use an item
                // and the rest press a hotspot. In the intro, item rolls fall through to the
                // hotspots, and a venue without hotspots lets the turn pass.
                const unsigned roll = random() % 100;
                if (roll < 8)
                    converse(hud[random() % hud.size()], any);
                else if (roll < 20 && venue != "Intro")
                    useItem(held[random() % held.size()]);
                else if (const auto spots = hotspots(); !spots.empty())
                    converse(spots[random() % spots.size()], any);
            }
            // A game may also stop after 400 turns without an ending; adding the flag counts just
            // those that ended.
            endings += over;
            grownFromTheEgg += young && monster().fetch("LifeStage") >= 2;
        } catch (const platform::Error& error) {
            // Leaves the test at the first script error, with the seed needed to play the same
            // game again.
            FAIL() << "seed " << seed << ": " << error.what() << " " << error.where;
        }
    }
    // The loop counts turns, not only conversations, and could reach 40 * 400 = 16000. These lower
    // bounds show that the games really ran, that some ended and that some hatchlings grew up, so
    // the absence of errors means something.
    EXPECT_GT(conversations, 2000);
    EXPECT_GT(endings, 0);
    EXPECT_GT(grownFromTheEgg, 0);
}

} // namespace
