/*
 * Checks the pixel store behind pictures: blending, searching and copying pixels, filters, size
 * limits, and conversion from files and SDL surfaces. Expected values are written as 0xAARRGGBB
 * with straight alpha, meaning that the colour is not multiplied by the alpha. Most tests paint a
 * few pixels on a small picture, run one operation and read single pixels back. Bad sizes throw
 * when a store is constructed, while loading reports failure with a null pointer.
 */
#include "support/GameTest.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Error.h"
#include "platform/Filter.h"
#include "platform/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

using namespace platform;

class BitmapDataTest : public GameTest {};

TEST_F(BitmapDataTest, DrawingBlendsOverAndLeavesPixelsUnderTransparentOnesAlone)
{
    BitmapData canvas(4, 1, true, 0x0000FF00); // the key colour at zero alpha
    auto source = std::make_shared<BitmapData>(4, 1, true, 0);
    source->setPixel32(0, 0, 0x00FF0000); // fully transparent red
    source->setPixel32(1, 0, 0xFFFF0000); // opaque red
    source->setPixel32(2, 0, 0x80FF0000); // half red
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(std::make_shared<Bitmap>(source));
    sprite->x = 100; // the source's own transform is replaced
    sprite->alpha = 0.1;
    // If the sprite's own x of 100 were used, everything would land outside the 4 pixel canvas,
    // and its alpha of 0.1 would fade the red.
    canvas.draw(*sprite);
    EXPECT_EQ(canvas.getPixel32(0, 0), 0x0000FF00u);
    EXPECT_EQ(canvas.getPixel32(1, 0), 0xFFFF0000u);
    EXPECT_EQ(canvas.getPixel32(2, 0), 0x80FF0000u) << "straight alpha: the colour stays red";
    EXPECT_EQ(canvas.getPixel32(3, 0), 0x0000FF00u);

    BitmapData opaque(1, 1, true, 0xFF0000FF);
    // The matrix moves the source 2 to the left, so its half red pixel falls on the single blue
    // one. Alpha 0x80 leaves 128 of red and 255 - 128 = 127, or 0x7F, of blue.
    opaque.drawPixels(*source, Matrix{1, 0, 0, 1, -2, 0});
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF80007Fu) << "half red over blue";
}

TEST_F(BitmapDataTest, ColourBoundsCopiesAndChannels)
{
    BitmapData store(10, 10, true, 0);
    // With false as the last argument the search takes pixels that differ from the colour under
    // the mask, here those with any alpha. None do, so the box is empty.
    EXPECT_TRUE(store.getColorBoundsRect(0xFF000000, 0, false).isEmpty());
    store.setPixel32(2, 3, 0xFF123456);
    store.setPixel32(6, 8, 0x80FFFFFF);
    // Both corner pixels count: 6 - 2 + 1 = 5 columns and 8 - 3 + 1 = 6 rows.
    EXPECT_EQ(store.getColorBoundsRect(0xFF000000, 0, false), (Rectangle{2, 3, 5, 6}));
    EXPECT_EQ(store.getColorBoundsRect(0xFFFFFFFF, 0xFF123456, true), (Rectangle{2, 3, 1, 1}));

    BitmapData copy(3, 3, true, 0xFFFFFFFF);
    // The copied area begins at (1, 2), so the pixel at (2, 3) arrives at (1, 1).
    copy.copyPixels(store, {1, 2, 3, 3}, {0, 0});
    EXPECT_EQ(copy.getPixel32(1, 1), 0xFF123456u);
    EXPECT_EQ(copy.getPixel32(0, 0), 0u) << "alpha copied, not blended";

    BitmapData silhouette(10, 10, true, 0);
    for (Channel c : {Channel::red, Channel::green, Channel::blue})
        silhouette.copyChannel(store, store.rect(), {0, 0}, Channel::alpha, c);
    silhouette.copyChannel(store, store.rect(), {0, 0}, Channel::alpha, Channel::alpha);
    EXPECT_EQ(silhouette.getPixel32(2, 3), 0xFFFFFFFFu);
    // The alpha of 0x80 was written to all four channels, and the white of the source plays no
    // part.
    EXPECT_EQ(silhouette.getPixel32(6, 8), 0x80808080u);

    auto clone = store.clone();
    clone->setPixel32(0, 0, 0xFFFFFFFF);
    EXPECT_EQ(store.getPixel32(0, 0), 0u);
    // A clone has its own pixels and its own id, so the two stores can be told apart.
    EXPECT_NE(clone->id(), store.id());
}

