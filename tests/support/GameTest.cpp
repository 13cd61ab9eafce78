/*
 * Gives a test its own folders and puts the game's static state back to known values before it
 * runs. SetUp points the platform layer at the new folders, takes over the clock, and then resets
 * settings, records, game objects, audio and shell. TearDown drops the shared objects again and
 * deletes the folders last. The write and read helpers work inside those folders, and advance
 * moves the manual clock.
 */
#include "support/GameTest.h"

#include "Config.h"
#include "Game.h"
#include "LocalSaveData.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"
#include "creature/Creature.h"
#include "inventory/Inventory.h"
#include "scenes/SceneJSON.h"
#include "ui/HUD.h"
#include "ui/FloatText.h"
#include "ui/Snipe.h"
#include "ui/AdventureJSON.h"
#include "metaGame/Badges.h"
#include "pim/Rasset.h"
#include "pim/Rndm.h"
#include "platform/Assets.h"
#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"
#include "platform/FakeAudio.h"
#include "platform/Storage.h"

#include <fstream>
#include <unistd.h>

namespace {

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    // Making the parent folders first lets a test name a nested path such as config/config.json.
    // Binary mode stores the text byte for byte.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// No test opens the sound device unless it asks for it.
void resetAudio()
{
    platform::FakeAudio::install();
    Main::musicChannel.reset();
    Main::clickChannel.reset();
    Main::snipeChannel.reset();
    Main::soundChannel.reset();
    Main::currentPlayList.clear();
    Main::currentTrack = 1;
    Main::musicPosition = -1;
    pim::Rasset::artRepo.reset();
    pim::Rasset::soundRepo.reset();
}

// The shell's shared values, as before the shell is made.
void resetShell()
{
    Main::thisRef = nullptr;
    Main::loadingScreen.reset();
    Main::titleScreen.reset();
    Main::dimensions = {1024, 768};
    Main::extraBits = 0;
    Main::isSmallScreen = false;
    Main::canDoFullscreen = true;
    Main::buildNumber = "1828";
    Main::onStartUpDone = nullptr;
}

} // namespace

void GameTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the two test names keep test programs running side by side out of each
    // other's files.
    root = std::filesystem::temp_directory_path() /
           ("hatchling-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    // A run that was cut short may have left a folder of this name, since process ids come round
    // again.
    std::filesystem::remove_all(root);
    assets = root / "assets";
    application = root / "app";
    storage = root / "storage";
    std::filesystem::create_directories(assets);
    std::filesystem::create_directories(application);
    platform::Assets::setRoot(assets);
    platform::Assets::setApplicationFolder(application);
    // Unlike the other two, the storage folder is only named here and not created, so a test
    // begins without one; writeStored creates it when needed.
    platform::Storage::setFolder(storage);

    platform::EventLoop::instance().useManualClock(0);
    platform::Diagnostics::clear();
    // Strict reporting is on only between SetUp and TearDown, which turns it off again.
    platform::Diagnostics::setStrict(true);

    Config::restoreDefaults();
    // A record made and dropped puts the shared fields back to their first values.
    {
        LocalSaveData settings;
        RemoteSaveData progress;
    }
    Game::vesk.reset();
    Game::currentDialogue.reset();
    Game::monster.reset();
    Game::hud.reset();
    Game::creatureArtBank.reset();
    Game::scene.reset();
    SceneJSON::allScenes.clear();
    Game::dialogue.reset();
    Game::debugCanvas.reset();
    Game::canvas = {};
    Game::pendingVenue.reset();
    Game::showTheDice = false;
    Vesk::usedOnces.clear();
    Vesk::returnTo.reset();
    Inventory::allItems.clear();
    Snipe::waiting.clear();
    Snipe::numActive = 0;
    Snipe::nextLocation = 0;
    FloatText::oldRef.reset();
    Badges::allItems = platform::Json::object();
    AdventureJSON::allItems.clear();
    AdventureJSON::allowLoadingItems = true;
    // A fixed seed makes random draws repeat from run to run, whatever order the tests run in.
    pim::Rndm::set_seed(1);
    pim::Rndm::lastStaticDiceRoll = 0;
    resetAudio();
    resetShell();
}

void GameTest::TearDown()
{
    platform::EventLoop::instance().useManualClock(0);
    // These fields are static and would otherwise keep their objects alive after the test. They
    // are released while the test's folders still exist.
    Game::currentDialogue.reset();
    Game::vesk.reset();
    Game::monster.reset();
    Game::hud.reset();
    Game::scene.reset();
    SceneJSON::allScenes.clear();
    Snipe::waiting.clear();
    FloatText::oldRef.reset();
    Inventory::allItems.clear();
    // Both resets run again here so that what the test left in the audio and shell fields does not
    // outlive it.
    resetAudio();
    resetShell();
    platform::Diagnostics::setStrict(false);
    std::filesystem::remove_all(root);
}

void GameTest::writeAsset(const std::string& id, const std::string& text) { writeFile(assets / id, text); }

void GameTest::writeBesideApp(const std::string& path, const std::string& text) { writeFile(application / path, text); }

void GameTest::writeStored(const std::string& name, const std::string& text) { writeFile(storage / name, text); }

std::string GameTest::readStored(const std::string& name) const
{
    // A missing file and an empty one both read as "", so a test that must tell them apart has to
    // look at the folder itself.
    return platform::readFile(storage / name).value_or("");
}

void GameTest::advance(double ms) { platform::EventLoop::instance().advance(ms); }
