/*
 * Fills the shared medal catalogue from its JSON file, starting from an empty object each time,
 * and then runs onLoad once.
 */
#include "metaGame/Badges.h"

#include "platform/Diagnostics.h"

Badges::Badges(std::function<void()> onLoad) : onLoad(std::move(onLoad))
{
    localOverrideFileName = "config/badges.json";
    loadJSON();
}

void Badges::processJSON()
{
    allItems = platform::Json::object();
    if (json.is_object()) {
        for (const auto& [id, entry] : json.items())
            allItems[id] = entry;
    } else {
        // The title screen then shows an empty ring; the game still starts.
        platform::Diagnostics::report(localOverrideFileName + ": expected one JSON object of medals; none are shown");
    }
    if (auto done = std::move(onLoad)) {
        // A moved-from std::function has no specified state, so clearing it makes sure a later
        // load finds nothing to call.
        onLoad = nullptr;
        done();
    }
}

void Badges::kill()
{
    onLoad = nullptr;
    allItems = platform::Json::object();
}
