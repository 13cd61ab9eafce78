#pragma once

#include "support/GameTest.h"

#include "Config.h"
#include "Game.h"
#include "creature/Creature.h"
#include "pim/Rasset.h"
#include "pim/WSprite.h"
#include "platform/Assets.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"
#include "ui/HUD.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The game's six layers on a 1024 x 768 stage, the bundled pictures and
// shipped settings, a fresh creature, and stand-in sounds for the stamps so
// their plays can be read.
class HudFixture : public GameTest {
protected:
    std::shared_ptr<platform::Stage> stage;
    platform::FakeAudio* audio = nullptr;
    std::vector<std::string> labels; // what the HUD's hotspot callback was told
    std::vector<bool> menus;         // what its menu callback was told

    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        audio = &platform::FakeAudio::install();
        pim::Rasset::soundRepo.emplace();
        for (const char* id : {"audio/RegardUp.mp3", "audio/RegardDown.mp3", "audio/ElderDown.mp3"}) {
            const auto file = root / id;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "1000";
            (*pim::Rasset::soundRepo)[id] = audio->open(file);
        }
        Config shipped(nullptr);
        advance(1);
        stage = platform::Stage::create(1024, 768);
        for (auto& layer : Game::canvas)
            layer = stage->addChild(std::make_shared<pim::WSprite>());
        Game::canvas[Game::snipeLayer]->mouseEnabled = false;
        Game::canvas[Game::snipeLayer]->mouseChildren = false;
        Game::monster = std::make_shared<Creature>();
    }

    void TearDown() override
    {
        if (Game::hud)
            Game::hud->removeAndKill();
        stage->removeChildren();
        Game::canvas = {};
        stage.reset();
        GameTest::TearDown();
    }

    std::shared_ptr<HUD> makeHud()
    {
        auto hud = std::make_shared<HUD>([this](const std::string& label) { labels.push_back(label); },
                                         [this](bool kill) { menus.push_back(kill); });
        Game::canvas[Game::hudLayer]->addChild(hud);
        Game::hud = hud;
        return hud;
    }

    const pim::WSprite& snipeLayer() const { return *Game::canvas[Game::snipeLayer]; }

    std::string lastSound() const
    {
        return audio->plays().empty() ? "" : std::filesystem::path(audio->plays().back()->id).stem().string();
    }

    // Presses and releases at a design-space point: a full click.
    void click(double x, double y)
    {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }

    static platform::Point centreOf(const platform::DisplayObject& o)
    {
        const auto b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    // Draws the stage over a plain ground into the pictures folder.
    std::shared_ptr<platform::BitmapData> picture(const std::string& name, std::uint32_t ground = 0x4A6B8A)
    {
        platform::HeadlessScreen screen(1024, 768);
        screen.renderer().background = ground;
        auto frame = screen.render(*stage);
        std::filesystem::create_directories(HATCHLING_PICTURES);
        frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / name);
        return frame;
    }
};
