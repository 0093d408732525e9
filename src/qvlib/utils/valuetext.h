// The text form of a value as the framework writes it into texts and storage: a text is itself,
// a number its shortest decimal form (whole numbers without a decimal point), a truth value
// "true" or "false", an absent value "nil"; maps and lists their JSON text.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace qvlib::utils {

std::string numberText(double number);
std::string valueText(const Value& value);

}  // namespace qvlib::utils
