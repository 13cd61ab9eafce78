#pragma once

#include "platform/Bitmap.h"
#include "platform/EventLoop.h"
#include "platform/Preloader.h"

#include <cstdint>
#include <memory>

namespace platform {
class Event;
}

// The first thing on screen: the artwork, fitted once to the window, behind
// the preloader's thin bar, until the game's content is present.
class CustomPreloader : public platform::Preloader {
public:
    CustomPreloader();
    ~CustomPreloader() override;

    // The artwork; dropped at completion.
    std::shared_ptr<platform::Bitmap> loadArt;
    // The artwork has been placed (set again at completion).
    bool inited = false;
    // Frames to wait once the content is complete.
    std::int32_t countdown = 0;

    void initStage(platform::Event& event);
    void init();
    // Fits the artwork to the window.
    void resizeArt();
    // Not bound to window resizes: the artwork keeps its first fit.
    void resizeEvent(platform::Event& event);
    void onLoaded() override;
    void tick();

private:
    platform::EventDispatcher::ListenerId addedListener = 0;
    platform::EventLoop::FrameId ticking = 0;
};
