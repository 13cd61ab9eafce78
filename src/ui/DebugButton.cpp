/*
 * Draws a captioned rectangle and sends both of its triggers, a click and a matching hotkey code,
 * through one method that runs the stored callback. The drawing is a static helper that works on
 * whatever sprite it is given, so another button type can wear the same look. Teardown drops the
 * listener and empties the callback, after which a press calls nothing.
 */
#include "ui/DebugButton.h"

#include "pim/Assert.h"
#include "platform/Characters.h"
#include "platform/NumberText.h"

#include <cmath>

namespace {

// The code of a text's only character; none unless it holds exactly one.
std::optional<std::int32_t> onlyCharacter(const std::string& text)
{
    // The character starting at byte 0 must fill the whole text: a two-byte "é" passes, while "ab"
    // fails because its first character covers one byte of two.
    if (text.empty() || platform::utf8Length(text, 0) != text.size())
        return std::nullopt;
    if (const std::int32_t code = platform::utf8Code(text, 0); code >= 0)
        return code;
    return std::nullopt;
}

// Infinity equals its own truncation, so it would count as whole without the finite test.
bool isWhole(double number) { return std::isfinite(number) && std::trunc(number) == number; }

} // namespace

std::shared_ptr<pim::BitmapText> DebugButton::drawLook(pim::WSprite& button, const std::string& title,
                                                       const std::optional<platform::Rectangle>& rectangle)
{
    platform::TextFormat format;
    format.font = pim::BitmapText::regularFont;
    format.size = 15;
    format.color = 0xFFFFFF;
    auto caption = std::make_shared<pim::BitmapText>(title, format);
    // With the caption set 5 in from the top left, adding 9 leaves 4 on the far sides: a 60 by 20
    // caption gets a 69 by 29 box.
    double w = caption->width() + 9, h = caption->height() + 9;
    if (rectangle) {
        w = rectangle->width;
        h = rectangle->height;
        button.x = rectangle->x;
        button.y = rectangle->y;
    }
    button.graphics().lineStyle(2, 0xFFFFFF);
    button.graphics().beginFill(0xBBBBBB, 0.75);
    button.graphics().drawRect(0, 0, w, h);
    caption->x = 5;
    caption->y = 5;
    button.addChild(caption);
    return caption;
}

DebugButton::DebugButton(const std::string& title, std::function<void()> press,
                         std::optional<platform::Rectangle> rectangle)
    : onPress(std::move(press))
{
    name = title;
    drawLook(*this, title, rectangle);
    clickListener = addEventListener(platform::EventType::click, [this](platform::Event&) { clicked(); });
}

void DebugButton::clicked()
{
    if (onPress) {
        auto call = onPress; // the press may tear the button down
        call();
    }
}

void DebugButton::setKey(const platform::Json& key)
{
    if (key.is_string()) {
        const auto code = onlyCharacter(key.get<std::string>());
        pim::Assert::isTrue(code.has_value(), "Hotkey length too long!");
        keyCode = *code;
    } else if (key.is_number() && isWhole(key.get<double>())) {
        keyCode = platform::toInt32(key.get<double>());
    } else {
        pim::Assert::noRun("Couldn't determine key type.");
    }
}

bool DebugButton::testKey(std::int32_t code, bool exact)
{
    // With the hotkey 'a' (97), code 65 matches by default; with exact set, only 97 does.
    const bool match = exact ? code == keyCode : platform::upperAscii(code) == platform::upperAscii(keyCode);
    if (match)
        clicked();
    return match;
}

void DebugButton::removeAndKill()
{
    removeEventListener(clickListener);
    clickListener = 0;
    // testKey may still report a match after this, but clicked finds no callback to run.
    onPress = nullptr;
    WSprite::removeAndKill();
}
