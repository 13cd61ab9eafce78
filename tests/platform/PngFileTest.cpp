/*
 * Compares the program's own PNG decoder with SDL_image and with files assembled byte by byte. The
 * helpers build chunks, checksums and an uncompressed zlib stream, giving a tiny valid file that
 * tests then cut or overwrite at known offsets. A load has three outcomes: a picture, a file
 * marked damaged, or neither, which leaves the file to SDL_image. The last test also follows
 * damaged files through the picture cache to see that each is reported once by its id.
 */
#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/Diagnostics.h"
#include "platform/PictureCache.h"
#include "platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The reference decoder for these tests; it gives null if SDL_image cannot read the file. The
// surface is freed here once its pixels have been taken over into the returned bitmap.
std::shared_ptr<BitmapData> bySdlImage(const std::filesystem::path& file)
{
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface)
        return nullptr;
    auto store = BitmapData::fromSurface(surface);
    SDL_FreeSurface(surface);
    return store;
}

bool samePixels(const BitmapData& a, const BitmapData& b)
{
    // The sizes are compared first, and the short circuit keeps memcmp from running over buffers
    // of different length.
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.pixels(), b.pixels(), 4u * a.width() * a.height()) == 0;
}

// PNG files written byte by byte, so a test can spoil any part of them.
std::string bigEndian(std::uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::uint32_t crc32(const std::string& bytes)
{
    // The bitwise form of the CRC that PNG uses. Subtracting the low bit from 0 gives a mask of
    // all ones or all zeros, so the polynomial is mixed in only when that bit is set.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string chunk(const std::string& type, const std::string& body)
{
    // The checksum covers the type and the body but not the length. The length counts the body
    // alone.
    return bigEndian(static_cast<std::uint32_t>(body.size())) + type + body + bigEndian(crc32(type + body));
}

// A zlib stream of stored (uncompressed) blocks.
std::string zlibStored(const std::string& data)
{
    std::string out = "\x78\x01";
    std::size_t at = 0;
    // The loop body runs once even for empty data, since the stream needs at least one block
    // marked as last. A stored block has a 16-bit length, hence the limit of 65535 bytes.
    do {
        const std::size_t n = std::min<std::size_t>(data.size() - at, 65535);
        const bool last = at + n == data.size();
        out += static_cast<char>(last ? 1 : 0);
        // The block length goes low byte first, followed by its complement. The checksum at the
        // end of the stream goes high byte first.
        out += {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8), static_cast<char>(~n & 0xFF),
                static_cast<char>((~n >> 8) & 0xFF)};
        out += data.substr(at, n);
        at += n;
    } while (at < data.size());
    // Adler-32 over the uncompressed data, with b as the upper half and a as the lower.
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return out + bigEndian((b << 16) | a);
}

std::string header(std::uint32_t w, std::uint32_t h, char colourType = 6)
{
    // After the two sizes come 8 bits a channel, the colour type, and zeros for compression,
    // filter method and no interlacing. Type 6 is RGBA.
    return bigEndian(w) + bigEndian(h) + std::string{8, colourType, 0, 0, 0};
}

const std::string pngSignature = "\x89PNG\r\n\x1A\n";

// 3 x 2 RGBA: the first row unfiltered, the second "up" from it.
const std::string rows = std::string("\0", 1) + "\x10\x20\x30\xFF" + "\x40\x50\x60\x80" + std::string(4, '\0') +
                         std::string("\x02\x01\x01\x01\x00", 5) + std::string(8, '\0');
// The same pixels as ARGB words. The second row adds the one above it byte by byte: 10 20 30 FF
// plus 01 01 01 00 gives 11 21 31 FF, thus 0xFF112131. Its other bytes are zero, so those pixels
// repeat the first row.
const std::uint32_t expected[6] = {0xFF102030, 0x80405060, 0, 0xFF112131, 0x80405060, 0};

// Each string becomes an IDAT chunk of its own with a correct length and checksum, so whatever is
// wrong inside it is found only by looking past the chunk layer.
std::string png(const std::string& ihdr, const std::vector<std::string>& idats)
{
    std::string out = pngSignature + chunk("IHDR", ihdr);
    for (const auto& data : idats)
        out += chunk("IDAT", data);
    return out + chunk("IEND", "");
}

// Built at start-up from the constants above. Globals of one file are initialised in the order
// they are written, so this has to stay below pngSignature and rows.
const std::string whole = png(header(3, 2), {zlibStored(rows)});

// Works on a copy and overwrites as many bytes as it is given, so the offsets after the change
// stay valid. Only a replacement that runs past the end makes the file longer.
std::string replaced(std::string bytes, std::size_t at, const std::string& with)
{
    return bytes.replace(at, with.size(), with);
}

// Where the fields of `whole` are: IHDR's length at 8, its CRC at 29; IDAT's
// length at 33, its data at 41.
constexpr std::size_t ihdrCrc = 29, idatLength = 33, idatData = 41;
// The first byte after the IDAT checksum. The stream is 2 + 5 + 26 + 4 = 37 bytes, which puts this
// at 41 + 37 + 4 = 82, where the end chunk begins.
const std::size_t idatEnd = idatData + zlibStored(rows).size() + 4;

} // namespace

