/*
 * Rounds numbers and decodes JSON for the self-tests, with the shim's runtime errors rethrown as
 * Failure; decodeFile() goes through decode() and puts the path before its message.
 */
#include "compat.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "../../src/compat.h"  // the general shim, whose name this one shares
#include "runner.h"

namespace selftest::compat {

double round(double x) {
    const double f = std::floor(x);
    // For -1.5, f is -2 and both distances are 0.5, so the strict comparison picks -1.
    return x - f < f + 1 - x ? f : f + 1;
}

Value decode(const std::string& text) {
    try {
        return ::compat::decodeOffline(text);
    } catch (const std::runtime_error& error) {
        throw Failure(error.what());
    }
}

Value decodeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Failure("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return decode(text.str());
    } catch (const Failure& error) {
        throw Failure(path + ": " + error.what());
    }
}

}  // namespace selftest::compat
