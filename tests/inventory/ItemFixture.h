#pragma once

#include "support/ErrorOf.h"
#include "support/GameTest.h"

#include "Game.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "inventory/ItemButton.h"
#include "pim/BitmapText.h"
#include "pim/Rasset.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Json.h"
#include "platform/Stage.h"
#include "ui/DebugButton.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Items of a small catalogue written for the test, over the bundled board
// pictures and fonts, on a 1024 x 768 stage. A plain sprite on the stage
// stands for the venue that holds the buttons and boards. Sounds are
// counted by the audio stand-in.
class ItemTest : public GameTest {
protected:
    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<pim::WSprite> venue;
    std::shared_ptr<Inventory> inventory;
    platform::FakeAudio* audio = nullptr;
    std::unique_ptr<RemoteSaveData> progress;
    std::vector<std::string> sleeps; // labels the items asked to open
    std::function<void()> whenAsleep;  // runs when an item asks for a label
    int loads = 0;

    void SetUp() override
    {
        GameTest::SetUp();
        const std::filesystem::path bundled(HATCHLING_BUNDLED_ASSETS);
        for (const char* folder : {"fonts", "img/itemUsage", "img/itemPurchase"}) {
            std::filesystem::create_directories(assets / folder);
            std::filesystem::copy(bundled / folder, assets / folder, std::filesystem::copy_options::recursive);
        }
        audio = &platform::FakeAudio::install();
        pim::Rasset::soundRepo.emplace();
        for (const char* id : {"audio/Click.mp3", "audio/ItemBedding.mp3", "audio/ItemFood.mp3"}) {
            const auto file = root / id;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "100000";
            (*pim::Rasset::soundRepo)[id] = audio->open(file);
        }
        // Uses and purchases write it.
        progress = std::make_unique<RemoteSaveData>();
        RemoteSaveData::monsterStats = platform::Json::object();
        stage = platform::Stage::create(1024, 768);
        venue = stage->addChild(std::make_shared<pim::WSprite>());
    }

    void TearDown() override
    {
        Inventory::removeItems();
        inventory.reset();
        stage->removeChildren();
        stage.reset();
        venue.reset();
        Game::monster.reset();
        progress.reset();
        RemoteSaveData::monsterStats = platform::Json::object();
        GameTest::TearDown();
    }

    // Writes the catalogue and reads it as the game does.
    void load(const platform::Json& catalogue)
    {
        writeAsset("config/inventory.json", catalogue.dump());
        inventory = std::make_shared<Inventory>([this] { ++loads; },
                                                [this](const std::string& label) {
                                                    sleeps.push_back(label);
                                                    if (whenAsleep)
                                                        whenAsleep();
                                                });
        advance(1);
    }

    // A plain picture of a known size in the test's asset tree.
    void picture(const std::string& id, int width, int height, std::uint32_t argb)
    {
        std::filesystem::create_directories((assets / id).parent_path());
        platform::BitmapData(width, height, true, argb).savePNG(assets / id);
    }

    Creature& creature(const platform::Json& properties = platform::Json::object())
    {
        RemoteSaveData::monsterStats = {{"properties", properties}};
        Game::monster = std::make_shared<Creature>();
        return *Game::monster;
    }

    // The item's button in the venue, as the venue places it.
    std::shared_ptr<Item> placed(const std::string& key)
    {
        auto item = Inventory::getItemByName(key);
        venue->addChild(item->button);
        return item;
    }

    int count(const std::string& sound) const
    {
        return static_cast<int>(std::count_if(audio->plays().begin(), audio->plays().end(),
                                              [&](const auto& p) { return p->id.ends_with(sound); }));
    }

    // The first text among the holder's children.
    static std::shared_ptr<pim::BitmapText> textOf(const platform::Sprite& holder)
    {
        for (std::size_t i = 0; i < holder.numChildren(); ++i)
            if (auto text = std::dynamic_pointer_cast<pim::BitmapText>(holder.getChildAt(i)))
                return text;
        return nullptr;
    }

    // The hit area of a board titled with that result.
    static std::shared_ptr<DebugButton> area(const std::vector<std::shared_ptr<DebugButton>>& areas,
                                             const std::string& result)
    {
        for (const auto& a : areas)
            if (a->name == result)
                return a;
        return nullptr;
    }

    static platform::Point centreOf(const platform::DisplayObject& o)
    {
        const auto b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void click(platform::Point at)
    {
        stage->pointerMove(at.x, at.y);
        stage->pointerDown(at.x, at.y);
        stage->pointerUp(at.x, at.y);
    }
    void click(const platform::DisplayObject& o) { click(centreOf(o)); }

    // Renders the stage and keeps the picture in the build folder.
    std::shared_ptr<platform::BitmapData> render(const std::string& name)
    {
        platform::HeadlessScreen screen(1024, 768);
        screen.renderer().background = 0x557744;
        auto frame = screen.render(*stage);
        std::filesystem::create_directories(HATCHLING_PICTURES);
        frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / name);
        return frame;
    }
};
