#pragma once

#include "pim/WSprite.h"
#include "platform/EventLoop.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace pim {
class BitmapText;
class CachedSprite;
}

// A stat-change stamp: a tilted picture with a caption that pops in at a
// window edge, plays a sound, rests and fades away. Constructing one through
// create() queues it; it waits in `waiting` until its show time, then lives
// on the snipe layer until it tears itself down.
class Snipe : public pim::WSprite {
public:
    static std::shared_ptr<Snipe> create(bool positive, const std::string& caption);

    // Shows the stamp; run once, by the delay set at creation.
    void init();
    // Pins the stamp's outer edge 10 units beyond the window edge of its side,
    // and keeps its caption 10 units inside the window's top and bottom edges.
    void update();
    void removeAndKill() override;

    // The spots stamps take in turn; x only chooses the side.
    static const std::vector<platform::Point>& locations();

    std::string textToDisplay;
    bool positive = false;
    bool done = false;
    std::shared_ptr<pim::BitmapText> clip;
    std::shared_ptr<pim::CachedSprite> picture;
    // Where it shows: its y, unless its tilt would take the caption out of the window.
    platform::Point spot;

    // Stamps made whose show time has not come yet.
    static inline int numActive = 0;
    // The spot the next stamp takes; it runs on across games.
    static inline int nextLocation = 0;
    static inline std::vector<std::shared_ptr<Snipe>> waiting;

private:
    Snipe(bool positive, std::string caption);

    platform::EventLoop::FrameId pinFrame = 0;
    platform::EventLoop::TimerId showTimer = 0;
};
