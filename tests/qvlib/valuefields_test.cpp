#include "qvlib/valuefields.h"

#include <gtest/gtest.h>

namespace {

using qvlib::member;
using qvlib::numberField;
using qvlib::numberOr;
using qvlib::stringField;

TEST(ValueFieldsTest, ReadersFallBackForAnythingButTheirOwnKind) {
    const Value record = {{"count", 3}, {"ratio", 0.5}, {"name", "Ash"}, {"digits", "42"}, {"none", nullptr}};
    struct Case {
        Value record;
        const char* key;
        std::optional<double> number;
        std::string text;
    };
    const std::vector<Case> cases = {
        {record, "count", 3.0, ""},   // integers read as doubles
        {record, "ratio", 0.5, ""},
        {record, "name", std::nullopt, "Ash"},
        {record, "digits", std::nullopt, "42"},  // a text of digits is no number
        {record, "none", std::nullopt, ""},
        {record, "missing", std::nullopt, ""},
        {Value::array({1, 2}), "count", std::nullopt, ""},
        {Value(), "count", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.dump() + " " + c.key);
        EXPECT_EQ(numberField(c.record, c.key), c.number);
        EXPECT_EQ(stringField(c.record, c.key), c.text);
        EXPECT_EQ(numberOr(member(c.record, c.key), -1), c.number.value_or(-1));
    }
}

TEST(ValueFieldsTest, MemberAnswersNullForAbsentAndNullFieldsAlike) {
    const Value record = {{"none", nullptr}, {"inner", {{"a", 1}}}};
    EXPECT_TRUE(member(record, "none").is_null());
    EXPECT_TRUE(member(record, "missing").is_null());
    EXPECT_TRUE(member(Value("text"), "a").is_null());
    EXPECT_EQ(&member(record, "inner"), &record["inner"]);  // the record's own field, not a copy
    EXPECT_EQ(member(member(record, "inner"), "a"), 1);
}

}  // namespace
