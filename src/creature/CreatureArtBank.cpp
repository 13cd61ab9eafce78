#include "creature/CreatureArtBank.h"

#include "pim/Assert.h"
#include "pim/Rndm.h"

#include <algorithm>
#include <utility>

namespace {

const std::string monsterlingType = "Baby";

} // namespace

CreatureArtBank::CreatureArtBank(std::function<void()> whenComplete) : whenComplete(std::move(whenComplete))
{
    localOverrideFileName = "config/monsters.json";
    loadJSON();
}

void CreatureArtBank::processJSON()
{
    allBodies.clear();
    if (json.is_object())
        for (const auto& [name, groups] : json.items())
            allBodies.emplace_back(name, groups);
    if (auto done = std::exchange(whenComplete, nullptr))
        done();
}

std::vector<std::string> CreatureArtBank::randomMonsterling() const
{
    pim::Assert::isTrue(!allBodies.empty(), "Monster file not initialized");
    const auto baby = std::find_if(
        allBodies.begin(), allBodies.end(), [](const BodyType& type) { return type.name == monsterlingType; });
    pim::Assert::isTrue(baby != allBodies.end(), "Couldn't find Monsterling body files");
    return baby->generateMonster();
}

std::vector<std::string> CreatureArtBank::randomMonster() const
{
    pim::Assert::isTrue(!allBodies.empty(), "Monster file not initialized");
    pim::Assert::isTrue(
        std::any_of(allBodies.begin(), allBodies.end(), [](const BodyType& type) { return type.name != monsterlingType; }),
        "No adult body type in " + localOverrideFileName);
    for (;;) {
        const auto& type = allBodies.at(
            static_cast<std::size_t>(pim::Rndm::integer(0, static_cast<double>(allBodies.size()))));
        if (type.name != monsterlingType)
            return type.generateMonster();
    }
}

void CreatureArtBank::kill()
{
    whenComplete = nullptr;
    allBodies.clear();
}
