#include "Main.h"

#include "LocalSaveData.h"
#include "RemoteSaveData.h"
#include "pim/Rasset.h"
#include "pim/Rndm.h"
#include "platform/EventLoop.h"
#include "platform/MusicChannel.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"

namespace {

std::shared_ptr<platform::Sound> track(const std::string& playList, std::int32_t number)
{
    return pim::Rasset::getSound("audio/PlayList_" + playList + "/Track_" + std::to_string(number) + ".mp3");
}

void unbindAndStopMusic()
{
    if (Main::musicChannel) {
        Main::musicChannel->onComplete(nullptr);
        Main::musicChannel->stop();
    }
}

// Plays a track once; at its end the next one follows.
void playTrack(platform::Sound& sound, double startMs)
{
    Main::musicChannel = sound.playMusic(startMs, 1, LocalSaveData::musicVol);
    if (Main::musicChannel)
        Main::musicChannel->onComplete([] { Main::nextPlayList(); });
}

} // namespace

void Main::playSound(const std::string& name, const std::string& channel)
{
    auto& effect = channel == "Snipe" ? snipeChannel : channel == "Click" ? clickChannel : soundChannel;
    const auto sound = pim::Rasset::getSound("audio/" + name + ".mp3");
    if (!sound)
        return;
    if (effect)
        effect->stop();
    effect = sound->play(0, LocalSaveData::soundVol);
}

void Main::playMusic(const std::string& path)
{
    currentPlayList = "";
    const auto sound = pim::Rasset::getSound(path);
    if (!sound)
        return;
    unbindAndStopMusic();
    musicChannel = sound->playMusic(0, 99999, LocalSaveData::musicVol);
}

void Main::playMusicPlaylist(const std::string& id)
{
    if (id == currentPlayList && musicPosition == -1)
        return;
    if (musicChannel)
        musicChannel->stop();
    currentTrack = 1;
    const auto first = track(id, currentTrack);
    if (!first) {
        currentPlayList = "";
        return;
    }
    unbindAndStopMusic();
    if (first->length() == 0)
        return;
    playTrack(*first, musicPosition >= 0 ? musicPosition : 0);
    if (!musicChannel)
        return;
    currentPlayList = id;
    RemoteSaveData::currentPlayList = id;
    RemoteSaveData::saveData();
    const std::int32_t skips = 2 * pim::Rndm::integer(0, 3);
    for (std::int32_t i = 0; i < skips; ++i)
        nextPlayList();
}

void Main::nextPlayList()
{
    if (musicChannel)
        musicChannel->onComplete(nullptr);
    ++currentTrack;
    const auto next = track(currentPlayList, currentTrack);
    if (!next) {
        if (currentTrack == 1) {
            currentPlayList = "";
            return;
        }
        // Past the last track: round to the first.
        currentTrack = 0;
        nextPlayList();
        return;
    }
    if (musicChannel)
        musicChannel->stop();
    playTrack(*next, 0);
}

void Main::handleDeactivate(platform::Event&)
{
    if (musicChannel) {
        musicPosition = musicChannel->position();
        musicChannel->stop();
    }
    platform::EventLoop::instance().setFrameRate(1);
}

void Main::handleActivate(platform::Event&)
{
    playMusicPlaylist(currentPlayList);
    musicPosition = -1;
    platform::EventLoop::instance().setFrameRate(60);
}
