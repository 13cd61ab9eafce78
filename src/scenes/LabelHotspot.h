#pragma once

#include "pim/CachedSprite.h"
#include "platform/Geometry.h"
#include "platform/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pim {
class BitmapText;
}

// An arrow picture with a caption that bobs, fades the venue's hotspots out
// while a conversation is open and, as a watchdog, back in after it.
class LabelHotspot : public pim::CachedSprite {
public:
    using OnPress = std::function<void(const std::string& label)>;

    LabelHotspot(const std::string& label, OnPress onPress, const std::string& type, const std::string& caption,
                 double x, double y);
    ~LabelHotspot() override;

    std::string arg;
    OnPress onPress;
    double timer = 0;
    std::int32_t beenInvisibleFor = 0;
    platform::Point originalPos;
    bool lockLeft = false;
    bool lockRight = false;
    std::shared_ptr<pim::BitmapText> caption;

    void clicked();
    void update();
    void resize();
    void removeAndKill() override;

private:
    platform::Rectangle boundsInVenue() const;
    platform::EventDispatcher::ListenerId releaseListener = 0;
    platform::EventLoop::FrameId frameHandler = 0;
    // The rest y in twentieths of a unit, the grid the bob is held to; a real,
    // since a venue may place a hotspot beyond any integer.
    double restTwentieths = 0;
    platform::Lifetime lifetime;
};
