/*
 * Gives the shared rectangle look to a button whose callback receives a JSON value stored at
 * construction; a press after teardown trips an assertion instead of being ignored.
 */
#include "ui/DebugButtonArgs.h"

#include "pim/Assert.h"
#include "ui/DebugButton.h"

DebugButtonArgs::DebugButtonArgs(const std::string& title, OnPress press, platform::Json argument,
                                 std::optional<platform::Rectangle> rectangle)
{
    // The check has to precede the move, which leaves the parameter's content unspecified.
    pim::Assert::isTrue(static_cast<bool>(press), "OnPress undefined");
    onPress = std::move(press);
    arg = std::move(argument);
    DebugButton::drawLook(*this, title, rectangle);
    clickListener = addEventListener(platform::EventType::click, [this](platform::Event&) { clicked(); });
}

void DebugButtonArgs::clicked()
{
    pim::Assert::isTrue(static_cast<bool>(onPress), "Button was destroyed");
    auto call = onPress;
    const platform::Json value = arg; // the press may tear the button down
    call(value);
}

void DebugButtonArgs::removeAndKill()
{
    removeEventListener(clickListener);
    clickListener = 0;
    onPress = nullptr;
    arg = nullptr;
    WSprite::removeAndKill();
}
