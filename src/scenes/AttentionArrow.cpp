/*
 * Sways a half-size picture sideways and moves it from spot to spot as the awaited labels come in.
 * The constructor takes the first spot with an empty label, and once the spots run out nextSpot()
 * takes the arrow off its parent.
 */
#include "scenes/AttentionArrow.h"

#include "pim/Utils.h"

#include <cmath>

AttentionArrow::AttentionArrow()
    : locations{{300, 20}, {240, 80}}, rotations{0, 0}, trigger{"ToolTipTime", "ToolTipRespect"}
{
    art = std::make_shared<platform::Sprite>();
    art->addChild(pim::Utils::bitmap("img/ui/attention.png"));
    art->scaleX = art->scaleY = 0.5;
    addChild(art);
    nextSpot("");
    frameHandler = platform::EventLoop::instance().onFrame(lifetime.guard([this] { update(); }));
}

AttentionArrow::~AttentionArrow() { stopWiggle(); }

void AttentionArrow::nextSpot(const std::string& label)
{
    // The first spot is 300, 20. "ToolTipTime" then moves the arrow to 240, 80, and
    // "ToolTipRespect" finds no spot left and removes it. Other labels change nothing.
    if (!trigger.empty() && label == trigger.front())
        trigger.erase(trigger.begin());
    else if (!label.empty())
        return;

    if (locations.empty()) {
        visible = false;
        if (art)
            removeChild(art);
        art.reset();
        stopWiggle();
        if (auto holder = parent())
            holder->removeChild(this);
        return;
    }
    x = locations.front().x;
    y = locations.front().y;
    rotation = rotations.front();
    locations.erase(locations.begin());
    rotations.erase(rotations.begin());
}

void AttentionArrow::update()
{
    if (!art)
        return;
    // One full sway takes about 31 frames.
    ++ticks;
    // Rounded to two decimals, halves upward.
    art->x = 20 * (std::floor(std::sin(ticks / 5.0) * 100 + 0.5) / 100);
}

void AttentionArrow::stopWiggle()
{
    if (frameHandler)
        platform::EventLoop::instance().offFrame(frameHandler);
    frameHandler = 0;
}

void AttentionArrow::removeAndKill()
{
    stopWiggle();
    WSprite::removeAndKill();
}
