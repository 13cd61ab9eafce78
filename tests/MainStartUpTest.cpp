/*
 * Drives the shell from Main::main() to the title screen and on through playing, resuming and
 * ending a game, with a fake audio, a headless stage and small folders of assets and saved files.
 * Tests first write the files they need, then call start(), which does the early steps at once,
 * and step the rest of the load chain by hand with advance(). They judge the result by static
 * state of Main, Game and RemoteSaveData, by the stage's children, and by what stands in storage
 * afterwards. Because that state is static, tests that start the shell several times have to take
 * it off the stage between rounds.
 */
#include "support/GameTest.h"

#include "GamePack.h"

#include "Config.h"
#include "Game.h"
#include "LocalSaveData.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "metaGame/Badge.h"
#include "metaGame/Badges.h"
#include "metaGame/LoadingScreen.h"
#include "metaGame/TitleScreen.h"
#include "scenes/Scene.h"
#include "ui/Dialogue.h"
#include "ui/HUD.h"
#include "ui/ResponseButton.h"
#include "pim/Rndm.h"
#include "ui/Dialogue.h"
#include "veskBits/VeskDialogue.h"
#include "platform/Application.h"
#include "platform/Diagnostics.h"
#include "platform/Error.h"
#include "platform/Event.h"
#include "platform/EventLoop.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Json.h"
#include "platform/Stage.h"
#include "support/BrokenStorage.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <unistd.h>

namespace {

// Gives each test a complete small asset tree and an empty 1024 x 768 stage, but no shell yet. A
// test can therefore still replace assets or store files before start() reads them.
class MainStartUpTest : public GameTest {
protected:
    // The base fixture comes first, because everything below is written through it. The font size
    // of 33 differs from the 20 held before the configuration is read, so a test can tell on which
    // step the reading happened.
    void SetUp() override
    {
        GameTest::SetUp();
        audio = &platform::FakeAudio::install();
        writeAsset("config/config.json", R"({"DefaultFontSize": 33})");
        writeAsset("config/badges.json", R"({"Hero": {"title": "Hero", "description": "Saved the village."}})");
        writeAsset("audio/AmbientTitleAndOpener.mp3", "60000");
        writeGamePack([this](const std::string& id, const std::string& text) { writeAsset(id, text); });
        std::filesystem::copy(std::filesystem::path(HATCHLING_BUNDLED_ASSETS) / "fonts", assets / "fonts");
        stage = platform::Stage::create(1024, 768);
    }

    // The children leave the stage first, so the shell is dismantled while the stage and the base
    // fixture still exist. Removing them is also what sets Main::thisRef back to null.
    void TearDown() override
    {
        stage->removeChildren();
        stage.reset();
        GameTest::TearDown();
    }

    // Runs the steps that need no advance(): on return the loading screen stands at 0.8 with both
    // stored files read. One advance(1) then brings the medals, a second the configuration and the
    // title screen. The reference holds as long as the shell is on the stage; after
    // stage->removeChildren() it must not be used.
    Main& start()
    {
        Main::main(stage);
        EXPECT_NE(Main::thisRef, nullptr);
        return *Main::thisRef;
    }

    // Both readers go through Main::loadingScreen, so they may be called only while it stands; it
    // is gone once the start-up has ended.
    static std::string caption() { return Main::loadingScreen->tf->text(); }
    // The bar is uncovered by stretching its mask, so the mask's horizontal scale is the progress,
    // from 0 to 1.
    static double fraction() { return Main::loadingScreen->theMask->scaleX; }

    // How often the title music has been started.
    int titleMusicStarts() const
    {
        // Each comparison adds 1 or 0. Opening a title screen starts the music once, so tests
        // compare this count before and after to catch a second opening.
        int n = 0;
        for (const auto& play : audio->plays())
            n += play->id == "audio/AmbientTitleAndOpener.mp3";
        return n;
    }

    // Returns false when the shell kept the key for itself, even if it did nothing with it, and
    // true when nobody took it, as happens once the shell is gone. Digits and letters meant for
    // the game go through stage->keyDown() instead.
    static bool pressKey(int code) { return platform::Application::instance().keyDown(code, 0); }

