#pragma once

#include "pim/WSprite.h"
#include "platform/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pim {
class CachedSprite;
}

// A venue's picture stack: the backdrop, the overlays over it, and the
// creature's art slotted in between at monsterIndex.
class SceneArt : public pim::WSprite {
public:
    SceneArt() = default;

    std::int32_t monsterIndex = 0;
    // Bottom to top: the backdrop, then the overlays.
    std::vector<std::shared_ptr<pim::CachedSprite>> layers;

    void generateFromJSON(const platform::Json& entry, const std::string& venue);
    void addMonster();
    // Slots any art in at monsterIndex, taking it from wherever it was.
    void insertMonster(const std::shared_ptr<platform::DisplayObject>& art);
    void removeAndKill() override;
};
