#pragma once

#include "pim/CachedSprite.h"
#include "platform/Geometry.h"

#include <string>

// A picture that glides from one point to another in an endless loop,
// fading in at the start of each pass and out at its end.
class Animation : public pim::CachedSprite {
public:
    Animation(const std::string& assetId, platform::Point startLoc, platform::Point endLoc, double duration);

    platform::Point startLoc;
    platform::Point endLoc;
    double duration = 0;

    void startAnimation();
    // Stops the loop where it stands.
    void killAnimation();
};