TEST_F(BitmapDataTest, FiltersDrawBeneathThePictureAndStayInsideIt)
{
    // A white 5 x 5 square on pixels 8 to 12, with 8 transparent pixels on each side as room for
    // the effects.
    auto dot = [] {
        BitmapData p(21, 21, true, 0);
        p.fillRect({8, 8, 5, 5}, 0xFFFFFFFF);
        return p;
    };
    BitmapData shadow = dot();
    DropShadowFilter drop;
    // Without blur the shadow is the square itself, moved by 4 * cos 45 = 2.83, rounded to 3. It
    // covers pixels 11 to 15, so (15, 15) is its last corner.
    drop.blurX = drop.blurY = 0;
    applyFilter(shadow, drop);
    EXPECT_EQ(shadow.getPixel32(10, 10), 0xFFFFFFFFu) << "the picture stays on top";
    EXPECT_EQ(shadow.getPixel32(15, 15), 0xFF000000u) << "offset by 4 at 45 degrees";
    EXPECT_EQ(shadow.getPixel32(7, 7), 0u);

    BitmapData glow = dot();
    GlowFilter solid;
    solid.color = 0x00FF00;
    solid.strength = 256;
    applyFilter(glow, solid);
    // Two pixels outside the square the blurred alpha is partial; the high strength lifts it to
    // full.
    EXPECT_EQ(glow.getPixel32(6, 10), 0xFF00FF00u) << "strength 256 makes a solid outline";
    EXPECT_EQ(glow.getPixel32(0, 0), 0u);

    BitmapData blurred = dot();
    BlurFilter blur;
    blur.quality = 3;
    applyFilter(blurred, blur);
    EXPECT_LT(blurred.getPixel32(10, 10) >> 24, 255u);
    EXPECT_GT(blurred.getPixel32(6, 10) >> 24, 0u);
    // The transparent surroundings hold black, so averaging colours without weighing them by alpha
    // would darken the edge.
    EXPECT_EQ(blurred.getPixel32(6, 10) & 0xFFFFFF, 0xFFFFFFu) << "no dark fringe";

    const FilterMargins m = filterMargins({DropShadowFilter{}});
    // The shadow falls to the right and downwards, so those sides need more room.
    EXPECT_GT(m.right, m.left);
    EXPECT_GT(m.bottom, m.top);
}

TEST_F(BitmapDataTest, SizesThatCannotBeAllocatedAreRefused)
{
    EXPECT_THROW(BitmapData(-1, 5), Error);
    EXPECT_THROW(BitmapData(100000, 100000), Error);
    EXPECT_NO_THROW(BitmapData(3000, 3000, true, 0));
    // An empty picture is allowed; negative and huge sizes are not.
    EXPECT_NO_THROW(BitmapData(0, 0));
}

