/*
 * Reads the body types from the JSON file and draws lists of part paths from them for the
 * creature's art. The constructor starts the load, processJSON fills allBodies and then runs
 * whenComplete, and both draws raise while allBodies is empty. The monsterling draw takes the type
 * named "Baby", the adult draw one of the others.
 */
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
    pim::Assert::isTrue(json.is_object(), localOverrideFileName + ": expected one JSON object of body types");
    // Kept aside until every type has read, so a refused file leaves no bank.
    std::vector<BodyType> bodies;
    for (const auto& [name, groups] : json.items())
        bodies.emplace_back(name, groups);
    allBodies = std::move(bodies);
    // The callback is taken out before it runs, so a second load does not run it again and it may
    // call kill() without destroying the function in progress.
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
    // Without an adult type the loop below would never end, since it draws again each time it
    // lands on "Baby".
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
