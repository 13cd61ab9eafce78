#include "platform/Filter.h"

#include "platform/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Half the width of the box a blur size stands for.
int radiusOf(double blur) { return blur >= 2 ? static_cast<int>(blur / 2) : 0; }

// One pass of a box blur along rows (horizontal) or columns, in place.
// Beyond the edges the picture reads as 0.
void boxPass(std::vector<float>& values, int w, int h, int radius, bool horizontal)
{
    if (radius <= 0)
        return;
    const int length = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    const float scale = 1.f / static_cast<float>(2 * radius + 1);
    std::vector<float> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return horizontal ? values[static_cast<std::size_t>(l) * w + i] : values[static_cast<std::size_t>(i) * w + l];
        };
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        float sum = 0;
        for (int i = 0; i <= std::min(radius, length - 1); ++i)
            sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < length; ++i) {
            at(i) = sum * scale;
            const int add = i + radius + 1, drop = i - radius;
            if (add < length)
                sum += line[static_cast<std::size_t>(add)];
            if (drop >= 0)
                sum -= line[static_cast<std::size_t>(drop)];
        }
    }
}

void blur(std::vector<float>& values, int w, int h, double blurX, double blurY, int quality)
{
    for (int pass = 0; pass < std::max(1, quality); ++pass) {
        boxPass(values, w, h, radiusOf(blurX), true);
        boxPass(values, w, h, radiusOf(blurY), false);
    }
}

// Draws the picture over a blurred, tinted copy of its alpha, offset by (dx, dy).
void shadow(BitmapData& picture, std::uint32_t rgb, double alpha, double blurX, double blurY, double strength,
            int quality, int dx, int dy)
{
    const int w = picture.width(), h = picture.height();
    if (w == 0 || h == 0)
        return;
    std::vector<float> a(static_cast<std::size_t>(w) * h);
    const std::uint32_t* px = picture.pixels();
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = static_cast<float>(px[i] >> 24) / 255.f;
    blur(a, w, h, blurX, blurY, quality);
    std::uint32_t* out = picture.mutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = x - dx, sy = y - dy;
            double s = 0;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h)
                s = std::min(1.0, a[static_cast<std::size_t>(sy) * w + sx] * strength) * alpha;
            const auto sa = static_cast<std::uint32_t>(std::lround(std::clamp(s, 0.0, 1.0) * 255));
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (sa > 0)
                out[i] = BitmapData::blend(out[i], (sa << 24) | (rgb & 0xFFFFFF));
        }
}

void blurAll(BitmapData& picture, const BlurFilter& f)
{
    const int w = picture.width(), h = picture.height();
    if (w == 0 || h == 0)
        return;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    std::vector<float> channel[4];
    const std::uint32_t* px = picture.pixels();
    for (auto& c : channel)
        c.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float a = static_cast<float>(px[i] >> 24) / 255.f;
        channel[0][i] = a;
        channel[1][i] = a * static_cast<float>((px[i] >> 16) & 0xFF);
        channel[2][i] = a * static_cast<float>((px[i] >> 8) & 0xFF);
        channel[3][i] = a * static_cast<float>(px[i] & 0xFF);
    }
    for (auto& c : channel)
        blur(c, w, h, f.blurX, f.blurY, f.quality);
    std::uint32_t* out = picture.mutablePixels();
    for (std::size_t i = 0; i < n; ++i) {
        const float a = channel[0][i];
        const auto a8 = static_cast<std::uint32_t>(std::lround(std::clamp(a, 0.f, 1.f) * 255));
        if (a8 == 0) {
            out[i] &= 0x00FFFFFF;
            continue;
        }
        auto c = [&](int k) { return static_cast<std::uint32_t>(std::clamp(std::lround(channel[k][i] / a), 0L, 255L)); };
        out[i] = (a8 << 24) | (c(1) << 16) | (c(2) << 8) | c(3);
    }
}

struct Offset {
    int dx, dy;
};

Offset offsetOf(const DropShadowFilter& f)
{
    const double r = f.angle * 3.14159265358979323846 / 180;
    return {static_cast<int>(std::lround(f.distance * std::cos(r))),
            static_cast<int>(std::lround(f.distance * std::sin(r)))};
}

} // namespace

FilterMargins filterMargins(const std::vector<Filter>& filters)
{
    FilterMargins m;
    for (const Filter& filter : filters) {
        int rx = 0, ry = 0, dx = 0, dy = 0;
        std::visit(
            [&](const auto& f) {
                rx = radiusOf(f.blurX) * std::max(1, f.quality);
                ry = radiusOf(f.blurY) * std::max(1, f.quality);
                if constexpr (std::is_same_v<std::decay_t<decltype(f)>, DropShadowFilter>) {
                    const Offset o = offsetOf(f);
                    dx = o.dx;
                    dy = o.dy;
                }
            },
            filter);
        m.left += rx + std::max(0, -dx);
        m.right += rx + std::max(0, dx);
        m.top += ry + std::max(0, -dy);
        m.bottom += ry + std::max(0, dy);
    }
    return m;
}

void applyFilter(BitmapData& picture, const Filter& filter)
{
    if (const auto* f = std::get_if<DropShadowFilter>(&filter)) {
        const Offset o = offsetOf(*f);
        shadow(picture, f->color, f->alpha, f->blurX, f->blurY, f->strength, f->quality, o.dx, o.dy);
    } else if (const auto* g = std::get_if<GlowFilter>(&filter)) {
        shadow(picture, g->color, g->alpha, g->blurX, g->blurY, g->strength, g->quality, 0, 0);
    } else if (const auto* b = std::get_if<BlurFilter>(&filter)) {
        blurAll(picture, *b);
    }
}

void applyFilters(BitmapData& picture, const std::vector<Filter>& filters)
{
    for (const Filter& filter : filters)
        applyFilter(picture, filter);
}

} // namespace platform
