/*
 * Drives the debug panel by hotkeys and button clicks and checks what the game did in answer. The
 * GameDebugTest cases begin with a game already running in the Hovel, act through key() or
 * clicked(), and move the fixture's clock with advance() before reading results that take time.
 * Much of what they read is static state of Game and RemoteSaveData, so data files and saved
 * values must be in place before the load or key press that reads them. Cases that need other data
 * end the first game and start a second. The restart test goes through Main instead, because a
 * restart replaces the very game it runs in.
 */
#include "GameFixture.h"
#include "support/ErrorOf.h"

#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "metaGame/TitleScreen.h"
#include "scenes/SceneJSON.h"
#include "ui/DebugButton.h"
#include "ui/DebugButtonArgs.h"

namespace {

class GameDebugTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Must come before runningGame(), which runs the whole load chain: the saved scene decides
        // the venue the game opens in.
        RemoteSaveData::scene = "Hovel";
        runningGame();
    }
};

TEST_F(GameDebugTest, FourteenButtonsStackUpFromTheBottomLeftAndStartHidden)
{
    ASSERT_NE(Game::debugCanvas, nullptr);
    EXPECT_FALSE(Game::debugCanvas->visible);
    EXPECT_FALSE(Game::debugCanvas->mouseEnabled);
    ASSERT_EQ(game->debugButtons.size(), 14u);
    // The stage is 768 high, so the lowest button ends 2 pixels above its edge, the same margin as
    // on the left. Each further button ends 5 pixels above the top of the one before.
    double bottom = 766;
    for (const auto& button : game->debugButtons) {
        EXPECT_DOUBLE_EQ(button->get_left(), 2);
        EXPECT_DOUBLE_EQ(button->get_bottom(), bottom);
        bottom = button->get_top() - 5;
    }
    key('d');
    EXPECT_TRUE(Game::debugCanvas->visible);
}

TEST_F(GameDebugTest, TheVenueRowListsEveryVenueSortedAndGoesWithTheNextSwitch)
{
    key('v');
    ASSERT_EQ(game->debugVenueButtons.size(), 3u);
    std::vector<std::string> names;
    for (const auto& button : game->debugVenueButtons)
        names.push_back(button->arg.get<std::string>());
    EXPECT_EQ(names, (std::vector<std::string>{"Garden", "Hovel", "Intro"}));
    EXPECT_DOUBLE_EQ(game->debugVenueButtons[0]->y, game->debugButtons[0]->y);

    // The current venue's hotspots report nothing while the row is up.
    Game::scene->getOnPress("Bed");
    EXPECT_EQ(Game::currentDialogue, nullptr);

    // The upper-case letter works the same hotkey, and this second press takes the row down again.
    key('V');
    EXPECT_TRUE(game->debugVenueButtons.empty());
    Game::scene->getOnPress("Bed");
    EXPECT_EQ(Game::currentDialogue, nullptr) << "still deaf until the next switch";

    // A third press brings the row back. Its first button is Garden, and the scene changes within
    // the click itself; the row goes later, as the clock runs.
    key('v');
    game->debugVenueButtons[0]->clicked();
    EXPECT_EQ(Game::scene->strictName, "Garden");
    advance(1000);
    EXPECT_TRUE(game->debugVenueButtons.empty());
}

TEST_F(GameDebugTest, AVenueButtonForTheCurrentVenueFadesItOutAndBackWithItsHotspotsAwake)
{
    // Kept to show that the same scene object returns after the fade, not a new one built for the
    // same venue.
    const auto hovel = Game::scene;
    key('v');
    const auto button = std::find_if(game->debugVenueButtons.begin(), game->debugVenueButtons.end(),
                                      [](const auto& b) { return b->arg == "Hovel"; });
    ASSERT_NE(button, game->debugVenueButtons.end());
    (*button)->clicked();
    EXPECT_EQ(Game::scene, hovel);
    advance(3000);
    EXPECT_EQ(hovel->parent().get(), Game::canvas[Game::sceneLayer].get());
    EXPECT_DOUBLE_EQ(hovel->alpha, 1);
    hovel->getOnPress("Bed");
    EXPECT_EQ(shownText(), "A warm bed.");
}

