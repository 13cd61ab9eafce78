/*
 * Tests the notice board on which events appear as medallions: how surplus events are drawn away,
 * how a saved selection is restored, how presses are reported, and how faulty board files are
 * refused. Most tests build a board from generated JSON, register it as the only one, and let
 * AdventureJSON::chooseAndDisplayButtons pick and place the medallions. That call works on the
 * static list of boards and on the saved list in RemoteSaveData, so both must be set before it.
 * The random seed serves as the witness of whether a draw took place.
 */
#include "ui/DialogueFixture.h"

#include "Main.h"
#include "pim/Rndm.h"
#include "support/ErrorOf.h"
#include "ui/ResponseButton.h"

namespace {

const std::vector<std::string> icons = {"brave", "kind", "clever", "fierce", "honest"};

// A board of `events` events with icons (labels E0, E1, ...) and `spots` spots.
platform::Json boardJson(int events, int spots)
{
    platform::Json board = {{"asset", "notice board.png"}, {"locations", platform::Json::array()},
                            {"events", platform::Json::array()}};
    // Spots fill rows of ten, 60 apart across and 80 apart down, so no two share a place: spot 11
    // lies at x 80, y 180.
    for (int i = 0; i < spots; ++i)
        board["locations"].push_back({{"x", 20 + 60 * (i % 10)}, {"y", 100 + 80 * (i / 10)}});
    // Icons repeat after five, so E5 has the same one as E0; only the label tells events apart.
    for (int i = 0; i < events; ++i)
        board["events"].push_back({{"vesk", "E" + std::to_string(i)}, {"icon", icons[i % icons.size()]}});
    return board;
}

// The names come in the buttons' present order, which changes in number once a choice has removed
// the surplus.
std::vector<std::string> labels(const AdventureBoard& board)
{
    std::vector<std::string> names;
    for (const auto& b : board.buttons)
        names.push_back(b->name);
    return names;
}

// The file position of each label, so survivors can be checked for file order.
int position(const std::string& label) { return std::stoi(label.substr(1)); }

} // namespace

class AdventureBoardTest : public DialogueFixture {
protected:
    std::shared_ptr<AdventureBoard> makeBoard(const platform::Json& json, const std::string& key = "#Test")
    {
        auto board = std::make_shared<AdventureBoard>(json, key);
        // The choice runs over the static list, so replacing the list leaves this board as the
        // only one and drops those the fixture had loaded.
        AdventureJSON::allItems = {board};
        return board;
    }
};

TEST_F(AdventureBoardTest, SurplusEventsAreDrawnAwayAndSurvivorsTakeTheSpotsInFileOrder)
{
    // Twenty events for twelve spots force eight to be removed.
    auto board = makeBoard(boardJson(20, 12));
    ASSERT_EQ(board->buttons.size(), 20u);
    AdventureJSON::chooseAndDisplayButtons();

    ASSERT_EQ(board->buttons.size(), 12u);
    const auto chosen = labels(*board);
    // The order is compared by number, because as text E10 would come before E2.
    EXPECT_TRUE(std::is_sorted(chosen.begin(), chosen.end(),
                               [](const auto& a, const auto& b) { return position(a) < position(b); }));
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const auto& medallion = board->buttons[i];
        EXPECT_EQ(medallion->parent(), board->backdrop);
        EXPECT_DOUBLE_EQ(medallion->get_left(), board->locations[i].x) << i;
        EXPECT_DOUBLE_EQ(medallion->get_top(), board->locations[i].y) << i;
        EXPECT_EQ(Game::monster->properties.count("Played" + chosen[i]), 1u) << "reading the stat creates it";
    }
    // The choice also writes the surviving labels to the saved record, which is what the next
    // choice can load from.
    EXPECT_EQ(RemoteSaveData::adventureBoardList, chosen);

    // A second choice keeps the same events: nothing left to draw.
    AdventureJSON::chooseAndDisplayButtons();
    EXPECT_EQ(labels(*board), chosen);
    EXPECT_EQ(board->backdrop->numChildren(), 2u + 12u) << "the picture, the Cancel and the twelve medallions";
}

