#pragma once

#include "platform/Filter.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace platform {

class DisplayObject;

enum class Channel : std::uint8_t { red = 1, green = 2, blue = 4, alpha = 8 };

// A pixel store: straight (not premultiplied) ARGB, one 32-bit value a pixel
// as 0xAARRGGBB. The colour of a fully transparent pixel is kept.
class BitmapData {
public:
    // Sizes are whole pixels; an opaque store keeps every alpha at 255.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0xFFFFFFFF);

    // Within what one store may hold, so no size can exhaust memory.
    static bool storable(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    bool transparent() const { return hasAlpha; }
    Rectangle rect() const { return {0, 0, static_cast<double>(w), static_cast<double>(h)}; }

    // Unique for the life of the program, and bumped on every change, so a
    // texture made from the store knows when to upload again.
    std::uint64_t id() const { return identity; }
    std::uint64_t version() const { return changes; }

    // 0 outside the store.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    const std::uint32_t* pixels() const { return data.data(); }
    // Raw access for writers; marks the store changed.
    std::uint32_t* mutablePixels();

    void fillRect(const Rectangle& area, std::uint32_t argb);
    // Copies pixels as they are, alpha included, without blending.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destination);
    void copyChannel(const BitmapData& source, const Rectangle& sourceRect, Point destination, Channel from,
                     Channel to);
    // The smallest rectangle of pixels whose value masked by `mask` equals
    // `color` (or, with findColor false, differs from it); empty when none.
    Rectangle getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor = true) const;
    std::shared_ptr<BitmapData> clone() const;

    // Draws a display branch over the store with source-over blending, the
    // branch's own transform replaced by `matrix`. A fully transparent source
    // pixel leaves the store untouched.
    void draw(const DisplayObject& source, const Matrix& matrix = {});
    // Blends another store over this one through a transform.
    void drawPixels(const BitmapData& source, const Matrix& matrix, double alpha = 1, bool smoothing = true,
                    const Rectangle* clip = nullptr);

    // Applies a filter to a rectangle of `source`, writing the result here at `destination`.
    void applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point destination,
                     const Filter& filter);

    bool savePNG(const std::filesystem::path& path) const;
    // A decoded picture file; none when it is missing or does not decode.
    static std::shared_ptr<BitmapData> load(const std::filesystem::path& path);
    // A copy of a surface's pixels (the caller keeps the surface); none when
    // it does not convert or is too large for a store.
    static std::shared_ptr<BitmapData> fromSurface(SDL_Surface* surface);

    // Blends one straight-alpha pixel over another. Inline: the painters
    // call it for every pixel they draw.
    static std::uint32_t blend(std::uint32_t over, std::uint32_t under)
    {
        const std::uint32_t sa = over >> 24;
        const std::uint32_t da = under >> 24;
        // Over nothing, or opaque, the pixel stays as it is (the formula
        // below gives the same).
        if (sa == 255 || (da == 0 && sa != 0))
            return over;
        if (sa == 0)
            return under;
        // Straight alpha: out = (s·sa + d·da·(1 − sa)) / outA.
        const std::uint32_t dw = da * (255 - sa); // weight of the destination, scaled by 255
        const std::uint32_t outA255 = sa * 255 + dw; // outA scaled by 255
        auto mix = [&](int shift) {
            const std::uint32_t s = (over >> shift) & 0xFF;
            const std::uint32_t d = (under >> shift) & 0xFF;
            return (s * sa * 255 + d * dw + outA255 / 2) / outA255;
        };
        const std::uint32_t outA = (outA255 + 127) / 255;
        return (outA << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
    }

private:
    void touch() { ++changes; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * w + x; }

    int w;
    int h;
    bool hasAlpha;
    std::vector<std::uint32_t> data;
    std::uint64_t identity;
    std::uint64_t changes = 0;
};

} // namespace platform
