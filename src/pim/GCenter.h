#pragma once

#include <cstdint>
#include <string>

namespace pim {

// A game-centre service. None is connected: every call does nothing.
class GCenter {
public:
    GCenter() = delete;

    static void init() {}
    static void login() {}
    static void sendScore(std::int32_t, const std::string&) {}
    static void showScores(const std::string&) {}
    static void sendAndShowScores(std::int32_t, const std::string&) {}
    static void sendAchievement(const std::string&) {}
};

} // namespace pim
