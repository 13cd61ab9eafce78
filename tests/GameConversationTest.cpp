#include "GameFixture.h"

#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "ui/HUD.h"

namespace {

// A running game in the hovel with its scripts and items in, and no
// conversation on.
class GameConversationTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        RemoteSaveData::scene = "Hovel";
        runningGame();
        ASSERT_EQ(Game::currentDialogue, nullptr);
    }

    std::string savedVenue() const { return platform::parseJson(readStored("tavCloudSave.txt"), "")["scene"]; }
};

TEST_F(GameConversationTest, APressStartsAConversationWithAClickAndIsIgnoredWhileOneRuns)
{
    const int clicks = count("Click.mp3");
    game->sceneHotspotClick("Bed");
    EXPECT_EQ(shownText(), "A warm bed.");
    EXPECT_EQ(count("Click.mp3"), clicks + 1);
    ASSERT_NE(Game::dialogue, nullptr);
    EXPECT_EQ(Game::dialogue->parent().get(), Game::canvas[Game::dialogueLayer].get());

    game->sceneHotspotClick("Quiet");
    EXPECT_EQ(shownText(), "A warm bed.");
    EXPECT_EQ(count("Click.mp3"), clicks + 1);
}

TEST_F(GameConversationTest, TheEndOfAConversationWritesProgressThenTheVenueItAskedFor)
{
    game->sceneHotspotClick("Bed");
    game->buttonPressed(2); // "To the garden!"
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::dialogue, nullptr);
    EXPECT_FALSE(Game::pendingVenue);
    // The venue is the new one from the request on, and the second write names it.
    EXPECT_EQ(Game::scene->strictName, "Garden");
    EXPECT_EQ(savedVenue(), "Garden");
    EXPECT_EQ(Game::scene->parent(), nullptr);

    advance(999);
    EXPECT_EQ(Game::scene->parent(), nullptr);
    advance(1);
    EXPECT_EQ(Game::scene->parent().get(), Game::canvas[Game::sceneLayer].get());
    EXPECT_EQ(Game::monster->creatureArt->parent() != nullptr, true);
}

TEST_F(GameConversationTest, ALocationOnTheLastResponseWinsOverAnEarlierReturn)
{
    struct Case {
        int first;
        std::string expected;
    };
    for (const auto& c : std::vector<Case>{{1, "Garden"}, {3, "Hovel"}}) {
        game->sceneHotspotClick("Bed");
        game->buttonPressed(c.first);
        EXPECT_NE(Game::currentDialogue, nullptr);
        EXPECT_EQ(Game::scene->strictName, "Hovel") << "no switch in mid-conversation";
        game->buttonPressed(0);
        EXPECT_EQ(Game::currentDialogue, nullptr);
        EXPECT_EQ(Game::scene->strictName, c.expected) << c.first;
        EXPECT_EQ(savedVenue(), c.expected);
        EXPECT_FALSE(Vesk::returnTo);
        advance(1000);
        if (Game::scene->strictName != "Hovel") {
            game->switchVenue("Hovel");
            advance(1000);
        }
    }
}

TEST_F(GameConversationTest, ANodeWithoutTextAndOneResponseIsAnsweredAtOnce)
{
    const double fun = Game::monster->fetch("Fun");
    game->sceneHotspotClick("Quiet");
    EXPECT_EQ(Game::monster->fetch("Fun"), std::min(100.0, fun + 1));
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::dialogue, nullptr);
    EXPECT_EQ(Game::canvas[Game::dialogueLayer]->numChildren(), 0u);
}

TEST_F(GameConversationTest, AfterADiceResponseTheNextNodeFollowsTheRoll)
{
    Config::DiceOnScreenTime = 0.8;
    Game::showTheDice = true;
    game->sceneHotspotClick("Bed");
    EXPECT_EQ(Game::dialogue, nullptr);
    ASSERT_EQ(game->diceGraphics.size(), 2u);
    EXPECT_EQ(Game::canvas[Game::diceLayer]->numChildren(), 2u);

    const int rolls = count("DiceRoll1.mp3") + count("DiceRoll2.mp3") + count("DiceRoll3.mp3");
    advance(399);
    EXPECT_EQ(count("DiceRoll1.mp3") + count("DiceRoll2.mp3") + count("DiceRoll3.mp3"), rolls);
    advance(1);
    EXPECT_EQ(count("DiceRoll1.mp3") + count("DiceRoll2.mp3") + count("DiceRoll3.mp3"), rolls + 1);

    // Digits do nothing while the dice roll.
    key('1');
    EXPECT_EQ(shownText(), "A warm bed.");
    advance(399);
    EXPECT_EQ(Game::dialogue, nullptr);
    advance(1);
    ASSERT_NE(Game::dialogue, nullptr);
    EXPECT_TRUE(game->diceGraphics.empty());
    EXPECT_EQ(Game::canvas[Game::diceLayer]->numChildren(), 0u);
    EXPECT_FALSE(Game::showTheDice);
}

TEST_F(GameConversationTest, DigitsChooseOfferedResponsesOnly)
{
    game->sceneHotspotClick("Bed");
    const int clicks = count("Click.mp3");
    key('9');
    EXPECT_EQ(shownText(), "A warm bed.");
    EXPECT_EQ(count("Click.mp3"), clicks + 1) << "every key clicks";

    const double time = Game::monster->fetch("Time");
    key('1');
    EXPECT_EQ(Game::monster->fetch("Time"), time + 8);
    EXPECT_EQ(Game::currentDialogue, nullptr);

    // Without the setting, digits choose nothing.
    Config::KeyboardControlResponses = false;
    game->sceneHotspotClick("Bed");
    key('1');
    EXPECT_EQ(shownText(), "A warm bed.");
}

TEST_F(GameConversationTest, AVenueSwitchThatFiresAfterTheTeardownDoesNothing)
{
    game->switchVenue("Garden");
    game->removeAndKill();
    advance(2000);
    EXPECT_EQ(Game::scene, nullptr);
}

TEST_F(GameConversationTest, AnUnknownVenueChangesNothing)
{
    game->switchVenue("Moon");
    EXPECT_EQ(Game::scene->strictName, "Hovel");
    EXPECT_EQ(RemoteSaveData::scene, "Hovel");
}

} // namespace
