/*
 * Turns raw pointer, touch, wheel and key input into events on display objects. A position is hit
 * tested to a target, and updateChain compares that target's line of ancestors with the remembered
 * one to work out which objects were entered or left. Hover and touch each keep such a chain,
 * while a press is remembered separately until its release so that a click can be matched. A frame
 * handler repeats the hover and touch comparison, because objects can move under a still pointer.
 * Chains and the press target are weak references, so input state keeps no removed object alive.
 */
#include "platform/Stage.h"

#include "platform/Application.h"
#include "platform/EventLoop.h"

#include <algorithm>

namespace platform {

std::shared_ptr<Stage> Stage::create(int width, int height)
{
    std::shared_ptr<Stage> stage(new Stage(width, height));
    stage->name = "stage";
    // Done here and not in the constructor, since shared_from_this needs a shared_ptr that already
    // owns the stage.
    stage->keepRechecking();
    return stage;
}

void Stage::keepRechecking()
{
    EventLoop& loop = EventLoop::instance();
    if (recheckFrame && loop.hasFrameHandler(recheckFrame))
        return;
    // A strong capture would let the loop's handler keep the stage alive.
    std::weak_ptr<Stage> weak = std::static_pointer_cast<Stage>(shared_from_this());
    recheckFrame = loop.onFrame(
        weak,
        [weak] {
            if (auto s = weak.lock())
                s->recheckPointer();
        },
        FramePhase::Pointer);
}

void Stage::resize(int width, int height)
{
    w = width;
    h = height;
    Event event(EventType::resize);
    dispatchEvent(event);
}

void Stage::setAlign(StageAlign align, double width)
{
    alignment = align;
    designWidth = width;
}

Point Stage::originInWindow() const
{
    // A window 1000 wide with a design width of 800 puts the origin at 100, so window x 150 is
    // stage x 50. A window narrower than the design gives a negative origin.
    if (alignment == StageAlign::topCenter)
        return {(w - designWidth) / 2, 0};
    return {0, 0};
}

Point Stage::windowToStage(Point window) const
{
    const Point origin = originInWindow();
    return {window.x - origin.x, window.y - origin.y};
}

std::shared_ptr<DisplayObject> Stage::targetAt(double px, double py)
{
    const Hit hit = hitTest(transform(), {px, py});
    DisplayObject* target = hit.target ? hit.target : this;
    return std::static_pointer_cast<DisplayObject>(target->shared_from_this());
}

void Stage::send(const std::shared_ptr<DisplayObject>& target, const std::string& type, bool bubbles, Point at,
                 int delta)
{
    MouseEvent event(type, bubbles, at.x, at.y);
    event.delta = delta;
    target->dispatchEvent(event);
}

// Moves the chain to a new target and tells only the objects that differ. Going from a button to
// its neighbour in the same panel, the button hears leave and the neighbour enter, while the panel
// and stage, present in both chains, hear nothing. A null target empties the chain, so everything
// in it hears leave.
void Stage::updateChain(Chain& chain, const std::shared_ptr<DisplayObject>& target, const std::string& enter,
                        const std::string& leave, Point at)
{
    Chain next;
    std::vector<std::shared_ptr<DisplayObject>> entered;
    for (DisplayObject* node = target.get(); node; node = node->parentSprite())
        next.push_back(std::static_pointer_cast<DisplayObject>(node->shared_from_this()));
    auto holds = [](const Chain& c, const DisplayObject* o) {
        return std::any_of(c.begin(), c.end(), [o](const auto& w) { return w.lock().get() == o; });
    };
    // Owning references, so a listener that drops one of these objects cannot destroy it before
    // its own event is sent.
    std::vector<std::shared_ptr<DisplayObject>> left;
    for (const auto& old : chain)
        if (auto o = old.lock(); o && !holds(next, o.get()))
            left.push_back(o);
    // Walked in reverse, so enter runs from the outermost object inwards, while leave above runs
    // from the innermost outwards.
    for (auto it = next.rbegin(); it != next.rend(); ++it)
        if (auto o = it->lock(); o && !holds(chain, o.get()))
            entered.push_back(o);
    // Stored before any event goes out, so a listener that causes another update compares against
    // the new chain and does not repeat these events.
    chain = std::move(next);
    for (const auto& o : left)
        send(o, leave, false, at);
    for (const auto& o : entered)
        send(o, enter, false, at);
}

void Stage::pointerMove(double px, double py)
{
    keepRechecking();
    EventLoop::dispatch([&] {
        pointerInside = true;
        pointer = {px, py};
        updateChain(hoverChain, targetAt(px, py), EventType::pointerEnter, EventType::pointerLeave, pointer);
    });
}

void Stage::pointerDown(double px, double py)
{
    // Enter and leave come before the press. The target is looked up again below because their
    // listeners may have changed what lies under the pointer.
    pointerMove(px, py);
    EventLoop::dispatch([&] {
        const auto target = targetAt(px, py);
        pressTarget = target;
        send(target, EventType::mouseDown, true, {px, py});
    });
}

void Stage::pointerUp(double px, double py)
{
    pointerMove(px, py);
    EventLoop::dispatch([&] {
        const auto target = targetAt(px, py);
        const auto pressed = pressTarget.lock();
        // Cleared before the events are sent, so one press yields at most one click.
        pressTarget.reset();
        send(target, EventType::mouseUp, true, {px, py});
        // Empty when no press came before this release, or when the pressed object has since been
        // destroyed.
        if (!pressed)
            return;
        // The deepest object holding both ends of the click.
        for (DisplayObject* node = pressed.get(); node; node = node->parentSprite()) {
            // Climbs from the pressed object until an ancestor also holds the release target:
            // press one button, release on its sibling, and their shared parent gets the click.
            const auto* asSprite = dynamic_cast<const Sprite*>(node);
            if (node == target.get() || (asSprite && asSprite->contains(target.get()))) {
                send(std::static_pointer_cast<DisplayObject>(node->shared_from_this()), EventType::click, true,
                     {px, py});
                return;
            }
        }
    });
}

void Stage::pointerOut()
{
    EventLoop::dispatch([&] {
        pointerInside = false;
        updateChain(hoverChain, nullptr, EventType::pointerEnter, EventType::pointerLeave, pointer);
    });
}

void Stage::touchMove(double px, double py)
{
    keepRechecking();
    EventLoop::dispatch([&] {
        touching = true;
        finger = {px, py};
        updateChain(touchChain, targetAt(px, py), EventType::touchEnter, EventType::touchLeave, finger);
    });
}

void Stage::touchEnd()
{
    EventLoop::dispatch([&] {
        touching = false;
        updateChain(touchChain, nullptr, EventType::touchEnter, EventType::touchLeave, finger);
    });
}

void Stage::wheel(int delta)
{
    EventLoop::dispatch([&] { send(targetAt(pointer.x, pointer.y), EventType::mouseWheel, true, pointer, delta); });
}

void Stage::keyDown(int keyCode, int charCode)
{
    EventLoop::dispatch([&] {
        if (!Application::instance().keyDown(keyCode, charCode))
            return;
        KeyEvent event(EventType::keyDown, keyCode, charCode);
        dispatchEvent(event);
    });
}

void Stage::recheckPointer()
{
    if (pointerInside)
        updateChain(hoverChain, targetAt(pointer.x, pointer.y), EventType::pointerEnter, EventType::pointerLeave,
                    pointer);
    if (touching)
        updateChain(touchChain, targetAt(finger.x, finger.y), EventType::touchEnter, EventType::touchLeave, finger);
}

} // namespace platform
