/*
 * Opens the options overlay from the title screen's settings button and checks its knobs, buttons
 * and motions, along with the files it writes. A knob's place on the board, the volume in
 * LocalSaveData and the text in tavSettings.txt have to agree, so the tests compare them with each
 * other. Creature and medal progress lives in RemoteSaveData and its own file, which the two
 * resets treat differently. Tests run without the public build's motions unless they switch them
 * on, so opening and closing take effect at once.
 */
#include "metaGame/TitleScreenFixture.h"

#include "Config.h"
#include "LocalSaveData.h"
#include "RemoteSaveData.h"
#include "metaGame/OptionsScreen.h"
#include "pim/Rndm.h"
#include "platform/Diagnostics.h"
#include "platform/NumberText.h"
#include "platform/PictureCache.h"
#include "platform/Screens.h"
#include "support/BrokenStorage.h"

#include <sstream>

using platform::Point;

namespace {

// A newline at the end adds no empty entry, and empty text gives an empty list. A full settings
// file therefore counts seven lines, and one never written counts none.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

} // namespace

class OptionsScreenTest : public TitleScreenFixture {
protected:
    std::shared_ptr<TitleScreen> title;
    std::shared_ptr<OptionsScreen> options;

    void SetUp() override
    {
        TitleScreenFixture::SetUp();
        // Without the public build's motions the board is in place as soon as it opens, so presses
        // can follow without waiting.
        Config::publicBuild = false;
    }
    void TearDown() override
    {
        // The screen list is shared state that one test replaces; an empty list undoes that for
        // the tests after it.
        platform::Screens::useScreens({});
        // Both are let go before the base class takes down what they were built on.
        title.reset();
        options.reset();
        TitleScreenFixture::TearDown();
    }
    void open()
    {
        title = openTitle();
        // The overlay is opened as a player opens it, so the title screen holds it in
        // optionsScreen and is told when it closes.
        pressOn(*title->settingsButton);
        options = title->optionsScreen;
        ASSERT_TRUE(options);
    }
    // A point of the board in the stage's coordinates.
    Point onBoard(double x, double y) const { return options->backdrop->localToGlobal({x, y}); }
    // Empty as long as nothing has been written, which the tests use to show that no write took
    // place.
    std::string storedSettings() const { return readStored("tavSettings.txt"); }
    // The volume a knob stands for, as the settings file writes it.
    static std::string shownBy(const pim::CachedSprite& knob)
    {
        // The track starts at 100 on the board and is 402 long: a knob centred at 300 stands for
        // 200 / 402. A centre at or left of 100 counts as exactly 0.
        const double offset = knob.get_centerX() - 100;
        return platform::numberToText(offset <= 0 ? 0 : offset / 402);
    }
};

TEST_F(OptionsScreenTest, TheBoardOpensCentredWithItsKnobsAtTheSavedVolumes)
{
    // Only the music volume is set. The sound knob shows the default of 0.75, and the music knob
    // stands at 100 + 0.25 x 402 = 200.5.
    LocalSaveData::musicVol = 0.25;
    Main::canDoFullscreen = false;
    open();
    EXPECT_DOUBLE_EQ(options->soundVolume->get_centerX(), 401.5) << "100 + 0.75 x 402";
    EXPECT_DOUBLE_EQ(options->musicVolume->get_centerX(), 200.5);
    EXPECT_DOUBLE_EQ(options->soundVolume->get_top(), 160);
    EXPECT_DOUBLE_EQ(options->musicVolume->get_top(), 275);
    // The areas that take presses start one unit left of the track and run from 99 to 501. They
    // are fully transparent but still react.
    EXPECT_EQ(options->soundButton->getBounds(options->backdrop.get()), (platform::Rectangle{99, 159, 402, 62}));
    EXPECT_EQ(options->musicButton->getBounds(options->backdrop.get()), (platform::Rectangle{99, 274, 402, 62}));
    EXPECT_EQ(options->soundButton->alpha, 0);
    // Centred with the back button that sticks out 25 units at its left.
    const auto board = options->backdrop->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(board.x + board.width / 2, 512);
    EXPECT_DOUBLE_EQ(board.y + board.height / 2, 384);
    EXPECT_DOUBLE_EQ(options->backButton->getBounds(nullptr).x, board.x);
    EXPECT_DOUBLE_EQ(options->resetAchievements->get_top(), 335);
    EXPECT_DOUBLE_EQ(options->resetMonster->get_top(), std::round(options->resetAchievements->get_bottom() + 5));
    EXPECT_FALSE(options->fullScreen->parent()) << "no full-screen switch once the settings file is read";
    EXPECT_EQ(options->greyOut->alpha, 0.7);
    EXPECT_EQ(options->getChildIndex(options->greyOut.get()), 0);
    // Closes the first overlay, so that the second is laid out anew with the full-screen switch
    // allowed.
    options->removeThis();

    Main::canDoFullscreen = true;
    open();
    EXPECT_EQ(options->fullScreen->parent(), options->backdrop);
    EXPECT_DOUBLE_EQ(options->fullScreen->get_top(), options->resetMonster->get_bottom() + 5);
}