class PngFileTest : public GameTest {};

TEST_F(PngFileTest, EveryBundledPictureComesOutAsSdlImageDecodesIt)
{
    int decoded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HATCHLING_BUNDLED_ASSETS)) {
        if (entry.path().extension() != ".png")
            continue;
        const auto fast = PngFile::load(entry.path()).picture;
        // No picture here means that the decoder declined the file, so it is skipped and not
        // counted.
        if (!fast)
            continue; // a kind left to SDL_image
        ++decoded;
        const auto reference = bySdlImage(entry.path());
        ASSERT_TRUE(reference) << entry.path();
        EXPECT_TRUE(samePixels(*fast, *reference)) << entry.path();
    }
    // Without a minimum the test would pass even if the decoder declined every file and nothing
    // was compared.
    EXPECT_GT(decoded, 50) << "the bundled pictures are 8-bit RGBA";
}

TEST_F(PngFileTest, KindsItDoesNotDecodeAreLeftToSdlImageAndDamagedFilesAreNot)
{
    // RGB with a transparent colour, a palette: SDL_image's to decode.
    SDL_Surface* keyed = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(keyed, nullptr, SDL_MapRGB(keyed->format, 10, 200, 30));
    SDL_SetColorKey(keyed, SDL_TRUE, SDL_MapRGB(keyed->format, 10, 200, 30));
    SDL_Surface* palette = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 5, 4, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(plain, nullptr, SDL_MapRGBA(plain->format, 1, 2, 3, 128));
    for (auto [name, surface] : {std::pair{"keyed.png", keyed}, {"palette.png", palette}, {"plain.png", plain}}) {
        ASSERT_TRUE(surface) << name;
        ASSERT_EQ(IMG_SavePNG(surface, (root / name).string().c_str()), 0) << name;
        SDL_FreeSurface(surface);
    }
    for (const char* name : {"keyed.png", "palette.png"}) {
        // Goes through the general loader, which has to fall back to SDL_image for these two
        // kinds.
        const auto loaded = BitmapData::load(root / name);
        ASSERT_TRUE(loaded) << name;
        EXPECT_TRUE(samePixels(*loaded, *bySdlImage(root / name))) << name;
    }

    const auto decoded = PngFile::load(root / "plain.png").picture;
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(samePixels(*decoded, *bySdlImage(root / "plain.png")));
    // Red 1, green 2, blue 3 and alpha 128 read back as one ARGB word, with 128 as the leading
    // 0x80. The pixel taken is the last one of the 5 by 4 picture.
    EXPECT_EQ(decoded->getPixel32(4, 3), 0x80010203u);
    // Cut short, or with the picture data spoilt: no picture, and no crash.
    const auto bytes = readFile(root / "plain.png");
    ASSERT_TRUE(bytes);
    std::string spoilt = *bytes;
    // Starts past the header chunk, which ends at 33, and leaves the last 16 bytes alone: the end
    // chunk takes 12 and the checksum before it 4. The header thus stays valid and only what
    // follows it is spoilt.
    for (std::size_t i = 45; i < spoilt.size() - 16; ++i)
        spoilt[i] = static_cast<char>(spoilt[i] ^ 0x5A);
    for (const std::string& damaged : {bytes->substr(0, 8), bytes->substr(0, 40), bytes->substr(0, bytes->size() - 20),
                                       spoilt, std::string()}) {
        std::ofstream(root / "damaged.png", std::ios::binary) << damaged;
        EXPECT_FALSE(PngFile::load(root / "damaged.png").picture) << damaged.size();
        EXPECT_FALSE(BitmapData::load(root / "damaged.png")) << damaged.size();
    }
    EXPECT_FALSE(PngFile::load(root / "none.png").picture);

    // More rows than its header says: SDL_image shows the first ones.
    std::ofstream(root / "long.png", std::ios::binary) << png(header(3, 1), {zlibStored(rows)});
    const auto read = PngFile::load(root / "long.png");
    // Surplus rows are neither decoded nor called damage, so the loader may still try SDL_image.
    EXPECT_FALSE(read.picture || read.damaged);
    const auto first = BitmapData::load(root / "long.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->height(), 1);
    EXPECT_EQ(first->getPixel32(0, 0), expected[0]);
}

TEST_F(PngFileTest, WholeFilesDecodeAsTheyWereWritten)
{
    const std::string zlib = zlibStored(rows);
    // Data may be split anywhere, even with an empty chunk between the parts, because the chunks
    // form one stream. In the last case the 12 bytes kept of the unknown chunk are its length,
    // type and body, and XXXX stands where its checksum belongs. It overwrites the old end chunk,
    // so a new one is added.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"whole", whole},
        {"data in three chunks", png(header(3, 2), {zlib.substr(0, 5), "", zlib.substr(5)})},
        // SDL_image takes these as well.
        {"no end chunk", whole.substr(0, whole.size() - 12)},
        {"cut inside the end chunk", whole.substr(0, whole.size() - 3)},
        {"an unknown chunk with a wrong checksum",
         replaced(whole, idatEnd, chunk("zzZz", "note").substr(0, 12) + "XXXX") + chunk("IEND", "")},
    };
    for (const auto& c : cases) {
        std::ofstream(root / "p.png", std::ios::binary) << c.bytes;
        const auto read = PngFile::load(root / "p.png");
        ASSERT_TRUE(read.picture) << c.name;
        ASSERT_EQ(read.picture->width(), 3) << c.name;
        ASSERT_EQ(read.picture->height(), 2) << c.name;
        EXPECT_TRUE(std::equal(expected, expected + 6, read.picture->pixels())) << c.name;
    }
}

