#pragma once

#include "pim/WSprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Event;
}
namespace pim {
class BitmapText;
class CachedSprite;
}

// The two relations between the races, each as a face chosen by thresholds
// and a percentage. A full click on a face reports "Hotspot" + its relation.
class RelationsBoard : public pim::WSprite {
public:
    using HotspotCallback = std::function<void(const std::string& label)>;

    explicit RelationsBoard(HotspotCallback hotspotCallback);

    // Replaces the faces and labels with ones drawn from the current stats.
    void drawLabels();
    std::shared_ptr<pim::BitmapText> drawLabel(const std::string& stat);
    void clickButton(platform::Event& event);
    void removeAndKill() override;

    // The face picture for a relation's value.
    static std::string facePicture(const std::string& stat, double value);

    std::shared_ptr<pim::CachedSprite> graphic;
    std::vector<std::shared_ptr<pim::CachedSprite>> buttons;
    std::vector<std::shared_ptr<pim::BitmapText>> labels;
    HotspotCallback hotspotCallback;

private:
    void tearDownParts();
};
