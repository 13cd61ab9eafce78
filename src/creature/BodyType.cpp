#include "creature/BodyType.h"

#include "pim/Assert.h"
#include "pim/Rndm.h"

BodyType::BodyType(std::string name, const platform::Json& groups) : name(std::move(name))
{
    if (!groups.is_object())
        return;
    for (const auto& [key, group] : groups.items()) {
        if (key == "Bodies")
            storeType(bodies, group);
        else if (key == "Eyes")
            storeType(eyes, group);
        else if (key == "Arms")
            storeType(arms, group);
        else if (key == "Legs")
            storeType(legs, group);
        else
            pim::Assert::noRun("Unknown tag in monsters file: " + key + " (in body type " + this->name + ")");
    }
}

void BodyType::storeType(std::vector<std::string>& list, const platform::Json& group)
{
    if (!group.is_object())
        return;
    for (const auto& [path, ignored] : group.items())
        list.push_back(path);
}

std::string BodyType::getOnePart(const std::vector<std::string>& list)
{
    pim::Assert::isTrue(!list.empty(), "No part to draw from");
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
