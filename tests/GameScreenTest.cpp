#include "support/GameTest.h"

#include "Game.h"
#include "LocalSaveData.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "metaGame/TitleScreen.h"
#include "platform/Assets.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"
#include "scenes/Scene.h"
#include "ui/Dialogue.h"
#include "veskBits/VeskDialogue.h"

#include <filesystem>
#include <random>

namespace {

// The bundled game as a player starts it: the shell's start-up, the title
// screen, play, and the first scenes, drawn to pictures for a look.
class GameScreenTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        platform::FakeAudio::install();
        stage = platform::Stage::create(1024, 768);
    }

    void TearDown() override
    {
        stage->removeChildren();
        stage.reset();
        GameTest::TearDown();
    }

    void save(const std::string& name)
    {
        platform::HeadlessScreen screen(1024, 768);
        const auto frame = screen.render(*stage);
        std::filesystem::create_directories(HATCHLING_PICTURES);
        frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / name);
    }

    void key(char c) { stage->keyDown(c, c); }

    std::shared_ptr<platform::Stage> stage;
};

TEST_F(GameScreenTest, ANewGameOpensOnTheEggAndHatchesIntoTheHovel)
{
    Main::main(stage);
    advance(5);
    ASSERT_TRUE(Main::titleScreen);
    Main::titleScreen->clickPlay(false);
    advance(5);
    // Through the loading chain to the egg: the intro is on screen.
    EXPECT_FALSE(Main::loadingScreen);
    ASSERT_TRUE(Game::scene);
    EXPECT_EQ(Game::scene->strictName, "Intro");
    ASSERT_TRUE(Game::currentDialogue);
    ASSERT_TRUE(Game::dialogue);
    advance(2000);
    save("game-intro.png");

    // Kick the shell open, then say hello to the world.
    key('1');
    advance(2000);
    ASSERT_TRUE(Game::dialogue);
    save("game-hatch.png");
    key('1');
    advance(3000);
    EXPECT_FALSE(Game::currentDialogue);
    EXPECT_EQ(Game::scene->strictName, "Hovel");
    save("game-hovel.png");
}

TEST_F(GameScreenTest, ASavedElderResumesInTheVillageWithTheRelationsBoard)
{
    writeStored("tavCloudSave.txt", R"({"scene": "Village", "monsterStats": {"properties": {"LifeStage": 4,
        "Time": 90, "TimeLimitElder": 108, "Respect": 45, "Bravery": 37, "Kindness": 61, "Cleverness": 8,
        "MonstersViewHumans": 92, "HumansViewMonsters": 35, "Teeth": 120}}})");
    Main::main(stage);
    advance(5);
    Main::titleScreen->clickPlay(false);
    advance(3000);
    ASSERT_TRUE(Game::scene);
    EXPECT_EQ(Game::scene->strictName, "Village");
    // The autorun's answer brought the HUD up; the elder sees the relations.
    save("game-elder-village.png");
}

TEST_F(GameScreenTest, ThousandsOfRandomClicksAndKeysRaiseNoError)
{
    // Any error a handler raises fails the test: the diagnostics are strict.
    Main::main(stage);
    advance(5);
    Main::titleScreen->clickPlay(false);
    advance(5);
    std::mt19937 random(7);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int conversations = 0;
    for (int step = 0; step < 4000; ++step) {
        if (pick(3) == 0) {
            stage->keyDown('1' + pick(6), '1' + pick(6));
        } else {
            const double x = pick(1024), y = pick(768);
            stage->pointerMove(x, y);
            stage->pointerDown(x, y);
            stage->pointerUp(x, y);
        }
        advance(pick(4) == 0 ? 1200 : 50 + pick(400));
        conversations += Game::currentDialogue != nullptr;
        // Back into the game whenever the clicks found the title screen.
        if (Main::titleScreen && pick(4) == 0)
            Main::titleScreen->clickPlay(false);
    }
    EXPECT_GT(conversations, 100);
}

} // namespace
