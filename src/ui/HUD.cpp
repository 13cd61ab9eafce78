#include "ui/HUD.h"

#include "RemoteSaveData.h"
#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "ui/CoinDisplay.h"
#include "ui/RelationsBoard.h"
#include "ui/StatBoard.h"
#include "ui/StatBottle.h"

HUD::HUD(HotspotCallback hotspot, MenuCallback menu) : hotspotCallback(std::move(hotspot)), menuPress(std::move(menu)) {}

void HUD::update() {}

void HUD::hideCoins() {}

void HUD::unHideCoins() {}

void HUD::hideAnimate(const std::shared_ptr<CoinDisplay>&, double) {}

void HUD::unHideAnimate(const std::shared_ptr<CoinDisplay>&, double) {}

void HUD::menuButtonPressed(bool kill)
{
    killGame = kill;
    if (kill)
        ++RemoteSaveData::numberOfGamesFinished;
}

void HUD::calmMenuButtonPressed() { menuButtonPressed(false); }

void HUD::menuFadeComplete() {}

void HUD::resumeFadeBack() {}

void HUD::resize() {}

void HUD::removeAndKill()
{
    hotspotCallback = nullptr;
    menuPress = nullptr;
    WSprite::removeAndKill();
}

void HUD::makeCoinLabel(const std::string&) {}

void HUD::makeBottle(const std::string&) {}

void HUD::alignCoinLabels() {}

void HUD::alignBottles() {}
