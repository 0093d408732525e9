// The test card catalogue: card records by lower-case id, read from the data file
// cases/testcards.json, so that a fight case names a card instead of writing it out.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace selftest::testcards {

// Reads the catalogue from the file; a file that cannot be read or decoded throws Failure.
void load(const std::string& path);

// Logs "getting card " and the name; null for a name the catalogue lacks, otherwise a copy of
// the record (looked up in lower case) with `name` set to the lower-case id.
Value getCard(const std::string& name);

}  // namespace selftest::testcards
