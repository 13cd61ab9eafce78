/*
 * Shows recent diagnostics by splitting the work in two: the log's watcher only queues a line and
 * marks a change, and a frame tick later expires old lines, lays out the text and redraws the
 * strip. Both callbacks hold the overlay weakly, so its owner alone decides how long it lives. The
 * tick is registered again through a reset hook of the loop.
 */
#include "platform/DiagnosticsOverlay.h"

#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"

namespace platform {

std::shared_ptr<DiagnosticsOverlay> DiagnosticsOverlay::create()
{
    // The overlay must already belong to a shared_ptr when keepTicking calls shared_from_this. The
    // private constructor rules out make_shared.
    std::shared_ptr<DiagnosticsOverlay> overlay(new DiagnosticsOverlay);
    overlay->name = "diagnostics";
    overlay->mouseEnabled = false;
    overlay->mouseChildren = false;
    overlay->visible = false;
    overlay->field = overlay->addChild(std::make_shared<TextField>());
    overlay->field->defaultTextFormat.size = 11;
    overlay->field->defaultTextFormat.color = 0xFFFFFF;
    overlay->field->setAutoSize(AutoSize::left);
    overlay->field->mouseEnabled = false;
    overlay->field->mouseWheelEnabled = false;
    overlay->field->x = 4;
    overlay->field->y = 2;
    std::weak_ptr<DiagnosticsOverlay> weak = overlay;
    Diagnostics::watch([weak] {
        if (const auto o = weak.lock())
            o->logChanged();
    });
    overlay->keepTicking();
    EventLoop::instance().addResetHook([weak] {
        if (const auto o = weak.lock())
            o->keepTicking();
    });
    return overlay;
}

DiagnosticsOverlay::~DiagnosticsOverlay()
{
    // Empties the one watcher slot whoever filled it, so an overlay has to be destroyed before its
    // successor is created.
    Diagnostics::watch(nullptr);
    EventLoop::instance().offFrame(tick);
}

void DiagnosticsOverlay::keepTicking()
{
    EventLoop& loop = EventLoop::instance();
    // A tick of 0 means none was registered yet. Asking the loop as well keeps a second call from
    // adding a second handler.
    if (tick && loop.hasFrameHandler(tick))
        return;
    std::weak_ptr<DiagnosticsOverlay> weak = std::static_pointer_cast<DiagnosticsOverlay>(shared_from_this());
    tick = loop.onFrame(weak, [weak] {
        if (const auto o = weak.lock())
            o->refresh();
    });
}

void DiagnosticsOverlay::logChanged()
{
    const auto& log = Diagnostics::lines();
    // A report always leaves at least its own line in the log, so an empty log can only mean a
    // clearing, and otherwise back() is the new line.
    if (log.empty()) {
        // Cleared: gone at once, not on the next frame.
        lines.clear();
        visible = false;
    } else {
        // The text changes on the next frame: a report may come while the
        // overlay itself is being drawn.
        lines.push_back({log.back(), EventLoop::instance().now()});
        if (lines.size() > shownLines)
            lines.pop_front();
    }
    changed = true;
}

void DiagnosticsOverlay::refresh()
{
    const double now = EventLoop::instance().now();
    // Lines queue in order of time, so the loop can stop at the first one still fresh. One added
    // at 5000 goes on the first frame at 15000 or later.
    while (!lines.empty() && now - lines.front().since >= shownMs) {
        lines.pop_front();
        changed = true;
    }
    if (!changed)
        return;
    changed = false;
    std::string text;
    for (const auto& shown : lines)
        text += (text.empty() ? "" : "\n") + shown.line;
    field->setText(text);
    visible = !lines.empty();
    graphics().clear();
    if (visible) {
        graphics().beginFill(0x000000, 0.6);
        // Measured after setText, so the strip fits the new text. The field's offset is doubled to
        // leave the same margin on both sides: a box 100 wide at x 4 gets a strip of 108.
        graphics().drawRect(0, 0, field->x * 2 + field->boxWidth(), field->y * 2 + field->boxHeight());
    }
}

} // namespace platform
