/*
 * Stretches the cached picture over the whole bitmap, scaling width and height separately, so a
 * different aspect ratio distorts the artwork.
 */
#include "Logodrawing.h"

#include "platform/PictureCache.h"

Logodrawing::Logodrawing(int width, int height) : BitmapData(width, height, true, 0)
{
    const auto art = platform::PictureCache::get(picture);
    if (!art || art->width() == 0 || art->height() == 0)
        return;
    drawPixels(*art, platform::Matrix::compose(0, 0, static_cast<double>(width) / art->width(),
                                               static_cast<double>(height) / art->height(), 0));
}
