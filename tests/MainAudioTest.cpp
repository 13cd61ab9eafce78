/*
 * Drives the sound, music and playlist functions of Main against a fake audio device and checks
 * what is audible, from which position and at which volume. Sounds are small asset files holding a
 * length in milliseconds, and advance moves the clock so that tracks end and the next ones start.
 * Focus changes reach Main through the listeners the fixture binds. A playlist start also writes
 * its name to tavCloudSave.txt, which the tests delete beforehand when they need to see whether a
 * new write happens. Playlist starts draw a random skip, so tests that depend on the track fix it
 * with nextSkipIs just before.
 */
#include "support/GameTest.h"

#include "LocalSaveData.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "pim/Rndm.h"
#include "platform/Application.h"
#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"
#include "platform/FakeAudio.h"
#include "platform/Json.h"
#include "platform/MusicChannel.h"
#include "platform/NumberText.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Tracks count from 1: trackId("40", 2) is "audio/PlayList_40/Track_2.mp3".
std::string trackId(const std::string& playList, int n)
{
    return "audio/PlayList_" + playList + "/Track_" + std::to_string(n) + ".mp3";
}

class MainAudioTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        audio = &platform::FakeAudio::install();
        progress = std::make_unique<RemoteSaveData>();
        // As the shell binds them.
        auto& app = platform::Application::instance();
        app.addEventListener(platform::EventType::deactivate, Main::handleDeactivate);
        app.addEventListener(platform::EventType::activate, Main::handleActivate);
    }

    void TearDown() override
    {
        // Destroyed before the base tears down. Left to the member's own destructor, it would
        // outlive GameTest::TearDown.
        progress.reset();
        GameTest::TearDown();
    }

    // The file's text is the length itself, such as "500", and the fake device plays the sound for
    // that long.
    void writeSound(const std::string& id, double lengthMs) { writeAsset(id, platform::numberToText(lengthMs)); }

    // Track numbers have no gaps, because the first missing number marks the end of a playlist.
    void writePlayList(const std::string& id, int tracks, double lengthMs)
    {
        for (int n = 1; n <= tracks; ++n)
            writeSound(trackId(id, n), lengthMs);
    }

    // The next playlist start skips 2 * k tracks.
    static void nextSkipIs(int k)
    {
        // Tries seeds 1, 2, 3 and so on until the first draw gives k, then sets the same seed
        // again because the trial used that draw up. k must be a value that integer(0, 3) can
        // return, or the loop never ends. No other draw may come between this call and the
        // playlist start.
        for (double seed = 1;; ++seed) {
            pim::Rndm::set_seed(seed);
            if (pim::Rndm::integer(0, 3) == k) {
                pim::Rndm::set_seed(seed);
                return;
            }
        }
    }

    // What would be heard now, in the order started.
    std::vector<std::string> heard() const
    {
        // Plays that have ended or were cut off are not in audible(), though plays() still lists
        // them.
        std::vector<std::string> ids;
        for (const auto& play : audio->audible())
            ids.push_back(play->id);
        return ids;
    }

    // Returns the newest play whether or not it still sounds. At least one play must exist, since
    // back() on an empty list is undefined.
    std::shared_ptr<platform::FakeAudio::Play> lastPlay() const { return audio->plays().back(); }

    // The playlist the progress file holds; "" when there is no file.
    std::string storedPlayList() const
    {
        const std::string text = readStored("tavCloudSave.txt");
        return text.empty() ? "" : platform::parseJson(text, "tavCloudSave.txt").at("currentPlayList").get<std::string>();
    }

    // Removing a file that does not exist is no error, so this can be called at any point.
    void removeStored() { std::filesystem::remove(storage / "tavCloudSave.txt"); }

    platform::FakeAudio* audio = nullptr;
    std::unique_ptr<RemoteSaveData> progress;
};

using Strings = std::vector<std::string>;

} // namespace

