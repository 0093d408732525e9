/*
 * Keeps one 64-bit Mersenne Twister, seeded on first use and shared by the draws; randomInt needs
 * low not above high.
 */
#include "qvlib/utils/random.h"

namespace qvlib::utils {

std::mt19937_64& randomEngine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

void seedRandom(std::uint64_t seed) { randomEngine().seed(seed); }

std::int64_t randomInt(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(randomEngine());
}

}  // namespace qvlib::utils
