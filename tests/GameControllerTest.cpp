/*
 * Takes whole games from the load chain to the teardown and checks what stands on the stage and in
 * the static members of Game on the way. makeGame() starts the chain and advance() carries it on,
 * so the milliseconds passed decide how far it has come. Because Game, Main, Config and
 * RemoteSaveData keep their state in statics, starting conditions are set before the game is
 * built, and a test that builds another game first takes the old one down with removeAndKill().
 */
#include "GameFixture.h"
#include "support/ErrorOf.h"

#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "creature/CreatureArtBank.h"
#include "inventory/Item.h"
#include "ui/HUD.h"

namespace {

class GameControllerTest : public GameFixture {};

TEST_F(GameControllerTest, TheLoadChainShowsItsCaptionsThenRestartsAndHandsBackOnce)
{
    // Must be in place before makeGame(), whose first two steps already write a caption and a
    // fraction to it.
    Main::loadingScreen = stage->addChild(std::make_shared<LoadingScreen>());
    const auto caption = [] { return Main::loadingScreen->tf->text(); };
    // Progress is read from the horizontal scale of the mask, which goes through 0.3, 0.5, 0.8 and
    // 1 below.
    const auto fraction = [] { return Main::loadingScreen->theMask->scaleX; };

    makeGame();
    // The first two steps run at once; each reader then parses a moment later.
    EXPECT_EQ(caption(), "Counting the dust bunnies...");
    EXPECT_DOUBLE_EQ(fraction(), 0.3);
    advance(1);
    EXPECT_EQ(caption(), "Creating creature art sets...");
    EXPECT_DOUBLE_EQ(fraction(), 0.5);
    advance(1);
    EXPECT_EQ(caption(), "Might as well go for a soda...");
    EXPECT_DOUBLE_EQ(fraction(), 0.8);
    // Nothing is handed back while the bar stands at 0.8; the count rises on the third advance(1),
    // together with the last caption.
    EXPECT_EQ(loadsDone, 0);
    advance(1);
    EXPECT_EQ(caption(), "Respecting the underdog...");
    EXPECT_DOUBLE_EQ(fraction(), 1);
    EXPECT_EQ(loadsDone, 1);

    // Six layers in order, the stamps' layer deaf to the pointer.
    ASSERT_EQ(game->numChildren(), 7u); // the layers, then the creature
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(game->getChildAt(static_cast<std::size_t>(i)).get(), Game::canvas[static_cast<std::size_t>(i)].get());
    EXPECT_FALSE(Game::canvas[Game::snipeLayer]->mouseEnabled);
    EXPECT_FALSE(Game::canvas[Game::snipeLayer]->mouseChildren);
    EXPECT_EQ(Game::scene->parent().get(), Game::canvas[Game::sceneLayer].get());
    EXPECT_EQ(Game::hud->parent().get(), Game::canvas[Game::hudLayer].get());
    EXPECT_EQ(Game::monster->parent().get(), game.get());

    // The chain is over, so more time must not bring a second hand-back.
    advance(50);
    EXPECT_EQ(loadsDone, 1);
}

TEST_F(GameControllerTest, TheStartingVenueComesFromTheProgressRecordOnlyInAPublicBuild)
{
    // saved goes into the record before the game is made, expected is the venue shown, and
    // recorded is what the record holds afterwards. The last two differ only in the row for the
    // test build, which shows "Hovel" and keeps "Garden" on record.
    struct Case {
        bool publicBuild;
        std::string saved;
        std::string expected;
        std::string recorded;
    };
    for (const auto& c : std::vector<Case>{{true, "Hovel", "Hovel", "Hovel"},
                                           // A test build leaves the player's venue in the record alone.
                                           {false, "Garden", "Hovel", "Garden"},
                                           {true, "Garden", "Garden", "Garden"},
                                           // A venue the data does not have: where a new game starts.
                                           {true, "Moon", "Intro", "Intro"}}) {
        Config::publicBuild = c.publicBuild;
        RemoteSaveData::scene = c.saved;
        makeGame();
        // Three milliseconds finish the load chain, as the three advance(1) calls of the first
        // test show, so the venue has been chosen by now.
        advance(3);
        EXPECT_EQ(Game::scene->strictName, c.expected) << c.saved;
        EXPECT_EQ(RemoteSaveData::scene, c.recorded) << c.saved;
        advance(20);
        game->removeAndKill();
        game.reset();
    }
}

TEST_F(GameControllerTest, TheScriptsRunAutorunThenTheIntroOnlyInTheIntroVenue)
{
    runningGame();
    // AUTORUN is a silent node, answered at once; the intro follows.
    EXPECT_EQ(Game::monster->fetch("Teeth"), 5);
    EXPECT_EQ(shownText(), "Hello, egg.");
    ASSERT_NE(Game::dialogue, nullptr);
    EXPECT_EQ(Game::dialogue->parent().get(), Game::canvas[Game::dialogueLayer].get());
    game->removeAndKill();

    RemoteSaveData::scene = "Hovel";
    runningGame();
    // Again 5 on a new creature: AUTORUN has run in this venue too, and only the intro is left
    // out.
    EXPECT_EQ(Game::monster->fetch("Teeth"), 5);
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::dialogue, nullptr);
}

