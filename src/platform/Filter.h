#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace platform {

class BitmapData;

// A shadow of the picture's alpha, blurred, offset and drawn beneath it.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45; // degrees
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;

    bool operator==(const DropShadowFilter&) const = default;
};

// A halo of the picture's alpha, blurred, in one colour, beneath it.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;

    bool operator==(const GlowFilter&) const = default;
};

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

using Filter = std::variant<DropShadowFilter, GlowFilter, BlurFilter>;

// How far a list of filters may draw beyond the picture on each side.
struct FilterMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};
FilterMargins filterMargins(const std::vector<Filter>& filters);

// Applies the filters in order to a picture (straight ARGB) in place. The
// picture must already hold room for the margins; what falls beyond its
// edges is cut.
void applyFilters(BitmapData& picture, const std::vector<Filter>& filters);
void applyFilter(BitmapData& picture, const Filter& filter);

} // namespace platform
