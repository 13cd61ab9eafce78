#pragma once

#include "support/GameTest.h"

#include "Game.h"
#include "pim/GreyBox.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/Json.h"
#include "platform/Stage.h"
#include "scenes/Scene.h"
#include "creature/Creature.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// An entry with only the creature's keys, plus the given ones.
inline platform::Json minimal(platform::Json extra = platform::Json::object())
{
    platform::Json entry = {{"monsterLocation", {{"x", 400}, {"y", 600}}}, {"monsterSize", 0.25}, {"monsterIndex", 1}};
    for (const auto& [key, value] : extra.items())
        entry[key] = value;
    return entry;
}

// Venues built from small entries over plain pictures of known sizes: a
// 1024 x 768 backdrop, 60 x 40 hotspot arrows, a 200 x 100 overlay and a
// 50 x 30 animated cloud. The fonts come from the bundled tree.
class SceneTest : public GameTest {
protected:
    std::shared_ptr<platform::Stage> stage;

    void SetUp() override
    {
        GameTest::SetUp();
        std::filesystem::copy(std::filesystem::path(HATCHLING_BUNDLED_ASSETS) / "fonts", assets / "fonts",
                              std::filesystem::copy_options::recursive);
        picture("img/backdrops/Den/backdrop.jpg", 1024, 768, 0xFF446688);
        picture("img/backdrops/Den/Background Layers/front.png", 200, 100, 0xFF885522);
        picture("img/backdrops/Den/animations/cloud.png", 50, 30, 0xFFFFFFFF);
        for (const char* type : {"down", "down large", "left", "right"})
            picture(std::string("img/hotspots/") + type + ".png", 60, 40, 0xFFCC3333);
        stage = platform::Stage::create(1024, 768);
    }

    void TearDown() override
    {
        Game::currentDialogue.reset();
        Game::vesk.reset();
        Game::monster.reset();
        GameTest::TearDown();
    }

    void picture(const std::string& id, int width, int height, std::uint32_t argb)
    {
        std::filesystem::create_directories((assets / id).parent_path());
        platform::BitmapData(width, height, true, argb).savePNG(assets / id);
    }

    // A venue "Den" on the stage's scene layer stand-in: the stage itself.
    std::shared_ptr<Scene> venue(const platform::Json& entry, const std::string& name = "Den")
    {
        return std::make_shared<Scene>(entry, name);
    }

    // A stand-in for the creature's art: a 100 x 200 box.
    static std::shared_ptr<pim::WSprite> standIn()
    {
        auto art = std::make_shared<pim::WSprite>();
        art->addChild(std::make_shared<pim::GreyBox>(100, 200, 0x33AA33, 0));
        return art;
    }

    // A current script node, as while a conversation is open.
    std::shared_ptr<VeskDialogue> someNode()
    {
        if (!Game::vesk) {
            writeAsset("content/index.vix", "Chat.vesk");
            writeAsset("content/Chat.vesk", "{Chat} Hello there.\r\n\t-> Bye");
            if (!Game::monster)
                Game::monster = std::make_shared<Creature>();
            Game::vesk = std::make_shared<Vesk>(nullptr);
            advance(0);
        }
        return Game::vesk->getFromLabel("Chat");
    }

    void frames(int count) { platform::EventLoop::instance().advanceFrames(count); }
};
