/*
 * Animates named numeric properties of display objects, one step for each loop frame. Tweens::to()
 * checks the names, takes contested properties from other tweens and puts the new tween in a
 * shared list, which frame() walks. A tween that runs out, is finished or is cancelled leaves the
 * list through end(); a reset of the loop empties the list without completions.
 */
#include "platform/Tween.h"

#include "platform/DisplayObject.h"
#include "platform/Error.h"
#include "platform/EventLoop.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Tween::step(double now)
{
    // A tween ended earlier in the same frame is still in the copy that frame() walks, and stops
    // here.
    if (!live || now < startAt)
        return;
    if (!started) {
        started = true;
        for (Property& p : properties)
            object->readProperty(p.name, p.start);
    }
    // A duration of 0 ends on the first step and avoids the division. Otherwise, 250 ms into 500
    // ms gives 0.5.
    const double t = durationMs <= 0 ? 1 : std::clamp((now - startAt) / durationMs, 0.0, 1.0);
    if (t >= 1) {
        end(true);
        return;
    }
    const double k = ease(curve, t);
    for (const Property& p : properties)
        object->writeProperty(p.name, p.start + (p.end - p.start) * k);
}

void Tween::end(bool complete)
{
    if (!live)
        return;
    // Cleared before any setter or completion runs, so a finish() or cancel() called from within
    // them returns at once.
    live = false;
    const auto keep = Tweens::drop(this); // the list may hold the last reference

    if (!complete)
        return;
    for (const Property& p : properties)
        object->writeProperty(p.name, p.end);
    if (onComplete) {
        // Moved to a local, so that its captures are released after the call even if someone still
        // holds the tween.
        auto callback = std::move(onComplete);
        onComplete = nullptr;
        callback();
    }
}

void Tween::finish() { end(true); }

void Tween::cancel() { end(false); }

std::vector<std::shared_ptr<Tween>>& Tweens::running()
{
    // Never destroyed: the targets it holds may reach the tweens and the
    // loop from their destructors at exit.
    static auto* const list = new std::vector<std::shared_ptr<Tween>>;
    return *list;
}

std::shared_ptr<Tween> Tweens::to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenValues values,
                                  TweenOptions options)
{
    if (!target)
        throw Error("Cannot tween a missing display object");
    auto tween = std::shared_ptr<Tween>(new Tween);
    tween->object = target;
    for (auto& [name, end] : values) {
        double probe = 0;
        // An unknown name throws here, before any other tween is touched or the new one is listed.
        if (!target->readProperty(name, probe))
            throw Error("Cannot tween unknown property '" + name + "' of " + target->name);
        tween->properties.push_back({name, end});
    }
    EventLoop& loop = EventLoop::instance();
    tween->startAt = loop.now() + std::max(0.0, options.delay) * 1000;
    tween->durationMs = std::max(0.0, seconds) * 1000;
    tween->curve = options.ease.value_or(defaultCurve);
    tween->onComplete = std::move(options.onComplete);

    if (options.overwrite) {
        // A copy, since cancel() erases from the running list. If an old tween moves x and y and
        // the new one x, the old one goes on with y; had it moved x alone, it would be cancelled
        // without completion. This happens now, even when the new tween has a delay.
        const auto others = running();
        for (const auto& other : others) {
            if (!other->live || other->object != target)
                continue;
            std::erase_if(other->properties, [&](const Tween::Property& p) {
                return std::any_of(tween->properties.begin(), tween->properties.end(),
                                   [&](const Tween::Property& q) { return q.name == p.name; });
            });
            if (other->properties.empty())
                other->cancel();
        }
    }

    if (!hooked) {
        hooked = true;
        loop.addResetHook([] {
            auto& list = running();
            // Handles kept by callers outlive the list, and must report the tween as ended.
            for (auto& t : list)
                t->live = false;
            // Targets may hold tweens' completions that capture other targets;
            // release them outside the list.
            auto dropped = std::move(list);
            list.clear();
            dropped.clear();
            frameHandler = 0;
            defaultCurve = Ease::quadOut;
        });
    }
    // One handler serves all tweens; it is registered again when the loop no longer has it.
    if (!frameHandler || !loop.hasFrameHandler(frameHandler))
        frameHandler = loop.onFrame([] { frame(); }, FramePhase::Tweens);
    running().push_back(tween);
    return tween;
}

std::shared_ptr<Tween> Tweens::from(const std::shared_ptr<DisplayObject>& target, double seconds, TweenValues values,
                                    TweenOptions options)
{
    if (!target)
        throw Error("Cannot tween a missing display object");
    TweenValues back;
    for (const auto& [name, value] : values) {
        double now = 0;
        if (!target->readProperty(name, now))
            throw Error("Cannot tween unknown property '" + name + "' of " + target->name);
        back.emplace_back(name, now);
    }
    // The order matters: start values are read at the first step, so the values written below
    // become the start. With x at 50 and a given value of 0, the end is 50, x jumps to 0 and the
    // tween runs from 0 to 50. If to() throws, the target has not moved.
    auto tween = to(target, seconds, back, std::move(options));
    for (const auto& [name, value] : values)
        target->writeProperty(name, value);
    return tween;
}

void Tweens::removeTweens(const DisplayObject* target)
{
    const auto snapshot = running();
    for (const auto& tween : snapshot)
        if (tween->object.get() == target)
            tween->cancel();
}

bool Tweens::isTweening(const DisplayObject* target)
{
    const auto& list = running();
    return std::any_of(list.begin(), list.end(), [&](const auto& t) { return t->live && t->object.get() == target; });
}

// Hands the list's reference to the caller, so the tween outlives its own removal while end() is
// still using it.
std::shared_ptr<Tween> Tweens::drop(const Tween* tween)
{
    std::shared_ptr<Tween> found;
    std::erase_if(running(), [&](const std::shared_ptr<Tween>& t) {
        if (t.get() != tween)
            return false;
        found = t;
        return true;
    });
    return found;
}

void Tweens::frame()
{
    const double now = EventLoop::instance().now();
    // Steps may add or remove tweens, so a copy is walked; a tween added during this frame gets
    // its first step in a later one.
    const auto snapshot = running();
    for (const auto& tween : snapshot)
        EventLoop::dispatch([&] { tween->step(now); });
}

} // namespace platform
