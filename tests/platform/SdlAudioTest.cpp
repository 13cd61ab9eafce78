/*
 * Plays real MP3 files through the SDL backend with the silent driver and checks lengths,
 * positions, completions and refusals. SetUp installs the backend and copies a short beep into the
 * test's asset folder; a test then asks Audio for a sound, starts a channel and advances the event
 * loop. Playback runs in real time on the mixer's thread while completions arrive through the
 * loop's frames, so waiting needs both elapsed time and advanced frames.
 */
#include "support/GameTest.h"

#include "platform/Audio.h"
#include "platform/EventLoop.h"
#include "platform/MusicChannel.h"
#include "platform/SdlAudio.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"

#include <SDL.h>

#include <cstdlib>
#include <thread>

namespace {

const std::filesystem::path dataFolder = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";

class SdlAudioTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // A real decoder and mixer, playing into SDL's silent driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL reads the driver name when it opens the audio, so the variable has to be set before
        // the device is made.
        auto device = std::make_unique<platform::SdlAudio>();
        // Asked before the move, which leaves device null.
        const bool opened = device->opened();
        platform::Audio::setBackend(std::move(device));
        if (!opened)
            GTEST_SKIP() << "SDL's dummy audio driver did not open";
        std::filesystem::create_directories(assets / "audio");
        std::filesystem::copy_file(dataFolder / "beep.mp3", assets / "audio/Beep.mp3");
    }

    // The mixer plays on its own thread in real time: frames run until the
    // stream has played out, or a generous deadline has passed.
    static void framesUntilOver(const platform::MusicChannel& music)
    {
        const Uint64 deadline = SDL_GetTicks64() + 10000;
        while (music.playing() && SDL_GetTicks64() < deadline) {
            SDL_Delay(2);
            platform::EventLoop::instance().advanceFrames(1);
        }
    }
};

} // namespace

TEST_F(SdlAudioTest, ARealMp3DecodesPlaysAndCompletesOnTheLoopsThread)
{
    const auto beep = platform::Audio::sound("audio/Beep.mp3");
    ASSERT_NE(beep, nullptr);
    // A quarter second of sound, with the encoder's padding.
    EXPECT_GT(beep->length(), 240);
    EXPECT_LT(beep->length(), 400);

    const auto effect = beep->play(100, 0.5);
    ASSERT_NE(effect, nullptr);
    effect->stop();

    int completions = 0;
    std::thread::id completedOn;
    const auto stopped = beep->playMusic(0, 99999, 0.5);
    ASSERT_NE(stopped, nullptr);
    stopped->onComplete([&] { ++completions; });
    // A stopped channel must not complete; the counter it shares with the second channel would
    // show a late call as well.
    stopped->stop();
    platform::EventLoop::instance().advanceFrames(3);
    EXPECT_EQ(completions, 0);

    // Starting at 200 ms leaves less than 200 ms to play, since the length is under 400.
    const auto music = beep->playMusic(200, 1, 0.5);
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->position(), 199);
    music->onComplete([&] {
        ++completions;
        completedOn = std::this_thread::get_id();
    });
    framesUntilOver(*music);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(music->position(), beep->length());
}

TEST_F(SdlAudioTest, AFileThatIsNoSoundDoesNotPlay)
{
    writeAsset("audio/Text.mp3", "not an mp3 at all");
    const auto text = platform::Audio::sound("audio/Text.mp3");
    ASSERT_NE(text, nullptr);
    // Undecodable data still gives a sound object; the refusal shows as length 0 and null
    // channels.
    EXPECT_EQ(text->length(), 0);
    EXPECT_EQ(text->play(0, 1), nullptr);
    EXPECT_EQ(text->playMusic(0, 1, 1), nullptr);
    EXPECT_EQ(platform::Audio::fromFile(root / "nowhere.mp3")->playMusic(0, 1, 1), nullptr);
}

TEST_F(SdlAudioTest, EveryBundledSoundDecodes)
{
    const std::filesystem::path bundled = std::filesystem::path(HATCHLING_BUNDLED_ASSETS) / "audio";
    if (!std::filesystem::is_directory(bundled))
        GTEST_SKIP() << "no bundled sounds at " << bundled;
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bundled)) {
        if (entry.path().extension() != ".mp3")
            continue;
        ++found;
        EXPECT_GT(platform::Audio::fromFile(entry.path())->length(), 0) << entry.path();
    }
    // An existing folder without one .mp3 fails, while a missing folder skips the test.
    EXPECT_GT(found, 0);
}
