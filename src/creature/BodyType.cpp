/*
 * Reads one body type's part paths from JSON into four lists and draws a random creature from
 * them. The constructor sorts each group into its list through storeType; generateMonster later
 * takes one path per filled list through getOnePart.
 */
#include "creature/BodyType.h"

#include "pim/Assert.h"
#include "pim/Rndm.h"

namespace {

const std::string source = "config/monsters.json";

} // namespace

BodyType::BodyType(std::string name, const platform::Json& groups) : name(std::move(name))
{
    // The parameter has been moved from, so messages must take the name from the member.
    const std::string where = source + ": body type " + this->name;
    pim::Assert::isTrue(groups.is_object(), where + " is not an object");
    for (const auto& [key, group] : groups.items()) {
        auto* list = key == "Bodies" ? &bodies
                     : key == "Eyes" ? &eyes
                     : key == "Arms" ? &arms
                     : key == "Legs" ? &legs
                                     : nullptr;
        if (!list)
            pim::Assert::noRun("Unknown tag in monsters file: " + key + " (in body type " + this->name + ")");
        // A list or a lone path would load as a creature without parts.
        pim::Assert::isTrue(group.is_object(), where + ": \"" + key + "\" is not an object of part paths");
        storeType(*list, group);
    }
}

void BodyType::storeType(std::vector<std::string>& list, const platform::Json& group)
{
    // The keys are the paths; their values are ignored.
    for (const auto& [path, ignored] : group.items())
        list.push_back(path);
}

std::string BodyType::getOnePart(const std::vector<std::string>& list)
{
    pim::Assert::isTrue(!list.empty(), "No part to draw from");
    // The bound passed is the list size, one past the last index; at() throws rather than read
    // outside the list.
    return list.at(static_cast<std::size_t>(pim::Rndm::integer(0, static_cast<double>(list.size()))));
}

std::vector<std::string> BodyType::generateMonster() const
{
    std::vector<std::string> parts;
    for (const auto* group : {&legs, &bodies, &eyes, &arms})
        if (!group->empty())
            parts.push_back(getOnePart(*group));
    return parts;
}
