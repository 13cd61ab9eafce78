#pragma once

#include "pim/WSprite.h"
#include "platform/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace pim {
class BitmapText;
class CachedSprite;
}
class FloatText;

// One stat as a jar with its rounded value as a percentage; a change pops a
// floating text above the jar and makes it throb.
class StatBottle : public pim::WSprite {
public:
    using HotspotCallback = std::function<void(const std::string& label)>;

    StatBottle(const std::string& stat, HotspotCallback hotspotCallback);

    void drawLabel(bool first = false);
    void throbBack();
    void starburstBack();
    // A release reports "ToolTip" + the stat.
    void onPress();
    void removeAndKill() override;

    std::string property;
    int oldValue = 0;
    HotspotCallback hotspotCallback;
    std::shared_ptr<pim::CachedSprite> bottleGraphic;
    std::shared_ptr<pim::CachedSprite> starburst;
    std::shared_ptr<pim::BitmapText> label;
    // The jar's last floating text.
    std::shared_ptr<FloatText> floatText;

private:
    platform::EventDispatcher::ListenerId releaseListener = 0;
};
