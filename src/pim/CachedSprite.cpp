/*
 * Wraps one bitmap and scales it inside the sprite, leaving the sprite's own scale free.
 */
#include "pim/CachedSprite.h"

#include "pim/Utils.h"

#include <cmath>

namespace pim {

CachedSprite::CachedSprite(const std::string& assetId, bool centered) : centered(centered)
{
    clip = Utils::bitmap(assetId);
    addChild(clip);
    scaleClipToGlobal();
}

void CachedSprite::scaleClipToGlobal()
{
    // An unset or zero scale becomes 1 for every later sprite too, as the field is shared.
    if (std::isnan(globalScaleDefault) || globalScaleDefault == 0)
        globalScaleDefault = 1;
    scaleClipTo(globalScaleDefault);
}

void CachedSprite::scaleClipTo(double scale)
{
    clip->scaleX = scale;
    clip->scaleY = scale;
    if (centered) {
        // Measured after scaling: a 200 by 100 picture at 0.5 is placed at -50, -25.
        const platform::Rectangle b = clip->getBounds(this);
        clip->x = -b.width / 2;
        clip->y = -b.height / 2;
    }
}

} // namespace pim
