/*
 * Compares Operands and, when a check does not hold, passes their texts to report(), which writes
 * to the debug logger. The checks neither throw nor return a result, so a caller learns of a
 * failure only by reading the log sink.
 */
#include "assert.h"

#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"

namespace selftest::checks {

namespace {

constexpr double tolerance = 1e-07;

void report(const Label& label, const std::string& first, const std::string& middle, const std::string& last) {
    auto& log = qvlib::logging::DebugLogger::getInstance();
    // The prefix is written even without a label, and the priority queue suite finds failures by
    // it.
    log.msg({"assert:" + label.value_or("")});
    log.msg({first + " " + middle + " " + last});
}

}  // namespace

std::optional<double> Operand::number() const {
    if (const auto* value = std::get_if<double>(&value_)) return *value;
    return std::nullopt;
}

std::string Operand::text() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // The record branch at the end can dereference its pointer: the Operand constructor
            // leaves a null record absent.
            if constexpr (std::is_same_v<T, std::monostate>) return "null";
            else if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
            else if constexpr (std::is_same_v<T, double>) return qvlib::logging::textForm(value);
            else if constexpr (std::is_same_v<T, std::string>) return value;
            else return qvlib::logging::dump(*value);
        },
        value_);
}

void eq(const Operand& expected, const Operand& actual, const Label& label) {
    // The variants must hold the same alternative, so 1 and "1" differ although both print as 1.
    if (!(expected == actual)) report(label, expected.text(), "==", actual.text());
}

void eqf(double expected, double actual, const Label& label) {
    if (actual < expected - tolerance || actual > expected + tolerance)
        report(label, Operand(expected).text(), "==", Operand(actual).text());
}

void neq(const Operand& first, const Operand& second, const Label& label) {
    if (first == second) report(label, first.text(), "!=", second.text());
}

void isNull(const Operand& value, const Label& label) {
    if (!value.absent()) report(label, "null", "==", value.text());
}

void notNull(const Operand& value, const Label& label) {
    if (value.absent()) report(label, "null", "!=", "null");
}

void isFalse(const Operand& value, const Label& label) {
    if (!value.isFalse() && !value.absent()) report(label, "", "", "false expected");
}

void isTrue(const Operand& value, const Label& label) {
    // Only false and absent fail, so the number 0 and an empty text pass as true.
    if (value.isFalse() || value.absent()) report(label, "", "", "true expected");
}

void fail(const Label& label) { report(label, "", "", ""); }

}  // namespace selftest::checks
