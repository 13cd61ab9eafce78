#pragma once

namespace platform {

// The easing curves of tweens, each mapping progress t in [0, 1] to a factor.
enum class Ease {
    quadIn,
    quadOut,
    backIn,     // overshoots by 1.70158
    backOut,
    bounceOut,  // the standard four-arc bounce
    elasticOut, // amplitude 1, period 0.4 of the duration
};

double ease(Ease curve, double t);

} // namespace platform
