/*
 * Keeps the remaining spots, angles and awaited labels of a sprite as queues that nextSpot() uses
 * up from the front.
 */
#pragma once

#include "pim/WSprite.h"
#include "platform/Lifetime.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A wiggling tutorial pointer that moves on as the awaited labels are pressed.
class AttentionArrow : public pim::WSprite {
public:
    AttentionArrow();
    ~AttentionArrow() override;

    // Shortened together with rotations, so the two must stay equally long.
    std::vector<platform::Point> locations;
    std::vector<double> rotations;
    std::vector<std::string> trigger;
    std::shared_ptr<platform::Sprite> art;
    std::int32_t ticks = 0;

    void nextSpot(const std::string& label);
    void update();
    void removeAndKill() override;

private:
    void stopWiggle();
    // 0 while no handler is registered.
    platform::EventLoop::FrameId frameHandler = 0;
    platform::Lifetime lifetime;
};
