/*
 * Runs the dialogue's special pages inside a started game and checks that the conversation goes on
 * correctly afterwards. SetUp writes a small script, board and medal catalogue into the test's
 * assets before the game starts. Each test then opens a node, lets the page come in, answers it
 * and waits 600 ms for the report to reach the controller. Results are read from Game::monster,
 * from RemoteSaveData and from the stored progress file.
 */
#include "GameFixture.h"

#include "creature/Creature.h"
#include "metaGame/Badge.h"
#include "metaGame/Badges.h"
#include "ui/AdventureBoard.h"
#include "ui/AdventureJSON.h"
#include "ui/PitStop.h"
#include "ui/ResponseButton.h"
#include "ui/StagePointer.h"

namespace {

// Braces name a node, and an arrow line is a response with an optional effect in square brackets.
// The effects differ on purpose of telling answers apart: 3 more teeth means the first medal
// response, 100 the second, and 2 the pit stop. The QuestA to QuestC nodes are the labels that the
// board's events open.
const char* script = "{AUTORUN}\r\n"
                     "\t-> Begin.\r\n"
                     "{Bed} <#Board> Ignored.\r\n"
                     "\t-> Not shown.\r\n"
                     "{QuestA} You find the sheep.\r\n"
                     "\t-> Done. [Fun+1]\r\n"
                     "{QuestB} You fix the well.\r\n"
                     "\t-> Done.\r\n"
                     "{QuestC} You solve the riddle.\r\n"
                     "\t-> Done.\r\n"
                     "{Medal} <&grown>\r\n"
                     "\t-> First. [Teeth+3]\r\n"
                     "\t-> Second. [Teeth+100]\r\n"
                     "{Pit} <pitStop> How you have grown.\r\n"
                     "\t-> On. [Teeth+2]\r\n";

} // namespace

// The dialogue's boards, medal popup and pit stop inside a running game: the
// controller reads what the dialogue reports and goes on with the conversation.
class DialogueInGameTest : public GameFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as `assets` is used right after it.
        GameFixture::SetUp();
        // The pictures and fonts of the bundled pack, so that pages have a size and take presses.
        const std::filesystem::path bundled = HATCHLING_BUNDLED_ASSETS;
        for (const char* folder : {"img/ui", "img/metaScreens/pit stop", "img/metaScreens/medal",
                                   "img/metaScreens/title", "fonts"}) {
            // The link's parent folder must exist, and repeating this for a folder that is already
            // there does no harm. Config and content are not linked, so the files written below do
            // not land in the bundled pack.
            std::filesystem::create_directories((assets / folder).parent_path());
            std::filesystem::create_directory_symlink(bundled / folder, assets / folder);
        }
        // Three events compete for two locations, so a choice has to be made; the first test
        // expects two events in the list.
        writeAsset("config/adventureBoards.json", R"({"#Board": {"asset": "notice board.png",
            "locations": [{"x": 70, "y": 110}, {"x": 290, "y": 110}],
            "events": [{"vesk": "QuestA", "icon": "kind"}, {"vesk": "QuestB", "icon": "brave"},
                       {"vesk": "QuestC", "icon": "clever"}]}})");
        writeAsset("config/badges.json", R"({"grown": {"title": "All Grown Up", "description": "Grown."}})");
        writeAsset("content/main.vesk", script);
        Badges catalogue(nullptr);
        advance(1);
        RemoteSaveData::scene = "Hovel";
        runningGame();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can rely
        // on a loaded script and no open conversation.
        ASSERT_TRUE(Game::vesk);
        ASSERT_EQ(Game::currentDialogue, nullptr);
    }

    void release(const platform::DisplayObject& o) { releaseOn(*stage, o); }
    // Reads the stored file anew on each call, so it shows what has really been saved at that
    // moment.
    platform::Json saved() const { return platform::parseJson(readStored("tavCloudSave.txt"), "tavCloudSave.txt"); }
};

