#include "scenes/animations/Animation.h"

Animation::Animation(const std::string& assetId, platform::Point start, platform::Point end, double seconds)
    : CachedSprite(assetId), startLoc(start), endLoc(end), duration(seconds)
{
}

void Animation::startAnimation() {}
void Animation::killAnimation() {}
