#pragma once

#include "platform/Ease.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class DisplayObject;

// Property names with the values a tween moves them to.
using TweenValues = std::vector<std::pair<std::string, double>>;

struct TweenOptions {
    // The default ease when none is given.
    std::optional<Ease> ease;
    // Seconds before the tween starts; it reads its start values then.
    double delay = 0;
    // Runs once, when the end values have been written.
    std::function<void()> onComplete;
    // Takes these properties away from every other tween of the target;
    // false runs side by side with them.
    bool overwrite = true;
};

// Options with an ease and, optionally, a completion.
inline TweenOptions eased(Ease curve, std::function<void()> onComplete = nullptr)
{
    TweenOptions options;
    options.ease = curve;
    options.onComplete = std::move(onComplete);
    return options;
}

// One running animation of named numeric properties of one object. Each
// frame writes start + (end - start) * ease(t) through the property's
// setter, in the listed order; the last step writes the end values exactly.
class Tween {
public:
    // Jumps to the end values, then runs the completion (once, ever).
    void finish();
    // Stops where it is, without completion.
    void cancel();
    bool alive() const { return live; }

private:
    friend class Tweens;
    struct Property {
        std::string name;
        double end;
        double start = 0;
    };

    void step(double now);
    void end(bool complete);

    std::shared_ptr<DisplayObject> object; // a tween keeps its target alive
    std::vector<Property> properties;
    double startAt = 0;
    double durationMs = 0;
    Ease curve = Ease::quadOut;
    std::function<void()> onComplete;
    bool started = false;
    bool live = true;
};

// The tweening facility, driven by the loop's frames (before the frame
// handlers). Tweens advance in creation order.
class Tweens {
public:
    Tweens() = delete;

    static std::shared_ptr<Tween> to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenValues values,
                                     TweenOptions options = {});
    // Puts the given values now and tweens back to the values held before.
    static std::shared_ptr<Tween> from(const std::shared_ptr<DisplayObject>& target, double seconds,
                                       TweenValues values, TweenOptions options = {});
    // Stops every tween of the target where it is, without completions.
    static void removeTweens(const DisplayObject* target);
    static bool isTweening(const DisplayObject* target);

    static void setDefaultEase(Ease curve) { defaultCurve = curve; }

private:
    friend class Tween;
    static void frame();
    static std::shared_ptr<Tween> drop(const Tween* tween);
    static std::vector<std::shared_ptr<Tween>>& running();

    static inline Ease defaultCurve = Ease::quadOut;
    static inline std::uint64_t frameHandler = 0;
    static inline bool hooked = false;
};

} // namespace platform
