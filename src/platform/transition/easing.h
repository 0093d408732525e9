// Easing curves: each maps the elapsed fraction of a tween (0 to 1) to the fraction of the way
// covered, 0 at the start and 1 at the end (back and elastic curves overshoot in between).
#pragma once

#include <string_view>

namespace platform::transition::easing {

using Easing = double (*)(double);

double linear(double p);
double inQuad(double p);
double outQuad(double p);
double inOutQuad(double p);
double outInQuad(double p);
double inCubic(double p);
double outCubic(double p);
double inOutCubic(double p);
double inQuart(double p);
double outQuart(double p);
double inOutQuart(double p);
double inQuint(double p);
double outQuint(double p);
double inOutQuint(double p);
double inSine(double p);
double outSine(double p);
double inOutSine(double p);
double inExpo(double p);
double outExpo(double p);
double inOutExpo(double p);
double inCirc(double p);
double outCirc(double p);
double inOutCirc(double p);
double inBack(double p);
double outBack(double p);
double inOutBack(double p);
double inElastic(double p);
double outElastic(double p);
double inOutElastic(double p);
double inBounce(double p);
double outBounce(double p);
double inOutBounce(double p);

// The curve of that name ("linear", "outExpo", "inOutElastic", ...), or nullptr.
Easing byName(std::string_view name);

}  // namespace platform::transition::easing
