/*
 * Computes each easing curve from a closed formula without keeping state, running from 0 to 1 over
 * the duration, though the back and elastic curves leave that range on the way.
 */
#include "platform/Ease.h"

#include <cmath>

namespace platform {

namespace {
constexpr double overshoot = 1.70158;
constexpr double pi = 3.14159265358979323846;
} // namespace

double ease(Ease curve, double t)
{
    switch (curve) {
    case Ease::quadIn:
        return t * t;
    case Ease::quadOut:
        return t * (2 - t);
    case Ease::backIn:
        // Dips below 0 before rising: at t 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
        return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::backOut: {
        const double u = t - 1;
        return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::bounceOut: {
        constexpr double k = 7.5625;
        // The arcs are one parabola shifted and raised so that they meet at 1: at t = 1 / 2.75 the
        // first ends at 1 and the second starts at 0.25 + 0.75.
        if (t < 1 / 2.75)
            return k * t * t;
        if (t < 2 / 2.75) {
            const double u = t - 1.5 / 2.75;
            return k * u * u + 0.75;
        }
        if (t < 2.5 / 2.75) {
            const double u = t - 2.25 / 2.75;
            return k * u * u + 0.9375;
        }
        const double u = t - 2.625 / 2.75;
        return k * u * u + 0.984375;
    }
    case Ease::elasticOut: {
        if (t <= 0)
            return 0;
        // Pinned because the formula misses the end slightly: at t 1 it gives 1 + 2^-10, about
        // 1.001.
        if (t >= 1)
            return 1;
        constexpr double period = 0.4;
        return std::pow(2, -10 * t) * std::sin((t - period / 4) * 2 * pi / period) + 1;
    }
    }
    return t;
}

} // namespace platform
