#pragma once

#include "pim/WSprite.h"
#include "platform/Filter.h"
#include "platform/TextFormat.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pim {
class BitmapText;
class CachedSprite;
}
class DebugButtonArgs;

// The board at the top left of the HUD: days left until the next life stage,
// Respect, on the full board Teeth, and the extra stats of the settings.
// Invisible press areas over it report script labels.
class StatBoard : public pim::WSprite {
public:
    using HotspotCallback = std::function<void(const std::string& label)>;

    explicit StatBoard(HotspotCallback hotspotCallback);

    // Replaces the labels with ones drawn from the current stats.
    void drawLabels();
    std::shared_ptr<pim::BitmapText> drawLabel(const std::string& stat);
    // An invisible area (x, y from the picture's top-left corner) that reports the label on a full click.
    void makeHotSpot(const std::string& label, double x, double y, std::optional<double> width = std::nullopt,
                     std::optional<double> height = std::nullopt);
    void removeAndKill() override;

    // The look of every board label: right-aligned (x is the right end, y the top).
    static platform::TextFormat labelFormat();
    static std::vector<platform::Filter> labelFilters();
    // A label in that look, named after its stat, taking no pointer input.
    static std::shared_ptr<pim::BitmapText> makeLabel(const std::string& stat, const std::string& text);
    // "N days left" or "N hours left" until the current life stage's time limit.
    static std::string daysLeftText();

    std::shared_ptr<pim::CachedSprite> graphic;
    std::vector<std::shared_ptr<DebugButtonArgs>> hotspots;
    std::vector<std::shared_ptr<pim::BitmapText>> labels;
    HotspotCallback hotspotCallback;
};