    // A player's press on the middle of what is on screen.
    void press(const platform::DisplayObject& o)
    {
        // The point is taken once, so move, down and up share it even if the object starts to
        // slide on the press. With x = 100 and width = 40 they land at 120. Whatever lies on top
        // at that point gets the press, so a covered button is not reached.
        const auto b = o.getBounds(nullptr);
        stage->pointerMove(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    // A picture of the game's own, for a press that must land on it.
    void useBundled(const std::string& picture)
    {
        // copy_file() does not make folders, so the parent comes first. It also throws if the
        // target exists, so a picture can be fetched once per test.
        std::filesystem::create_directories((assets / picture).parent_path());
        std::filesystem::copy_file(std::filesystem::path(HATCHLING_BUNDLED_ASSETS) / picture, assets / picture);
    }

    // Counts the shell's direct children rather than asking Main::titleScreen, since that one
    // pointer could not show a second title screen left on the stage.
    static int titleScreens(const Main& shell)
    {
        int n = 0;
        for (std::size_t i = 0; i < shell.numChildren(); ++i)
            n += std::dynamic_pointer_cast<TitleScreen>(shell.getChildAt(i)) != nullptr;
        return n;
    }

    // The start-up, then a new game in the hovel from the title screen.
    Main& newGameInTheHovel()
    {
        // The scene is set after the start-up has read the stored progress, so the reading cannot
        // replace it, and before showGame(), which starts from it. Without it a fresh game opens
        // in "Intro". The last advance(5) carries the game's own load chain to its end.
        Main& shell = start();
        advance(2);
        RemoteSaveData::scene = "Hovel";
        shell.showGame(true);
        advance(5);
        return shell;
    }

    // A saved hatchling resumed in the hovel, with the node of the label open.
    Main& resumeAndOpen(const std::string& label)
    {
        // The progress must be stored before start() reads it. With a creature in monsterStats,
        // clickPlay(false) resumes that game instead of beginning a new one. Writing the file
        // again on each call also wipes the counters left by an earlier round.
        writeStored("tavCloudSave.txt", R"({"scene": "Hovel", "monsterStats": {"properties": {"LifeStage": 1}}})");
        Main& shell = start();
        advance(2);
        Main::titleScreen->clickPlay(false);
        advance(5);
        shell.game->sceneHotspotClick(label);
        advance(1000);
        return shell;
    }

    // The first game's story ended it: one title screen, the creature cleared
    // and the finished game counted in the file, and Play starts afresh.
    void expectEndedThenPlayStartsAfresh(const Main& shell)
    {
        // A finished count of 1 holds only if the stored progress had no earlier finished games.
        // Callers must have stored such a file, as resumeAndOpen() does.
        EXPECT_EQ(titleScreens(shell), 1);
        EXPECT_FALSE(shell.game);
        const auto saved = platform::parseJson(readStored("tavCloudSave.txt"), "");
        EXPECT_EQ(saved["numberOfGamesFinished"], 1);
        EXPECT_EQ(saved["monsterStats"], platform::Json::object());
        // The title screen offers a new game, not the ended one.
        ASSERT_TRUE(Main::titleScreen);
        // The resumed creature had LifeStage 1, so 0 after this click proves that a new creature
        // was made rather than the old one brought back.
        Main::titleScreen->clickPlay(false);
        advance(5);
        ASSERT_TRUE(Game::monster);
        EXPECT_EQ(Game::monster->fetch("LifeStage"), 0);
    }

    // Not owned: it points at the fake that install() hands out by reference in SetUp().
    platform::FakeAudio* audio = nullptr;
    // The shell and all it shows hang below this stage, so removing its children is how a test
    // ends one run before the next.
    std::shared_ptr<platform::Stage> stage;
};

// Checks the state after each of the three stages in turn, since a wrong order would still give
// the same final state.
TEST_F(MainStartUpTest, TheStartUpReadsBothFilesSeedsFromTheClockThenReadsMedalsThenSettings)
{
    // Seven lines: sound volume, music volume, four numbers for the window and the full-screen
    // flag. All differ from what the stage already has, so an applied value would show.
    writeStored("tavSettings.txt", "0.3\n0.4\n10\n20\n640\n480\n0");
    writeStored("tavCloudSave.txt", R"({"message": "Welcome back, keeper!"})");
    int ended = 0;
    Main::onStartUpDone = [&] { ++ended; };

    // The seed comes from the clock, so it cannot be known beforehand. Reading the clock on both
    // sides of start() gives the range it must lie in.
    const double before = platform::EventLoop::wallClockMs();
    Main& shell = start();
    const double after = platform::EventLoop::wallClockMs();

    // One handler ran steps 1 to 12: the last caption set is the first one seen.
    ASSERT_TRUE(Main::loadingScreen);
    EXPECT_EQ(Main::loadingScreen->parent().get(), &shell);
    EXPECT_EQ(caption(), "Reticulating Splines...");
    EXPECT_DOUBLE_EQ(fraction(), 0.8);
    EXPECT_DOUBLE_EQ(LocalSaveData::soundVol, 0.3);
    EXPECT_DOUBLE_EQ(LocalSaveData::musicVol, 0.4);
    EXPECT_EQ(RemoteSaveData::message, "Welcome back, keeper!");
    EXPECT_FALSE(Main::canDoFullscreen);
    // The stored window and full-screen flag are not applied.
    EXPECT_EQ(stage->stageWidth(), 1024);
    EXPECT_EQ(stage->displayState(), platform::DisplayState::fullScreenInteractive);
    EXPECT_GE(pim::Rndm::get_seed(), before);
    EXPECT_LE(pim::Rndm::get_seed(), after);
    EXPECT_TRUE(Badges::allItems.empty());

    advance(1);
    EXPECT_TRUE(Badges::allItems.contains("Hero"));
    EXPECT_EQ(caption(), "Connecting to always-off DRM... ;)");
    EXPECT_DOUBLE_EQ(fraction(), 0.9);
    // Still the value held before any reading: the medals are in by now, the configuration follows
    // on the next step.
    EXPECT_EQ(Config::DefaultFontSize, 20);
    EXPECT_EQ(ended, 0);

    advance(1);
    EXPECT_EQ(Config::DefaultFontSize, 33);
    EXPECT_FALSE(Main::loadingScreen);
    ASSERT_TRUE(Main::titleScreen);
    EXPECT_EQ(shell.numChildren(), 1u);
    EXPECT_EQ(Main::titleScreen->parent().get(), &shell);
    EXPECT_EQ(titleMusicStarts(), 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 0);
}

// Each round starts with its own progress file, or none, and then replays the single step that
// shows the greeting.
TEST_F(MainStartUpTest, TheGreetingAtOneFifthIsTheProgressRecordsMessage)
{
    // A greeting of any size in the file: only its first characters are laid out.
    std::string endless;
    // Each repeat is three bytes but two characters, as the umlaut takes two bytes in UTF-8. The
    // first 300 bytes are therefore 100 repeats, or 200 characters, and the cut falls between
    // characters.
    for (int i = 0; i < 100000; ++i)
        endless += "\xC3\xA4 "; // a-umlaut, blank
    const std::string shown = endless.substr(0, 300);
    const struct {
        // Without a value no file is written, which is a different case from a file with an empty
        // message: the first gives "Hello!", the second an empty caption.
        std::optional<std::string> file;
        std::string greeting;
    } cases[] = {
        {R"({"message": "Good to see you"})", "Good to see you"},
        {R"({"message": ""})", ""},
        {std::nullopt, "Hello!"},
        {platform::Json{{"message", endless}}.dump(), shown},
    };
    // The 300 bytes above are worked out from this limit, so a changed limit stops the test here
    // instead of failing on the long text below.
    ASSERT_EQ(LoadingScreen::captionLength, 200u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.greeting.substr(0, 20));
        // Clears what the round before stored, so that the case without a file really has none.
        std::filesystem::remove_all(storage);
        if (c.file)
            writeStored("tavCloudSave.txt", *c.file);
        Main& shell = start();
        // start() has already run past the greeting to 0.8. Calling this step by hand puts the
        // caption and the bar back to 0.2, where they can be read.
        shell.remoteDataLoaded(c.file.has_value());
        EXPECT_EQ(caption(), c.greeting);
        EXPECT_DOUBLE_EQ(fraction(), 0.2);
        // Both are needed before the next round: the old shell has to leave the stage, and a
        // loading screen still held would make the next start-up refuse to make another.
        stage->removeChildren();
        Main::loadingScreen.reset();
    }
}

// Neither file can be parsed, so the greeting stays at the value held before the reading and the
// chain still reaches the title screen.
TEST_F(MainStartUpTest, UnreadableFilesDoNotStopTheStartUp)
{
    writeStored("tavSettings.txt", "not\nseven lines");
    writeStored("tavCloudSave.txt", "{ cut off");
    start();
    EXPECT_EQ(caption(), "Reticulating Splines...");
    EXPECT_FALSE(Main::canDoFullscreen);
    EXPECT_EQ(RemoteSaveData::message, "Hello!");
    advance(2);
    EXPECT_FALSE(Main::loadingScreen);
    EXPECT_EQ(titleMusicStarts(), 1);
}

// Storage that cannot be read or written is reported, and the start-up still
// ends in the title screen with the values held.
TEST_F(MainStartUpTest, TheStartUpEndsWhenTheStorageFolderCannotBeWrittenOrReadAndReportsWhy)
{
    const std::string progress = (storage / "tavCloudSave.txt").string();
    const std::string settings = (storage / "tavSettings.txt").string();
    // One way to break the storage, with the reports expected from it in order. An empty list
    // means that nothing may be reported.
    struct Case {
        std::string name;
        std::function<void()> breakIt;
        std::vector<std::string> lines; // the beginnings of the lines reported
    };
    // Both live outside the cases because the storage stays broken as long as the object exists.
    // Made inside breakIt() alone, they would be undone before start() ran.
    std::unique_ptr<FullDisk> disk;
    std::unique_ptr<FileInPlaceOfFolder> blocked;
    const Case cases[] = {
        {"an unreadable progress file on a full disk",
         [&] {
             writeStored("tavCloudSave.txt", "garbage{");
             disk = std::make_unique<FullDisk>();
         },
         {"Could not write " + progress + ".corrupt-1: File too large", "tavCloudSave.txt is not valid JSON"}},
        {"folders where the files should be",
         [&] {
             std::filesystem::create_directories(storage / "tavCloudSave.txt");
             std::filesystem::create_directories(storage / "tavSettings.txt");
         },
         {settings + " is a folder, not a file", progress + " is a folder, not a file"}},
        {"a file where the folder should be", [&] { blocked = std::make_unique<FileInPlaceOfFolder>(storage); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        // Reports gather across rounds, so they are cleared before the storage is broken and each
        // case counts only its own.
        platform::Diagnostics::clear();
        c.breakIt();
        int ended = 0;
        Main::onStartUpDone = [&] { ++ended; };
        start();
        advance(2);
        // The disk has room again from here on; the start-up under test is over, so the checks
        // below see what it left behind.
        disk.reset();
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(Main::loadingScreen);
        EXPECT_TRUE(Main::titleScreen);
        EXPECT_EQ(RemoteSaveData::message, "Hello!");
        const auto lines = storageReports();
        ASSERT_EQ(lines.size(), c.lines.size()) << testing::PrintToString(lines);
        // rfind() with position 0 only looks at the start of the line, so this is a test for a
        // prefix and the tail of a report may vary.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
        // The folder has to be back in its place before the checks below look into it.
        blocked.reset();
        EXPECT_FALSE(std::filesystem::exists(storage / "tavCloudSave.txt.corrupt-1")) << "no copy, not even of 0 bytes";
        // The copy could not be written, so the unreadable original must still hold its text
        // unchanged.
        if (c.name.starts_with("an unreadable")) {
            EXPECT_EQ(readStored("tavCloudSave.txt"), "garbage{");
        }
        stage->removeChildren();
        Main::titleScreen.reset();
    }
}

// A storage folder removed while the game runs is made again by the next write
// of either file.
TEST_F(MainStartUpTest, AStorageFolderRemovedWhilePlayingIsMadeAgainByTheNextWrite)
{
    Main& shell = newGameInTheHovel();
    ASSERT_TRUE(Game::scene);
    std::filesystem::remove_all(storage);
    // Writes the settings although the folder is gone: both volumes at 0.75, no window numbers,
    // and 1 for full screen.
    shell.saveResize();
    EXPECT_EQ(readStored("tavSettings.txt"), "0.75\n0.75\n0\n0\n0\n0\n1");
    // Removed a second time so that the progress file, too, is the one that has to make the folder
    // again. The settings written above go with it.
    std::filesystem::remove_all(storage);
    Game::monster->set("Fun", 50);
    shell.game->sceneHotspotClick("End");
    advance(340);
    ASSERT_TRUE(Main::titleScreen);
    EXPECT_EQ(platform::parseJson(readStored("tavCloudSave.txt"), "")["numberOfGamesFinished"], 1);
    EXPECT_EQ(storageReports(), std::vector<std::string>{});
    // Counts the entries of the folder up to the empty end iterator. The one left is the progress
    // file, since the settings went with the second removal.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage), {}), 1) << "no temporary file is left";
}

// What a killed copy of the game left half-written goes at start-up. A
// temporary whose pid runs a copy of the game may be in the middle of a write
// and stays; so does whatever is no temporary of the two files.
TEST_F(MainStartUpTest, TemporariesOfKilledCopiesAreRemovedAtStartUp)
{
    const std::string gone = "99999999"; // above any pid Linux hands out
    // The parent is certainly running but is a different program, so it stands for a pid that was
    // handed out again after the game died.
    const std::string otherProgram = std::to_string(::getppid());
    // This test program itself counts as a running copy of the game, so its own pid marks
    // temporaries that must be kept.
    const std::string copyOfTheGame = std::to_string(::getpid());
    // A name is a dot, the file's name, a pid, a dash, a number and ".tmp". The first five cases
    // vary the pid's owner. The others each break one part: a count that is no number, no count, a
    // negative pid, pid 0, another file's name, no leading dot, and a corrupt copy.
    const struct {
        std::string name;
        bool stays;
    } cases[] = {
        {".tavCloudSave.txt." + gone + "-1.tmp", false},
        {".tavSettings.txt." + gone + "-12.tmp", false},
        {".tavCloudSave.txt." + otherProgram + "-2.tmp", false}, // its pid was given again
        {".tavCloudSave.txt." + copyOfTheGame + "-3.tmp", true},
        {".tavSettings.txt." + copyOfTheGame + "-4.tmp", true},
        {".tavCloudSave.txt." + gone + "-x.tmp", true},
        {".tavCloudSave.txt." + gone + ".tmp", true},
        {".tavCloudSave.txt.-1-1.tmp", true},
        {".tavCloudSave.txt.0-1.tmp", true},
        {".notes.txt." + gone + "-1.tmp", true},
        {"tavCloudSave.txt." + gone + "-1.tmp", true},
        {"tavCloudSave.txt.corrupt-1", true},
    };
    // Every file gets the same cut-off text, so the outcome can depend on the name alone.
    for (const auto& c : cases)
        writeStored(c.name, "{\"message\":\"cut");
    start();
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(storage / c.name), c.stays) << c.name;
    EXPECT_EQ(storageReports(), std::vector<std::string>{});
}

// The flag is read in the last step of the start-up. The first advance(2) ends with the game's
// load chain just begun, and the next advance(3) finishes it.
TEST_F(MainStartUpTest, WithoutAPublicBuildANewGameStartsInsteadOfTheTitleScreen)
{
    writeAsset("config/config.json", R"({"publicBuild": false})");
    start();
    advance(2);
    EXPECT_EQ(titleMusicStarts(), 0);
    // The new game's own loading screen shows its own captions.
    ASSERT_TRUE(Main::loadingScreen);
    EXPECT_EQ(Main::loadingScreen->tf->text(), "Counting the dust bunnies...");
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 1);
    advance(3);
    EXPECT_FALSE(Main::loadingScreen);
    EXPECT_TRUE(Game::scene);
}

// The load chain would stop there, with a loading screen or a game that
// never comes: the program ends instead, with the reason once.
TEST_F(MainStartUpTest, AnIncompleteOrBrokenTreeEndsTheProgramNamingTheFile)
{
    // These cases fail on purpose and the small tree reports missing pictures as well, so reports
    // are collected here to be compared below.
    platform::Diagnostics::setStrict(false);
    const struct {
        const char* name;
        const char* file;
        const char* text; // null removes the file
        // Decides how far the chain runs. The medals and the configuration are read in either
        // case, while the venues and scripts are read only once a game loads, so those cases start
        // one straight away.
        bool publicBuild;
        std::string reason;
    } cases[] = {
        {"no medal file", "config/badges.json", nullptr, true, "Missing packaged file: config/badges.json"},
        {"no configuration file", "config/config.json", nullptr, true, "Missing packaged file: config/config.json"},
        {"a cut-off configuration file", "config/config.json", "{\"publicBuild\": ", true,
         "config/config.json is not valid JSON: "},
        {"no venues", "config/scenes.json", nullptr, false, "Missing packaged file: config/scenes.json"},
        {"no script list", "content/index.vix", nullptr, false, "Script file not found: content/index.vix"},
        {"a listed script missing", "content/main.vesk", nullptr, false, "Script file not found: content/main.vesk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole tree is written again each round, because the round before removed or spoilt
        // one of its files.
        writeAsset("config/config.json", c.publicBuild ? "{}" : R"({"publicBuild": false})");
        writeAsset("config/badges.json", "{}");
        writeGamePack([this](const std::string& id, const std::string& text) { writeAsset(id, text); });
        // Must follow the writes above, which would otherwise put the removed file back or mend
        // the broken one.
        if (c.text)
            writeAsset(c.file, c.text);
        else
            std::filesystem::remove(assets / c.file);
        platform::Diagnostics::clear();
        bool ended = false;
        Main::onStartUpDone = [&] { ended = true; };

        start();
        advance(10);
        const auto& app = platform::Application::instance();
        ASSERT_TRUE(app.failure());
        // Compared as a prefix, because the parser's own words follow "is not valid JSON: ".
        EXPECT_EQ(app.failure()->rfind(c.reason, 0), 0u) << *app.failure();
        EXPECT_TRUE(app.exitRequested());
        // This small tree lacks pictures too, which are reported as well.
        const auto& lines = platform::Diagnostics::lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), *app.failure()), 1);
        // With the venues missing, the start-up has already ended when the game's load fails, so
        // the callback ran. With the medals missing, it stops before that and the callback does
        // not run.
        EXPECT_EQ(ended, !c.publicBuild) << "only a game's own load comes after the start-up";

