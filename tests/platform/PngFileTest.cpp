#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace platform;

namespace {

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
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.pixels(), b.pixels(), 4u * a.width() * a.height()) == 0;
}

} // namespace

class PngFileTest : public GameTest {};

TEST_F(PngFileTest, EveryBundledPictureComesOutAsSdlImageDecodesIt)
{
    int decoded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HATCHLING_BUNDLED_ASSETS)) {
        if (entry.path().extension() != ".png")
            continue;
        const auto fast = PngFile::load(entry.path());
        if (!fast)
            continue; // a kind left to SDL_image
        ++decoded;
        const auto reference = bySdlImage(entry.path());
        ASSERT_TRUE(reference) << entry.path();
        EXPECT_TRUE(samePixels(*fast, *reference)) << entry.path();
    }
    EXPECT_GT(decoded, 50) << "the bundled pictures are 8-bit RGBA";
}

TEST_F(PngFileTest, KindsItDoesNotDecodeAndDamagedFilesAreLeftToSdlImage)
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
        const auto loaded = BitmapData::load(root / name);
        ASSERT_TRUE(loaded) << name;
        EXPECT_TRUE(samePixels(*loaded, *bySdlImage(root / name))) << name;
    }

    const auto whole = PngFile::load(root / "plain.png");
    ASSERT_TRUE(whole);
    EXPECT_TRUE(samePixels(*whole, *bySdlImage(root / "plain.png")));
    EXPECT_EQ(whole->getPixel32(4, 3), 0x80010203u);
    // Cut short, or with the picture data spoilt: no picture, and no crash.
    const auto bytes = readFile(root / "plain.png");
    ASSERT_TRUE(bytes);
    std::string spoilt = *bytes;
    for (std::size_t i = 45; i < spoilt.size() - 16; ++i)
        spoilt[i] = static_cast<char>(spoilt[i] ^ 0x5A);
    for (const std::string& damaged : {bytes->substr(0, 8), bytes->substr(0, 40), bytes->substr(0, bytes->size() - 20),
                                       spoilt, std::string()}) {
        std::ofstream(root / "damaged.png", std::ios::binary) << damaged;
        EXPECT_FALSE(PngFile::load(root / "damaged.png")) << damaged.size();
        EXPECT_FALSE(BitmapData::load(root / "damaged.png")) << damaged.size();
    }
    EXPECT_FALSE(PngFile::load(root / "none.png"));
}