// A settings file we did not write: a volume that is no number shows its
// knob at the default, one out of range at the end of its track, and the
// file is written back with numbers.
TEST_F(OptionsScreenTest, AStoredVolumeThatIsNoNumberOrOutOfRangeShowsItsKnobOnTheTrack)
{
    struct Case {
        std::string sound, music;
        double soundX, musicX; // knob centres on the board
        std::string musicWritten;
    };
    // Words, NaN and both infinities count as no number and give 0.75, thus 401.5. Finite values
    // are held to the track's ends: 1.5 becomes 1 at 502, and -0.25 becomes 0 at 100.
    const std::vector<Case> cases = {
        {"loud", "NaN", 401.5, 401.5, "0.75"},
        {"Infinity", "-Infinity", 401.5, 401.5, "0.75"},
        {"1.5", "-0.25", 502, 100, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound + " " + c.music);
        // Seven lines, with the sound volume first and the music volume second.
        writeStored("tavSettings.txt", c.sound + "\n" + c.music + "\n0\n0\n0\n0\n1");
        // Has to run before open(), because the knobs are placed from the loaded values.
        LocalSaveData::loadData(nullptr);
        open();
        EXPECT_DOUBLE_EQ(options->soundVolume->get_centerX(), c.soundX);
        EXPECT_DOUBLE_EQ(options->musicVolume->get_centerX(), c.musicX);
        if (c.sound == "1.5")
            picture("options-knobs-from-a-settings-file-out-of-range.png");
        // Dragging the sound knob writes both volumes.
        press(onBoard(300, 190));
        advance(20);
        release(onBoard(300, 190));
        const auto saved = lines(storedSettings());
        ASSERT_EQ(saved.size(), 7u);
        // Pressed at 300 on the board, thus (300 - 100) / 402. The music line shows that the
        // corrected value is written, not the text that was read.
        EXPECT_EQ(saved[0], platform::numberToText(200.0 / 402));
        EXPECT_EQ(saved[1], c.musicWritten);
        options->removeThis();
        // Each case builds its own title screen, so the old one must leave the stage first.
        stage->removeChildren();
        title.reset();
    }
}