        stage->removeChildren();
        // Beginning a new run on the clock is what clears the failure; without it the next round
        // would start with this one's reason.
        platform::EventLoop::instance().useManualClock(0);
        EXPECT_FALSE(app.failure()) << "a new run starts afresh";
    }
}

// start() leaves the first loading screen standing, so the next showLoading() must throw. After
// hideLoading() the same call succeeds, which shows that the refusal depends on the one still
// held.
TEST_F(MainStartUpTest, ASecondLoadingScreenIsRefused)
{
    Main& shell = start();
    try {
        shell.showLoading();
        ADD_FAILURE() << "a second loading screen was made";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "Tried to load a dupe loading screen");
    }
    shell.hideLoading();
    shell.showLoading();
    EXPECT_TRUE(Main::loadingScreen);
}

TEST_F(MainStartUpTest, ScreensDenserThanAboutOneHundredFortySixDotsAnInchAreSmall)
{
    // The two middle values enclose the limit closely: 146 is still large, 146.3 is small.
    const struct {
        double dpi;
        bool small;
    } cases[] = {{96, false}, {146, false}, {146.3, true}, {200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        // The flag is static, so it is put back first and the true of one round cannot pass for
        // the result of the next. The density is set before start(), which works the flag out.
        Main::isSmallScreen = false;
        stage->setDpi(c.dpi);
        start();
        EXPECT_EQ(Main::isSmallScreen, c.small);
        stage->removeChildren();
        Main::loadingScreen.reset();
    }
}

// Presses the keys before the first step and again between the two steps. A title screen opened
// too early would collide with the one the chain opens at its end, which the last music count
// would show.
TEST_F(MainStartUpTest, EscapeAndBackDoNothingUntilTheStartUpHasEnded)
{
    start();
    EXPECT_FALSE(pressKey(platform::KeyCode::escape));
    EXPECT_FALSE(pressKey(platform::KeyCode::back));
    advance(1);
    EXPECT_FALSE(pressKey(platform::KeyCode::escape));
    EXPECT_EQ(titleMusicStarts(), 0);
    ASSERT_TRUE(Main::loadingScreen);
    // The start-up still ends in one title screen, without a "dupe menu".
    advance(1);
    EXPECT_EQ(titleMusicStarts(), 1);
    EXPECT_FALSE(platform::Application::instance().exitRequested());
}

TEST_F(MainStartUpTest, EscapeOnTheTitleScreenWithoutALiveGameStartsANewOneAtOnce)
{
    Main& shell = start();
    advance(2);
    // Held weakly so that the test does not keep the title screen alive itself. It counts as gone
    // if it was freed or has merely left its parent.
    const std::weak_ptr<TitleScreen> title = Main::titleScreen;
    EXPECT_FALSE(pressKey(platform::KeyCode::escape));
    EXPECT_FALSE(Main::titleScreen);
    EXPECT_TRUE(title.expired() || !title.lock()->parent());
    ASSERT_TRUE(Main::loadingScreen);
    EXPECT_EQ(shell.numChildren(), 2u); // the loading screen, then the game
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 1);
    // Without a title screen, Escape brings it back.
    shell.hideLoading();
    // A game exists by now, but the key still opens a title screen over it, so the music starts
    // for the second time.
    EXPECT_FALSE(pressKey(platform::KeyCode::escape));
    EXPECT_TRUE(Main::titleScreen);
    EXPECT_EQ(titleMusicStarts(), 2);
}