TEST_F(BitmapDataTest, PicturesRoundTripThroughPng)
{
    BitmapData p(3, 2, true, 0);
    p.setPixel32(0, 0, 0xFF102030);
    p.setPixel32(2, 1, 0x80FFFFFF);
    ASSERT_TRUE(p.savePNG(root / "p.png"));
    const auto back = BitmapData::load(root / "p.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFF102030u);
    // Half-transparent white must come back unchanged, which shows that alpha is stored apart from
    // the colour.
    EXPECT_EQ(back->getPixel32(2, 1), 0x80FFFFFFu);
    EXPECT_FALSE(BitmapData::load(root / "none.png"));
}

TEST_F(BitmapDataTest, APictureWithMorePixelsThanAStoreHoldsDoesNotLoad)
{
    // Each side within bounds, the two together beyond what a store holds.
    SDL_Surface* huge = SDL_CreateRGBSurfaceWithFormat(0, 16384, 4097, 8, SDL_PIXELFORMAT_INDEX8);
    // The picture has 16384 * 4097 = 67125248 pixels; one byte for each keeps the surface far
    // smaller than four would.
    ASSERT_TRUE(huge);
    const bool saved = IMG_SavePNG(huge, (root / "huge.png").string().c_str()) == 0;
    // Freed before the check, because a failed ASSERT leaves the test at once and would leak the
    // surface.
    SDL_FreeSurface(huge);
    ASSERT_TRUE(saved);
    std::shared_ptr<BitmapData> loaded;
    // The store's constructor throws on sizes it refuses; load has to turn that into a null
    // pointer.
    EXPECT_NO_THROW(loaded = BitmapData::load(root / "huge.png"));
    EXPECT_FALSE(loaded);
}

TEST_F(BitmapDataTest, EveryPixelLayoutOfADecodedFileBecomesTheSameStraightArgb)
{
    // Red, then a half-transparent green where the layout has alpha.
    struct Layout {
        const char* name;
        Uint32 format;
        std::uint32_t second; // the second pixel as the store should hold it
    };
    const Layout layouts[] = {
        {"RGBA bytes", SDL_PIXELFORMAT_ABGR8888, 0x8000FF00},
        {"RGB bytes", SDL_PIXELFORMAT_RGB24, 0xFF00FF00},
        {"ARGB words", SDL_PIXELFORMAT_ARGB8888, 0x8000FF00},
        {"palette", SDL_PIXELFORMAT_INDEX8, 0xFF00FF00},
    };
    for (const Layout& layout : layouts) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, SDL_BITSPERPIXEL(layout.format), layout.format);
        ASSERT_TRUE(s) << layout.name;
        // Palette pixels hold an index and not a colour, so the two colours go into the palette
        // and the pixels are set to 0 and 1.
        if (s->format->palette) {
            const SDL_Color colours[2] = {{255, 0, 0, 255}, {0, 255, 0, 255}};
            SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
            static_cast<Uint8*>(s->pixels)[0] = 0;
            static_cast<Uint8*>(s->pixels)[1] = 1;
        } else {
            SDL_Rect first{0, 0, 1, 1}, second{1, 0, 1, 1};
            SDL_FillRect(s, &first, SDL_MapRGBA(s->format, 255, 0, 0, 255));
            // SDL_MapRGBA packs the colour for the layout and ignores alpha where there is none,
            // which is why RGB bytes are expected back as opaque green.
            SDL_FillRect(s, &second, SDL_MapRGBA(s->format, 0, 255, 0, 128));
        }
        const auto store = BitmapData::fromSurface(s);
        // The caller still owns the surface after fromSurface. Freeing it before the pixels are
        // read shows that the store has its own copy.
        SDL_FreeSurface(s);
        ASSERT_TRUE(store) << layout.name;
        EXPECT_EQ(store->getPixel32(0, 0), 0xFFFF0000u) << layout.name;
        EXPECT_EQ(store->getPixel32(1, 0), layout.second) << layout.name;
    }

    // A colour key makes its colour transparent.
    SDL_Surface* keyed = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(keyed);
    SDL_FillRect(keyed, nullptr, SDL_MapRGB(keyed->format, 0, 0, 255));
    SDL_SetColorKey(keyed, SDL_TRUE, SDL_MapRGB(keyed->format, 0, 0, 255));
    const auto store = BitmapData::fromSurface(keyed);
    SDL_FreeSurface(keyed);
    ASSERT_TRUE(store);
    // Just the alpha is compared, because the colour left under a transparent pixel does not
    // matter here.
    EXPECT_EQ(store->getPixel32(0, 0) >> 24, 0u);
}
