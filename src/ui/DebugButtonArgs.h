#pragma once

#include "pim/WSprite.h"
#include "platform/Geometry.h"
#include "platform/Json.h"

#include <functional>
#include <optional>
#include <string>

// A rectangle button that calls back with a fixed argument on a full click.
class DebugButtonArgs : public pim::WSprite {
public:
    using OnPress = std::function<void(const platform::Json&)>;

    DebugButtonArgs(const std::string& title, OnPress onPress, platform::Json arg,
                    std::optional<platform::Rectangle> rectangle = std::nullopt);

    OnPress onPress;
    platform::Json arg;

    void clicked();
    void removeAndKill() override;

private:
    platform::EventDispatcher::ListenerId clickListener = 0;
};
