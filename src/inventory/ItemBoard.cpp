#include "inventory/ItemBoard.h"

#include "pim/GreyBox.h"
#include "ui/DebugButton.h"

ItemBoard::ItemBoard(PressCallback onPress, const std::string&, const std::string&, const platform::Json&)
    : onPress(std::move(onPress))
{
}

void ItemBoard::usePressed() {}
void ItemBoard::upgradePressed() {}
void ItemBoard::cancelPressed() {}
void ItemBoard::cleanup() {}
void ItemBoard::doneCleanup() {}
void ItemBoard::removeAndKill() { WSprite::removeAndKill(); }

std::shared_ptr<pim::WSprite> ItemBoard::createPill(const std::string&, double)
{
    return std::make_shared<pim::WSprite>();
}

std::shared_ptr<pim::WSprite> ItemBoard::makeBackdrop(const std::string&, const std::string&, const platform::Json&,
                                                      double)
{
    return std::make_shared<pim::WSprite>();
}

std::shared_ptr<DebugButton> ItemBoard::makeHitArea(pim::WSprite&, const std::string& result, double, double,
                                                    double, double, std::function<void()> onPress)
{
    return std::make_shared<DebugButton>(result, std::move(onPress));
}