TEST_F(GameControllerTest, AfterADiceResponseOfTheLastGameTheIntroFollowsOneRollInOneBox)
{
    Config::DiceOnScreenTime = 0.8;
    // Stands for a dice response that ended the game before; it makes the first box wait for a
    // roll.
    Game::showTheDice = true;
    runningGame();
    EXPECT_EQ(Game::dialogue, nullptr);
    EXPECT_EQ(Game::canvas[Game::diceLayer]->numChildren(), 2u);
    // DiceOnScreenTime is in seconds, so 0.8 holds the intro back for 800 ms. The three sounds are
    // summed because a roll may play whichever of them was drawn.
    advance(800);
    EXPECT_EQ(count("DiceRoll1.mp3") + count("DiceRoll2.mp3") + count("DiceRoll3.mp3"), 1);
    EXPECT_EQ(shownText(), "Hello, egg.");
    EXPECT_EQ(Game::canvas[Game::dialogueLayer]->numChildren(), 1u);
    EXPECT_EQ(Game::canvas[Game::diceLayer]->numChildren(), 0u);
    advance(1000);
    EXPECT_EQ(Game::canvas[Game::dialogueLayer]->numChildren(), 1u);
}

TEST_F(GameControllerTest, ANewHudStaysHiddenUntilTheFirstResponseIsHandled)
{
    Config::ShowHudOnIntro = true;
    RemoteSaveData::scene = "Hovel";
    // This AUTORUN has a text, so it is not answered at once like a silent node: the conversation
    // waits with the HUD hidden until the key answers it.
    writeAsset("content/main.vesk", "{AUTORUN} Good morning.\r\n\t-> Hi.\r\n");
    runningGame();
    ASSERT_NE(Game::hud, nullptr);
    EXPECT_FALSE(Game::hud->visible);
    key('1');
    EXPECT_TRUE(Game::hud->visible);
}

TEST_F(GameControllerTest, TheCreatureGetsArtAndItsItemsOnlyOnceTheCatalogueIsIn)
{
    RemoteSaveData::scene = "Hovel";
    makeGame();
    advance(3);
    ASSERT_NE(Game::monster, nullptr);
    ASSERT_NE(Game::monster->creatureArt, nullptr);
    EXPECT_EQ(Game::monster->creatureArt->originalPartList, std::vector<std::string>{"baby/body.png"});
    EXPECT_TRUE(Game::monster->ownedItems.empty());
    // No key handler yet: the debug panel's hotkey finds nothing.
    key('d');
    EXPECT_FALSE(Game::debugCanvas->visible);
    // This one millisecond brings both the items and the key handler; the art was there before it.
    advance(1);
    key('d');
    EXPECT_TRUE(Game::debugCanvas->visible);
    std::vector<std::string> held;
    for (const auto& item : Game::monster->ownedItems)
        held.push_back(item->strictName);
    EXPECT_EQ(held, (std::vector<std::string>{"FreeFun", "FreeFood", "FreeExercise", "FreeBedding", "FreeHygiene"}));
}

