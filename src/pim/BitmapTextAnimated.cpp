#include "pim/BitmapTextAnimated.h"

#include "platform/Characters.h"

#include <algorithm>
#include <cmath>

namespace pim {

namespace {

// Bytes of the first n UTF-8 characters of a text; an unfinished tag at the
// cut is left out, so a partial reveal never shows markup.
std::string revealedPrefix(const std::string& text, std::size_t chars)
{
    std::string prefix(platform::utf8Prefix(text, chars));
    const auto open = prefix.rfind('<');
    if (open != std::string::npos && prefix.find('>', open) == std::string::npos)
        prefix.erase(open);
    return prefix;
}

} // namespace

BitmapTextAnimated::BitmapTextAnimated(const std::string& text, const platform::TextFormat& format,
                                       std::vector<platform::Filter> filters, std::optional<double> wrapWidth)
    : BitmapText(text, format, std::move(filters), wrapWidth), targetText(text)
{
    animatedWidth = width();
    animatedHeight = height();
    set_text("");
}

void BitmapTextAnimated::startAnimation(int delaySeconds, double msPerChar)
{
    speedPerChar = msPerChar;
    timer = std::make_unique<platform::Timer>(std::max(17.0, msPerChar), [this] { timerTick(); });
    platform::EventLoop::instance().delay(std::round(delaySeconds * 1000.0), lifetime.guard([this] { actuallyBegin(); }));
}

void BitmapTextAnimated::actuallyBegin()
{
    if (speedPerChar == 0) {
        showMarkup(targetText);
        timer.reset();
        return;
    }
    shownChars = 0;
    if (timer)
        timer->start();
}

void BitmapTextAnimated::timerTick()
{
    if (shownChars >= platform::utf8Count(targetText)) {
        timer.reset(); // a timer may go inside its own tick
        return;
    }
    ++shownChars;
    showMarkup(revealedPrefix(targetText, shownChars));
}

} // namespace pim
