#include "platform/Filter.h"

#include "platform/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Half the width of the box a blur size stands for.
int radiusOf(double blur) { return blur >= 2 ? static_cast<int>(blur / 2) : 0; }

// std::lround for values that are clamped at 0 afterwards: the same whole
// number for every value from 0 up, without a call into the maths library.
template <class Real>
long roundHalfUp(Real v)
{
    const auto whole = static_cast<long>(v);
    return whole + (v - static_cast<Real>(whole) >= Real(0.5) ? 1 : 0);
}

// Box blurs over pictures of `Channels` interleaved float channels. Beyond
// the edges the picture reads as 0. Each value sees the same additions in
// the same order whichever way the loops run, so the result does not depend
// on the loop order.
template <int Channels>
class BoxBlur {
public:
    BoxBlur(std::vector<float>& values, int w, int h) : values(values), w(w), h(h) {}

    void run(double blurX, double blurY, int quality)
    {
        for (int pass = 0; pass < std::max(1, quality); ++pass) {
            rows(radiusOf(blurX));
            columns(radiusOf(blurY));
        }
    }

private:
    // Along each row, in place: a running sum per channel.
    void rows(int radius)
    {
        if (radius <= 0)
            return;
        const float scale = 1.f / static_cast<float>(2 * radius + 1);
        const std::size_t stride = static_cast<std::size_t>(w) * Channels;
        line.resize(stride);
        for (int y = 0; y < h; ++y) {
            float* row = values.data() + static_cast<std::size_t>(y) * stride;
            std::copy(row, row + stride, line.begin());
            float sum[Channels] = {};
            for (int i = 0; i <= std::min(radius, w - 1); ++i)
                for (int c = 0; c < Channels; ++c)
                    sum[c] += line[static_cast<std::size_t>(i) * Channels + c];
            for (int i = 0; i < w; ++i) {
                for (int c = 0; c < Channels; ++c)
                    row[static_cast<std::size_t>(i) * Channels + c] = sum[c] * scale;
                if (const int add = i + radius + 1; add < w)
                    for (int c = 0; c < Channels; ++c)
                        sum[c] += line[static_cast<std::size_t>(add) * Channels + c];
                if (const int drop = i - radius; drop >= 0)
                    for (int c = 0; c < Channels; ++c)
                        sum[c] -= line[static_cast<std::size_t>(drop) * Channels + c];
            }
        }
    }

    // Down the columns, all of them at once, one row after the other, in
    // place: the picture is read and written in its own order. The rows
    // still to be subtracted are kept as they were in a ring.
    void columns(int radius)
    {
        if (radius <= 0)
            return;
        const float scale = 1.f / static_cast<float>(2 * radius + 1);
        const std::size_t stride = static_cast<std::size_t>(w) * Channels;
        const auto kept = static_cast<std::size_t>(radius) + 1;
        auto row = [&](int y) { return values.data() + static_cast<std::size_t>(y) * stride; };
        ring.resize(kept * stride);
        sums.assign(stride, 0.f);
        for (int y = 0; y <= std::min(radius, h - 1); ++y) {
            const float* in = row(y);
            for (std::size_t k = 0; k < stride; ++k)
                sums[k] += in[k];
        }
        for (int y = 0; y < h; ++y) {
            float* out = row(y);
            float* saved = ring.data() + (static_cast<std::size_t>(y) % kept) * stride;
            std::copy(out, out + stride, saved);
            for (std::size_t k = 0; k < stride; ++k)
                out[k] = sums[k] * scale;
            if (const int add = y + radius + 1; add < h) {
                const float* in = row(add);
                for (std::size_t k = 0; k < stride; ++k)
                    sums[k] += in[k];
            }
            if (const int drop = y - radius; drop >= 0) {
                const float* in = ring.data() + (static_cast<std::size_t>(drop) % kept) * stride;
                for (std::size_t k = 0; k < stride; ++k)
                    sums[k] -= in[k];
            }
        }
    }

    std::vector<float>& values;
    const int w, h;
    std::vector<float> line, ring, sums;
};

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
    BoxBlur<1>(a, w, h).run(blurX, blurY, quality);
    std::uint32_t* out = picture.mutablePixels();
    for (int y = 0; y < h; ++y) {
        const int sy = y - dy;
        if (sy < 0 || sy >= h)
            continue;
        for (int x = std::max(0, dx); x < std::min(w, w + dx); ++x) {
            const float under = a[static_cast<std::size_t>(sy) * w + (x - dx)];
            if (under == 0 && std::isfinite(strength))
                continue; // no shadow here
            const double s = std::min(1.0, under * strength) * alpha;
            const auto sa = static_cast<std::uint32_t>(roundHalfUp(std::clamp(s, 0.0, 1.0) * 255));
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (sa > 0)
                out[i] = BitmapData::blend(out[i], (sa << 24) | (rgb & 0xFFFFFF));
        }
    }
}

void blurAll(BitmapData& picture, const BlurFilter& f)
{
    const int w = picture.width(), h = picture.height();
    if (w == 0 || h == 0)
        return;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    // Alpha, then red, green and blue multiplied by it, side by side.
    std::vector<float> channels(4 * n);
    const std::uint32_t* px = picture.pixels();
    for (std::size_t i = 0; i < n; ++i) {
        const float a = static_cast<float>(px[i] >> 24) / 255.f;
        channels[4 * i] = a;
        channels[4 * i + 1] = a * static_cast<float>((px[i] >> 16) & 0xFF);
        channels[4 * i + 2] = a * static_cast<float>((px[i] >> 8) & 0xFF);
        channels[4 * i + 3] = a * static_cast<float>(px[i] & 0xFF);
    }
    BoxBlur<4>(channels, w, h).run(f.blurX, f.blurY, f.quality);
    std::uint32_t* out = picture.mutablePixels();
    for (std::size_t i = 0; i < n; ++i) {
        const float* p = &channels[4 * i];
        const auto a8 = static_cast<std::uint32_t>(roundHalfUp(std::clamp(p[0], 0.f, 1.f) * 255));
        if (a8 == 0) {
            out[i] &= 0x00FFFFFF;
            continue;
        }
        auto c = [&](int k) { return static_cast<std::uint32_t>(std::clamp(roundHalfUp(p[k] / p[0]), 0L, 255L)); };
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
