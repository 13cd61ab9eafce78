#pragma once

#include "platform/Sprite.h"
#include "platform/TextField.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace platform {

// The on-screen log: the latest lines of the diagnostics log in small text
// on a dark strip at the window's top-left, each for a while on the loop's
// clock. The stage draws it above everything and it takes no input. One at a
// time watches the log.
class DiagnosticsOverlay : public Sprite {
public:
    static constexpr std::size_t shownLines = 6;
    static constexpr double shownMs = 10000;

    static std::shared_ptr<DiagnosticsOverlay> create();
    ~DiagnosticsOverlay() override;

    // The lines on screen now, oldest first, one per line.
    std::string shownText() const { return field->text(); }

private:
    DiagnosticsOverlay() = default;
    void logChanged();
    // Drops lines whose time is up and redraws what is left.
    void refresh();
    // The frame tick, registered again after the loop dropped its work.
    void keepTicking();

    struct Shown {
        std::string line;
        double since;
    };
    std::deque<Shown> lines;
    bool changed = false;
    std::shared_ptr<TextField> field;
    std::uint64_t tick = 0;
};

} // namespace platform
