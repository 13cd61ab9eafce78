/*
 * Checks two helpers that work on display objects: trimming a picture to its visible part, and
 * listening for an event without prolonging any lifetime. The trimming cases paint single pixels
 * on a transparent 20 x 10 picture and compare the size and first pixel of the result. The event
 * test drops its shared pointers one by one and watches through weak ones.
 */
#include "support/GameTest.h"

#include "pim/Utils.h"
#include "platform/BitmapData.h"
#include "platform/Sprite.h"

#include <memory>

using namespace platform;
using pim::Utils;

class UtilsPictureTest : public GameTest {};

TEST_F(UtilsPictureTest, PicturesAreCutToThePixelsThatDifferFromTheKey)
{
    struct Case {
        std::string what;
        std::vector<std::pair<Point, std::uint32_t>> pixels;
        Rectangle kept;
    };
    // A pixel whose green is 255 counts as background, so opaque white is left out. Two faint
    // pixels at (1, 1) and (3, 4) span 3 - 1 + 1 = 3 columns and 4 - 1 + 1 = 4 rows.
    const std::vector<Case> cases = {
        {"fully transparent: the whole picture", {}, {0, 0, 20, 10}},
        {"one opaque red pixel", {{{5, 7}, 0xFFFF0000}}, {5, 7, 1, 1}},
        {"a pixel of green 255 does not widen it", {{{5, 7}, 0xFFFF0000}, {{15, 2}, 0xFFFFFFFF}}, {5, 7, 1, 1}},
        {"faint pixels count", {{{1, 1}, 0x10000000}, {{3, 4}, 0x10000000}}, {1, 1, 3, 4}},
    };
    for (const auto& c : cases) {
        BitmapData source(20, 10, true, 0);
        for (const auto& [at, argb] : c.pixels)
            source.setPixel32(static_cast<int>(at.x), static_cast<int>(at.y), argb);
        const auto picture = Utils::trimTransparency(source);
        ASSERT_TRUE(picture->bitmapData) << c.what;
        EXPECT_TRUE(picture->smoothing);
        const auto& out = *picture->bitmapData;
        EXPECT_EQ(out.rect(), (Rectangle{0, 0, c.kept.width, c.kept.height})) << c.what;
        // The size alone would not show where the cut was made; the first pixel must be the one at
        // the kept corner.
        EXPECT_EQ(out.getPixel32(0, 0), source.getPixel32(static_cast<int>(c.kept.x), static_cast<int>(c.kept.y)))
            << c.what << ": the source's own pixels, alpha included";
    }
}

TEST_F(UtilsPictureTest, AWeakEventKeepsNeitherTheObjectNorTheCallbacksOwnerAlive)
{
    auto object = std::make_shared<platform::Sprite>();
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> weakOwner = owner;
    // Capturing the shared pointer itself would keep the owner alive for as long as the listener
    // is registered.
    Utils::weakEvent(*object, "ping", [weakOwner](platform::Event&) {
        if (auto o = weakOwner.lock())
            ++*o;
    });
    platform::Event ping("ping");
    object->dispatchEvent(ping);
    EXPECT_EQ(*owner, 1);
    owner.reset();
    EXPECT_TRUE(weakOwner.expired());
    object->dispatchEvent(ping); // the owner is gone: nothing happens
    std::weak_ptr<platform::Sprite> weakObject = object;
    object.reset();
    EXPECT_TRUE(weakObject.expired());
}
