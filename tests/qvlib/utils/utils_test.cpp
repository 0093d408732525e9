#include <string>
#include <vector>

#include "platform/files/files.h"
#include "qvlib/io/crypteddirectoryinterface.h"
#include "qvlib/io/directoryinterface.h"
#include "qvlib/utils/crypt.h"
#include "qvlib/utils/launchargparser.h"
#include "qvlib/utils/mathutils.h"
#include "support/fixture.h"

namespace {

using platform::files::BaseDir;
namespace crypt = qvlib::utils::crypt;
namespace MathUtil = qvlib::utils::MathUtil;

using CryptTest = support::GameTest;

TEST_F(CryptTest, EncodingPadsToFourCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {std::string("\0\xff", 2), "AP8="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(crypt::encrypt(plain, "any key"), encoded);
        EXPECT_EQ(crypt::decrypt(encoded, "another key"), plain);
    }
}

TEST_F(CryptTest, DecodingDropsForeignCharactersAndAnIncompleteByte) {
    EXPECT_EQ(crypt::base64dec("YWJj\nZGVm\r\n ZQ=="), "abcdefe");
    EXPECT_EQ(crypt::base64dec("YQ==YQ=="), std::string("a\x06\x10"));  // "=" is skipped, not an end
    EXPECT_EQ(crypt::base64dec("YWJjZ"), "abc");
    EXPECT_EQ(crypt::base64dec("*!"), "");
}

TEST_F(CryptTest, ShiftCipherShiftsByPositionWithinThePrintablesAndAppendsFillers) {
    const crypt::ShiftKey key{{1, 2, 3, 94}, 3};
    // Positions 1, 2, 3, 4 take the second, third, fourth and first amount; '~' wraps round to '!'.
    const std::string encoded = crypt::shiftEncode("abcd~", key);
    ASSERT_EQ(encoded.size(), 8u);
    EXPECT_EQ(encoded.substr(0, 5), "cebe!");
    for (const char filler : encoded.substr(5)) EXPECT_TRUE(filler >= 32 && filler <= 126);
    EXPECT_EQ(crypt::shiftDecode(encoded, key), "abcd~");
    // A negative amount wraps downwards.
    EXPECT_EQ(crypt::shiftEncode(" ", {{0, -1, 0, 0}, 0}), "~");

    const std::string printable = "The quick brown fox, 42 {jumps} ~ over!";
    EXPECT_EQ(crypt::shiftDecode(crypt::shiftEncode(printable, key), key), printable);
    // Only the printable codes come back.
    EXPECT_NE(crypt::shiftDecode(crypt::shiftEncode("a\nb", key), key), "a\nb");
    // A text shorter than the fillers decodes to nothing.
    EXPECT_EQ(crypt::shiftDecode("ab", key), "");
}

using MathUtilTest = support::GameTest;

TEST_F(MathUtilTest, CapLerpAndMatch) {
    EXPECT_EQ(MathUtil::cap(12, 0, 10), 10);
    EXPECT_EQ(MathUtil::cap(5, 10, 0), 0);
    EXPECT_EQ(MathUtil::lerp(0.5, 2, 4), 3);
    EXPECT_EQ(MathUtil::lerp(1, 2, 4), 2);
    EXPECT_EQ(MathUtil::match(0.75, {0.25, 0.5, 1}), 0.5);
    EXPECT_EQ(MathUtil::match(5, {4, 6}), 4);
    EXPECT_EQ(MathUtil::match(5, {}), std::nullopt);
    EXPECT_EQ(MathUtil::distance({0, 0}, {3, 4}), 5);
    EXPECT_EQ(MathUtil::pickRandom(std::vector<int>{7}), 7);
    EXPECT_EQ(MathUtil::pickRandom(std::vector<int>{}), std::nullopt);
}

using LaunchArgParserTest = support::GameTest;

TEST_F(LaunchArgParserTest, UrlPairsAreRunsOfLettersAndDigits) {
    const auto& parser = qvlib::utils::LaunchArgParser::getInstance();
    EXPECT_EQ(parser.parse(Value{{"url", "game://open?screen_name=arena&id=42&id=43&x=1=2"}}),
              (Value{{"name", "arena"}, {"id", "43"}, {"x", "1"}}));
    EXPECT_EQ(parser.parse(Value{{"url", "game://"}, {"notification", {{"custom", {{"a", 1}}}}}}), Value::object());
    EXPECT_EQ(parser.parse(Value{{"notification", {{"custom", {{"a", 1}}}}}}), (Value{{"a", 1}}));
    EXPECT_EQ(parser.parse(Value{{"other", 1}}), Value::object());
    EXPECT_TRUE(parser.parse(Value()).is_null());
}

class DirectoryInterfaceTest : public support::GameTest {
protected:
    qvlib::io::DirectoryInterface docs{BaseDir::documents};
};

TEST_F(DirectoryInterfaceTest, LinesAreReadLimitedAndDeletedFromTheFront) {
    docs.createFileAndWriteContent("log.txt", "1\n2\n3\n4\n5\n");
    EXPECT_EQ(docs.readLines("log.txt", 2), (std::vector<std::string>{"1", "2"}));
    docs.deleteLines("log.txt", 2);
    EXPECT_EQ(docs.getFileContents("log.txt"), "3\n4\n5");
    docs.deleteLines("log.txt", 5);
    EXPECT_EQ(docs.getFileContents("log.txt"), "");
    EXPECT_TRUE(docs.readLines("missing.txt").empty());
    EXPECT_EQ(docs.getFileContents("missing.txt"), std::nullopt);
}

TEST_F(DirectoryInterfaceTest, AppendLineCreatesAMissingFile) {
    docs.appendLineToFile("new.txt", "first");
    docs.appendLineToFile("new.txt", "second");
    EXPECT_EQ(docs.getFileContents("new.txt"), "first\nsecond\n");
    docs.deleteFile("new.txt");
    EXPECT_FALSE(docs.fileExists("new.txt"));
}

TEST_F(DirectoryInterfaceTest, NamesCannotLeaveTheDirectoryAndResourcesStayReadOnly) {
    docs.createFileAndWriteContent("../outside.txt", "x");
    EXPECT_FALSE(docs.fileExists("../outside.txt"));
    qvlib::io::DirectoryInterface shipped{std::string("assets_kestrune/loca/")};
    EXPECT_TRUE(shipped.fileExists("en.json"));
    shipped.createFileAndWriteContent("en.json", "{}");
    EXPECT_NE(shipped.getFileContents("en.json"), "{}");
}

TEST_F(DirectoryInterfaceTest, EncodedVariantStoresOneBase64TextPerLine) {
    qvlib::io::CryptedDirectoryInterface crypted(BaseDir::documents, "unused");
    crypted.createFileAndWriteContent("whole.txt", "hello");
    EXPECT_EQ(docs.getFileContents("whole.txt"), "aGVsbG8=");
    EXPECT_EQ(crypted.getFileContents("whole.txt"), "hello");
    crypted.appendLineToFile("lines.txt", "one");
    crypted.appendLineToFile("lines.txt", "two");
    EXPECT_EQ(docs.getFileContents("lines.txt"), "b25l\ndHdv\n");
    EXPECT_EQ(crypted.readLines("lines.txt"), (std::vector<std::string>{"one", "two"}));
    crypted.deleteLines("lines.txt", 1);
    EXPECT_EQ(crypted.readLines("lines.txt"), (std::vector<std::string>{"two"}));
}

}  // namespace
