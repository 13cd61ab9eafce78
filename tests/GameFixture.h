#pragma once

#include "GamePack.h"
#include "support/GameTest.h"

#include "Config.h"
#include "Game.h"
#include "LocalSaveData.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "metaGame/LoadingScreen.h"
#include "platform/FakeAudio.h"
#include "platform/Stage.h"
#include "scenes/Scene.h"
#include "ui/Dialogue.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A running game on a 1024 x 768 stage with the small pack of GamePack.h.
// Sounds are the audio stand-in's, so plays can be counted.
class GameFixture : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        audio = &platform::FakeAudio::install();
        writeGamePack([this](const std::string& id, const std::string& text) { writeAsset(id, text); });
        for (const char* sound : {"Click", "DiceRoll1", "DiceRoll2", "DiceRoll3"})
            writeAsset(std::string("audio/") + sound + ".mp3", "500");
        settings = std::make_unique<LocalSaveData>();
        progress = std::make_unique<RemoteSaveData>();
        stage = platform::Stage::create(1024, 768);
    }

    void TearDown() override
    {
        if (game)
            game->removeAndKill();
        game.reset();
        if (Main::loadingScreen)
            Main::loadingScreen->removeAndKill();
        Main::loadingScreen.reset();
        stage->removeChildren();
        stage.reset();
        settings.reset();
        progress.reset();
        GameTest::TearDown();
    }

    // Places a new game on the stage; the load chain then runs on the clock.
    std::shared_ptr<Game> makeGame()
    {
        game = std::make_shared<Game>([this] { ++loadsDone; }, [this](bool kill) { menuCalls.push_back(kill); });
        stage->addChild(game);
        return game;
    }

    // A game through its load chain, its scripts and its item catalogue.
    std::shared_ptr<Game> runningGame()
    {
        makeGame();
        advance(20);
        return game;
    }

    int count(const std::string& sound) const
    {
        return static_cast<int>(std::count_if(audio->plays().begin(), audio->plays().end(),
                                              [&](const auto& p) { return p->id.ends_with(sound); }));
    }

    void key(char c) { stage->keyDown(static_cast<int>(c), static_cast<int>(c)); }

    static std::string shownText() { return Game::currentDialogue ? Game::currentDialogue->sceneText : ""; }

    platform::FakeAudio* audio = nullptr;
    std::unique_ptr<LocalSaveData> settings;
    std::unique_ptr<RemoteSaveData> progress;
    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<Game> game;
    int loadsDone = 0;
    std::vector<bool> menuCalls;
};
