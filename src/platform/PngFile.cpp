#include "platform/PngFile.h"

#include "platform/Assets.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <libdeflate.h>

namespace platform {

namespace {

std::uint32_t bigEndian(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The average and Paeth filters predict from the pixel on the left, which
// is kept in registers rather than read back from the row just written.
template <int Bpp>
void average(unsigned char* row, const unsigned char* above, std::size_t length)
{
    int left[Bpp] = {};
    for (std::size_t i = 0; i < length; i += Bpp)
        for (int k = 0; k < Bpp; ++k) {
            left[k] = static_cast<unsigned char>(row[i + k] + ((left[k] + above[i + k]) >> 1));
            row[i + k] = static_cast<unsigned char>(left[k]);
        }
}

template <int Bpp>
void paeth(unsigned char* row, const unsigned char* above, std::size_t length)
{
    // Nothing on the left of the first pixel, nor above-left of it.
    int left[Bpp] = {}, aboveLeft[Bpp] = {};
    for (std::size_t i = 0; i < length; i += Bpp)
        for (int k = 0; k < Bpp; ++k) {
            const int a = left[k], b = above[i + k], c = aboveLeft[k];
            const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
            const int predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            left[k] = static_cast<unsigned char>(row[i + k] + predicted);
            row[i + k] = static_cast<unsigned char>(left[k]);
            aboveLeft[k] = b;
        }
}

// Undoes one row's filter in place; `above` is the row above, already
// undone (zeros for the first row). The first pixel has nothing on its left.
bool unfilter(unsigned type, unsigned char* row, const unsigned char* above, std::size_t length, std::size_t bpp)
{
    switch (type) {
    case 0:
        return true;
    case 1:
        for (std::size_t i = bpp; i < length; ++i)
            row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
        return true;
    case 2:
        for (std::size_t i = 0; i < length; ++i)
            row[i] = static_cast<unsigned char>(row[i] + above[i]);
        return true;
    case 3:
        bpp == 4 ? average<4>(row, above, length) : average<3>(row, above, length);
        return true;
    case 4:
        bpp == 4 ? paeth<4>(row, above, length) : paeth<3>(row, above, length);
        return true;
    default:
        return false;
    }
}

// Undoes the filters of the inflated rows and writes their pixels; false at
// a row of no known filter. Kept apart from the reading of the file, so the
// compiler keeps this loop's values in registers.
[[gnu::noinline]] bool toPixels(unsigned char* rows, std::uint32_t w, std::uint32_t h, int bpp, std::uint32_t* out)
{
    const std::size_t stride = std::size_t(w) * bpp;
    const std::string zeros(stride, '\0');
    const auto* above = reinterpret_cast<const unsigned char*>(zeros.data());
    for (std::uint32_t y = 0; y < h; ++y) {
        unsigned char* row = rows + y * (stride + 1);
        if (!unfilter(row[0], row + 1, above, stride, static_cast<std::size_t>(bpp)))
            return false;
        const unsigned char* p = row + 1;
        std::uint32_t* line = out + std::size_t(y) * w;
        if (bpp == 4)
            for (std::uint32_t x = 0; x < w; ++x, p += 4)
                line[x] = (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        else
            for (std::uint32_t x = 0; x < w; ++x, p += 3)
                line[x] = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        above = row + 1;
    }
    return true;
}

// One chunk of the file; the file is cut short when it does not hold the
// whole chunk.
struct Chunk {
    std::string_view type;
    std::string_view body;
    std::uint32_t checksum = 0;
};

bool nextChunk(std::string_view& rest, Chunk& chunk)
{
    if (rest.size() < 12)
        return false;
    const std::uint32_t length = bigEndian(reinterpret_cast<const unsigned char*>(rest.data()));
    if (length > rest.size() - 12)
        return false;
    chunk.type = rest.substr(4, 4);
    chunk.body = rest.substr(8, length);
    chunk.checksum = bigEndian(reinterpret_cast<const unsigned char*>(rest.data()) + 8 + length);
    rest.remove_prefix(12 + std::size_t(length));
    return true;
}

// The checksum covers the type and the body.
bool intact(const Chunk& chunk)
{
    return libdeflate_crc32(libdeflate_crc32(0, chunk.type.data(), 4), chunk.body.data(), chunk.body.size()) ==
           chunk.checksum;
}

// Deflate makes at most about 1032 bytes of one; a picture that would need
// more is cut short, whatever size its header claims.
constexpr std::size_t mostInflatedPerByte = 1032;

} // namespace

PngFile::Read PngFile::load(const std::filesystem::path& path)
{
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    auto bytes = readFile(path);
    if (!bytes || bytes->size() < 8 || bytes->compare(0, 8, signature, 8) != 0)
        return {};
    const Read damaged{nullptr, true};
    std::string_view rest(*bytes);
    rest.remove_prefix(8);
    // The header comes first: bit depth 8, RGB (2) or RGBA (6), the one
    // compression and filter method, not interlaced.
    Chunk chunk;
    if (!nextChunk(rest, chunk) || chunk.type != "IHDR" || chunk.body.size() != 13 || !intact(chunk))
        return damaged;
    const auto* header = reinterpret_cast<const unsigned char*>(chunk.body.data());
    if (header[8] != 8 || (header[9] != 2 && header[9] != 6) || header[10] != 0 || header[11] != 0 || header[12] != 0)
        return {};
    const std::uint32_t w = bigEndian(header), h = bigEndian(header + 4);
    const int bpp = header[9] == 6 ? 4 : 3;
    // Then the picture data, possibly in several chunks, among others that
    // SDL_image does not read either. A file cut after the picture data
    // still decodes, as SDL_image decodes it. The parts are joined in place,
    // each moved down over what was read already, so the file is held once.
    char* joined = nullptr;
    std::size_t length = 0;
    while (nextChunk(rest, chunk)) {
        if (chunk.type == "IDAT") {
            if (!intact(chunk))
                return damaged;
            if (!joined)
                joined = bytes->data() + (chunk.body.data() - bytes->data());
            if (joined + length != chunk.body.data())
                std::memmove(joined + length, chunk.body.data(), chunk.body.size());
            length += chunk.body.size();
        } else if (chunk.type == "tRNS") {
            return {}; // a transparent colour: SDL_image's colour key
        } else if (chunk.type == "IEND") {
            break;
        }
    }
    if (w == 0 || h == 0 || !BitmapData::storable(static_cast<int>(w), static_cast<int>(h)))
        return damaged;

    const std::size_t stride = std::size_t(w) * bpp;
    const std::size_t rawSize = (stride + 1) * h;
    if (!joined || rawSize / mostInflatedPerByte > length)
        return damaged;
    const auto raw = std::make_unique_for_overwrite<unsigned char[]>(rawSize);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater)
        return damaged;
    std::size_t got = 0;
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater, joined, length, raw.get(), rawSize, &got);
    libdeflate_free_decompressor(inflater);
    if (result == LIBDEFLATE_INSUFFICIENT_SPACE)
        return {}; // more rows than its size: SDL_image shows the first ones
    if (result != LIBDEFLATE_SUCCESS || got != rawSize)
        return damaged;

    auto store = std::make_shared<BitmapData>(static_cast<int>(w), static_cast<int>(h), true, 0);
    if (!toPixels(raw.get(), w, h, bpp, store->mutablePixels()))
        return damaged;
    return {store, false};
}

} // namespace platform