TEST_F(AdventureBoardTest, ASavedListThatCoversTheBoardIsReproducedWithoutADraw)
{
    struct Case {
        std::vector<std::string> saved;
        bool reproduced;
    };
    std::vector<std::string> twelve;
    // The labels are listed in ascending order because survivors keep file order; a shuffled list
    // could not equal the result below.
    for (int i : {0, 2, 3, 5, 7, 8, 10, 11, 13, 16, 17, 19})
        twelve.push_back("E" + std::to_string(i));
    // One unknown label leaves only eleven usable ones for twelve spots, so the list no longer
    // covers the board and a draw is needed.
    std::vector<std::string> elevenAndStranger(twelve.begin(), twelve.begin() + 11);
    elevenAndStranger.push_back("NoLongerInTheFile");
    const std::vector<Case> cases = {{twelve, true}, {elevenAndStranger, false}};

    for (const auto& c : cases) {
        auto board = makeBoard(boardJson(20, 12));
        RemoteSaveData::adventureBoardList = c.saved;
        // A draw moves the seed on, so comparing it before and after shows whether chance was
        // used, even if the same events had come out.
        const double seed = pim::Rndm::get_currentSeed();
        AdventureJSON::chooseAndDisplayButtons();
        ASSERT_EQ(board->buttons.size(), 12u);
        if (c.reproduced) {
            EXPECT_EQ(labels(*board), c.saved);
            EXPECT_EQ(pim::Rndm::get_currentSeed(), seed) << "no random draw";
        } else {
            EXPECT_NE(pim::Rndm::get_currentSeed(), seed) << "all twenty were candidates";
        }
    }

    // With loading switched off (the debug re-roll), a covering list is ignored.
    auto board = makeBoard(boardJson(20, 12));
    RemoteSaveData::adventureBoardList = twelve;
    // The same twelve labels that were reproduced above now lead to a draw, which shows that the
    // switch alone decides.
    AdventureJSON::allowLoadingItems = false;
    const double seed = pim::Rndm::get_currentSeed();
    AdventureJSON::chooseAndDisplayButtons();
    EXPECT_NE(pim::Rndm::get_currentSeed(), seed);
}

TEST_F(AdventureBoardTest, PlayedEventsAreFadedAndDeafWhileOthersGrowAndReport)
{
    auto board = makeBoard(boardJson(3, 3));
    // The stats must be set before the choice, which is where medallions are marked as played.
    // With three events for three spots nothing is removed, so button 0 is E0 and button 1 is E1.
    Game::monster->set("PlayedE0", 1);
    Game::monster->set("PlayedE1", 2); // only 1 counts as played
    AdventureJSON::chooseAndDisplayButtons();
    stage->addChild(board);
    // The optional keeps two outcomes apart: an empty entry is a press that opens nothing, while
    // no entry means that the press was not taken.
    std::vector<std::optional<std::string>> pressed;
    board->onPress = [&](const std::optional<std::string>& label) { pressed.push_back(label); };

    const auto& played = board->buttons[0];
    const auto& fresh = board->buttons[1];
    EXPECT_DOUBLE_EQ(played->alpha, 0.3);
    EXPECT_DOUBLE_EQ(fresh->alpha, 1);

    const auto at = centreOf(*played);
    stage->pointerMove(at.x, at.y);
    // The same wait is used for both medallions, so the missing growth here is not a matter of too
    // little time: the fresh one reaches 1.2 in it.
    advance(300);
    EXPECT_EQ(played->get_scale(), 1) << "no hover growth";
    release(*played);
    EXPECT_TRUE(pressed.empty()) << "a played event takes no presses";

    const auto over = centreOf(*fresh);
    stage->pointerMove(over.x, over.y);
    advance(300);
    EXPECT_DOUBLE_EQ(fresh->get_scale(), 1.2);
    press(*fresh);
    EXPECT_TRUE(pressed.empty()) << "medallions act on release";
    release(*fresh);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], "E1");
    // The stat held 2 before the press, so the 1 read here was written by the press itself.
    EXPECT_EQ(Game::monster->fetch("PlayedE1"), 1) << "marked before the event's script runs";
    EXPECT_DOUBLE_EQ(fresh->alpha, 0.3);
    // The event has just become a played one, so a second release adds no report.
    release(*fresh);
    EXPECT_EQ(pressed.size(), 1u);

    // Reactivation lifts both effects of being played, the fading and the deafness, so the release
    // that was ignored earlier now counts as the second report.
    board->reactivateButtons();
    EXPECT_DOUBLE_EQ(played->alpha, 1);
    release(*played);
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(AdventureBoardTest, TheCancelAndAnEventWithoutLabelReportNothingToOpen)
{
    auto json = boardJson(2, 2);
    // Without a label there is no event to name, so the press reports an empty value just as the
    // Cancel does.
    json["events"][1].erase("vesk");
    auto board = makeBoard(json);
    AdventureJSON::chooseAndDisplayButtons();
    stage->addChild(board);
    std::vector<std::optional<std::string>> pressed;
    board->onPress = [&](const std::optional<std::string>& label) { pressed.push_back(label); };

    EXPECT_EQ(board->cancel->name, "0");
    EXPECT_EQ(board->cancel->parent(), board->backdrop);
    EXPECT_DOUBLE_EQ(board->cancel->get_right(), board->backdrop->clip->width() - 5);
    EXPECT_DOUBLE_EQ(board->cancel->get_centerY(), board->backdrop->clip->height());
    release(*board->cancel);
    release(*board->buttons[1]);
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0], std::nullopt);
    EXPECT_EQ(pressed[1], std::nullopt);
    EXPECT_DOUBLE_EQ(board->buttons[1]->alpha, 1) << "like the Cancel, it is not marked";
}

