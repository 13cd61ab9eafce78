#pragma once

#include "support/GameTest.h"

#include "Game.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "metaGame/Badges.h"
#include "pim/CachedSprite.h"
#include "pim/Rasset.h"
#include "platform/Assets.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Json.h"
#include "platform/Stage.h"
#include "ui/AdventureBoard.h"
#include "ui/AdventureJSON.h"
#include "ui/Dialogue.h"
#include "ui/StagePointer.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The dialogue's pages on a 1024 x 768 stage with the bundled pictures,
// medal catalogue and adventure boards, a creature in Game::monster, and a
// click sound that the audio stand-in counts.
class DialogueFixture : public GameTest {
protected:
    std::shared_ptr<platform::Stage> stage;
    // Not owned: points at the instance that install returns.
    platform::FakeAudio* audio = nullptr;
    std::unique_ptr<RemoteSaveData> progress;
    std::vector<int> reports; // what the dialogue reported

    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        audio = &platform::FakeAudio::install();
        pim::Rasset::soundRepo.emplace();
        const auto file = root / "audio/Click.mp3";
        // An ofstream does not create folders, so the folder must exist first. The unnamed stream
        // closes at the end of its statement, so the content is on disk before the file is opened
        // as a sound.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "100000";
        (*pim::Rasset::soundRepo)["audio/Click.mp3"] = audio->open(file);
        progress = std::make_unique<RemoteSaveData>();
        stage = platform::Stage::create(1024, 768);
        Game::monster = std::make_shared<Creature>();
        // These two are locals and go when SetUp returns. The tests use what stays behind in
        // static members, such as AdventureJSON::allItems.
        Badges catalogue(nullptr);
        AdventureJSON boards(nullptr);
        advance(1);
    }

    void TearDown() override
    {
        stage->removeChildren();
        stage.reset();
        progress.reset();
        GameTest::TearDown();
    }

    // A dialogue on the stage, reporting into `reports`.
    std::shared_ptr<Dialogue> show(const std::string& text, const std::vector<std::string>& responses = {"Okay."})
    {
        // The callback can run inside the constructor, so `reports` may already have grown before
        // this returns. A dialogue that answered itself that way is dead and is not put on the
        // stage.
        auto dialogue = std::make_shared<Dialogue>(text, responses, [this](int index) { reports.push_back(index); });
        if (!dialogue->thisDead)
            stage->addChild(dialogue);
        return dialogue;
    }

    int clicks() const
    {
        // Counts from the start of the test, matching the end of the id so that any folder in
        // front does not matter.
        return static_cast<int>(std::count_if(audio->plays().begin(), audio->plays().end(),
                                              [](const auto& p) { return p->id.ends_with("Click.mp3"); }));
    }

    // The tests use release for responses, board events and Cancel, and press for the buttons of
    // the medal popup and the pit stop.
    void release(const platform::DisplayObject& o) { releaseOn(*stage, o); }
    void press(const platform::DisplayObject& o) { pressOn(*stage, o); }

    // Saves the stage, drawn over the background, as a picture and returns the frame.
    std::shared_ptr<platform::BitmapData> picture(const std::string& name, std::uint32_t background = 0x4a6b3a)
    {
        platform::HeadlessScreen screen(1024, 768);
        screen.renderer().background = background;
        const auto frame = screen.render(*stage);
        std::filesystem::create_directories(HATCHLING_PICTURES);
        frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / name);
        return frame;
    }
};
