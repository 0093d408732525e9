// An RGBA colour of a particle effect, each component from 0 to 1.
#pragma once

#include <functional>

namespace pellux::common::particle {

// Uniform draws in [0, 1); every random draw of the effects comes from one of these.
using RandomSource = std::function<double()>;
// The process's random source (qvlib's engine).
RandomSource processRandom();

struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    // Sets each component to a fresh draw of `random`.
    void random(const RandomSource& random);
    // A new colour with each component multiplied by 255, unrounded.
    Color get8BitColor() const;
};

inline Color createColor() { return {}; }

}  // namespace pellux::common::particle