// Back differs from Escape here: it opens a question on the title screen and leaves the program
// running until that is answered.
TEST_F(MainStartUpTest, BackOnTheTitleScreenAsksBeforeQuittingAndIsNotPassedOn)
{
    start();
    advance(2);
    EXPECT_FALSE(pressKey(platform::KeyCode::back));
    ASSERT_TRUE(Main::titleScreen);
    EXPECT_TRUE(Main::titleScreen->confirm);
    EXPECT_FALSE(platform::Application::instance().exitRequested());
}

TEST_F(MainStartUpTest, BackWithNeitherTitleScreenNorGameDoesNothingAndIsNotPassedOn)
{
    Main& shell = start();
    advance(2);
    // Starting a game takes the title screen away; clearing the game and its loading screen then
    // leaves an empty shell, the state this test needs.
    shell.showGame(true);
    shell.clearGame();
    shell.hideLoading();
    ASSERT_FALSE(Main::titleScreen);
    // A key that opened something could be heard, so an unchanged number of sounds is part of
    // doing nothing.
    const auto plays = audio->plays().size();
    EXPECT_FALSE(pressKey(platform::KeyCode::back));
    EXPECT_EQ(audio->plays().size(), plays);
    EXPECT_FALSE(platform::Application::instance().exitRequested());
    EXPECT_FALSE(Main::loadingScreen);
}

