/*
 * Paints a display tree into a pixel store on the CPU, back to front, blending each pixel onto
 * what is already there. A walk down from the root multiplies matrices and opacities and narrows
 * the clip, until pictures and shapes end in pixel loops and text paints itself. A branch with
 * filters is painted by a second painter into a picture of its own, filtered there, and drawn back
 * like any other picture. Pixels are stored with straight alpha; premultiplied colour exists only
 * while smoothing mixes samples.
 */
#include "platform/SoftwarePainter.h"

#include "platform/Diagnostics.h"
#include "platform/NumberText.h"
#include "platform/PictureBitmap.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace platform {

namespace {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// What a branch shows, for a report: its pictures by id, else its name.
std::string describe(const DisplayObject& node)
{
    std::string pictures;
    // A std::function rather than auto, so that the lambda can call itself for nested sprites.
    const std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& at) {
        if (const auto* picture = dynamic_cast<const PictureBitmap*>(&at))
            pictures += (pictures.empty() ? "\"" : ", \"") + picture->picture() + "\"";
        else if (const auto* sprite = dynamic_cast<const Sprite*>(&at))
            for (const auto& child : sprite->children())
                visit(*child);
    };
    visit(node);
    return pictures.empty() ? node.name : pictures;
}

// The target pixels a box covers, cut by the store and an optional clip.
bool pixelSpan(const BitmapData& target, Rectangle box, const Rectangle* clip, int& x0, int& y0, int& x1, int& y1)
{
    if (clip)
        box = box.intersection(*clip);
    // Rounds outwards, so a pixel touched only in part is included; x1 and y1 are exclusive. A box
    // from x 2.3 to 5.1 gives x0 = 2 and x1 = 6, the pixels 2 to 5. False means there is nothing
    // to draw, and callers must then leave the pixels alone.
    x0 = std::max(0, static_cast<int>(std::floor(box.x)));
    y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    x1 = std::min(target.width(), static_cast<int>(std::ceil(box.right())));
    y1 = std::min(target.height(), static_cast<int>(std::ceil(box.bottom())));
    return x0 < x1 && y0 < y1;
}

// One source pixel, premultiplied, as floats; transparent outside.
struct Premul {
    float a = 0, r = 0, g = 0, b = 0;
};

inline Premul fetch(const BitmapData& s, int x, int y)
{
    if (x < 0 || y < 0 || x >= s.width() || y >= s.height())
        return {};
    const std::uint32_t p = s.pixels()[static_cast<std::size_t>(y) * s.width() + x];
    // Alpha runs from 0 to 1 while the colours stay on the 0 to 255 scale, weighted by alpha:
    // 0x80FF0000 becomes a = 0.502 and r = 128.
    const float a = static_cast<float>(p >> 24) / 255.f;
    return {a, a * static_cast<float>((p >> 16) & 0xFF), a * static_cast<float>((p >> 8) & 0xFF),
            a * static_cast<float>(p & 0xFF)};
}

inline std::uint32_t toStraight(const Premul& p, double alpha)
{
    const double a = p.a * alpha;
    // Drops what would round to alpha 0, and with it the case p.a = 0, which the division below
    // could not take.
    if (a <= 0.5 / 255)
        return 0;
    const auto channel = [&](float v) {
        // Divides by the sample's own alpha, not by a: the opacity must fade the pixel without
        // changing its colour. With p.a = 0.5, p.r = 100 and alpha = 0.5, red is 200 and the
        // stored alpha 64.
        return static_cast<std::uint32_t>(std::clamp(std::lround(v / p.a), 0L, 255L));
    };
    const auto a8 = static_cast<std::uint32_t>(std::clamp(std::lround(a * 255), 0L, 255L));
    return (a8 << 24) | (channel(p.r) << 16) | (channel(p.g) << 8) | channel(p.b);
}

inline std::uint32_t withAlpha(std::uint32_t argb, double alpha)
{
    if (alpha >= 1)
        return argb;
    const auto a = static_cast<std::uint32_t>(std::lround((argb >> 24) * alpha));
    return (a << 24) | (argb & 0xFFFFFF);
}