TEST_F(MainAudioTest, EachEffectChannelCutsOffOnlyItsOwnEffect)
{
    for (const char* name : {"Click", "DiceRoll1", "RegardUp", "RegardDown", "ItemFood"})
        writeSound("audio/" + std::string(name) + ".mp3", 500);
    writeSound("audio/Song.mp3", 100000);
    Main::playMusic("audio/Song.mp3");
    Main::playSound("DiceRoll1");
    Main::playSound("RegardUp", "Snipe");
    Main::playSound("ItemFood", "Sound");
    // 100 ms is less than the 500 ms of the effects, so all three still sound when the next ones
    // start.
    advance(100);
    EXPECT_EQ(heard(), (Strings{"audio/Song.mp3", "audio/DiceRoll1.mp3", "audio/RegardUp.mp3", "audio/ItemFood.mp3"}));

    Main::playSound(); // a click during the dice sound
    Main::playSound("RegardDown", "Snipe");
    // A channel name other than "Snipe" shares the channel of "Sound": the first ItemFood is cut
    // off, and only one is heard.
    Main::playSound("ItemFood", "Anything else");
    EXPECT_EQ(heard(), (Strings{"audio/Song.mp3", "audio/Click.mp3", "audio/RegardDown.mp3", "audio/ItemFood.mp3"}));
    EXPECT_EQ(lastPlay()->startedAt, 100); // the new one, the old one cut off

    // A missing effect plays nothing and leaves its channel's effect playing.
    Main::playSound("Missing");
    Main::playSound("Missing", "Snipe");
    EXPECT_EQ(heard(), (Strings{"audio/Song.mp3", "audio/Click.mp3", "audio/RegardDown.mp3", "audio/ItemFood.mp3"}));
    // The song and six effects make seven; the two missing ones added no play.
    EXPECT_EQ(audio->plays().size(), 7u);
}

TEST_F(MainAudioTest, ASoundTheDataNamesButTheTreeLacksIsReportedOnceByItsId)
{
    // The end of a playlist is found by asking for the track after the last.
    writePlayList("40", 2, 1000);
    nextSkipIs(0);
    Main::playMusicPlaylist("40");
    // The tracks alternate each second. At 2000 and 4000 ms the missing track 3 is asked for and
    // playback wraps to track 1, so at 5000 ms track 2 has just begun. Neither lookup may be
    // reported.
    advance(5000);
    EXPECT_EQ(heard(), Strings{trackId("40", 2)});
    EXPECT_TRUE(platform::Diagnostics::lines().empty());

    // The second round repeats each request and must add no lines. Both channels ask for the same
    // id, so "Missing" is reported once, while a playlist lacking even track 1 does get a line.
    for (int time = 0; time < 2; ++time) {
        Main::playSound("Missing");
        Main::playSound("Missing", "Snipe");
        Main::playMusic("audio/Gone.mp3");
        Main::playMusicPlaylist("Empty");
    }
    const auto line = [&](const std::string& id) {
        return "The sound \"" + id + "\" is missing: " + (assets / id).string() + "; it plays nothing";
    };
    EXPECT_EQ(platform::Diagnostics::lines(),
              (Strings{line("audio/Missing.mp3"), line("audio/Gone.mp3"), line(trackId("Empty", 1))}));
}

TEST_F(MainAudioTest, AVolumeIsReadWhenASoundStartsAndKeptToItsEnd)
{
    writeSound("audio/Click.mp3", 500);
    writeSound("audio/Song.mp3", 100000);
    LocalSaveData::soundVol = 0.25;
    LocalSaveData::musicVol = 0.5;
    Main::playSound();
    Main::playMusic("audio/Song.mp3");
    // Held as shared pointers, so both plays can still be examined after later ones start.
    const auto click = audio->plays()[0];
    const auto song = audio->plays()[1];
    LocalSaveData::soundVol = 0.75;
    LocalSaveData::musicVol = 0.125;
    // Uses the other effect channel, so the first click is not cut off.
    Main::playSound("Click", "Sound");
    EXPECT_EQ(click->volume, 0.25);
    EXPECT_EQ(song->volume, 0.5);
    EXPECT_EQ(lastPlay()->volume, 0.75);
    Main::playMusic("audio/Song.mp3");
    EXPECT_EQ(lastPlay()->volume, 0.125);
    // Music started by playMusic repeats by its loop count, unlike playlist tracks, which play
    // once.
    EXPECT_EQ(lastPlay()->loops, 99999);
}

