#pragma once

#include "pim/SaveFile.h"
#include "platform/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Creature;

// The progress record: medals, the saved creature and its venue, the chosen
// adventure events, the game counters and the playlist. Kept in memory and
// stored as one JSON object in "tavCloudSave.txt".
class RemoteSaveData : public pim::SaveFile {
public:
    RemoteSaveData();
    ~RemoteSaveData() override;

    // Calls back, before returning, with whether the file was read whole. A
    // file that fails is kept aside under a new name and rewritten at once.
    static void loadData(std::function<void(bool)> onComplete);
    static void saveData();
    static void generateJson();
    static void gainAchievement(const std::string& id);
    static void resetAchievements();
    static void clearMonsterData();
    // One more game on a counter; it wraps at 32 bits as a stored counter
    // is read, so a counter at its top from the file cannot overflow.
    static void countOne(std::int32_t& counter);
    // Copies the creature's stats, item keys and art parts into monsterStats,
    // unless it is still in the intro (LifeStage 0). The saved item keys stay
    // until the creature has been given its items.
    static void storeMonsterData(Creature& creature);
    void processData(bool found);

    static inline std::string message = "Hello!";
    static inline std::vector<std::string> achievements;
    static inline std::string scene;
    static inline platform::Json monsterStats = platform::Json::object();
    static inline std::vector<std::string> adventureBoardList;
    static inline std::int32_t numberOfGamesPlayed = 0;
    static inline std::int32_t numberOfGamesFinished = 0;
    static inline std::string currentPlayList;
    static inline std::string jsonString;
    static inline RemoteSaveData* selfRef = nullptr;

    std::function<void(bool)> onComplete;
};
