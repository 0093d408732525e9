// Small helpers over card records.
#pragma once

#include "qvlib/value.h"

namespace util::cardutil {

// The evolution stage of a card record as 1 to 5: "ES1" .. "ES5" give their number; any other
// value, a record without `evolutionLevel` and no record at all give 1.
int getEvolutionLevel(const Value& card);

}  // namespace util::cardutil
