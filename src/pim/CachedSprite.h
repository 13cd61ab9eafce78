#pragma once

#include "pim/WSprite.h"
#include "platform/Bitmap.h"

#include <limits>
#include <string>

namespace pim {

// Shows one packaged picture at the global picture scale, optionally
// centred on its origin. The scale sits on `clip`, not on the sprite.
class CachedSprite : public WSprite {
public:
    explicit CachedSprite(const std::string& assetId, bool centered = false);

    static inline double globalScaleDefault = std::numeric_limits<double>::quiet_NaN();
    static void setGlobalScaleDefault(double scale) { globalScaleDefault = scale; }

    void scaleClipToGlobal();
    void scaleClipTo(double scale);

    std::shared_ptr<platform::Bitmap> clip;
    bool centered;
};

} // namespace pim
