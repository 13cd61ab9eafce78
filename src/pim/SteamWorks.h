/*
 * Accepts the calls of a store service without acting on them: init() keeps the pause callback and
 * leaves `available` false, and the other calls change nothing.
 */
#pragma once

#include <functional>
#include <string>

namespace pim {

// A platform store's achievements and statistics. None is connected.
class SteamWorks {
public:
    SteamWorks() = delete;

    static void init(std::function<void(int)> onPause)
    {
        pauseCallback = std::move(onPause);
        available = false;
    }
    static void setAchievement(const std::string&) {}
    // False for every name, even right after setAchievement().
    static bool getAchievement(const std::string&) { return false; }
    static void setStat(const std::string&, double) {}
    static void resetStats() {}
    static void onSteamResponse() {}
    static void kill() {}

    static inline bool available = false;
    static inline std::function<void(int)> pauseCallback;
};

} // namespace pim