TEST_F(OptionsScreenTest, DraggingAKnobWritesTheSettingsFileWithExactlyTheValuesItShows)
{
    open();
    // Opening has already made sounds, so later counts are compared with these.
    const int clicksBefore = clicks(), musicBefore = count("AmbientTitleAndOpener.mp3");
    press(onBoard(300, 190));
    advance(20);
    EXPECT_EQ(storedSettings(), "") << "nothing is written while the knob is held";
    EXPECT_DOUBLE_EQ(options->soundVolume->get_centerX(), 300);
    // Just inside: the sound area ends at y 221. The next point, at y 240, is outside, and the
    // knob must not follow it to x 450.
    const Point inside = onBoard(333.3, 220.9);
    stage->pointerMove(inside.x, inside.y);
    advance(20);
    const Point off = onBoard(450, 240);
    stage->pointerMove(off.x, off.y); // below the track
    advance(20);
    EXPECT_DOUBLE_EQ(options->soundVolume->get_centerX(), 333.3) << "left at the last point inside";
    // The release comes outside the track and still ends the drag and writes the file.
    release(off);
    const auto saved = lines(storedSettings());
    ASSERT_EQ(saved.size(), 7u);
    EXPECT_EQ(saved[0], shownBy(*options->soundVolume));
    EXPECT_EQ(saved[1], shownBy(*options->musicVolume));
    EXPECT_EQ(saved[1], "0.75");
    EXPECT_DOUBLE_EQ(LocalSaveData::soundVol, 233.3 / 402);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_EQ(count("AmbientTitleAndOpener.mp3"), musicBefore + 1) << "the title music again, at the new volume";
    // The click is the last sound played, after the music's restart, and it already uses the
    // volume just set.
    EXPECT_DOUBLE_EQ(audio->plays().back()->volume, LocalSaveData::soundVol) << "the click at the new volume";

    struct Case {
        double x, y;   // on the board
        double volume; // of the knob that moved
        bool music;
    };
    // A press at 99 would come out at -1 / 402 and is held at 0. The third and fourth cases differ
    // only in height: y 274 is the first row of the music area.
    const std::vector<Case> cases = {
        {99, 200, 0, false},                 // the left outline
        {500.99, 160, 400.99 / 402, false}, // the far right end
        {250, 300, 150.0 / 402, true},
        {250, 274, 150.0 / 402, true}, // the top outline belongs to the music track
    };
    for (const auto& c : cases) {
        press(onBoard(c.x, c.y));
        advance(20);
        release(onBoard(c.x, c.y));
        const auto now = lines(storedSettings());
        EXPECT_EQ(now.at(c.music ? 1 : 0), platform::numberToText(c.volume)) << c.x << "," << c.y;
        EXPECT_EQ(now.at(c.music ? 1 : 0), shownBy(c.music ? *options->musicVolume : *options->soundVolume));
    }
    // The area ends at 501 while full volume lies at 502, so a drag stays below 401 / 402. The
    // last sound case gave 400.99 / 402.
    EXPECT_LT(LocalSaveData::soundVol, 401.0 / 402);
}

TEST_F(OptionsScreenTest, APressAwayFromTheTracksWritesNothingButLeavingDoes)
{
    open();
    press(onBoard(300, 100));
    advance(50);
    release(onBoard(300, 100));
    EXPECT_EQ(storedSettings(), "");
    EXPECT_FALSE(options->changes);
    const int before = clicks();
    // Leaving writes the settings even though nothing was changed.
    pressOn(*options->backButton);
    EXPECT_EQ(lines(storedSettings()).size(), 7u);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(title->optionsScreen) << "the title screen was told at once";
    EXPECT_FALSE(options->parent()) << "gone at once without the public build's motions";
}

// The settings file that cannot be written is reported, and the screen closes
// as after a good write; the next leave writes it.
TEST_F(OptionsScreenTest, LeavingWhenTheSettingsCannotBeWrittenStillCloses)
{
    platform::Diagnostics::clear();
    {
        // Puts a file where the storage folder belongs, so writes fail until the end of this
        // block.
        FileInPlaceOfFolder blocked(storage);
        open();
        pressOn(*options->backButton);
        EXPECT_FALSE(title->optionsScreen);
        EXPECT_FALSE(options->parent());
        open();
        pressOn(*options->backButton);
        EXPECT_FALSE(title->optionsScreen);
    }
    // Two leaves failed, yet only one report is expected: the same failure is not repeated.
    EXPECT_EQ(storageReports(),
              std::vector<std::string>{"Could not write " + (storage / "tavSettings.txt").string() +
                                       ": Not a directory; the file stays as it was"});
    // Outside the block the folder can be written again, and an ordinary leave is enough to store
    // the settings.
    open();
    pressOn(*options->backButton);
    EXPECT_EQ(lines(storedSettings()).size(), 7u);
}

