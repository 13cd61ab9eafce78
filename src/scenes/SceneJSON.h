#pragma once

#include "pim/JSONLoader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Scene;

// Reads "config/scenes.json" and builds every venue once, for the whole game.
class SceneJSON : public pim::JSONLoader {
public:
    using OnLoad = std::function<void()>;
    using OnPress = std::function<void(const std::string& label)>;

    explicit SceneJSON(OnLoad onLoad);

    // Every venue of the file, in file order; replaced at every load.
    static inline std::vector<std::shared_ptr<Scene>> allScenes;
    OnLoad onLoad;

    void processJSON() override;

    // The venue of that exact name (the last one wins), with its press
    // callback replaced by the given one; nothing when no venue has the name.
    static std::shared_ptr<Scene> getByName(const std::string& name, OnPress onPress);
};
