// The process's uniform random source for identifiers, shuffles, picks and draws.
#pragma once

#include <cstdint>
#include <random>

namespace qvlib::utils {

std::mt19937_64& randomEngine();
void seedRandom(std::uint64_t seed);
// A whole number drawn uniformly from low to high, both included.
std::int64_t randomInt(std::int64_t low, std::int64_t high);

}  // namespace qvlib::utils
