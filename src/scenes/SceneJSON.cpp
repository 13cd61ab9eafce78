#include "scenes/SceneJSON.h"

#include "scenes/Scene.h"

SceneJSON::SceneJSON(OnLoad callback) : onLoad(std::move(callback))
{
    localOverrideFileName = "config/scenes.json";
    loadJSON();
}

void SceneJSON::processJSON() {}

std::shared_ptr<Scene> SceneJSON::getByName(const std::string&, OnPress)
{
    return nullptr;
}
