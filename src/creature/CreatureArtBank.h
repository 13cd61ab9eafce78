#pragma once

#include "creature/BodyType.h"
#include "pim/JSONLoader.h"

#include <functional>
#include <string>
#include <vector>

// The body types of "config/monsters.json", read a moment after it is made.
class CreatureArtBank : public pim::JSONLoader {
public:
    explicit CreatureArtBank(std::function<void()> whenComplete);

    void processJSON() override;
    // The parts of the first type named "Baby".
    std::vector<std::string> randomMonsterling() const;
    // The parts of a type drawn at random among those not named "Baby".
    std::vector<std::string> randomMonster() const;
    void kill();

    std::vector<BodyType> allBodies;
    std::function<void()> whenComplete;
};
