#include "creature/CreatureArt.h"

#include "pim/Utils.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"

namespace {

// Large enough for every part frame; what lies beyond is cut off.
constexpr int canvasSize = 3000;
const std::string partFolder = "img/monsters/";

} // namespace

CreatureArt::CreatureArt(std::vector<std::string> partList) : originalPartList(std::move(partList))
{
    generateNew(originalPartList);
}

void CreatureArt::generateNew(const std::vector<std::string>& partList)
{
    removeAll();
    platform::BitmapData canvas(canvasSize, canvasSize, true, 0);
    for (const auto& path : partList) {
        const auto part = pim::Utils::bitmap(partFolder + path);
        // A missing picture has no pixels and leaves its layer empty.
        if (part->bitmapData && part->bitmapData->width() > 0)
            canvas.drawPixels(*part->bitmapData, {}, 1, true);
    }
    auto picture = pim::Utils::trimTransparency(canvas);
    picture->x = -picture->width() / 2;
    picture->y = -picture->height();
    addChild(picture);
}

void CreatureArt::removeAll() { removeChildren(); }