// Fills a box of the target with a colour, edge pixels by their coverage.
void fillBox(BitmapData& target, const Rectangle& box, std::uint32_t rgb, double alpha, const Rectangle* clip)
{
    int x0, y0, x1, y1;
    if (alpha <= 0 || !pixelSpan(target, box, clip, x0, y0, x1, y1))
        return;
    // The clip is cut into the area itself, so a clip edge that falls inside a pixel softens it
    // just as the box's own edge does.
    Rectangle area = clip ? box.intersection(*clip) : box;
    std::uint32_t* px = target.mutablePixels();
    for (int y = y0; y < y1; ++y) {
        const double cy = std::min<double>(y + 1, area.bottom()) - std::max<double>(y, area.y);
        for (int x = x0; x < x1; ++x) {
            // The share of the pixel's width inside the area. For x from 2.25 to 4.5, pixel 2 gets
            // 0.75, pixel 3 gets 1 and pixel 4 gets 0.5; multiplied by the share in height, this
            // thins the colour at edges and corners.
            const double cx = std::min<double>(x + 1, area.right()) - std::max<double>(x, area.x);
            const double cover = clamp01(cx) * clamp01(cy) * alpha;
            const auto a = static_cast<std::uint32_t>(std::lround(cover * 255));
            if (a == 0)
                continue;
            std::uint32_t& d = px[static_cast<std::size_t>(y) * target.width() + x];
            // The alpha is ORed in above the colour, so rgb has to come with its top byte zero.
            d = BitmapData::blend((a << 24) | rgb, d);
        }
    }
}

// Fills a rectangle of local coordinates mapped by any transform.
void fillMapped(BitmapData& target, const Rectangle& local, const Matrix& m, std::uint32_t rgb, double alpha,
                const Rectangle* clip)
{
    if (local.width <= 0 || local.height <= 0)
        return;
    // Without rotation or skew the mapped rectangle is exact and its edges can be weighted by
    // coverage. Otherwise it is only a bounding box, and each pixel in it is tested below by its
    // centre, in or out, with no soft edge.
    if (m.isAxisAligned()) {
        fillBox(target, m.mapRect(local), rgb, alpha, clip);
        return;
    }
    int x0, y0, x1, y1;
    if (alpha <= 0 || !pixelSpan(target, m.mapRect(local), clip, x0, y0, x1, y1))
        return;
    const Matrix inv = m.inverted();
    const auto a = static_cast<std::uint32_t>(std::lround(clamp01(alpha) * 255));
    std::uint32_t* px = target.mutablePixels();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Point p = inv.apply({x + 0.5, y + 0.5});
            if (!local.contains(p.x, p.y))
                continue;
            std::uint32_t& d = px[static_cast<std::size_t>(y) * target.width() + x];
            d = BitmapData::blend((a << 24) | rgb, d);
        }
}

} // namespace

void SoftwarePainter::drawPixels(BitmapData& target, const BitmapData& source, const Matrix& m, double alpha,
                                 bool smoothing, const Rectangle* clip)
{
    alpha = clamp01(alpha);
    if (alpha <= 0 || source.width() == 0 || source.height() == 0)
        return;
    int x0, y0, x1, y1;
    // For pictures the clip works by whole pixels: one that it covers in part is drawn in full,
    // unlike in fillBox.
    if (!pixelSpan(target, m.mapRect(source.rect()), clip, x0, y0, x1, y1))
        return;
    std::uint32_t* out = target.mutablePixels();
    const int tw = target.width();

    // Whole-pixel placement at scale 1: a straight copy with blending.
    if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty)) {
        const int ox = static_cast<int>(m.tx), oy = static_cast<int>(m.ty);
        for (int y = y0; y < y1; ++y) {
            // No bounds test is needed here: at a whole-pixel offset the span lies within the
            // placed picture, so y - oy and x - ox stay inside the source. With tx = 10, target
            // column 12 reads source column 2.
            const std::uint32_t* row = source.pixels() + static_cast<std::size_t>(y - oy) * source.width();
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t s = withAlpha(row[x - ox], alpha);
                std::uint32_t& d = out[static_cast<std::size_t>(y) * tw + x];
                d = BitmapData::blend(s, d);
            }
        }
        return;
    }

    // Goes from each target pixel back to the source, so enlarging leaves no gaps and no pixel is
    // blended twice.
    const Matrix inv = m.inverted();
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Point p = inv.apply({x + 0.5, y + 0.5});
            std::uint32_t s;
            if (smoothing) {
                // Source pixels have their centres at .5, hence the shift. p.x = 3.25 gives u =
                // 2.75, so iu = 2 and fu = 0.75: a quarter of column 2 and three quarters of
                // column 3.
                const double u = p.x - 0.5, v = p.y - 0.5;
                const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
                // An index of -1 is let through, because its neighbour at 0 still adds to the
                // sample.
                if (iu < -1 || iv < -1 || iu >= source.width() || iv >= source.height())
                    continue;
                const float fu = static_cast<float>(u - iu), fv = static_cast<float>(v - iv);
                // Mixed premultiplied, so the colour kept in a transparent pixel has no weight and
                // does not tint its neighbours.
                const Premul p00 = fetch(source, iu, iv), p10 = fetch(source, iu + 1, iv);
                const Premul p01 = fetch(source, iu, iv + 1), p11 = fetch(source, iu + 1, iv + 1);
                const float w00 = (1 - fu) * (1 - fv), w10 = fu * (1 - fv), w01 = (1 - fu) * fv, w11 = fu * fv;
                // Samples beyond the edge read as transparent, which softens the
                // edge; inside the picture the edge pixels are taken as they are.
                Premul q{p00.a * w00 + p10.a * w10 + p01.a * w01 + p11.a * w11,
                         p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11,
                         p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11,
                         p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11};
                if (q.a <= 0)
                    continue;
                s = toStraight(q, alpha);
            } else {
                const int iu = static_cast<int>(std::floor(p.x)), iv = static_cast<int>(std::floor(p.y));
                if (iu < 0 || iv < 0 || iu >= source.width() || iv >= source.height())
                    continue;
                s = withAlpha(source.pixels()[static_cast<std::size_t>(iv) * source.width() + iu], alpha);
            }
            std::uint32_t& d = out[static_cast<std::size_t>(y) * tw + x];
            d = BitmapData::blend(s, d);
        }
    }
}

void SoftwarePainter::drawShape(BitmapData& target, const Graphics::Shape& shape, const Matrix& m, double alpha,
                                const Rectangle* clip)
{
    alpha = clamp01(alpha);
    if (shape.filled)
        fillMapped(target, shape.rect, m, shape.fillColor, shape.fillAlpha * alpha, clip);
    if (!shape.stroked)
        return;
    const double lineAlpha = shape.lineAlpha * alpha;
    if (shape.lineWidth > 0) {
        // The bands are in local coordinates, so a line with a width scales and turns with the
        // shape. Hairlines, below, are laid out after mapping and keep their thickness at any
        // scale.
        for (const Rectangle& band : shape.lineBands())
            fillMapped(target, band, m, shape.lineColor, lineAlpha, clip);
        return;
    }
    for (const Rectangle& line : Graphics::Shape::hairlines(m.mapRect(shape.rect)))
        fillBox(target, line, shape.lineColor, lineAlpha, clip);
}

void SoftwarePainter::paint(const DisplayObject& root, const Matrix& matrix)
{
    // Both must be set before the walk: paintNode knows the root by this pointer and places masks
    // through this matrix.
    paintRoot = &root;
    rootMatrix = matrix;
    paintNode(root, matrix, 1, std::nullopt, true);
}

SoftwarePainter::Picture SoftwarePainter::paintFiltered(const DisplayObject& node, const Matrix& matrix)
{
    const FilterMargins margins = filterMargins(node.filters);
    const Rectangle box = matrix.mapRect(node.getBounds(&node));
    // The origin is a whole pixel, so the finished picture goes back by the straight copy, not
    // resampled. With box.x = 10.4 and a left margin of 3, left is 7 and the content starts at 3.4
    // in the picture, its fraction kept.
    const double left = std::floor(box.x) - margins.left;
    const double top = std::floor(box.y) - margins.top;
    const double width = std::max(0.0, std::ceil(box.right()) + margins.right - left);
    const double height = std::max(0.0, std::ceil(box.bottom()) + margins.bottom - top);
    // Compared as doubles first: a size past int would not convert.
    constexpr double largest = std::numeric_limits<int>::max();
    if (!(width <= largest && height <= largest) ||
        !BitmapData::storable(static_cast<int>(width), static_cast<int>(height))) {
        Diagnostics::reportOnce("The filters of " + describe(node) + " need a picture of " + numberToText(width) +
                                " x " + numberToText(height) + ", more than a pixel store holds; it is shown without them");
        // Null pixels tell paintNode to go on and draw the branch unfiltered. An empty picture,
        // returned below, is not null and counts as drawn.
        return {nullptr, {left, top}};
    }
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    Picture picture{std::make_shared<BitmapData>(w, h, true, 0), {left, top}};
    if (w == 0 || h == 0)
        return picture;
    SoftwarePainter painter(*picture.pixels);
    // As root of the inner painter, the node has its own opacity left out here; the outer painter
    // applies it when drawing the picture, so it counts once.
    painter.paintRoot = &node;
    painter.rootMatrix = Matrix{1, 0, 0, 1, -left, -top} * matrix;
    // No outer clip is passed, so the filters see the whole branch and the clip cuts their result.
    // The false keeps the node from entering paintFiltered again without end; its children still
    // get their own filters.
    painter.paintNode(node, painter.rootMatrix, 1, std::nullopt, false);
    applyFilters(*picture.pixels, node.filters);
    return picture;
}

void SoftwarePainter::paintNode(const DisplayObject& node, const Matrix& m, double alpha,
                                std::optional<Rectangle> clip, bool withFilters)
{
    // The root's own visibility and opacity are replaced, like its transform.
    const bool isRoot = &node == paintRoot;
    // A mask is not drawn itself; it only narrows the clip of the node that uses it.
    if (!isRoot && (!node.visible || node.isMask()))
        return;
    if (!isRoot)
        alpha *= clamp01(node.alpha);
    if (alpha <= 0)
        return;
    if (withFilters && !node.filters.empty()) {
        if (const Picture picture = paintFiltered(node, m); picture.pixels) {
            // Only the clip from above applies here. The node's own clipRect and mask were already
            // applied inside the picture, before its filters ran.
            const Rectangle* c = clip ? &*clip : nullptr;
            drawPixels(target, *picture.pixels, Matrix{1, 0, 0, 1, picture.origin.x, picture.origin.y}, alpha, false,
                       c);
            return;
        }
    }
    if (node.clipRect) {
        const Rectangle box = m.mapRect(*node.clipRect);
        clip = clip ? clip->intersection(box) : box;
    }
    if (const auto& mask = node.mask()) {
        // Only the mask's bounds count, not its shape. They are taken in the root's coordinates,
        // so rootMatrix maps them to the target; m belongs to this node and would misplace them.
        const Rectangle box = rootMatrix.mapRect(mask->getBounds(paintRoot));
        clip = clip ? clip->intersection(box) : box;
    }
    const Rectangle* c = clip ? &*clip : nullptr;

    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        if (bitmap->bitmapData)
            drawPixels(target, *bitmap->bitmapData, m, alpha, bitmap->smoothing, c);
    } else if (const auto* text = dynamic_cast<const TextField*>(&node)) {
        text->paintInto(target, m, alpha, c);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const auto& shape : sprite->graphics().shapes())
            drawShape(target, shape, m, alpha, c);
        // Children come after the sprite's own shapes and so lie on top of them. The clip is
        // passed by value: what a child narrows does not reach its siblings.
        for (const auto& child : sprite->children())
            paintNode(*child, m * child->transform(), alpha, clip, true);
    }
}

} // namespace platform
