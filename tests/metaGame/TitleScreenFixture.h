#pragma once

#include "support/GameTest.h"

#include "LocalSaveData.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "metaGame/Badges.h"
#include "metaGame/TitleScreen.h"
#include "pim/Rasset.h"
#include "platform/Assets.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The front-end screens on a 1024 x 768 stage (the design space as it is)
// with the bundled pictures and medal catalogue, and sounds that the audio
// stand-in plays, so clicks and music can be counted.
class TitleScreenFixture : public GameTest {
protected:
    std::shared_ptr<platform::Stage> stage;
    platform::FakeAudio* audio = nullptr;
    std::unique_ptr<LocalSaveData> settings;
    std::unique_ptr<RemoteSaveData> progress;
    std::vector<int> plays; // what the title screen's play callback was told (1 for a new game)

    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        audio = &platform::FakeAudio::install();
        pim::Rasset::soundRepo.emplace();
        for (const char* id : {"audio/Click.mp3", "audio/AmbientTitleAndOpener.mp3"}) {
            const auto file = root / id;
            std::filesystem::create_directories(file.parent_path());
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before open gets the path.
            std::ofstream(file) << "100000";
            (*pim::Rasset::soundRepo)[id] = audio->open(file);
        }
        settings = std::make_unique<LocalSaveData>();
        progress = std::make_unique<RemoteSaveData>();
        stage = platform::Stage::create(1024, 768);
        Badges catalogue(nullptr);
        advance(1);
    }

    void TearDown() override
    {
        // The screens leave the stage while the save data objects still exist.
        stage->removeChildren();
        stage.reset();
        settings.reset();
        progress.reset();
        GameTest::TearDown();
    }

    std::shared_ptr<TitleScreen> openTitle()
    {
        // The callback captures the fixture. Several screens can be opened in one test, but an
        // earlier one stays on the stage until the test removes it.
        auto title = stage->addChild(std::make_shared<TitleScreen>([this](bool fresh) { plays.push_back(fresh); }));
        Main::titleScreen = title;
        return title;
    }

    int count(const std::string& sound) const
    {
        // Matching the end of the id lets a caller leave out the folders in front.
        return static_cast<int>(std::count_if(audio->plays().begin(), audio->plays().end(), [&](const auto& p) {
            return p->id.ends_with(sound);
        }));
    }
    int clicks() const { return count("Click.mp3"); }

    static platform::Point centreOf(const platform::DisplayObject& o)
    {
        const auto b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void press(platform::Point at)
    {
        stage->pointerMove(at.x, at.y);
        stage->pointerDown(at.x, at.y);
    }
    void release(platform::Point at) { stage->pointerUp(at.x, at.y); }
    // The centre is worked out again for the release, so it follows an object that the press has
    // moved.
    void pressOn(const platform::DisplayObject& o)
    {
        press(centreOf(o));
        release(centreOf(o));
    }

    // Renders the stage and keeps the picture in the build folder.
    std::shared_ptr<platform::BitmapData> picture(const std::string& name)
    {
        // The size matches the stage from SetUp; a test with another stage size needs its own
        // screen.
        platform::HeadlessScreen screen(1024, 768);
        auto frame = screen.render(*stage);
        std::filesystem::create_directories(HATCHLING_PICTURES);
        frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / name);
        return frame;
    }
};
