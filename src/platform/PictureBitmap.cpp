/*
 * Shows a cached picture by id and keeps its size from construction, so the bounds stay the same
 * while the cache has let the pixels go.
 */
#include "platform/PictureBitmap.h"

#include "platform/PictureCache.h"

namespace platform {

// The base is built before id, so the cache reads assetId before it is moved from.
PictureBitmap::PictureBitmap(std::string assetId, bool smoothing)
    : Bitmap(PictureCache::get(assetId), smoothing), id(std::move(assetId))
{
    if (bitmapData) {
        pictureWidth = bitmapData->width();
        pictureHeight = bitmapData->height();
    }
    PictureCache::watch(this);
}

PictureBitmap::~PictureBitmap() { PictureCache::unwatch(this); }

Rectangle PictureBitmap::localRect() const
{
    if (bitmapData)
        return Bitmap::localRect();
    return {0, 0, static_cast<double>(pictureWidth), static_cast<double>(pictureHeight)};
}

void PictureBitmap::enterDispatch(Event& event)
{
    Bitmap::enterDispatch(event);
    // Counts as shown now; decodes again when it was let go.
    if (event.type == EventType::addedToStage && pictureWidth > 0)
        bitmapData = PictureCache::get(id);
}

// Without pixels the picture's age in the cache stays as it was.
void PictureBitmap::leavingStage()
{
    if (bitmapData)
        PictureCache::leave(this);
}

} // namespace platform
