// The non-raising checks of the self-tests: a check that holds does nothing; one that fails
// writes two lines through the debug logger ("assert:" and the label, then the report line of
// three parts joined by blanks) and returns normally. A failed check fails no test by itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "qvlib/value.h"

namespace selftest::checks {

// An operand: absent, a boolean, a number, a text, or a record compared by identity.
class Operand {
public:
    Operand() = default;
    Operand(std::nullptr_t) {}  // NOLINT: absent
    Operand(bool value) : value_(value) {}  // NOLINT
    Operand(int value) : value_(static_cast<double>(value)) {}  // NOLINT
    Operand(double value) : value_(value) {}  // NOLINT
    Operand(const char* value) : value_(std::string(value)) {}  // NOLINT
    Operand(std::string value) : value_(std::move(value)) {}  // NOLINT
    Operand(std::shared_ptr<const Value> record) {  // NOLINT
        if (record) value_ = std::move(record);
    }

    bool absent() const { return std::holds_alternative<std::monostate>(value_); }
    bool isFalse() const { return std::holds_alternative<bool>(value_) && !std::get<bool>(value_); }
    std::optional<double> number() const;
    bool operator==(const Operand& other) const { return value_ == other.value_; }
    // "null", "true", "false", the number or text, or the record's dump.
    std::string text() const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const Value>> value_;
};

using Label = std::optional<std::string>;

void eq(const Operand& expected, const Operand& actual, const Label& label = std::nullopt);
// Holds when actual lies within 1e-07 of expected.
void eqf(double expected, double actual, const Label& label = std::nullopt);
void neq(const Operand& first, const Operand& second, const Label& label = std::nullopt);
void isNull(const Operand& value, const Label& label = std::nullopt);
void notNull(const Operand& value, const Label& label = std::nullopt);
// Holds for false and for an absent value.
void isFalse(const Operand& value, const Label& label = std::nullopt);
// Fails for false and for an absent value.
void isTrue(const Operand& value, const Label& label = std::nullopt);
void fail(const Label& label = std::nullopt);

}  // namespace selftest::checks
