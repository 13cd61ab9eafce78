#include "ui/StatBottle.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "ui/FloatText.h"

StatBottle::StatBottle(const std::string& stat, HotspotCallback callback)
    : property(stat), hotspotCallback(std::move(callback))
{
}

void StatBottle::drawLabel(bool) {}

void StatBottle::throbBack() {}

void StatBottle::starburstBack() {}

void StatBottle::onPress() {}

void StatBottle::removeAndKill()
{
    hotspotCallback = nullptr;
    WSprite::removeAndKill();
}
