// What the self-tests need in place of the engine: the rounding they compute with and the JSON
// decoder that reads their data files. Nothing here opens a window or the network.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace selftest::compat {

// To the nearest whole number, a tie upward: 1.5 gives 2, -1.5 gives -1.
double round(double x);

// The decoded document, without object members that are null (the offline decoder of the
// general shim); throws Failure with the parser's reason for text that is not JSON.
Value decode(const std::string& text);
// The decoded file; throws Failure when it cannot be read or decoded.
Value decodeFile(const std::string& path);

}  // namespace selftest::compat
