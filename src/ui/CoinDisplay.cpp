#include "ui/CoinDisplay.h"

#include "pim/CachedSprite.h"

CoinDisplay::CoinDisplay(const std::string& stat, HotspotCallback callback)
    : property(stat), hotspotCallback(std::move(callback))
{
}

void CoinDisplay::drawCoins() {}

void CoinDisplay::reHide() {}

void CoinDisplay::onPress() {}

void CoinDisplay::removeAndKill()
{
    hotspotCallback = nullptr;
    WSprite::removeAndKill();
}

const std::vector<int>& CoinDisplay::coinValues()
{
    static const std::vector<int> worths = {25, 5, 1};
    return worths;
}

std::string CoinDisplay::coinPicture(int) { return ""; }
