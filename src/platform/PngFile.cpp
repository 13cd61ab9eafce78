#include "platform/PngFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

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

} // namespace

std::shared_ptr<BitmapData> PngFile::load(const std::filesystem::path& path)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream file(path, std::ios::binary);
    unsigned char head[8];
    if (!file.read(reinterpret_cast<char*>(head), 8) || std::memcmp(head, signature, 8) != 0)
        return nullptr;
    // The header comes first; then the picture data, possibly in several
    // chunks, among others that SDL_image does not read either.
    std::uint32_t w = 0, h = 0;
    int bpp = 0;
    std::string compressed;
    bool ended = false, first = true;
    while (file.read(reinterpret_cast<char*>(head), 8)) {
        const std::uint32_t length = bigEndian(head);
        const char* type = reinterpret_cast<const char*>(head + 4);
        if (first) {
            // Bit depth 8, RGB (2) or RGBA (6), the one compression and filter
            // method, not interlaced.
            unsigned char body[13];
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13 || !file.read(reinterpret_cast<char*>(body), 13) ||
                body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0)
                return nullptr;
            w = bigEndian(body);
            h = bigEndian(body + 4);
            bpp = body[9] == 6 ? 4 : 3;
            first = false;
            file.ignore(4); // the checksum
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            const std::size_t at = compressed.size();
            if (length > (1u << 30) - at)
                return nullptr;
            compressed.resize(at + length);
            if (!file.read(compressed.data() + at, length))
                return nullptr;
            file.ignore(4); // the checksum
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            return nullptr; // a transparent colour: SDL_image's colour key
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
            break;
        } else {
            file.ignore(std::streamsize(length) + 4);
        }
    }
    if (!ended || w == 0 || h == 0 || !BitmapData::storable(static_cast<int>(w), static_cast<int>(h)))
        return nullptr;

    const std::size_t stride = std::size_t(w) * bpp;
    const std::size_t rawSize = (stride + 1) * h;
    const auto raw = std::make_unique_for_overwrite<unsigned char[]>(rawSize);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater)
        return nullptr;
    std::size_t got = 0;
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater, compressed.data(), compressed.size(), raw.get(), rawSize, &got);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS || got != rawSize)
        return nullptr;

    auto store = std::make_shared<BitmapData>(static_cast<int>(w), static_cast<int>(h), true, 0);
    std::uint32_t* out = store->mutablePixels();
    unsigned char* rows = raw.get();
    const std::string zeros(stride, '\0');
    const auto* above = reinterpret_cast<const unsigned char*>(zeros.data());
    for (std::uint32_t y = 0; y < h; ++y) {
        unsigned char* row = rows + y * (stride + 1);
        if (!unfilter(row[0], row + 1, above, stride, static_cast<std::size_t>(bpp)))
            return nullptr;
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
    return store;
}

} // namespace platform