TEST_F(AdventureBoardTest, EventsWithoutIconAreLeftOutAndCountForNothing)
{
    // The board ends up with four spots but only three usable events, because the one without an
    // icon never becomes a button. That shortage is what the choice refuses at the end; had the
    // hidden event counted, four would have been enough.
    auto json = boardJson(3, 3);
    json["events"].push_back({{"vesk", "Hidden"}});
    json["locations"].push_back({{"y", 7}}); // a missing x counts as 0
    auto board = makeBoard(json);
    EXPECT_EQ(board->buttons.size(), 3u);
    EXPECT_EQ(board->locations.back().x, 0);
    EXPECT_EQ(board->locations.back().y, 7);
    EXPECT_EQ(errorOf([] { AdventureJSON::chooseAndDisplayButtons(); }),
              "Not enough events to remove extras (board #Test)");
}

TEST_F(AdventureBoardTest, SchemaErrorsNameTheKey)
{
    struct Case {
        std::function<void(platform::Json&)> spoil;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[](platform::Json& j) { j["colour"] = "red"; },
         "Unknown key found in adventureBoardJSON file: colour (board #Test)"},
        {[](platform::Json& j) { j["locations"][0]["z"] = 1; },
         "Unknown locationList key in adventureBoardJSON file: z (board #Test)"},
        {[](platform::Json& j) { j["events"][0]["weight"] = 2; },
         "Unknown eventList key in adventureBoardJSON file: weight (board #Test)"},
        {[](platform::Json& j) { j.erase("locations"); },
         "AdventureBoard #Test in adventureBoardJSON file needs \"asset\", \"locations\" and \"events\""},
        {[](platform::Json& j) { j.erase("asset"); },
         "AdventureBoard #Test in adventureBoardJSON file needs \"asset\", \"locations\" and \"events\""},
        {[](platform::Json& j) { j["locations"][0]["x"] = "left"; },
         "Location x of #Test in adventureBoardJSON file is not a number: \"left\""},
        {[](platform::Json& j) { j["locations"][1] = 5; },
         "A location of #Test in adventureBoardJSON file is not an object: 5"},
        {[](platform::Json& j) { j["events"][1] = "QuestTwo"; },
         "An event of #Test in adventureBoardJSON file is not an object: \"QuestTwo\""},
    };
    // A fresh valid board is spoilt in one way for each case, so the message can only come from
    // that one change. The label and key in the message are compared in full.
    for (const auto& c : cases) {
        auto json = boardJson(2, 2);
        c.spoil(json);
        EXPECT_EQ(errorOf([&] { AdventureBoard board(json, "#Test"); }), c.message);
    }

    // The reader stops on such a board and never reports the file loaded.
    auto noAsset = boardJson(2, 2);
    noAsset.erase("asset");
    // The asset root is set to the test's own folder so that the reader finds the board file
    // written next instead of the bundled one.
    platform::Assets::setRoot(assets);
    writeAsset("config/adventureBoards.json", platform::Json{{"#Test", noAsset}}.dump());
    bool loaded = false;
    AdventureJSON reader([&] { loaded = true; });
    // Making the reader raises nothing yet; the error comes out of the clock step in which the
    // file is handled, so that step is what gets wrapped.
    EXPECT_EQ(errorOf([this] { advance(1); }),
              "AdventureBoard #Test in adventureBoardJSON file needs \"asset\", \"locations\" and \"events\"");
    EXPECT_FALSE(loaded);
}

