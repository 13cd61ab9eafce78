#include "scenes/SceneArt.h"

#include "pim/CachedSprite.h"

void SceneArt::generateFromJSON(const platform::Json&, const std::string&) {}
void SceneArt::addMonster() {}
void SceneArt::removeAndKill() { WSprite::removeAndKill(); }
