#include "compat.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/json/json.h"
#include "runner.h"

namespace selftest::compat {

double round(double x) {
    const double f = std::floor(x);
    return x - f < f + 1 - x ? f : f + 1;
}

Value decode(const std::string& text) {
    auto result = platform::json::parse(text);
    if (!result) throw Failure("not JSON: " + result.error);
    return std::move(*result.value);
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
