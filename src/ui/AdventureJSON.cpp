/*
 * Loads the boards into a static list on which the lookup, the choice of events and the saved
 * event list all work. Once the boards are in place the load callback runs, and only afterwards is
 * the use of saved events allowed again. A reader created with false therefore holds them back
 * just until its load has finished, callback included.
 */
#include "ui/AdventureJSON.h"

#include "RemoteSaveData.h"
#include "pim/Assert.h"
#include "ui/AdventureBoard.h"

AdventureJSON::AdventureJSON(std::function<void()> onLoad, bool allowLoading) : onLoad(std::move(onLoad))
{
    allowLoadingItems = allowLoading;
    localOverrideFileName = "config/adventureBoards.json";
    loadJSON();
}

void AdventureJSON::processJSON()
{
    pim::Assert::isTrue(json.is_object(), localOverrideFileName + ": expected one JSON object of adventure boards");
    std::vector<std::shared_ptr<AdventureBoard>> boards;
    for (const auto& [key, board] : json.items())
        boards.push_back(std::make_shared<AdventureBoard>(board, key));
    // Replaced only when every board is built, so an exception on the way leaves the previous list
    // in place.
    allItems = std::move(boards);
    if (auto done = std::move(onLoad)) {
        // A moved-from function has no guaranteed state, so it is emptied explicitly, and before
        // the call.
        onLoad = nullptr;
        done();
    }
    allowLoadingItems = true;
}

std::shared_ptr<AdventureBoard> AdventureJSON::getByName(const std::string& name, PressCallback onPress)
{
    std::shared_ptr<AdventureBoard> found;
    for (const auto& board : allItems)
        if (board->strictName == name)
            found = board;
    pim::Assert::isTrue(found != nullptr, "AdventureBoard for " + name + " not found in adventureboards.json");
    found->onPress = std::move(onPress);
    return found;
}

void AdventureJSON::chooseAndDisplayButtons()
{
    for (const auto& board : allItems)
        board->chooseAndDisplayButtons();
    // Written after the last board has chosen, because each choice still reads the previous
    // record.
    RemoteSaveData::adventureBoardList = getEventList();
}

std::vector<std::string> AdventureJSON::getEventList()
{
    std::vector<std::string> labels;
    for (const auto& board : allItems)
        for (const auto& medallion : board->buttons)
            labels.push_back(medallion->name);
    return labels;
}