TEST_F(GameControllerTest, MusicAtRestartFollowsTheSettingAndTheSavedPlaylist)
{
    // Both sound files exist from the start, so the zero counts of the first game are not owed to
    // missing files.
    writeAsset("audio/AmbientHovel.mp3", "60000");
    writeAsset("audio/PlayList_Calm/Track_1.mp3", "60000");
    RemoteSaveData::scene = "Hovel";
    runningGame();
    EXPECT_EQ(count("AmbientHovel.mp3"), 0);
    EXPECT_EQ(count("Track_1.mp3"), 0);
    game->removeAndKill();

    Config::AutomaticSceneMusic = true;
    RemoteSaveData::currentPlayList = "Calm";
    runningGame();
    EXPECT_EQ(count("AmbientHovel.mp3"), 1);
    EXPECT_GE(count("Track_1.mp3"), 1);
    EXPECT_EQ(Main::currentPlayList, "Calm");
}

TEST_F(GameControllerTest, AGameTornDownMidChainLeavesNothingBehindAndItsLaterStepsDoNothing)
{
    for (int stopAt = 0; stopAt < 5; ++stopAt) {
        loadsDone = 0;
        makeGame();
        advance(stopAt);
        game->removeAndKill();
        // The game object is still held here, so steps left in the queue get their chance to run
        // on a game already taken down.
        advance(30);
        EXPECT_EQ(Game::scene, nullptr) << stopAt;
        EXPECT_EQ(Game::hud, nullptr);
        EXPECT_EQ(Game::monster, nullptr);
        EXPECT_EQ(Game::vesk, nullptr);
        EXPECT_EQ(Game::creatureArtBank, nullptr);
        EXPECT_EQ(Game::currentDialogue, nullptr);
        EXPECT_EQ(Game::debugCanvas, nullptr);
        EXPECT_EQ(game->numChildren(), 0u);
        // Cut at 0, 1 or 2 ms, the chain never hands back, even with 30 ms more. Cut at 3 or 4 ms
        // it has done so already, and must not do it twice.
        EXPECT_EQ(loadsDone, stopAt >= 3 ? 1 : 0);
        game.reset();
    }
}

TEST_F(GameControllerTest, AGameDroppedWithoutItsTeardownTakesItsKeyHandlerWithIt)
{
    runningGame();
    // The stage holds the game as well as the fixture does, so both must let go before it is
    // destroyed.
    stage->removeChild(game);
    game.reset();
    const auto plays = audio->plays().size();
    key('d');
    // A running game clicks on every key, so an unchanged number of plays shows that the handler
    // is gone.
    EXPECT_EQ(audio->plays().size(), plays);
}

TEST_F(GameControllerTest, CycleMonsterArtNeedsTheArtBank)
{
    makeGame();
    ASSERT_EQ(Game::creatureArtBank, nullptr);
    // Put in by hand so that the art bank is what the call finds absent, not the creature.
    Game::monster = std::make_shared<Creature>();
    EXPECT_EQ(errorOf([&] { game->cycleMonsterArt(); }), "What");
}

TEST_F(GameControllerTest, ARefitReachesTheDebugPanelAndTheVenue)
{
    RemoteSaveData::scene = "Hovel";
    runningGame();
    // Changed after the start, so it is resize() that must bring the panel to x = -141.
    Main::extraBits = 141;
    game->resize();
    ASSERT_NE(Game::debugCanvas, nullptr);
    EXPECT_EQ(Game::debugCanvas->x, -141);

    game->removeAndKill();
    Config::AllowDebugKeys = false;
    runningGame();
    EXPECT_EQ(Game::debugCanvas, nullptr);
    // With debug keys off there is no panel, and a refit has to get by without it.
    game->resize();
    Main::extraBits = 0;
}

} // namespace
