#pragma once

#include "pim/WSprite.h"

#include <string>
#include <vector>

// The creature's picture: its parts composited into one bitmap cropped to
// what they draw, with the bottom centre (the feet) at the origin.
class CreatureArt : public pim::WSprite {
public:
    explicit CreatureArt(std::vector<std::string> partList);

    // What the progress record keeps, so a restored creature looks the same.
    const std::vector<std::string> originalPartList;

    void generateNew(const std::vector<std::string>& partList);
    void removeAll();
};
