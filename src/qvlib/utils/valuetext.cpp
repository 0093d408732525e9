/*
 * Picks the text form by the value's type; only floating-point numbers go through numberText, so
 * 3.0 gives "3" while 2.5 stays "2.5".
 */
#include "qvlib/utils/valuetext.h"

#include <cmath>

namespace qvlib::utils {

std::string numberText(double number) {
    constexpr double exactIntegers = 9007199254740992.0;  // 2^53
    // Finiteness and the bound also keep the cast in range; larger numbers, infinities and NaN
    // take the JSON form.
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= exactIntegers) {
        return std::to_string(static_cast<long long>(number));
    }
    return Value(number).dump();  // shortest text that reads back to the same number
}

std::string valueText(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "nil";
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number_integer()) return value.dump();
    if (value.is_number()) return numberText(value.get<double>());
    return value.dump();
}

}  // namespace qvlib::utils
