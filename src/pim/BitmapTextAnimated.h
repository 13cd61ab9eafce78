#pragma once

#include "pim/BitmapText.h"
#include "platform/Lifetime.h"
#include "platform/Timer.h"

#include <memory>

namespace pim {

// Bitmap text that measures its full text at once, then shows nothing
// until it reveals the text, all at once or a character per tick.
class BitmapTextAnimated : public BitmapText {
public:
    BitmapTextAnimated(const std::string& text, const platform::TextFormat& format,
                       std::vector<platform::Filter> filters = {}, std::optional<double> wrapWidth = std::nullopt);

    std::unique_ptr<platform::Timer> timer;
    std::string targetText;
    double speedPerChar = 0;
    double animatedWidth = 0;
    double animatedHeight = 0;

    // Starts the reveal after a delay in whole seconds, always on a later turn.
    void startAnimation(int delaySeconds, double msPerChar);
    void actuallyBegin();
    void timerTick();

private:
    std::size_t shownChars = 0;
    platform::Lifetime lifetime;
};

} // namespace pim
