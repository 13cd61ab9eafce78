#pragma once

#include "platform/Json.h"

#include <string>
#include <vector>

// One body type of "config/monsters.json": the part pictures of each group,
// paths below "img/monsters/", in the order of the file.
class BodyType {
public:
    // Raises "Unknown tag in monsters file: <key>" for a key that names no
    // group, and names the file, the type and the key when the type or a
    // group is not an object.
    BodyType(std::string name, const platform::Json& groups);

    std::string name;
    std::vector<std::string> legs;
    std::vector<std::string> bodies;
    std::vector<std::string> eyes;
    std::vector<std::string> arms;

    static void storeType(std::vector<std::string>& list, const platform::Json& group);
    static std::string getOnePart(const std::vector<std::string>& list);
    // One part of each non-empty group, in drawing order: legs, body, eyes, arms.
    std::vector<std::string> generateMonster() const;
};