TEST_F(PngFileTest, ADamagedFileGivesNoPictureAndOneReportNamingItsId)
{
    // These two helpers compute fresh checksums around the bad value, so the value itself has to
    // be rejected and not a mismatch.
    const auto headerWith = [](const std::string& ihdr) { return png(ihdr, {zlibStored(rows)}); };
    const auto rowsWith = [](char filter) {
        std::string spoilt = rows;
        // Index 13 is the filter byte of the second row, after the first row's own filter byte and
        // 12 bytes of pixels.
        spoilt[1 + 12] = filter;
        return png(header(3, 2), {zlibStored(spoilt)});
    };
    // Several sizes are chosen to overflow: 2^30 pixels of 4 bytes make 2^32 bytes a row, which is
    // 0 in 32 bits, and 65536 * 65536 pixels wrap in the same way. Others only promise too much:
    // 16384 by 4096 would need 256 MiB, and 3 by 3 needs 39 bytes of rows where 26 are present.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"wrong header length 12", replaced(whole, 8, bigEndian(12))},
        {"wrong header length 14", replaced(whole, 8, bigEndian(14))},
        {"wrong data length -1", replaced(whole, idatLength, bigEndian(zlibStored(rows).size() - 1))},
        {"wrong data length +1", replaced(whole, idatLength, bigEndian(zlibStored(rows).size() + 1))},
        {"data length 0", replaced(whole, idatLength, bigEndian(0))},
        {"data length 2^30 - 1", replaced(whole, idatLength, bigEndian(0x3FFFFFFF))},
        {"data length 2^31 - 1", replaced(whole, idatLength, bigEndian(0x7FFFFFFF))},
        {"data length 2^32 - 1", replaced(whole, idatLength, bigEndian(0xFFFFFFFF))},
        {"header checksum", replaced(whole, ihdrCrc, "\x01")},
        {"data checksum", replaced(whole, idatEnd - 1, "\x01")},
        {"data spoilt under its checksum", replaced(whole, idatData + 20, "\x7F")},
        {"zlib checksum", png(header(3, 2), {replaced(zlibStored(rows), zlibStored(rows).size() - 1, "!")})},
        {"width 0", headerWith(header(0, 2))},
        {"width 2^32 - 1", headerWith(header(0xFFFFFFFF, 2))},
        {"height 2^31", headerWith(header(3, 0x80000000))},
        {"width 2^30, height 4", headerWith(header(0x40000000, 4))},
        {"both 65536", headerWith(header(65536, 65536))},
        {"huge declared size", headerWith(header(16384, 4096))},
        {"larger than it holds", headerWith(header(3, 3))},
        {"filter 5", rowsWith(5)},
        {"filter 255", rowsWith('\xFF')},
        {"no picture data", pngSignature + chunk("IHDR", header(3, 2)) + chunk("IEND", "")},
        {"data before the header", pngSignature + chunk("IDAT", zlibStored(rows)) + chunk("IHDR", header(3, 2)) +
                                       chunk("IEND", "")},
    };
    // Cut anywhere before the picture data ends, chunk boundaries included.
    for (std::size_t cut = 8; cut < idatEnd; ++cut)
        cases.emplace_back("cut at " + std::to_string(cut), whole.substr(0, cut));

    int n = 0;
    for (const auto& [name, bytes] : cases) {
        // Each case gets an id of its own, since the cache reports an id only once and would stay
        // silent for a reused one.
        const std::string id = "img/damaged " + std::to_string(n++) + ".png";
        writeAsset(id, bytes);
        const auto read = PngFile::load(assets / id);
        EXPECT_FALSE(read.picture) << name;
        EXPECT_TRUE(read.damaged) << name;

        // Clearing here means that the single line expected below can only come from the two
        // requests that follow.
        Diagnostics::clear();
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(PictureCache::get(id)) << name;
        EXPECT_FALSE(PictureCache::get(id)) << name;
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(Diagnostics::lines().size(), 1u) << name;
        EXPECT_NE(Diagnostics::lines()[0].find("\"" + id + "\" is damaged"), std::string::npos)
            << name << ": " << Diagnostics::lines()[0];
        // The captured error output must equal the one report exactly, so a message printed by a
        // decoding library would fail the test too.
        EXPECT_EQ(said, Diagnostics::lines()[0] + "\n") << name << ": nothing else, nothing unnamed";
    }
}