TEST_F(GameDebugTest, WithManyVenuesTheRowWrapsUpwardsFromItsFirstColumn)
{
    // The game from SetUp has already read the small pack, so it must end and a second one load
    // the new venue list.
    game->removeAndKill();
    std::string venues = R"({"Hovel": {"monsterLocation": {"x": 400, "y": 640}, "monsterSize": 0.5})";
    // Numbers run from 10 to 89, two digits each, so sorting them as text also sorts them by
    // value. The case alternates to tell the sort orders apart: a case-sensitive sort would put
    // "Far Away Place 11" before "far away place 10".
    for (int i = 0; i < 80; ++i)
        venues += ", \"" + std::string(i % 2 ? "Far Away Place " : "far away place ") + std::to_string(10 + i) +
                  R"(": {"monsterLocation": {"x": 1, "y": 1}, "monsterSize": 1})";
    writeAsset("config/scenes.json", venues + "}");
    runningGame();
    key('v');
    const auto& row = game->debugVenueButtons;
    ASSERT_EQ(row.size(), 81u);
    // The row starts 10 pixels right of the widest debug button, wherever in the column that
    // button stands.
    double x0 = 0;
    for (const auto& button : game->debugButtons)
        x0 = std::max(x0, button->x + button->width() + 10);
    EXPECT_DOUBLE_EQ(row[0]->x, x0);
    EXPECT_DOUBLE_EQ(row[0]->y, game->debugButtons[0]->y);
    int rows = 1;
    // Each button either follows its neighbour on the same line with a gap of 10, or opens a new
    // line at x0, its own height plus 10 further up.
    for (std::size_t i = 1; i < row.size(); ++i) {
        const auto& before = *row[i - 1];
        if (row[i]->y == before.y) {
            EXPECT_DOUBLE_EQ(row[i]->x, before.x + before.width() + 10) << i;
        } else {
            ++rows;
            EXPECT_DOUBLE_EQ(row[i]->x, x0) << i;
            EXPECT_DOUBLE_EQ(row[i]->y, before.y - row[i]->height() - 10) << i;
        }
        // The first button of a line is exempt, since a name too wide for a line would still have
        // to stand somewhere.
        if (row[i]->x != x0) {
            EXPECT_LE(row[i]->x + row[i]->width() + 10, 924) << i;
        }
    }
    EXPECT_GE(rows, 3);
    // Sorted without regard to case.
    EXPECT_EQ(row[0]->arg, "far away place 10");
    EXPECT_EQ(row[1]->arg, "Far Away Place 11");
    EXPECT_EQ(row.back()->arg, "Hovel");
}

TEST_F(GameDebugTest, TTriggersTheFirstScriptWithoutASecondKeyHandler)
{
    // The load may already have left 5 teeth, so zero them first: a 5 afterwards proves that the
    // script ran on this key press.
    Game::monster->set("Teeth", 0);
    key('t');
    advance(5);
    // The first label is AUTORUN, a silent node answered at once.
    EXPECT_EQ(Game::monster->fetch("Teeth"), 5);
    EXPECT_EQ(Game::currentDialogue, nullptr);
    // One key press must add exactly one click sound; a second key handler left behind by the
    // script trigger would add another.
    const int clicks = count("Click.mp3");
    key('x');
    EXPECT_EQ(count("Click.mp3"), clicks + 1);
}

TEST_F(GameDebugTest, RRerollsTheBoardsWithoutTheSavedEventsAndEndsTheConversation)
{
    // Written after the game has loaded with an empty board list, so QuestA can come only from the
    // reroll reading the file again. "Stale" must be replaced, not kept beside it.
    writeAsset("config/adventureBoards.json", R"({"#Board": {"asset": "notice board.png",
        "locations": [{"x": 70, "y": 110}], "events": [{"vesk": "QuestA", "icon": "kind"}]}})");
    RemoteSaveData::adventureBoardList = {"Stale"};
    game->sceneHotspotClick("Bed");
    key('r');
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::dialogue, nullptr);
    advance(1);
    EXPECT_EQ(RemoteSaveData::adventureBoardList, std::vector<std::string>{"QuestA"});
}