TEST_F(DialogueInGameTest, AnEventOnTheBoardOpensItsLabelAndTheCancelEndsTheConversation)
{
    ASSERT_EQ(RemoteSaveData::adventureBoardList.size(), 2u) << "the restart chose the board's events";
    game->sceneHotspotClick("Bed");
    ASSERT_TRUE(Game::dialogue);
    EXPECT_EQ(Game::dialogue->name, "AdventureBoard");
    const auto board = AdventureJSON::allItems.at(0);
    advance(1000);

    const auto event = board->buttons[0];
    // Which two of the three events were chosen is not fixed, so the label is taken from the
    // button.
    const std::string label = event->name;
    release(*event);
    // The mark is set during the release itself. The event's node opens only after the 600 ms that
    // follow.
    EXPECT_EQ(Game::monster->fetch("Played" + label), 1);
    advance(600);
    ASSERT_TRUE(Game::currentDialogue);
    EXPECT_EQ(Game::dialogue->name.rfind("instance", 0), 0u) << "the event's own node is a portrait page";
    EXPECT_FALSE(board->parent());

    // The event's node ends the conversation; the progress file then holds the chosen events.
    release(*Game::dialogue->buttons.at(0));
    advance(600);
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(saved()["adventureBoardList"].size(), 2u);

    // Shown again: the played event is faded; the Cancel ends the conversation.
    game->sceneHotspotClick("Bed");
    // The very same board object is shown again, which is why `event` can still be checked and its
    // fading seen.
    EXPECT_EQ(Game::dialogue->mainBox, board);
    EXPECT_DOUBLE_EQ(event->alpha, 0.3);
    advance(1000);
    release(*board->cancel);
    advance(600);
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::dialogue, nullptr);
}

TEST_F(DialogueInGameTest, TheMedalPopupGrantsAndGoesOnWithTheFirstResponse)
{
    // Read before the popup, so the check at the end measures the response's effect alone.
    const double teeth = Game::monster->fetch("Teeth");
    game->showVeskDialogue("Medal");
    ASSERT_TRUE(Game::dialogue);
    EXPECT_EQ(Game::dialogue->name, "Badge");
    EXPECT_EQ(RemoteSaveData::achievements, std::vector<std::string>{"grown"});
    // If the digit were taken, it would choose the second response and add 100 teeth.
    key('2');
    EXPECT_TRUE(Game::currentDialogue) << "digit keys do nothing on a medal popup";
    advance(1000);
    const auto medal = std::dynamic_pointer_cast<Badge>(Game::dialogue->mainBox);
    ASSERT_TRUE(medal);
    // The yep button reports index 0, so the controller applies the first response although no
    // response is listed on the popup.
    pressOn(*stage, *medal->yepButton);
    advance(600);
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::monster->fetch("Teeth"), teeth + 3);
    EXPECT_EQ(saved()["achievements"], platform::Json::array({"grown"}));
}

TEST_F(DialogueInGameTest, ThePitStopAnswersWithItsYepButtonOrADigit)
{
    for (const bool byKey : {false, true}) {
        // Read again in each round, because the first round has already added 2.
        const double teeth = Game::monster->fetch("Teeth");
        game->showVeskDialogue("Pit");
        ASSERT_TRUE(Game::dialogue);
        ASSERT_TRUE(std::dynamic_pointer_cast<PitStop>(Game::dialogue->mainBox));
        advance(1000);
        if (byKey) {
            // A digit needs no further wait here, while the button's report comes 600 ms after the
            // press.
            key('1');
        } else {
            pressOn(*stage, *std::static_pointer_cast<PitStop>(Game::dialogue->mainBox)->okay);
            advance(600);
        }
        EXPECT_EQ(Game::currentDialogue, nullptr) << byKey;
        EXPECT_EQ(Game::monster->fetch("Teeth"), teeth + 2) << byKey;
    }
}