TEST_F(MainStartUpTest, TheEndOfTheStoryEndsTheGameAndOpensTheTitleScreenAfterTheFade)
{
    Main& shell = newGameInTheHovel();
    ASSERT_TRUE(Game::scene);
    const int starts = titleMusicStarts();
    Game::monster->set("Fun", 50);
    shell.game->sceneHotspotClick("End");
    EXPECT_FALSE(Game::currentDialogue->buttons) << "shown without responses while the game fades";
    EXPECT_FALSE(Main::titleScreen);
    // The fade to black takes 0.3 s, ending on a frame.
    advance(340);
    ASSERT_TRUE(Main::titleScreen);
    EXPECT_EQ(titleMusicStarts(), starts + 1);
    EXPECT_FALSE(shell.game);
    EXPECT_FALSE(Game::scene);
    EXPECT_FALSE(Game::currentDialogue);
    // The saved creature is gone, and the finished game is counted.
    const auto saved = platform::parseJson(readStored("tavCloudSave.txt"), "");
    EXPECT_EQ(saved["numberOfGamesFinished"], 1);
    EXPECT_FALSE(saved["monsterStats"].contains("Fun"));
}

// Starting and ending a game each add 1 to a 32-bit counter, so 2147483647 becomes -2147483648.
// The progress file must take that number as well.
TEST_F(MainStartUpTest, StoredCountersAtTheTopOfThirtyTwoBitsWrapWhenAGameStartsAndEnds)
{
    writeStored("tavCloudSave.txt", R"({"numberOfGamesPlayed": 2147483647, "numberOfGamesFinished": 2147483647})");
    Main& shell = start();
    advance(2);
    RemoteSaveData::scene = "Hovel";
    // The stored progress holds no creature, so this begins a new game and the played counter goes
    // up.
    Main::titleScreen->clickPlay(false);
    advance(5);
    ASSERT_TRUE(shell.game);
    // Written as a difference because 2147483648 does not fit an int, so its negative cannot be
    // written as an int literal directly.
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, -2147483647 - 1);
    shell.game->sceneHotspotClick("End");
    advance(340);
    ASSERT_TRUE(Main::titleScreen);
    const auto saved = platform::parseJson(readStored("tavCloudSave.txt"), "");
    EXPECT_EQ(saved["numberOfGamesPlayed"], -2147483648.0);
    EXPECT_EQ(saved["numberOfGamesFinished"], -2147483648.0);
}