TEST_F(MainAudioTest, PlayMusicClearsThePlaylistEvenWhenItsFileIsMissing)
{
    writePlayList("20", 1, 100000);
    nextSkipIs(0);
    Main::playMusicPlaylist("20");
    ASSERT_EQ(Main::currentPlayList, "20");

    Main::playMusic("audio/AmbientTitleAndOpener.mp3"); // not in the asset tree
    EXPECT_EQ(Main::currentPlayList, "");
    // The name is cleared although the playlist's track plays on, because there was no new music
    // to replace it.
    EXPECT_EQ(heard(), Strings{trackId("20", 1)});

    writeSound("audio/Song.mp3", 1000);
    Main::playMusic("audio/Song.mp3");
    EXPECT_EQ(heard(), Strings{"audio/Song.mp3"});
    EXPECT_EQ(lastPlay()->startMs, 0);
    // Well past the 100000 ms of the old playlist track. A handler still attached would have
    // started a third play, while the 1000 ms song goes on by looping.
    advance(200000); // the track's end handler went with it
    EXPECT_EQ(heard(), Strings{"audio/Song.mp3"});
    EXPECT_EQ(audio->plays().size(), 2u);
}

TEST_F(MainAudioTest, APlaylistStartsAtTrackOneThenSkipsZeroTwoOrFourTracksRoundTheEnd)
{
    // The start track is 1 + 2 * k, wrapped by the track count: with 3 tracks and k = 2, 5 becomes
    // 2. A remembered position of -1 means there is none, and a real one applies only when nothing
    // is skipped.
    const struct {
        int tracks;
        double remembered;
        int k;
        int track;
        double startMs;
    } cases[] = {
        {3, -1, 0, 1, 0},     {3, -1, 1, 3, 0},     {3, -1, 2, 2, 0}, // 1 2 3 1 2
        {5, -1, 2, 5, 0},     {1, -1, 1, 1, 0},     {1, -1, 2, 1, 0},
        {3, 40000, 0, 1, 40000}, {3, 40000, 1, 3, 0}, // a skipped-to track starts at its beginning
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case needs its own id, since asking for the playlist that is already playing does
        // nothing.
        const std::string id = "P" + std::to_string(n++);
        writePlayList(id, c.tracks, 60000);
        Main::musicPosition = c.remembered;
        nextSkipIs(c.k);
        Main::playMusicPlaylist(id);
        EXPECT_EQ(heard(), Strings{trackId(id, c.track)}) << id;
        EXPECT_EQ(lastPlay()->startMs, c.startMs) << id;
        // One loop lets the track end, which is what starts the next one.
        EXPECT_EQ(lastPlay()->loops, 1) << id;
        EXPECT_EQ(Main::currentTrack, c.track) << id;
        EXPECT_EQ(Main::currentPlayList, id);
    }
}

TEST_F(MainAudioTest, TheEndOfATrackPlaysTheNextAndTheLastWrapsToTheFirst)
{
    // Different lengths make each advance below land exactly on the end of one track.
    writeSound(trackId("40", 1), 1000);
    writeSound(trackId("40", 2), 2000);
    writeSound(trackId("40", 3), 3000);
    writePlayList("90", 1, 500);
    nextSkipIs(0);
    Main::playMusicPlaylist("40");
    advance(1000);
    EXPECT_EQ(heard(), Strings{trackId("40", 2)});
    advance(2000);
    EXPECT_EQ(heard(), Strings{trackId("40", 3)});
    advance(3000);
    EXPECT_EQ(heard(), Strings{trackId("40", 1)});
    EXPECT_EQ(lastPlay()->startMs, 0);
    EXPECT_EQ(Main::currentTrack, 1);

    nextSkipIs(0);
    Main::playMusicPlaylist("90");
    // The playlist started at 6000 ms, so its only track ends at 6500 and follows itself as a new
    // play.
    advance(500);
    EXPECT_EQ(heard(), Strings{trackId("90", 1)});
    EXPECT_EQ(lastPlay()->startedAt, 6500);
    EXPECT_EQ(lastPlay()->startMs, 0);
}

