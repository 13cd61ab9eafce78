#pragma once

#include "pim/WSprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pim {
class BitmapText;
class CachedSprite;
}

// The summary board a node opens with "<pitStop>": the creature's five
// virtues and its Respect as percentages and as pictures along a slider,
// read once when the board is built, and a yep button to go on.
class PitStop : public pim::WSprite {
public:
    using PressCallback = std::function<void(const std::optional<std::string>&)>;

    explicit PitStop(PressCallback onPress);

    // The rows, top to bottom.
    static const std::vector<std::string>& stats();

    PressCallback onPress;
    std::shared_ptr<pim::CachedSprite> backdrop;
    std::shared_ptr<pim::CachedSprite> okay;
    std::vector<std::shared_ptr<pim::BitmapText>> labels;
    std::vector<std::shared_ptr<pim::CachedSprite>> buttons;

    void okayPressed();
    void removeAndKill() override;
};
