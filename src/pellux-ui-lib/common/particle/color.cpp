/*
 * Provides the effects' random draws and fills or scales a colour's four components with them or
 * by 255.
 */
#include "pellux-ui-lib/common/particle/color.h"

#include <random>

#include "qvlib/utils/random.h"

namespace pellux::common::particle {

RandomSource processRandom() {
    return [] { return std::uniform_real_distribution<double>(0, 1)(qvlib::utils::randomEngine()); };
}

void Color::random(const RandomSource& draw) {
    // A repeatable source gives the same colour only in this order.
    r = draw();
    g = draw();
    b = draw();
    a = draw();
}

Color Color::get8BitColor() const { return {r * 255, g * 255, b * 255, a * 255}; }

}  // namespace pellux::common::particle