TEST_F(AdventureBoardTest, TheReaderKeepsFileOrderAndFindsTheLastBoardOfAName)
{
    // The fixture read the bundled boards.
    ASSERT_EQ(AdventureJSON::allItems.size(), 2u);
    EXPECT_EQ(AdventureJSON::allItems[0]->strictName, "#VillageBoard");
    EXPECT_EQ(AdventureJSON::allItems[1]->strictName, "#WildsBoard");
    EXPECT_EQ(AdventureJSON::allItems[1]->buttons.size(), 3u) << "QuestUnused has no icon";

    AdventureJSON::chooseAndDisplayButtons();
    const auto list = RemoteSaveData::adventureBoardList;
    // The second board has only three buttons to give, so a list of five must hold labels from
    // both boards.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list, AdventureJSON::getEventList());

    // The twin takes the key of a board already in the list and is added behind it, so getting the
    // twin back shows that the later entry wins.
    auto twin = std::make_shared<AdventureBoard>(boardJson(2, 2), "#WildsBoard");
    AdventureJSON::allItems.push_back(twin);
    bool called = false;
    EXPECT_EQ(AdventureJSON::getByName("#WildsBoard", [&](const auto&) { called = true; }), twin);
    // The lookup also installs the given callback as the board's onPress, which is why calling
    // that here sets the flag.
    ASSERT_TRUE(twin->onPress);
    twin->onPress(std::nullopt);
    EXPECT_TRUE(called);
    EXPECT_EQ(errorOf([] { AdventureJSON::getByName("#Nowhere", nullptr); }),
              "AdventureBoard for #Nowhere not found in adventureboards.json");

    // A reader made for the re-roll turns saved loading off until it has loaded.
    bool loaded = false;
    // Loading is switched off as soon as the reader is made and is still off inside the callback,
    // so a choice made there would ignore the saved list. It comes back on only after the callback
    // has returned.
    AdventureJSON reroll([&] {
        loaded = true;
        EXPECT_FALSE(AdventureJSON::allowLoadingItems);
    }, false);
    EXPECT_FALSE(AdventureJSON::allowLoadingItems);
    advance(1);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(AdventureJSON::allowLoadingItems);
    EXPECT_EQ(AdventureJSON::allItems.size(), 2u) << "a fresh set of boards";
}

TEST_F(AdventureBoardTest, OnASmallScreenTheBoardIsDrawnLarger)
{
    // The flag is set before the board is built. It is static, and the shell reset in GameTest
    // clears it for the next test.
    Main::isSmallScreen = true;
    auto board = stage->addChild(makeBoard(boardJson(2, 2)));
    EXPECT_DOUBLE_EQ(board->scaleX, 1.3);
    // The bounds are taken in the board's own coordinates, before its scale applies, so the outer
    // width must be 1.3 times theirs; the small tolerance allows for rounding.
    EXPECT_NEAR(board->width(), 1.3 * board->getBounds(board.get()).width, 1e-6);
}