TEST_F(GameDebugTest, SymbolHotkeysResizeTheCreatureAndJRestartsFromScratch)
{
    const double scale = Game::monster->creatureArt->get_scale();
    key('+');
    EXPECT_DOUBLE_EQ(Game::monster->creatureArt->get_scale(), scale + 0.05);
    // Two steps down from scale + 0.05 pass the starting scale and end at scale - 0.05.
    key('-');
    key('-');
    EXPECT_DOUBLE_EQ(Game::monster->creatureArt->get_scale(), scale - 0.05);

    key('j');
    // The fixture's menu callback merely records its argument, so nothing restarts here; the value
    // true is the request to start from scratch.
    EXPECT_EQ(menuCalls, std::vector<bool>{true});
}

TEST_F(GameDebugTest, AButtonTitleNeedsOneCharacterInParentheses)
{
    // "(here)" holds four characters and is refused, while "(X)" below gives the key code 'X'.
    EXPECT_EQ(errorOf([&] { game->makeDebugButton("No hotkey (here)", [] {}); }),
              "Couldn't find (H)otkey in button title");
    EXPECT_EQ(game->makeDebugButton("Go (X) now", [] {})->keyCode, 'X');
}

TEST_F(GameDebugTest, WithoutDebugKeysThereIsNoPanel)
{
    game->removeAndKill();
    // Set between the two games, because the panel is built or left out while a game starts.
    Config::AllowDebugKeys = false;
    runningGame();
    EXPECT_EQ(Game::debugCanvas, nullptr);
    EXPECT_TRUE(game->debugButtons.empty());
    key('v');
    EXPECT_TRUE(game->debugVenueButtons.empty());
    // Nor does the creature fill a stat or log panel that nobody could see.
    EXPECT_FALSE(Game::monster->stats);
    EXPECT_FALSE(Game::monster->logField);
    // Fun stands at 100, so the change gives 95 even with no panel to report it.
    Game::monster->modify("Fun", -5);
    advance(20);
    EXPECT_EQ(Game::monster->fetch("Fun"), 95);
}

} // namespace

namespace {

// The shell with its title screen and one game, as the debug restart needs.
class GameDebugRestartTest : public GameFixture {};

TEST_F(GameDebugRestartTest, TheRestartEndsTheGameItRunsInAndLoadsAFreshOne)
{
    writeAsset("config/config.json", "{}");
    writeAsset("config/badges.json", "{}");
    Main::main(stage);
    advance(5);
    ASSERT_TRUE(Main::titleScreen);
    Main::titleScreen->clickPlay(false);
    advance(20);
    // By its key, then by its button's click, which the game does not hold.
    for (const bool byKey : {true, false}) {
        // A weak pointer watches the old game without keeping it alive; a shared one would stop it
        // from ever expiring.
        std::weak_ptr<pim::WSprite> before = Main::thisRef->game;
        ASSERT_FALSE(before.expired());
        // A value the script never sets, so it marks the old creature: it must be gone from the
        // stored file at once, and the new game's AUTORUN must give 5.
        Game::monster->set("Teeth", 77);
        if (byKey)
            key('j');
        else
            Main::thisRef->game->debugButtons.at(3)->clicked();
        EXPECT_TRUE(before.expired()) << byKey;
        EXPECT_FALSE(Main::titleScreen);
        ASSERT_TRUE(Main::thisRef->game);
        EXPECT_TRUE(Main::loadingScreen);
        const auto saved = platform::parseJson(readStored("tavCloudSave.txt"), "");
        EXPECT_FALSE(saved["monsterStats"].contains("Teeth")) << byKey;
        advance(20);
        EXPECT_FALSE(Main::loadingScreen);
        ASSERT_TRUE(Game::monster);
        EXPECT_EQ(Game::monster->fetch("Teeth"), 5) << byKey;
    }
    // One game from the title screen and one from each of the two restarts.
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 3);
}

} // namespace
