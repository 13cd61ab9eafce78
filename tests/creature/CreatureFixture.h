#pragma once

#include "support/ErrorOf.h"
#include "support/GameTest.h"

#include "Game.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "platform/TextField.h"
#include "platform/Json.h"

#include <memory>
#include <string>

// A creature restored from a given saved stat object, with an empty log.
class CreatureTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        RemoteSaveData::monsterStats = platform::Json::object();
        RemoteSaveData::numberOfGamesPlayed = 0;
        RemoteSaveData::numberOfGamesFinished = 0;
    }

    void TearDown() override
    {
        RemoteSaveData::monsterStats = platform::Json::object();
        GameTest::TearDown();
    }

    Creature& restored(const platform::Json& properties = platform::Json::object())
    {
        RemoteSaveData::monsterStats = {{"properties", properties}};
        Game::monster = std::make_shared<Creature>();
        advance(0);
        Game::monster->logField->setText("");
        return *Game::monster;
    }

    // The log panel once it has taken the lines logged so far.
    std::string logged(Creature& creature)
    {
        advance(0);
        return creature.logField->text();
    }

    static inline const std::string defaultAssertion = "[Assertion failed] - this expression must be true";
};
