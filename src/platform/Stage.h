#pragma once

#include "platform/Sprite.h"

#include <memory>
#include <vector>

namespace platform {

enum class StageAlign {
    topLeft,
    // The stage's origin sits so that content of the design width is centred
    // in the window: stage x = window x - (window width - design width) / 2.
    topCenter,
};

enum class DisplayState { normal, fullScreenInteractive };

// The root of the display list, as large as the window in pixels (no
// scaling). Pointer, touch, wheel and key input enter here, at stage
// coordinates, and go through hit testing to their targets.
class Stage : public Sprite {
public:
    static std::shared_ptr<Stage> create(int width, int height);

    int stageWidth() const { return w; }
    int stageHeight() const { return h; }
    // The window changed size; listeners of "resize" on the stage hear it.
    void resize(int width, int height);

    void setAlign(StageAlign align, double designWidth = 0);
    StageAlign align() const { return alignment; }
    // Where the stage's origin lies in the window.
    Point originInWindow() const;
    Point windowToStage(Point window) const;

    void setDisplayState(DisplayState state) { display = state; }
    DisplayState displayState() const { return display; }
    double dpi() const { return dotsPerInch; }
    void setDpi(double value) { dotsPerInch = value; }

    // Pointer input. A press goes to the innermost enabled object under it
    // and bubbles up; a release to whatever lies under it; a full click, on
    // release, to the deepest object holding both the press and the release
    // targets. Enter and leave follow the pointer after every move and frame.
    void pointerMove(double x, double y);
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    // The pointer left the window.
    void pointerOut();
    void touchMove(double x, double y);
    void touchEnd();
    // Wheel steps at the pointer, positive away from the user.
    void wheel(int delta);
    // A key goes to the application's listeners first, then to the stage's
    // unless stopped there.
    void keyDown(int keyCode, int charCode);

    // The last pointer position, in stage coordinates.
    double mouseX() const { return pointer.x; }
    double mouseY() const { return pointer.y; }
    // The object that would take a press at a point (the stage when nothing does).
    std::shared_ptr<DisplayObject> targetAt(double x, double y);

    // Drawn above everything on the stage at the window's top-left, outside
    // the display list, so it takes no input.
    void setOverlay(std::shared_ptr<DisplayObject> object) { overlayObject = std::move(object); }
    const std::shared_ptr<DisplayObject>& overlay() const { return overlayObject; }

    // Re-checks what lies under a still pointer; the loop does this every frame.
    void recheckPointer();

private:
    Stage(int width, int height) : w(width), h(height) {}
    using Chain = std::vector<std::weak_ptr<DisplayObject>>;
    void updateChain(Chain& chain, const std::shared_ptr<DisplayObject>& target, const std::string& enter,
                     const std::string& leave, Point at);
    // The frame re-check, registered again after the loop dropped its work.
    void keepRechecking();
    void send(const std::shared_ptr<DisplayObject>& target, const std::string& type, bool bubbles, Point at,
              int delta = 0);

    int w;
    int h;
    StageAlign alignment = StageAlign::topLeft;
    double designWidth = 0;
    DisplayState display = DisplayState::normal;
    double dotsPerInch = 96;

    bool pointerInside = false;
    Point pointer;
    bool touching = false;
    Point finger;
    Chain hoverChain; // innermost first
    Chain touchChain;
    std::weak_ptr<DisplayObject> pressTarget;
    std::uint64_t recheckFrame = 0;
    std::shared_ptr<DisplayObject> overlayObject;
};

} // namespace platform
