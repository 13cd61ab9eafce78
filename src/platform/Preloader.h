#pragma once

#include "platform/EventLoop.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// What the application shows until its content is present: a thin white
// bar on a fixed frame of 1024 x 768 window pixels, filled as the content
// comes in. The application follows the content every frame through watch();
// a derived preloader decides when to complete once the content is there.
class Preloader : public Sprite {
public:
    struct Progress {
        std::uint64_t loaded = 0;
        std::uint64_t total = 0;
    };

    Preloader();
    ~Preloader() override;

    // From the next frame on, reads the content's progress every frame and
    // fills the bar. Once the content is complete, and the bar has been on
    // screen for at least one frame, onLoaded() runs, once. `finished` is
    // told when the preloader completes.
    void watch(std::function<Progress()> content, std::function<void()> finished);
    // The content is complete. By default the preloader completes at once.
    virtual void onLoaded();

    // The bar's parts: a faint outline and the fill, scaled horizontally by
    // the share of the content loaded.
    std::shared_ptr<Sprite> outline;
    std::shared_ptr<Sprite> fill;

protected:
    // Tells the application that the preloader is done; only the first call counts.
    void complete();

private:
    void follow();

    std::function<Progress()> content;
    std::function<void()> finished;
    std::uint64_t framesWatched = 0;
    bool loaded = false;
    EventLoop::FrameId frame = 0;
};

} // namespace platform
