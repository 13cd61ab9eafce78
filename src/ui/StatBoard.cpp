#include "ui/StatBoard.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "ui/DebugButtonArgs.h"

StatBoard::StatBoard(HotspotCallback callback) : hotspotCallback(std::move(callback)) {}

void StatBoard::drawLabels() {}

std::shared_ptr<pim::BitmapText> StatBoard::drawLabel(const std::string&) { return nullptr; }

void StatBoard::makeHotSpot(const std::string&, double, double, std::optional<double>, std::optional<double>) {}

void StatBoard::removeAndKill()
{
    hotspotCallback = nullptr;
    WSprite::removeAndKill();
}

platform::TextFormat StatBoard::labelFormat() { return {}; }

std::vector<platform::Filter> StatBoard::labelFilters() { return {}; }

std::string StatBoard::daysLeftText() { return ""; }