TEST_F(OptionsScreenTest, ConfirmationPairsReplaceEachOtherAndTheBackKeyClosesThemFirst)
{
    Main::extraBits = 50;
    open();
    int before = clicks();
    pressOn(*options->resetAchievements);
    ASSERT_TRUE(options->confirm && options->cancel);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(options->confirm->text->targetText, "Let's do it!");
    EXPECT_EQ(options->cancel->text->targetText, "On second thought...");
    // extraBits moves the right edge outwards: 1024 - 20 + 50 = 1054 instead of 1004.
    EXPECT_DOUBLE_EQ(options->confirm->get_right(), 1024 - 20 + 50);
    EXPECT_DOUBLE_EQ(options->confirm->get_centerY(), 389);
    EXPECT_DOUBLE_EQ(options->cancel->get_right(), 1024 - 20 + 50);
    EXPECT_DOUBLE_EQ(options->cancel->get_top(), options->confirm->get_bottom() + 25);

    before = clicks();
    // Pressed while the other pair is still open: that pair closes, and a new one opens 100 units
    // lower, at 489 instead of 389.
    pressOn(*options->resetMonster);
    EXPECT_EQ(clicks(), before + 2) << "one for the closing, one for the opening";
    EXPECT_DOUBLE_EQ(options->confirm->get_centerY(), 489);

    pressOn(*options->cancel);
    EXPECT_FALSE(options->confirm || options->cancel);

    pressOn(*options->resetMonster);
    // One Back press closes one layer: first the pair, then the overlay.
    options->backPressed();
    EXPECT_FALSE(options->confirm || options->cancel);
    EXPECT_EQ(title->optionsScreen, options) << "the Back key closed the pair, not the overlay";
    options->backPressed();
    EXPECT_FALSE(title->optionsScreen);
}

TEST_F(OptionsScreenTest, TheCreatureResetWritesTheProgressFileAndThePlayButtonShowsPlayAfterwards)
{
    // Stored properties are what make the title offer to resume; once the reset has removed them,
    // it offers to play.
    RemoteSaveData::monsterStats = {{"properties", {{"Respect", 3}}}};
    RemoteSaveData::achievements = {"grown"};
    open();
    EXPECT_EQ(title->playButton->clip->bitmapData,
              platform::PictureCache::get("img/metaScreens/title/resume button.png"));
    const double seed = pim::Rndm::get_seed();
    pressOn(*options->resetMonster);
    pressOn(*options->confirm);
    EXPECT_FALSE(options->confirm || options->cancel);
    // The file is already written when the confirmation returns, before the overlay is left. Only
    // the creature is gone from it; the achievements stay.
    const auto stored = platform::parseJson(readStored("tavCloudSave.txt"), "tavCloudSave.txt");
    EXPECT_FALSE(stored.at("monsterStats").contains("properties"));
    EXPECT_EQ(stored.at("achievements"), platform::Json::array({"grown"}));
    EXPECT_NE(pim::Rndm::get_seed(), seed) << "seeded afresh";
    EXPECT_EQ(title->optionsScreen, options) << "the overlay stays open";

    // The title's button is looked at only after the overlay has closed.
    pressOn(*options->backButton);
    EXPECT_EQ(title->playButton->clip->bitmapData,
              platform::PictureCache::get("img/metaScreens/title/play button.png"));
}

TEST_F(OptionsScreenTest, TheMedalResetLocksTheRingAtOnceButLeavesTheProgressFileAlone)
{
    RemoteSaveData::achievements = {"grown", "bun thief"};
    // Stores both medals first, so that there is a file the reset could have changed.
    RemoteSaveData::saveData();
    const std::string before = readStored("tavCloudSave.txt");
    open();
    title->setBadgeVisibility();
    // Makes sure a medal was open before the reset; otherwise the checks for locked medals would
    // prove nothing.
    ASSERT_TRUE(title->badges[0]->unlocked());
    pressOn(*options->resetAchievements);
    pressOn(*options->confirm);
    EXPECT_TRUE(RemoteSaveData::achievements.empty());
    for (const auto& medal : title->badges)
        EXPECT_FALSE(medal->badge->clip->visible) << medal->name;
    // The reset empties the list in memory only, so the file still names both medals.
    EXPECT_EQ(readStored("tavCloudSave.txt"), before);
}

