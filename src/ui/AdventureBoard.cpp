#include "ui/AdventureBoard.h"

#include "pim/CachedSprite.h"
#include "ui/ResponseButton.h"

AdventureBoard::AdventureBoard(const platform::Json&, const std::string& key) : strictName(key) {}

void AdventureBoard::chooseAndDisplayButtons() {}
void AdventureBoard::markAsPlayed(pim::WSprite&) {}
void AdventureBoard::buttonPressed(platform::Event&) {}
void AdventureBoard::reactivateButtons() {}
void AdventureBoard::removeAndKill() { WSprite::removeAndKill(); }
std::shared_ptr<pim::WSprite> AdventureBoard::makeMedallion(const std::string&, const std::string&) { return nullptr; }
void AdventureBoard::listen(pim::WSprite&) {}
