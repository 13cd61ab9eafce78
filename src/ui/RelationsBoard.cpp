#include "ui/RelationsBoard.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"

RelationsBoard::RelationsBoard(HotspotCallback callback) : hotspotCallback(std::move(callback)) {}

void RelationsBoard::drawLabels() {}

std::shared_ptr<pim::BitmapText> RelationsBoard::drawLabel(const std::string&) { return nullptr; }

void RelationsBoard::clickButton(platform::Event&) {}

void RelationsBoard::removeAndKill()
{
    hotspotCallback = nullptr;
    WSprite::removeAndKill();
}

std::string RelationsBoard::facePicture(const std::string&, double) { return ""; }
