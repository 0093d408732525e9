/*
 * Computes the easing curves as functions without state and finds them by name. Most families
 * write out the in curve and derive the out and in-out forms from it through two templates, so
 * changing an in curve changes its relatives too. Bounce goes the other way: its out curve is
 * written out and the in curve is its mirror. The sine curves and the in-out back curve have
 * formulas of their own.
 */
#include "platform/transition/easing.h"

#include <cmath>
#include <utility>

namespace platform::transition::easing {

namespace {

constexpr double backOvershoot = 1.70158;
constexpr double elasticPeriod = 2 * M_PI / 3;

// The in-out curve made of an in curve for the first half and its mirror for the second.
template <double (*In)(double)>
double inOutOf(double p) {
    // With inQuad, p = 0.25 gives 0.25 / 2 = 0.125 and p = 0.75 gives 1 - 0.125 = 0.875. The
    // halves meet at 0.5 as long as In(1) is 1.
    return p < 0.5 ? In(2 * p) / 2 : 1 - In(2 - 2 * p) / 2;
}

// The out curve is the in curve mirrored.
template <double (*In)(double)>
double outOf(double p) {
    return 1 - In(1 - p);
}

}  // namespace

double linear(double p) { return p; }
double inQuad(double p) { return p * p; }
double outQuad(double p) { return outOf<inQuad>(p); }
double inOutQuad(double p) { return inOutOf<inQuad>(p); }
// Fast at both ends and slow in the middle: 0.25 gives 0.375 and 0.75 gives 0.625.
double outInQuad(double p) { return p < 0.5 ? outQuad(2 * p) / 2 : 0.5 + inQuad(2 * p - 1) / 2; }
double inCubic(double p) { return p * p * p; }
double outCubic(double p) { return outOf<inCubic>(p); }
double inOutCubic(double p) { return inOutOf<inCubic>(p); }
double inQuart(double p) { return p * p * p * p; }
double outQuart(double p) { return outOf<inQuart>(p); }
double inOutQuart(double p) { return inOutOf<inQuart>(p); }
double inQuint(double p) { return p * p * p * p * p; }
double outQuint(double p) { return outOf<inQuint>(p); }
double inOutQuint(double p) { return inOutOf<inQuint>(p); }
double inSine(double p) { return 1 - std::cos(p * M_PI / 2); }
double outSine(double p) { return std::sin(p * M_PI / 2); }
double inOutSine(double p) { return (1 - std::cos(M_PI * p)) / 2; }
// The power is still about 0.001 at p = 0, so the start is set to exactly 0; through the mirror,
// outExpo then ends at exactly 1.
double inExpo(double p) { return p <= 0 ? 0 : std::pow(2, 10 * (p - 1)); }
double outExpo(double p) { return outOf<inExpo>(p); }
double inOutExpo(double p) { return inOutOf<inExpo>(p); }
// A p rounded slightly above 1 would make the root's argument negative and the result NaN, hence
// the floor of 0.
double inCirc(double p) { return 1 - std::sqrt(std::max(0.0, 1 - p * p)); }
double outCirc(double p) { return outOf<inCirc>(p); }
double inOutCirc(double p) { return inOutOf<inCirc>(p); }
// Negative until p reaches about 0.63, which is the pull backwards: 0.5 gives about -0.088.
double inBack(double p) { return p * p * ((backOvershoot + 1) * p - backOvershoot); }
double outBack(double p) { return outOf<inBack>(p); }
double inOutBack(double p) {
    constexpr double s = backOvershoot * 1.525;
    // Both branches give 0.5 at p = 0.5 whatever s is, so the overshoot can be changed without a
    // jump.
    return p < 0.5 ? (std::pow(2 * p, 2) * ((s + 1) * 2 * p - s)) / 2
                   : (std::pow(2 * p - 2, 2) * ((s + 1) * (2 * p - 2) + s) + 2) / 2;
}
double inElastic(double p) {
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    return -std::pow(2, 10 * p - 10) * std::sin((10 * p - 10.75) * elasticPeriod);
}
double outElastic(double p) { return outOf<inElastic>(p); }
double inOutElastic(double p) { return inOutOf<inElastic>(p); }
double outBounce(double p) {
    constexpr double n = 7.5625, d = 2.75;
    // A parabola that touches its floor at the centre. Neighbouring arcs meet at height 1: at p =
    // 2 / d the second gives 0.25 + 0.75.
    auto arc = [&](double centre, double floor) { return n * (p - centre) * (p - centre) + floor; };
    if (p < 1 / d) return n * p * p;
    if (p < 2 / d) return arc(1.5 / d, 0.75);
    if (p < 2.5 / d) return arc(2.25 / d, 0.9375);
    return arc(2.625 / d, 0.984375);
}
double inBounce(double p) { return 1 - outBounce(1 - p); }
double inOutBounce(double p) { return inOutOf<inBounce>(p); }

Easing byName(std::string_view name) {
    // A curve can be found by name only once it is listed here. Names are matched exactly, case
    // included.
    static constexpr std::pair<std::string_view, Easing> curves[] = {
        {"linear", linear},         {"inQuad", inQuad},         {"outQuad", outQuad},
        {"inOutQuad", inOutQuad},   {"outInQuad", outInQuad},   {"inCubic", inCubic},
        {"outCubic", outCubic},     {"inOutCubic", inOutCubic}, {"inQuart", inQuart},
        {"outQuart", outQuart},     {"inOutQuart", inOutQuart}, {"inQuint", inQuint},
        {"outQuint", outQuint},     {"inOutQuint", inOutQuint}, {"inSine", inSine},
        {"outSine", outSine},       {"inOutSine", inOutSine},   {"inExpo", inExpo},
        {"outExpo", outExpo},       {"inOutExpo", inOutExpo},   {"inCirc", inCirc},
        {"outCirc", outCirc},       {"inOutCirc", inOutCirc},   {"inBack", inBack},
        {"outBack", outBack},       {"inOutBack", inOutBack},   {"inElastic", inElastic},
        {"outElastic", outElastic}, {"inOutElastic", inOutElastic}, {"inBounce", inBounce},
        {"outBounce", outBounce},   {"inOutBounce", inOutBounce},
    };
    for (const auto& [curveName, curve] : curves) {
        if (curveName == name) return curve;
    }
    return nullptr;
}

}  // namespace platform::transition::easing
