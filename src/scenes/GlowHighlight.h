/*
 * Ties a label and its press callback to a sprite that sets its own opacity on every frame.
 */
#pragma once

#include "pim/WSprite.h"
#include "platform/Lifetime.h"

#include <cstdint>
#include <functional>
#include <string>

// A picture that pulses, invisible while a conversation runs.
class GlowHighlight : public pim::WSprite {
public:
    using OnPress = std::function<void(const std::string& label)>;

    GlowHighlight(const std::string& label, OnPress onPress, const std::string& assetId);
    ~GlowHighlight() override;

    std::string arg;
    // Emptied by removeAndKill(), after which clicked() does nothing.
    OnPress onPress;
    std::int32_t ticks = 0;

    void clicked();
    void glowUpdate();
    void removeAndKill() override;

private:
    platform::EventDispatcher::ListenerId clickListener = 0;
    // Set to 0 once taken off, so the destructor does not take it off again.
    platform::EventLoop::FrameId frameHandler = 0;
    platform::Lifetime lifetime;
};