TEST_F(MainAudioTest, APlaylistStartWritesItToTheProgressFileOnce)
{
    writePlayList("40", 2, 60000);
    writeSound("audio/Song.mp3", 100000);
    Main::playMusicPlaylist("40");
    EXPECT_EQ(RemoteSaveData::currentPlayList, "40");
    EXPECT_EQ(storedPlayList(), "40");

    // Already playing: no restart and no write.
    removeStored();
    // With the file removed, an empty stored name below proves that the second request wrote
    // nothing.
    const std::size_t plays = audio->plays().size();
    Main::playMusicPlaylist("40");
    EXPECT_EQ(audio->plays().size(), plays);
    EXPECT_EQ(storedPlayList(), "");

    // A playlist without a first track stops the music and counts as none.
    Main::playMusicPlaylist("99");
    EXPECT_EQ(Main::currentPlayList, "");
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(storedPlayList(), "");
    // The failed start clears only Main's name; the saved progress keeps the last playlist that
    // really started.
    EXPECT_EQ(RemoteSaveData::currentPlayList, "40");
}

TEST_F(MainAudioTest, FocusReturnRestartsThePlaylistAtTheRememberedPosition)
{
    // The restart counts from track 1, not from the track that was interrupted. Only k = 0 uses
    // the remembered 40000 ms, and it does so in track 1 although track 3 was playing.
    const struct {
        int k;
        int track;
        double startMs;
    } cases[] = {{0, 1, 40000}, {1, 3, 0}, {2, 5, 0}};
    auto& app = platform::Application::instance();
    auto& loop = platform::EventLoop::instance();
    for (const auto& c : cases) {
        // The playlist resumed in the previous case is still playing, so a repeated id would not
        // start again.
        const std::string id = "k" + std::to_string(c.k);
        writePlayList(id, 5, 60000);
        nextSkipIs(0);
        Main::playMusicPlaylist(id);
        advance(60000 + 60000 + 40000); // track 3, 40 s in
        ASSERT_EQ(heard(), Strings{trackId(id, 3)});

        app.deactivate();
        EXPECT_EQ(Main::musicPosition, 40000);
        EXPECT_TRUE(heard().empty());
        EXPECT_EQ(loop.frameRate(), 1);
        advance(5000); // timers run on; the music stays stopped
        EXPECT_TRUE(heard().empty());

        removeStored();
        // The draw is made during activate, so the seed is set directly before it.
        nextSkipIs(c.k);
        app.activate();
        EXPECT_EQ(heard(), Strings{trackId(id, c.track)}) << id;
        EXPECT_EQ(lastPlay()->startMs, c.startMs) << id;
        // The position is used up by the restart; otherwise a later playlist start would begin
        // there too.
        EXPECT_EQ(Main::musicPosition, -1);
        EXPECT_EQ(storedPlayList(), id);
        EXPECT_EQ(loop.frameRate(), 60);
    }
}

TEST_F(MainAudioTest, FocusReturnRestartsNoMusicThatPlayMusicStarted)
{
    auto& app = platform::Application::instance();
    writePlayList("20", 1, 100000);
    nextSkipIs(0);
    Main::playMusicPlaylist("20");
    advance(1000);
    Main::playMusic("audio/AmbientTitleAndOpener.mp3"); // the title music is not in the tree
    EXPECT_EQ(heard(), Strings{trackId("20", 1)});

    app.deactivate();
    removeStored();
    app.activate();
    EXPECT_TRUE(heard().empty());
    // A position left over from the stopped track would make the playlist start below begin in the
    // middle.
    EXPECT_EQ(Main::musicPosition, -1);
    EXPECT_EQ(storedPlayList(), "");

    // Resuming the game asks for the saved playlist: track 1 from its start.
    Main::playMusicPlaylist("20");
    EXPECT_EQ(heard(), Strings{trackId("20", 1)});
    EXPECT_EQ(lastPlay()->startMs, 0);
    EXPECT_EQ(storedPlayList(), "20");

    writeSound("audio/Song.mp3", 100000);
    // This time the music file exists and plays, but with no current playlist the focus return has
    // nothing to restart.
    Main::playMusic("audio/Song.mp3");
    app.deactivate();
    app.activate();
    EXPECT_TRUE(heard().empty());
}

TEST_F(MainAudioTest, FocusLossBeforeAnyMusicOnlyLowersTheFrameRate)
{
    auto& app = platform::Application::instance();
    app.deactivate();
    EXPECT_EQ(platform::EventLoop::instance().frameRate(), 1);
    // With no music there is no position to remember, so the value stays at -1.
    EXPECT_EQ(Main::musicPosition, -1);
    app.activate();
    EXPECT_EQ(platform::EventLoop::instance().frameRate(), 60);
    EXPECT_TRUE(audio->plays().empty());
    EXPECT_EQ(storedPlayList(), "");
}