TEST_F(MainStartUpTest, EscapeOrBackDuringTheMenuButtonsFadeLeaveOneTitleScreen)
{
    // The button needs its real picture to have an area that press() can hit.
    useBundled("img/metaScreens/menu button.png");
    writeStored("tavCloudSave.txt", R"({"scene": "Hovel", "monsterStats": {"properties": {"LifeStage": 1}}})");
    Main& shell = start();
    advance(2);
    Main::titleScreen->clickPlay(false);
    advance(5);
    ASSERT_TRUE(Game::hud);
    ASSERT_TRUE(Game::hud->visible);
    for (const int code : {platform::KeyCode::escape, platform::KeyCode::back}) {
        SCOPED_TRACE(code);
        // Taken anew in each round, since the title screen of the round before has already added
        // to it.
        const int starts = titleMusicStarts();
        press(*Game::hud->menuButton);
        // The fade takes 300 ms, so the key comes in its first third. The 240 ms below make 340,
        // just past its end.
        advance(100);
        EXPECT_FALSE(pressKey(code));
        EXPECT_FALSE(Main::titleScreen) << "the key waits for the fade";
        EXPECT_NO_THROW(advance(240));
        EXPECT_EQ(titleScreens(shell), 1);
        EXPECT_EQ(titleMusicStarts(), starts + 1);
        ASSERT_TRUE(shell.game) << "the game stays alive under the title screen";
        // Once the title screen stands, the key resumes the game as ever.
        EXPECT_FALSE(pressKey(platform::KeyCode::escape));
        EXPECT_EQ(titleScreens(shell), 0);
        // Lets the resumed game settle before the next round presses the menu button again.
        advance(400);
    }
    // Two trips to the title screen and back must not count as finished games.
    EXPECT_EQ(RemoteSaveData::numberOfGamesFinished, 0);
}

// Each round plays a whole game from "Intro" to its end, the second one started from the title
// screen that the first one's end opened.
TEST_F(MainStartUpTest, EscapeOrBackDuringTheStorysLastFadeStillEndTheGame)
{
    Main& shell = start();
    advance(2);
    for (const int code : {platform::KeyCode::escape, platform::KeyCode::back}) {
        SCOPED_TRACE(code);
        Main::titleScreen->clickPlay(false);
        advance(5);
        ASSERT_TRUE(Game::monster);
        EXPECT_EQ(Game::monster->fetch("Fun"), 100) << "a fresh creature";
        EXPECT_EQ(Game::monster->fetch("LifeStage"), 0);
        ASSERT_TRUE(Game::scene);
        EXPECT_EQ(Game::scene->strictName, "Intro");
        Game::monster->set("LifeStage", 1);
        Game::monster->set("Fun", 50);
        // Makes sure that there is a stored creature to clear, as the empty object expected at the
        // end would otherwise prove nothing.
        ASSERT_TRUE(RemoteSaveData::monsterStats.contains("properties"));
        // The count grows from round to round: 0 before the first end, 1 before the second.
        const int finished = RemoteSaveData::numberOfGamesFinished;
        // Out of the egg, then on to the end of the story.
        stage->keyDown('1', '1');
        advance(1500);
        EXPECT_EQ(Game::scene->strictName, "Hovel");
        shell.game->sceneHotspotClick("End");
        advance(100);
        EXPECT_FALSE(pressKey(code));
        EXPECT_NO_THROW(advance(240));
        EXPECT_EQ(titleScreens(shell), 1);
        EXPECT_FALSE(shell.game);
        EXPECT_FALSE(Game::monster);
        // Ended as without the key: the creature cleared and the count stored.
        const auto saved = platform::parseJson(readStored("tavCloudSave.txt"), "");
        EXPECT_EQ(saved["numberOfGamesFinished"], finished + 1);
        EXPECT_EQ(saved["monsterStats"], platform::Json::object());
        ASSERT_TRUE(Main::titleScreen);
    }
}

TEST_F(MainStartUpTest, TheStoryEndingUnderATitleScreenStillEndsTheGame)
{
    // Adds a node to the usual script whose single answer leads to "End". It must be written
    // before the shell starts and loads the script.
    writeAsset("content/main.vesk", std::string(gameScript) + "{Farewell} Time to go?\r\n\t-> Yes. [Goto=End]\r\n");
    Main& shell = resumeAndOpen("Farewell");
    ASSERT_TRUE(Game::dialogue);
    // The last response slides out; Escape opens the title screen before
    // the story reaches its end underneath.
    platform::MouseEvent up(platform::EventType::mouseUp, true, 0, 0);
    // The event goes straight to the button, so the answer does not depend on where the button
    // lies or whether it has a picture.
    Game::dialogue->buttons.at(0)->dispatchEvent(up);
    EXPECT_FALSE(pressKey(platform::KeyCode::escape));
    ASSERT_TRUE(Main::titleScreen);
    EXPECT_NO_THROW(advance(1000));
    expectEndedThenPlayStartsAfresh(shell);
}

// Tries three ways in which the answer and the fade can overlap: a digit, which answers while the
// fade runs, a click whose effect comes after the title screen has opened, and the same click with
// the game resumed in between.
TEST_F(MainStartUpTest, AnAnswerThatEndsTheStoryDuringTheMenuButtonsFadeEndsTheGame)
{
    useBundled("img/metaScreens/menu button.png");
    useBundled("img/metaScreens/title/resume button.png");
    // The dialogue covers the menu button; the dice roll between two nodes
    // leaves it free, and the next node comes while the fade runs.
    writeAsset("content/main.vesk", std::string(gameScript) + "{Farewell} Feeling lucky?\r\n\t-> %%Roll them.\r\n"
                                                               "\t\tTime to go?\r\n\t\t\t-> Yes. [Goto=End]\r\n");
    enum class Answer { digit, click, clickThenResume };
    for (const Answer answer : {Answer::digit, Answer::click, Answer::clickThenResume}) {
        SCOPED_TRACE(answer == Answer::digit ? "digit" : answer == Answer::click ? "click" : "click, then Resume");
        // Starts a complete new run each round from a freshly stored creature, so
        // expectEndedThenPlayStartsAfresh() finds a finished count of 1 each time.
        Main& shell = resumeAndOpen("Farewell");
        press(*Game::dialogue->buttons.at(0));
        // Time for the answer to slide out and for the dice to start. The menu button is free only
        // in this gap, which the next check confirms.
        advance(600 + 1700);
        ASSERT_FALSE(Game::dialogue) << "the dice roll";
        press(*Game::hud->menuButton);
        ASSERT_TRUE(Game::hud->fadingToBlack);
        // Half of the 300 ms fade. A digit pressed now answers inside it; after a click the 200 ms
        // below reach 350 and the title screen is already open.
        advance(150);
        ASSERT_TRUE(Game::dialogue) << "the next node stands over the fading game";
        if (answer == Answer::digit) {
            stage->keyDown('1', '1');
        } else {
            // The answer slides out past the fade's end: the title screen
            // opens over the game, and the end comes underneath.
            press(*Game::dialogue->buttons.at(0));
            advance(200);
            ASSERT_TRUE(Main::titleScreen);
            if (answer == Answer::clickThenResume)
                press(*Main::titleScreen->playButton); // it leaves as the end fades
        }
        EXPECT_NO_THROW(advance(1500));
        expectEndedThenPlayStartsAfresh(shell);
        // Takes the shell off the stage so that the next round does not start a second one beside
        // it.
        stage->removeChildren();
    }
}

