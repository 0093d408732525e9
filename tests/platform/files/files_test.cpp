/*
 * Checks the Files singleton on a real disk: round trips, folder listings, names that try to leave
 * their base directory, read-only resources and atomic writes. A call takes a BaseDir plus a
 * relative name, failure comes back as false or nullopt, and a refused name is also logged. The
 * fixture redirects the log into a vector so that a test can search it. Several tests need folders
 * that start empty, since they count entries or expect a file to be absent.
 */
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "build_flags.h"
#include "platform/files/files.h"
#include "platform/log.h"
#include "support/fixture.h"

namespace fs = std::filesystem;
using platform::files::BaseDir;
using platform::files::Entry;
using platform::files::Files;

namespace {

class FilesTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::setLogSink([this](platform::LogLevel, const std::string& text) { logged.push_back(text); });
    }
    Files& files() { return Files::getInstance(); }
    std::vector<std::string> logged;
};

TEST_F(FilesTest, TestsWriteIntoAFolderOfTheirOwn) {
    const auto documents = files().root(BaseDir::documents);
    EXPECT_EQ(documents.parent_path().parent_path(), fs::temp_directory_path());
    EXPECT_EQ(files().root(BaseDir::resources), fs::path(build_flags::resourceDir));
}

TEST_F(FilesTest, WriteReadAppendRemoveRoundTrip) {
    EXPECT_FALSE(files().exists(BaseDir::documents, "tracking.uid"));
    EXPECT_EQ(files().read(BaseDir::documents, "tracking.uid"), std::nullopt);
    // The explicit length keeps the NUL and the "b" after it; built from the bare literal, the
    // string would end at "a" and prove nothing about binary content.
    ASSERT_TRUE(files().write(BaseDir::documents, "tracking.uid", std::string("a\0b", 3)));
    EXPECT_EQ(files().read(BaseDir::documents, "tracking.uid"), std::string("a\0b", 3));
    ASSERT_TRUE(files().write(BaseDir::documents, "tracking.uid", "new"));
    ASSERT_TRUE(files().append(BaseDir::documents, "tracking.uid", "+more"));
    EXPECT_EQ(files().read(BaseDir::documents, "tracking.uid"), "new+more");
    EXPECT_TRUE(files().remove(BaseDir::documents, "tracking.uid"));
    EXPECT_FALSE(files().exists(BaseDir::documents, "tracking.uid"));
    EXPECT_FALSE(files().remove(BaseDir::documents, "tracking.uid"));
}

TEST_F(FilesTest, WritingLeavesNoTemporaryFileBehind) {
    ASSERT_TRUE(files().write(BaseDir::caches, "img/card@2.png", "png"));
    // The folder img was never created by the test, so write has to make it. One entry means that
    // no helper file was left beside the card.
    const auto entries = files().list(BaseDir::caches, "img");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].name, "card@2.png");
}

TEST_F(FilesTest, ListsFoldersSortedWithTheirKind) {
    // Creates both b and inner, but the listing below shows only b: it does not descend into
    // subfolders.
    ASSERT_TRUE(files().createFolder(BaseDir::documents, "b/inner"));
    ASSERT_TRUE(files().write(BaseDir::documents, "c.txt", "c"));
    ASSERT_TRUE(files().write(BaseDir::documents, "a.txt", "a"));
    const auto entries = files().list(BaseDir::documents);
    ASSERT_TRUE(entries);
    std::vector<std::pair<std::string, bool>> seen;
    for (const Entry& entry : *entries) seen.emplace_back(entry.name, entry.isDirectory);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"a.txt", false}, {"b", true}, {"c.txt", false}}));
    // A file or a missing folder gives nullopt, which keeps it apart from a folder that exists and
    // is empty.
    EXPECT_EQ(files().list(BaseDir::documents, "a.txt"), std::nullopt);
    EXPECT_EQ(files().list(BaseDir::documents, "missing"), std::nullopt);
}

TEST_F(FilesTest, NamesThatLeaveTheirDirectoryAreRefused) {
    ASSERT_TRUE(files().write(BaseDir::temporary, "inside.txt", "x"));
    // The names fail in different ways: up one level, into a and then up two, an absolute path, a
    // NUL inside the name, and the parent itself. std::string is needed because a C string would
    // end at the NUL.
    const std::string names[] = {"../escape.txt", "a/../../escape.txt", "/etc/passwd", std::string("a\0b", 3), ".."};
    for (const auto& name : names) {
        // Cleared for each name, so the last check cannot be met by the refusal of the name
        // before.
        logged.clear();
        EXPECT_FALSE(files().write(BaseDir::documents, name, "x"));
        EXPECT_EQ(files().read(BaseDir::temporary, name), std::nullopt);
        EXPECT_FALSE(files().exists(BaseDir::documents, name));
        EXPECT_FALSE(files().remove(BaseDir::documents, name));
        EXPECT_FALSE(files().createFolder(BaseDir::documents, name));
        EXPECT_EQ(files().pathFor(BaseDir::documents, name), std::nullopt);
        ASSERT_FALSE(logged.empty());
        EXPECT_NE(logged.back().find("refused file name"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(files().root(BaseDir::documents).parent_path() / "escape.txt"));
    // Names that only look odd stay inside and work.
    EXPECT_TRUE(files().write(BaseDir::documents, "./dots..in..name", "ok"));
    EXPECT_EQ(files().read(BaseDir::documents, "dots..in..name"), "ok");
}

TEST_F(FilesTest, ResourcesAreReadOnly) {
    // Places the resources root inside the writable temporary root, so the test can plant a file
    // through one base and read it through the other.
    files().setRoot(BaseDir::resources, files().root(BaseDir::temporary) / "res");
    ASSERT_TRUE(files().write(BaseDir::temporary, "res/strings.json", "{}"));
    EXPECT_EQ(files().read(BaseDir::resources, "strings.json"), "{}");
    EXPECT_FALSE(files().write(BaseDir::resources, "strings.json", "changed"));
    EXPECT_FALSE(files().remove(BaseDir::resources, "strings.json"));
    EXPECT_EQ(files().read(BaseDir::resources, "strings.json"), "{}");
}

TEST_F(FilesTest, AtomicWriteSetsThePermissions) {
    const fs::path path = files().root(BaseDir::documents) / "secret";
    ASSERT_TRUE(platform::files::writeAtomically(path, "s", fs::perms::owner_read | fs::perms::owner_write));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode; owner read (0400) plus owner write (0200)
    // gives 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldContent) {
    ASSERT_TRUE(files().write(BaseDir::documents, "settings.json", "old"));
    ASSERT_TRUE(files().createFolder(BaseDir::documents, "settings.json.d"));
    // A folder where the file should go cannot be replaced by a file.
    EXPECT_FALSE(files().write(BaseDir::documents, "settings.json.d", "new"));
    EXPECT_EQ(files().read(BaseDir::documents, "settings.json"), "old");
    // The two entries are settings.json and the folder; a temporary file left by the failed write
    // would be a third.
    EXPECT_EQ(files().list(BaseDir::documents)->size(), 2u);
}

}  // namespace
