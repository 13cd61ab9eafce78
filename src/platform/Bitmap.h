#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

#include <memory>

namespace platform {

// Shows a pixel store, which may be shared with other pictures. It takes no
// pointer events itself: a hit on it goes to its container.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr, bool smoothing = false)
        : bitmapData(std::move(data)), smoothing(smoothing)
    {
    }

    std::shared_ptr<const BitmapData> bitmapData;
    // Bilinear filtering when scaled or rotated.
    bool smoothing;

    Rectangle localRect() const override
    {
        if (!bitmapData)
            return {};
        return {0, 0, static_cast<double>(bitmapData->width()), static_cast<double>(bitmapData->height())};
    }
};

} // namespace platform
