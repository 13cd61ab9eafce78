#pragma once

#include "pim/JSONLoader.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdventureBoard;

// The reader of "config/adventureBoards.json": every board, in file order,
// held until the next reader replaces them.
class AdventureJSON : public pim::JSONLoader {
public:
    using PressCallback = std::function<void(const std::optional<std::string>&)>;

    explicit AdventureJSON(std::function<void()> onLoad, bool allowLoadingItems = true);

    static inline std::vector<std::shared_ptr<AdventureBoard>> allItems;
    // While true, a board's choice first tries the saved events.
    static inline bool allowLoadingItems = true;

    std::function<void()> onLoad;

    void processJSON() override;

    static std::shared_ptr<AdventureBoard> getByName(const std::string& name, PressCallback onPress);
    // Every board chooses its events; the choice goes into the progress record.
    static void chooseAndDisplayButtons();
    static std::vector<std::string> getEventList();
};
