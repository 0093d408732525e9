/*
 * Parses JSON text under limits on size and nesting depth, and checks both the decoded values and
 * the reasons given for a refusal. A result converts to true on success and then holds a value;
 * otherwise its error text explains the refusal.
 */
#include <string>

#include "platform/json/json.h"
#include "support/fixture.h"

using platform::json::Limits;
using platform::json::parse;

namespace {

class JsonTest : public support::GameTest {};

// Builds arrays inside arrays, so nested(2) is "[[]]" with a depth of 2.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(JsonTest, DecodesADocument) {
    const auto result = parse(R"([{"_type":"user","id":"u1","gold":12.5,"tags":[true,null]}])");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ((*result.value)[0]["_type"], "user");
    EXPECT_EQ((*result.value)[0]["gold"], 12.5);
    EXPECT_TRUE(result.error.empty());
}

TEST_F(JsonTest, RefusesBrokenTextWithAReason) {
    // The last text holds two complete documents, so whatever follows the first value is refused
    // too.
    for (const char* text : {"", "{", "[1,]", "{\"a\":}", "nul", "[1] [2]"}) {
        const auto result = parse(text);
        EXPECT_FALSE(result) << text;
        EXPECT_NE(result.error.find("not valid JSON"), std::string::npos) << text << ": " << result.error;
    }
}

TEST_F(JsonTest, DepthLimitHoldsAtItsEdge) {
    // The limits are the size in bytes, then the depth; 8 levels pass and 9 do not.
    const Limits limits{1024, 8};
    EXPECT_TRUE(parse(nested(8), limits));
    const auto tooDeep = parse(nested(9), limits);
    EXPECT_FALSE(tooDeep);
    EXPECT_NE(tooDeep.error.find("deeper than 8"), std::string::npos);
}

TEST_F(JsonTest, VeryDeepInputIsRefusedWithoutBuildingATree) {
    // Deep enough that copying or dumping a built tree would exhaust the stack.
    EXPECT_FALSE(parse(nested(1'000'000)));
    // These brackets are not closed, so the input is both too deep and broken.
    EXPECT_FALSE(parse(std::string(1'000'000, '[')));
}

TEST_F(JsonTest, SizeLimitHoldsAtItsEdge) {
    const std::string text = "\"" + std::string(98, 'x') + "\"";  // 100 bytes
    EXPECT_TRUE(parse(text, Limits{100, 8}));
    const auto tooLarge = parse(text, Limits{99, 8});
    EXPECT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.error.find("larger than 99"), std::string::npos);
}

}  // namespace
