#include "GameFixture.h"
#include "support/ErrorOf.h"

#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "ui/DebugButton.h"
#include "ui/DebugButtonArgs.h"

namespace {

class GameDebugTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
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

    key('V');
    EXPECT_TRUE(game->debugVenueButtons.empty());
    Game::scene->getOnPress("Bed");
    EXPECT_EQ(Game::currentDialogue, nullptr) << "still deaf until the next switch";

    key('v');
    game->debugVenueButtons[0]->clicked();
    EXPECT_EQ(Game::scene->strictName, "Garden");
    advance(1000);
    EXPECT_TRUE(game->debugVenueButtons.empty());
}

TEST_F(GameDebugTest, SymbolHotkeysResizeTheCreatureAndJRestartsFromScratch)
{
    const double scale = Game::monster->creatureArt->get_scale();
    key('+');
    EXPECT_DOUBLE_EQ(Game::monster->creatureArt->get_scale(), scale + 0.05);
    key('-');
    key('-');
    EXPECT_DOUBLE_EQ(Game::monster->creatureArt->get_scale(), scale - 0.05);

    key('j');
    EXPECT_EQ(menuCalls, std::vector<bool>{true});
}

TEST_F(GameDebugTest, AButtonTitleNeedsOneCharacterInParentheses)
{
    EXPECT_EQ(errorOf([&] { game->makeDebugButton("No hotkey (here)", [] {}); }),
              "Couldn't find (H)otkey in button title");
    EXPECT_EQ(game->makeDebugButton("Go (X) now", [] {})->keyCode, 'X');
}

TEST_F(GameDebugTest, WithoutDebugKeysThereIsNoPanel)
{
    game->removeAndKill();
    Config::AllowDebugKeys = false;
    runningGame();
    EXPECT_EQ(Game::debugCanvas, nullptr);
    EXPECT_TRUE(game->debugButtons.empty());
    key('v');
    EXPECT_TRUE(game->debugVenueButtons.empty());
}

} // namespace
