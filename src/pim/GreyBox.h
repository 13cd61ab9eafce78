#pragma once

#include "pim/WSprite.h"

#include <cstdint>

namespace pim {

// One filled rectangle with an outline stroked on its border, drawn on a
// child sprite; the origin is the rectangle's top-left corner.
class GreyBox : public WSprite {
public:
    explicit GreyBox(double width = 0, double height = 0, std::uint32_t fillColor = 0x555555, double lineWidth = 2,
                     std::uint32_t lineColor = 0x444444);
};

} // namespace pim
