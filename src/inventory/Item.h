#pragma once

#include "pim/GenericProperties.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>

// One entry of the item catalogue. Its properties hold the modifiers.
class Item : public pim::GenericProperties {
public:
    Item(std::string strictName, std::string category);

    double get_qty() const { return mQty; }
    // Quantities never go below 0.
    void set_qty(double value);

    std::string strictName;
    std::string name;
    std::string category;
    std::string description;
    std::string assetName;
    std::string location;
    platform::Point position;
    std::int32_t rarity = 1;

private:
    double mQty = 0;
};