TEST_F(MainStartUpTest, BackDuringAGameOpensTheTitleScreenOverTheLiveGame)
{
    Main& shell = start();
    advance(2);
    shell.showGame(true);
    advance(5);
    ASSERT_TRUE(Game::scene);
    EXPECT_FALSE(pressKey(platform::KeyCode::back));
    ASSERT_TRUE(Main::titleScreen);
    EXPECT_TRUE(Game::scene) << "the game stays alive under the title screen";
    // Play resumes it: no new game, no loading screen.
    Main::titleScreen->clickPlay(false);
    EXPECT_FALSE(Main::titleScreen);
    EXPECT_FALSE(Main::loadingScreen);
    // Still 1, from showGame() above: a resumed game is not counted as a new one.
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 1);
}

TEST_F(MainStartUpTest, UnderTheTitleScreenTheGamesKeysDoNothing)
{
    Main& shell = newGameInTheHovel();
    shell.game->sceneHotspotClick("Bed");
    // Kept to compare identity: the paused keys must leave this very node open, and the digit
    // after resuming must move on to another.
    const auto node = Game::currentDialogue;
    ASSERT_TRUE(node);
    EXPECT_FALSE(pressKey(platform::KeyCode::escape));
    ASSERT_TRUE(Main::titleScreen);
    const auto plays = audio->plays().size();
    // Neither a digit nor a debug key reaches the paused game.
    stage->keyDown('1', '1');
    stage->keyDown('J', 'J');
    EXPECT_EQ(Game::currentDialogue, node);
    EXPECT_EQ(audio->plays().size(), plays);
    EXPECT_TRUE(Main::titleScreen);
    // Resumed, the same digit answers.
    Main::titleScreen->clickPlay(false);
    stage->keyDown('1', '1');
    EXPECT_NE(Game::currentDialogue, node);
}

TEST_F(MainStartUpTest, AfterEscapeDuringAMedalPopupAMedalOfTheRingStillGoesToTheCentre)
{
    const std::filesystem::path bundled(HATCHLING_BUNDLED_ASSETS);
    std::filesystem::create_directories(assets / "img");
    std::filesystem::copy(bundled / "img/metaScreens", assets / "img/metaScreens", std::filesystem::copy_options::recursive);
    // The pack's one medal is called "Hero", so a bundled medal picture is copied under that name
    // to give it something to draw and press.
    std::filesystem::copy_file(bundled / "img/metaScreens/title/Medals/grown.png",
                               assets / "img/metaScreens/title/Medals/Hero.png");
    // From here two objects show the same medal, one in the popup and one on the title screen's
    // ring. The test checks that sending one to the centre and back leaves the other's state
    // alone.
    Main& shell = newGameInTheHovel();
    Game::monster->set("Fun", 50);
    shell.game->sceneHotspotClick("Medal");
    ASSERT_TRUE(Game::dialogue);
    ASSERT_EQ(Game::dialogue->name, "Badge");
    advance(400);

    EXPECT_FALSE(pressKey(platform::KeyCode::escape));
    ASSERT_TRUE(Main::titleScreen);
    advance(600);
    const auto medal = Main::titleScreen->badges.at(0);
    ASSERT_TRUE(medal->unlocked()) << "the popup granted it";
    // Measured while the medal is still on the ring, because it moves to the centre and grows to
    // 1.2. The release further down uses the same old spot.
    const auto at = medal->badge->getBounds(nullptr);
    stage->pointerMove(at.x + at.width / 2, at.y + at.height / 2);
    // Only the press is sent, as it alone sends the medal to the centre; the release waits until
    // the picture has been taken.
    stage->pointerDown(at.x + at.width / 2, at.y + at.height / 2);
    EXPECT_TRUE(medal->thisCenter);
    advance(600);
    EXPECT_DOUBLE_EQ(medal->badge->get_scale(), 1.2);
    platform::HeadlessScreen screen(1024, 768);
    // The picture is kept for looking at; no check reads it.
    std::filesystem::create_directories(HATCHLING_PICTURES);
    screen.render(*stage)->savePNG(std::filesystem::path(HATCHLING_PICTURES) / "title-medal-after-escape-from-popup.png");

    // Back on the ring, and resumed: the popup's medal still answers its own yep button.
    stage->pointerUp(at.x + at.width / 2, at.y + at.height / 2);
    // Measured only now, with the medal at rest in the centre, where its button lies elsewhere
    // than on the ring.
    const auto ringYep = medal->yepButton->getBounds(nullptr);
    stage->pointerDown(ringYep.x + ringYep.width / 2, ringYep.y + ringYep.height / 2);
    stage->pointerUp(ringYep.x + ringYep.width / 2, ringYep.y + ringYep.height / 2);
    advance(300);
    EXPECT_FALSE(medal->thisCenter);
    EXPECT_FALSE(pressKey(platform::KeyCode::escape));
    advance(600);
    ASSERT_FALSE(Main::titleScreen);
    // The cast is unchecked and relies on the dialogue's name having been "Badge" above.
    const auto popup = std::static_pointer_cast<Badge>(Game::dialogue->mainBox);
    ASSERT_TRUE(popup->thisCenter);
    const auto popupYep = popup->yepButton->getBounds(nullptr);
    stage->pointerDown(popupYep.x + popupYep.width / 2, popupYep.y + popupYep.height / 2);
    stage->pointerUp(popupYep.x + popupYep.width / 2, popupYep.y + popupYep.height / 2);
    advance(1000);
    EXPECT_FALSE(Game::currentDialogue);
    // Fun was set to 50 before the popup, so 51 shows that the story went on past it.
    EXPECT_EQ(Game::monster->fetch("Fun"), 51);
}

