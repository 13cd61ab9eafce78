#include "ui/AdventureJSON.h"

#include "ui/AdventureBoard.h"

AdventureJSON::AdventureJSON(std::function<void()> onLoad, bool allowLoading) : onLoad(std::move(onLoad))
{
    allowLoadingItems = allowLoading;
}

void AdventureJSON::processJSON() {}

std::shared_ptr<AdventureBoard> AdventureJSON::getByName(const std::string&, PressCallback) { return nullptr; }
void AdventureJSON::chooseAndDisplayButtons() {}
std::vector<std::string> AdventureJSON::getEventList() { return {}; }