TEST_F(OptionsScreenTest, ThePublicBuildSlidesTheBoardInAndOut)
{
    Config::publicBuild = true;
    open();
    // The board starts at the right edge of the 1024-wide stage, out of view, with the dimmer
    // clear.
    EXPECT_EQ(options->backdrop->x, 1024);
    EXPECT_EQ(options->greyOut->alpha, 0);
    // The steps bracket two motions. The board is still moving at 280 ms and in place by 320 ms,
    // when the dimmer has not finished; by 420 ms the dimmer is full too.
    advance(280);
    EXPECT_GT(options->backdrop->get_centerX(), 512.5);
    advance(40);
    EXPECT_DOUBLE_EQ(options->backdrop->get_centerX(), 512);
    EXPECT_LT(options->greyOut->alpha, 0.7);
    advance(100);
    EXPECT_DOUBLE_EQ(options->greyOut->alpha, 0.7);

    options->removeThis();
    EXPECT_FALSE(title->optionsScreen) << "told at once";
    advance(320);
    // It leaves on the side opposite to the one it came from: its right edge ends at 0.
    EXPECT_NEAR(options->backdrop->get_right(), 0, 1e-9);
    EXPECT_TRUE(options->parent()) << "still there until the dimmer has faded";
    advance(100);
    EXPECT_FALSE(options->parent());
}

TEST_F(OptionsScreenTest, TheFullScreenSwitchNeedsAScreenAtLeastAsWideAs4By3)
{
    struct Case {
        std::vector<platform::Rectangle> screens;
        bool fullScreen;
    };
    // The limit itself passes: 1024 / 768 is exactly 4:3. An upright screen such as 768 x 1024, at
    // 0.75, does not.
    const std::vector<Case> cases = {
        {{{0, 0, 1920, 1080}}, true},
        {{{0, 0, 1024, 768}}, true},
        {{{0, 0, 768, 1024}}, false},
        {{{0, 0, 1080, 1920}, {1080, 0, 1920, 1080}}, false}, // the first screen the window overlaps decides
    };
    // The window spans x 100 to 900, so in the last case it lies wholly on the upright screen, and
    // the wide one beside it does not count.
    LocalSaveData::bounds = {100, 100, 800, 600};
    for (const auto& c : cases) {
        platform::Screens::useScreens(c.screens);
        open();
        stage->setDisplayState(platform::DisplayState::normal);
        pressOn(*options->fullScreen);
        EXPECT_EQ(stage->displayState() == platform::DisplayState::fullScreenInteractive, c.fullScreen)
            << c.screens[0].width;
        // Set by hand, since after a refused switch the stage is still in a window. Going back
        // must work on every screen, even one that does not allow full screen.
        stage->setDisplayState(platform::DisplayState::fullScreenInteractive);
        pressOn(*options->fullScreen);
        EXPECT_EQ(stage->displayState(), platform::DisplayState::normal) << "back to a window";
        options->removeThis();
        title->clickPlay(true);
    }
}

TEST_F(OptionsScreenTest, TheOptionsScreenOverTheTitle)
{
    Config::publicBuild = true;
    Main::canDoFullscreen = false; // as the shell leaves it
    RemoteSaveData::achievements = {"grown"};
    open();
    // Longer than both opening motions, so the picture shows the board at rest.
    advance(1000);
    // Opens the confirmation pair so that it is in the picture as well.
    pressOn(*options->resetAchievements);
    advance(1000);
    const auto frame = picture("options-screen.png");
    const Point knob = centreOf(*options->soundVolume);
    // A light check that something was drawn where the sound knob stands: the pixel there must not
    // be opaque black.
    EXPECT_NE(frame->getPixel32(static_cast<int>(knob.x), static_cast<int>(knob.y)), 0xFF000000u);
}
