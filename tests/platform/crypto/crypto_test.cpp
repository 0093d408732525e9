/*
 * Checks the hashes and the Base64 encoder against fixed input and output pairs, and the random
 * functions by properties, since their output cannot be predicted. Decoding and random draws
 * return optionals, so refusal stays distinct from an empty or zero result.
 */
#include <set>
#include <string>

#include "platform/crypto/crypto.h"
#include "support/fixture.h"

namespace crypto = platform::crypto;

namespace {

class CryptoTest : public support::GameTest {};

TEST_F(CryptoTest, HmacSha512MatchesTheStandardVectors) {
    EXPECT_EQ(crypto::hmacSha512Hex("Jefe", "what do ya want for nothing?"),
              "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
              "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737");
    EXPECT_EQ(crypto::hmacSha512Hex(std::string(20, '\x0b'), "Hi There"),
              "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cde"
              "daa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f1702e696c203a126854");
}

TEST_F(CryptoTest, Md5MatchesTheStandardVectors) {
    EXPECT_EQ(crypto::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(crypto::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(CryptoTest, Base64EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(crypto::base64Encode(plain), encoded);
        // Wrapping the plain text in an optional matters for the first pair: "" must decode to an
        // empty string, not to nullopt.
        EXPECT_EQ(crypto::base64Decode(encoded), std::optional<std::string>(plain)) << encoded;
    }
    // The length is passed because the data begins with a zero byte, where a constructor taking
    // only a pointer would stop.
    const std::string binary("\0\xff\x10 \n", 5);
    EXPECT_EQ(crypto::base64Decode(crypto::base64Encode(binary)), binary);
}

TEST_F(CryptoTest, Base64RefusesMalformedText) {
    // The cases are missing padding, surplus padding, padding before data, a trailing newline, too
    // few data characters, padding alone, and a character outside the alphabet.
    for (const char* text : {"Zm9", "Zm9v=", "Zm=v", "Zm9v\n", "Z===", "====", "Zm9*"}) {
        EXPECT_EQ(crypto::base64Decode(text), std::nullopt) << text;
    }
}

TEST_F(CryptoTest, SecureRandomGivesFreshBytes) {
    const auto a = crypto::secureRandomBytes(32);
    const auto b = crypto::secureRandomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(crypto::secureRandomBytes(0), std::string());
}

TEST_F(CryptoTest, SecureRandomBelowStaysInRangeAndReachesEveryValue) {
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto draw = crypto::secureRandomBelow(61);
        ASSERT_TRUE(draw);
        ASSERT_LT(*draw, 61u);
        seen.insert(*draw);
    }
    // With 2000 fair draws from 61 values, the chance of missing even one is about 61 *
    // (60/61)^2000, roughly 3 in 10^13, so a failure points to a real gap.
    EXPECT_EQ(seen.size(), 61u);
    EXPECT_EQ(crypto::secureRandomBelow(1), 0u);
    // No number is below 0, so there is nothing to return; a bound of 1 leaves just the value 0.
    EXPECT_EQ(crypto::secureRandomBelow(0), std::nullopt);
}

}  // namespace
