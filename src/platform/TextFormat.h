#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class TextAlign { left, center, right };

// How a run of text looks. `font` is a font id of the asset tree (empty for
// the default face); `size` is in pixels of the field's own coordinates.
struct TextFormat {
    std::string font;
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::left;

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform
