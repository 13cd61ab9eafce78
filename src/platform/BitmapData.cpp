/*
 * Keeps pixels row after row in one flat array and offers fills, copies, filters, drawing and file
 * access on it. Region work first turns fractional rectangles into whole-pixel ranges clipped to
 * the store, so the inner loops index without further checks. Setters, fills and copies keep an
 * opaque store's alpha at 255 and raise the change count through touch(). Transformed drawing is
 * left to SoftwarePainter, while files come in through PngFile or else SDL_image and a surface
 * conversion.
 */
#include "platform/BitmapData.h"

#include "platform/Error.h"
#include "platform/PngFile.h"
#include "platform/SoftwarePainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

namespace platform {

namespace {

// Stores are also made on the threads that decode pictures ahead.
std::atomic<std::uint64_t> nextIdentity = 1;

// Both limits apply: 16384 x 4096 is exactly 2^26 pixels and fits, while 16384 x 4097 is refused
// although each side is allowed.
constexpr int maxSide = 16384;
constexpr long long maxPixels = 1LL << 26;

int shiftOf(Channel channel)
{
    // Channel values are flags, not bit positions, so each is mapped to its place in 0xAARRGGBB.
    switch (channel) {
    case Channel::red: return 16;
    case Channel::green: return 8;
    case Channel::blue: return 0;
    case Channel::alpha: return 24;
    }
    return 0;
}

// Whole-pixel bounds of a rectangle clipped to a store.
struct PixelArea {
    // Half open: x1 and y1 are the first column and row outside the area.
    int x0, y0, x1, y1;
};

PixelArea clipTo(const Rectangle& r, int w, int h)
{
    // The far edge is the floor of x + width, not x0 plus a rounded width: x 2.7 with width 3.5
    // covers columns 2 to 5, since 6.2 floors to 6. A negative width ends up as an empty area
    // through the max below.
    const int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, w);
    const int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, h);
    const int x1 = std::clamp(static_cast<int>(std::floor(r.x + r.width)), 0, w);
    const int y1 = std::clamp(static_cast<int>(std::floor(r.y + r.height)), 0, h);
    return {x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

} // namespace

bool BitmapData::storable(int width, int height)
{
    return width >= 0 && height >= 0 && width <= maxSide && height <= maxSide &&
           static_cast<long long>(width) * height <= maxPixels;
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : w(width), h(height), hasAlpha(transparent), identity(nextIdentity++)
{
    // Thrown before any pixel memory is taken. A zero side passes, so an empty store is valid.
    if (!storable(width, height))
        throw Error("Invalid pixel store size " + std::to_string(width) + " x " + std::to_string(height));
    if (!hasAlpha)
        fillArgb |= 0xFF000000;
    data.assign(static_cast<std::size_t>(w) * h, fillArgb);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return 0;
    return data[index(x, y)];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    // A write outside the store is dropped without raising the change count.
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    data[index(x, y)] = hasAlpha ? argb : (argb | 0xFF000000);
    touch();
}

std::uint32_t* BitmapData::mutablePixels()
{
    // The count rises when the pointer is handed out, not when it is written through, so ask for
    // the pointer again for each new round of writes.
    touch();
    return data.data();
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb)
{
    if (!hasAlpha)
        argb |= 0xFF000000;
    const PixelArea a = clipTo(area, w, h);
    for (int y = a.y0; y < a.y1; ++y)
        std::fill(data.begin() + static_cast<std::ptrdiff_t>(index(a.x0, y)),
                  data.begin() + static_cast<std::ptrdiff_t>(index(a.x1, y)), argb);
    touch();
}

namespace {

// Visits each pixel of a source rectangle that lands inside the target
// when the rectangle's corner is placed at `destination`.
template <class Visit>
void forEachOverlap(const BitmapData& source, const Rectangle& sourceRect, Point destination, int targetW,
                    int targetH, Visit visit)
{
    const PixelArea s = clipTo(sourceRect, source.width(), source.height());
    // The offset comes from the unclipped corner, so cutting the rectangle does not shift the
    // picture: a rectangle at x -3 placed at 10 gives dx 13, and source column 0 lands on 13.
    const int dx = static_cast<int>(std::floor(destination.x)) - static_cast<int>(std::floor(sourceRect.x));
    const int dy = static_cast<int>(std::floor(destination.y)) - static_cast<int>(std::floor(sourceRect.y));
    // Starting at -dy and ending at targetH - dy keeps y + dy within the target. With dy -2 the
    // first two source rows are skipped and row 2 lands on row 0.
    for (int y = std::max(s.y0, -dy); y < std::min(s.y1, targetH - dy); ++y)
        for (int x = std::max(s.x0, -dx); x < std::min(s.x1, targetW - dx); ++x)
            visit(x, y, x + dx, y + dy);
}

} // namespace

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destination)
{
    const std::uint32_t opaque = hasAlpha ? 0 : 0xFF000000;
    forEachOverlap(source, sourceRect, destination, w, h, [&](int sx, int sy, int tx, int ty) {
        data[index(tx, ty)] = source.data[source.index(sx, sy)] | opaque;
    });
    touch();
}

void BitmapData::copyChannel(const BitmapData& source, const Rectangle& sourceRect, Point destination, Channel from,
                             Channel to)
{
    // Writing alpha here would break the opaque store's fixed 255, so nothing happens and the
    // change count stays.
    if (to == Channel::alpha && !hasAlpha)
        return;
    const int fromShift = shiftOf(from);
    const int toShift = shiftOf(to);
    forEachOverlap(source, sourceRect, destination, w, h, [&](int sx, int sy, int tx, int ty) {
        // Red of 0xFF804020 copied to alpha: the shift by 16 yields 0x80, and a target of
        // 0x00112233 becomes 0x80112233, its other channels kept.
        const std::uint32_t value = (source.data[source.index(sx, sy)] >> fromShift) & 0xFF;
        std::uint32_t& p = data[index(tx, ty)];
        p = (p & ~(0xFFu << toShift)) | (value << toShift);
    });
    touch();
}

Rectangle BitmapData::getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor) const
{
    // The extremes start inverted so that the first match sets all four; right is still -1 when
    // nothing matched.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = data.data() + index(0, y);
        for (int x = 0; x < w; ++x) {
            // Only the pixel is masked, so a color with bits outside the mask equals no pixel.
            // Mask 0xFF000000, color 0 and findColor false bound everything not fully transparent.
            if (((row[x] & mask) == color) != findColor)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // right and bottom are inclusive, hence the + 1: columns 2 to 5 give width 4.
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
            static_cast<double>(bottom - top + 1)};
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    // Made empty to avoid filling pixels that are overwritten at once. The copy has its own
    // identity, so it is never taken for the original.
    auto copy = std::make_shared<BitmapData>(0, 0, hasAlpha);
    copy->w = w;
    copy->h = h;
    copy->data = data;
    return copy;
}

void BitmapData::drawPixels(const BitmapData& source, const Matrix& matrix, double alpha, bool smoothing,
                            const Rectangle* clip)
{
    SoftwarePainter::drawPixels(*this, source, matrix, alpha, smoothing, clip);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix)
{
    SoftwarePainter painter(*this);
    painter.paint(source, matrix);
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point destination,
                             const Filter& filter)
{
    const PixelArea s = clipTo(sourceRect, source.w, source.h);
    // The filter runs on a separate store, leaving the source unchanged even when it is this very
    // store; being transparent, it keeps the source's alpha.
    BitmapData work(s.x1 - s.x0, s.y1 - s.y0, true, 0);
    work.copyPixels(source, {static_cast<double>(s.x0), static_cast<double>(s.y0), static_cast<double>(work.w),
                             static_cast<double>(work.h)},
                    {0, 0});
    // Qualified because the member of the same name hides the free function.
    platform::applyFilter(work, filter);
    copyPixels(work, work.rect(), destination);
}

bool BitmapData::savePNG(const std::filesystem::path& path) const
{
    if (w == 0 || h == 0)
        return false;
    // The surface borrows the pixels instead of copying them, and freeing it leaves them alone.
    // SDL takes a non-const pointer, hence the cast.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(data.data()), w, h, 32,
                                                              w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return false;
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

std::shared_ptr<BitmapData> BitmapData::load(const std::filesystem::path& path)
{
    // A damaged file of the fast decoder's kind is not handed on: the image
    // library would only say so again, without naming the file.
    if (auto fast = PngFile::load(path); fast.picture || fast.damaged)
        return fast.picture;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded)
        return nullptr;
    // The pixels are copied, so the surface can be freed whether or not this succeeds.
    auto store = fromSurface(loaded);
    SDL_FreeSurface(loaded);
    return store;
}

std::shared_ptr<BitmapData> BitmapData::fromSurface(SDL_Surface* surface)
{
    // Checked before converting, so a huge picture costs no second copy.
    if (!storable(surface->w, surface->h))
        return nullptr;
    // Plain pixels convert straight into the store; a palette or a colour
    // key needs SDL's surface conversion first.
    const Uint32 format = surface->format->format;
    const bool plain =
        format == SDL_PIXELFORMAT_ARGB8888 || (!SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(surface));
    SDL_Surface* source = plain ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!source)
        return nullptr;
    auto store = std::make_shared<BitmapData>(source->w, source->h, true, 0);
    // SDL requires the lock before pixels are read from a run-length encoded surface.
    SDL_LockSurface(source);
    // Source rows may be padded, so their own pitch is passed; the store's rows are packed at four
    // bytes a pixel.
    const int failed = SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                                         SDL_PIXELFORMAT_ARGB8888, store->mutablePixels(), source->w * 4);
    SDL_UnlockSurface(source);
    // Only a converted surface belongs to this function; the one passed in stays with the caller.
    if (source != surface)
        SDL_FreeSurface(source);
    return failed ? nullptr : store;
}

} // namespace platform