// A backdrop of 8192 x 8192 needs a store of 8204 x 8204 for its blur, more
// than one holds: it is reported once by name and shown unblurred, and every
// frame is drawn.
TEST_F(MainStartUpTest, ABackdropTooLargeForItsBlurIsReportedOnceAndShownWithoutIt)
{
    const std::filesystem::path bundled(HATCHLING_BUNDLED_ASSETS);
    std::filesystem::create_directories(assets / "img");
    std::filesystem::copy(bundled / "img/metaScreens", assets / "img/metaScreens", std::filesystem::copy_options::recursive);
    // The picture is made of stripes 64 pixels wide, so each multiple of 64 is an edge between the
    // two colours, and a blur would mix them there.
    constexpr int side = 8192, band = 64;
    constexpr std::uint32_t light = 0xFF6A8CC8, dark = 0xFF2A3C68;
    {
        // The block lets go of the 67 million pixels as soon as they are saved, before the shell
        // loads the picture itself.
        platform::BitmapData backdrop(side, side, false, light);
        for (int x = 0; x < side; x += 2 * band)
            backdrop.fillRect({static_cast<double>(x), 0, band, side}, dark);
        ASSERT_TRUE(backdrop.savePNG(assets / TitleScreen::backdropPicture));
    }
    start();
    advance(2);
    ASSERT_TRUE(Main::titleScreen);
    advance(600); // faded in
    platform::Diagnostics::clear(); // the pictures this tree lacks
    platform::Diagnostics::setStrict(false);
    platform::HeadlessScreen screen(1024, 768);
    std::shared_ptr<platform::BitmapData> frame;
    // Three frames are drawn, since a report made per frame would appear three times and fail the
    // comparison below.
    for (int i = 0; i < 3; ++i, advance(16))
        ASSERT_NO_THROW(frame = screen.render(*stage)) << "frame " << i;
    std::filesystem::create_directories(HATCHLING_PICTURES);
    frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / "title-backdrop-too-large-for-its-blur.png");

    const std::vector<std::string> expected = {
        "The filters of \"" + TitleScreen::backdropPicture +
        "\" need a picture of 8204 x 8204, more than a pixel store holds; it is shown without them"};
    EXPECT_EQ(platform::Diagnostics::lines(), expected);
    // Unblurred, the stripes keep their colours up to their edges.
    const auto& backdrop = *Main::titleScreen->backdrop;
    // Maps points of the large picture to the stage, so the edges can be found in the drawn frame
    // at whatever scale the title screen uses.
    const platform::Matrix toStage = backdrop.clip->matrixTo(stage.get());
    int edges = 0;
    // Runs from 3712 to 4480, six stripes to either side of the picture's middle.
    for (int x = 4096 - 6 * band; x <= 4096 + 6 * band; x += band) {
        // Looks 2.5 picture pixels to each side of an edge, near enough that a blurred edge would
        // give mixed colours.
        const platform::Point left = toStage.apply({x - 2.5, 10}), right = toStage.apply({x + 2.5, 10});
        const auto l = frame->getPixel32(static_cast<int>(left.x), static_cast<int>(left.y));
        const auto r = frame->getPixel32(static_cast<int>(right.x), static_cast<int>(right.y));
        // As sets, the two colours may come in either order, since dark and light swap sides from
        // edge to edge. A shade in between, or the same colour twice, does not match.
        EXPECT_EQ(std::set<std::uint32_t>({l, r}), std::set<std::uint32_t>({light, dark})) << "edge at " << x;
        ++edges;
    }
    // From -6 to 6 makes 13 edges, so a loop that ran short cannot pass unnoticed.
    EXPECT_EQ(edges, 13);
}

// Pressed once while the start-up is still under way and once after its end.
TEST_F(MainStartUpTest, F11SwitchesBetweenFullScreenAndAWindowAtAnyTime)
{
    start();
    EXPECT_EQ(stage->displayState(), platform::DisplayState::fullScreenInteractive);
    pressKey(platform::KeyCode::f11);
    EXPECT_EQ(stage->displayState(), platform::DisplayState::normal);
    advance(2);
    // Main::canDoFullscreen is false by now; F11 does not ask it.
    pressKey(platform::KeyCode::f11);
    EXPECT_EQ(stage->displayState(), platform::DisplayState::fullScreenInteractive);
}

TEST_F(MainStartUpTest, SavingTheWindowRefitsAndStoresWhetherItIsFullScreen)
{
    Main& shell = start();
    advance(2);
    stage->setDisplayState(platform::DisplayState::normal);
    stage->resize(1920, 1080);
    shell.saveResize();
    // The smaller of the two ratios wins, so that all of the 1024 x 768 game fits: 1920 / 1024 is
    // 1.875, but 1080 / 768 is 1.40625.
    EXPECT_DOUBLE_EQ(shell.scaleX, 1.40625);
    // The full-screen flag is the last line and has no line break after it, so the file's last
    // character is the flag.
    EXPECT_EQ(readStored("tavSettings.txt").back(), '0');
    stage->setDisplayState(platform::DisplayState::fullScreenInteractive);
    shell.saveResize();
    EXPECT_EQ(readStored("tavSettings.txt").back(), '1');
}

TEST_F(MainStartUpTest, FocusLossDropsTheFrameRateUntilFocusReturnsAndTheShellGoesQuietWhenGone)
{
    auto& loop = platform::EventLoop::instance();
    start();
    advance(2);
    platform::Application::instance().deactivate();
    EXPECT_EQ(loop.frameRate(), 1);
    platform::Application::instance().activate();
    EXPECT_EQ(loop.frameRate(), 60);

    // Once the shell has left the stage, losing focus no longer changes the frame rate and Escape
    // is passed on, so it must have given up both of these connections.
    stage->removeChildren();
    EXPECT_EQ(Main::thisRef, nullptr);
    platform::Application::instance().deactivate();
    EXPECT_EQ(loop.frameRate(), 60);
    EXPECT_TRUE(pressKey(platform::KeyCode::escape));
}

} // namespace
