/*
 * Builds one venue per entry of the scene table into a static list, then reports that loading is
 * done. Lookups hand out the shared venues themselves, so a new press callback takes effect for
 * every holder of that venue.
 */
#include "scenes/SceneJSON.h"

#include "scenes/Scene.h"

#include <utility>

SceneJSON::SceneJSON(OnLoad callback) : onLoad(std::move(callback))
{
    localOverrideFileName = "config/scenes.json";
    loadJSON();
}

void SceneJSON::processJSON()
{
    allScenes = {};
    for (const auto& [name, entry] : json.items())
        allScenes.push_back(std::make_shared<Scene>(entry, name));
    // Emptied before the call, so processing again does not report twice.
    if (auto done = std::exchange(onLoad, nullptr))
        done();
}

std::shared_ptr<Scene> SceneJSON::getByName(const std::string& name, OnPress onPress)
{
    std::shared_ptr<Scene> found;
    for (const auto& venue : allScenes)
        if (venue->strictName == name)
            found = venue;
    if (found)
        found->onPress = std::move(onPress);
    return found;
}
