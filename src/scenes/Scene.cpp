#include "scenes/Scene.h"

#include "scenes/SceneArt.h"
#include "scenes/animations/Animation.h"

Scene::Scene(const platform::Json&, const std::string& name) : strictName(name) {}

void Scene::getOnPress(const std::string& label)
{
    if (onPress)
        onPress(label);
}

void Scene::deploy() {}
void Scene::fadeIn(double) {}
void Scene::fadeOut(double) {}
void Scene::remove() {}
void Scene::fadeOutHotspots() {}
void Scene::fadeInHotspots() {}
void Scene::addMonster() {}
void Scene::placeMonster() {}
void Scene::moveMonster() {}
void Scene::showInventoryButtons() {}
void Scene::removeInventoryButtons() {}
void Scene::resize() {}
void Scene::removeAndKill() { WSprite::removeAndKill(); }
void Scene::makeStrokeGlowHotspot(const platform::Json&) {}
void Scene::makeHiddenHotspot(const platform::Json&) {}
void Scene::makeDebugHotspot(const platform::Json&) {}
void Scene::makeAnimations(const platform::Json&) {}
void Scene::makeLabelHotspot(const platform::Json&) {}
