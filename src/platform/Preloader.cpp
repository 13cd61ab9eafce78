/*
 * Draws a loading bar and polls a progress source once a frame until the content is in, then stops
 * polling and hands over to onLoaded(), which by default passes the word on to the callback given
 * to watch().
 */
#include "platform/Preloader.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double frameWidth = 1024;
constexpr double frameHeight = 768;
constexpr double margin = 30;
constexpr double barHeight = 9;
constexpr double inset = 3;

} // namespace

Preloader::Preloader()
{
    const double top = frameHeight / 2 - barHeight / 2;
    outline = addChild(std::make_shared<Sprite>());
    outline->graphics().lineStyle(1, 0xFFFFFF, 0.15);
    outline->graphics().drawRoundRect(margin, top, frameWidth - 2 * margin, barHeight, 2 * inset, 2 * inset);

    fill = addChild(std::make_shared<Sprite>());
    fill->x = margin + inset;
    fill->y = top + inset;
    fill->graphics().beginFill(0xFFFFFF, 0.35);
    // Drawn at full length, 1024 - 2 * 33 = 958 wide, so scaleX alone is the share loaded.
    fill->graphics().drawRect(0, 0, frameWidth - 2 * (margin + inset), barHeight - 2 * inset);
    fill->scaleX = 0;
}

Preloader::~Preloader() { EventLoop::instance().offFrame(frame); }

void Preloader::watch(std::function<Progress()> source, std::function<void()> done)
{
    content = std::move(source);
    finished = std::move(done);
    EventLoop::instance().offFrame(frame);
    frame = EventLoop::instance().onFrame(weak_from_this(), [this] { follow(); });
}

void Preloader::follow()
{
    const Progress now = content ? content() : Progress{};
    // 3 of 4 gives 0.75; a total of 0 gives a full bar and counts as complete below.
    fill->scaleX = now.total > 0 ? std::min(1.0, static_cast<double>(now.loaded) / static_cast<double>(now.total)) : 1;
    // The first frame only shows the bar, so the preloader is seen at least once.
    if (framesWatched++ == 0 || loaded || now.loaded < now.total)
        return;
    loaded = true;
    EventLoop::instance().offFrame(frame);
    frame = 0;
    onLoaded();
}

void Preloader::onLoaded() { complete(); }

void Preloader::complete()
{
    if (!finished)
        return;
    // Moved out first, so a nested call finds nothing to run and the callback outlives a preloader
    // it destroys.
    const auto done = std::move(finished);
    finished = nullptr;
    done();
}

} // namespace platform
