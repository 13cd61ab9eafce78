/*
 * Checks sounds and the music stream on a fake audio device, so nothing is heard and time passes
 * only when a test advances it. A sound is looked up by asset id and then played as an effect or
 * as music, and the fake keeps a list of plays with their volume and whether they were stopped.
 * Music runs on one stream: starting a piece ends the one before it.
 */
#include "support/GameTest.h"

#include "platform/Audio.h"
#include "platform/FakeAudio.h"
#include "platform/MusicChannel.h"
#include "platform/Sound.h"

#include <cmath>
#include <limits>

namespace {

class AudioTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Installed for each test, as the tests count the entries in plays() and expect none from
        // elsewhere.
        audio = &platform::FakeAudio::install();
    }

    platform::FakeAudio* audio = nullptr;
};

} // namespace

TEST_F(AudioTest, ASoundIsFoundByItsAssetIdAndOpenedOnce)
{
    // For the fake device the file's text is its length in milliseconds.
    writeAsset("audio/Click.mp3", "300");
    EXPECT_EQ(platform::Audio::sound("audio/Missing.mp3"), nullptr);
    const auto click = platform::Audio::sound("audio/Click.mp3");
    ASSERT_NE(click, nullptr);
    // The same pointer comes back, so the file is not opened a second time.
    EXPECT_EQ(platform::Audio::sound("audio/Click.mp3"), click);
    EXPECT_EQ(click->length(), 300);
}

TEST_F(AudioTest, AVolumePlaysWithinZeroToOneAndAsZeroWhenItIsNoNumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Finite volumes are clamped, so 1.5 plays at 1, but infinity is treated like NaN and plays at
    // 0, not at full volume.
    const struct {
        double asked;
        double played;
    } cases[] = {{0.3, 0.3}, {0, 0}, {1, 1}, {-0.5, 0}, {1.5, 1}, {nan, 0}, {inf, 0}, {-inf, 0}};
    writeAsset("audio/Click.mp3", "300");
    const auto click = platform::Audio::sound("audio/Click.mp3");
    for (const auto& c : cases) {
        click->play(0, c.asked);
        click->playMusic(0, 1, c.asked);
        const auto& plays = audio->plays();
        ASSERT_GE(plays.size(), 2u);
        // Each round adds two plays, the effect and then the music, so they are the last two
        // entries.
        EXPECT_EQ(plays[plays.size() - 2]->volume, c.played) << "effect at " << c.asked;
        EXPECT_EQ(plays.back()->volume, c.played) << "music at " << c.asked;
    }
}

TEST_F(AudioTest, MusicPlaysItsLoopsFromTheStartPositionThenCompletesOnce)
{
    writeAsset("audio/Song.mp3", "100");
    int completions = 0;
    // The start position shortens just the first of the three loops: 100 - 30 = 70 ms, then 100
    // and 100, which makes 270 ms in all.
    const auto music = platform::Audio::sound("audio/Song.mp3")->playMusic(30, 3, 1);
    music->onComplete([&] { ++completions; });
    advance(50);
    EXPECT_EQ(music->position(), 80);
    advance(70); // 50 ms into the second loop, which starts from the beginning
    EXPECT_EQ(music->position(), 50);
    // That is 50 + 70 + 149 = 269 ms, one short of the end.
    advance(149);
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(completions, 0);
    advance(1); // 70 + 100 + 100 ms
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(music->position(), 100);
    advance(1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioTest, AStoppedOrReplacedStreamReportsNoCompletionAndKeepsItsPosition)
{
    writeAsset("audio/Song.mp3", "100");
    const auto song = platform::Audio::sound("audio/Song.mp3");
    int completions = 0;
    const auto first = song->playMusic(0, 1, 1);
    first->onComplete([&] { ++completions; });
    advance(40);
    first->stop();
    advance(10);
    EXPECT_EQ(first->position(), 40);

    const auto second = song->playMusic(0, 1, 1);
    second->onComplete([&] { ++completions; });
    advance(20);
    const auto third = song->playMusic(0, 1, 1); // the one stream: the second stops
    EXPECT_FALSE(second->playing());
    EXPECT_EQ(second->position(), 20);
    EXPECT_EQ(platform::Audio::music(), third);
    advance(1000);
    // The third piece has ended by now but has no callback, so a count of 0 speaks for the stopped
    // and the replaced one.
    EXPECT_EQ(completions, 0);
    ASSERT_EQ(audio->plays().size(), 3u);
    EXPECT_TRUE(audio->plays()[1]->stopped);
    // Running to the end is not the same as being stopped, so the flag stays unset here.
    EXPECT_FALSE(audio->plays()[2]->stopped);
}

TEST_F(AudioTest, AFileThatDoesNotDecodeHasNoLengthAndDoesNotPlay)
{
    writeAsset("audio/Broken.mp3", "ID3, as a real sound starts");
    const auto broken = platform::Audio::sound("audio/Broken.mp3");
    // The lookup asks whether the file exists and not whether it decodes; the failure shows later,
    // as length 0 and null from both play calls.
    ASSERT_NE(broken, nullptr); // the file exists
    EXPECT_EQ(broken->length(), 0);
    EXPECT_EQ(broken->play(0, 1), nullptr);
    EXPECT_EQ(broken->playMusic(0, 1, 1), nullptr);
    // fromFile gives an object even for a path with no file, and playing it returns null.
    EXPECT_EQ(platform::Audio::fromFile(root / "nowhere.mp3")->play(0, 1), nullptr);
    EXPECT_TRUE(audio->plays().empty());
}
