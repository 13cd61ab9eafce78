#pragma once

#include "pim/WSprite.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>

namespace platform {
class Sprite;
}
namespace pim {
class BitmapText;
class CachedSprite;
}

// The speech bubble: a line of text on a bubble picture that rises into
// place, rests and fades out. One bubble is alive at a time; a new one sends
// the previous one away.
class FloatText : public pim::WSprite {
public:
    // Shows a bubble in `parent` whose origin comes to rest at `restPoint`
    // (in the parent's coordinates). A head-down bubble enters from above and
    // leaves downward.
    static std::shared_ptr<FloatText> create(platform::Sprite& parent, const std::string& text,
                                             platform::Point restPoint, bool headDown = false);

    void removeAndKill() override;

    static inline std::shared_ptr<FloatText> oldRef;

    bool headDown = false;
    // Seconds from creation to the start of the fade; the fade takes a quarter of it.
    double fadeDelay = 4;
    bool done = false;
    std::shared_ptr<pim::BitmapText> clip;
    std::shared_ptr<pim::CachedSprite> backdrop;

private:
    FloatText() = default;
};
