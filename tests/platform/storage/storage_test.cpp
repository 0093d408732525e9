/*
 * Checks the protected key-value storage from two sides: through get, set and remove, and through
 * the file, its copy and the damaged files it leaves in the documents folder. The storage is a
 * singleton that holds values in memory, so a test calls restart when the next get has to come
 * from disk. Damage tests put the files in place, restart, read, and then look at the log and at
 * what was kept aside.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/files/files.h"
#include "platform/log.h"
#include "platform/storage/storage.h"
#include "support/fixture.h"

namespace fs = std::filesystem;
using platform::files::BaseDir;
using platform::files::Files;
using platform::storage::ProtectedStorage;

namespace {

class StorageTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::setLogSink([this](platform::LogLevel, const std::string& text) { logged.push_back(text); });
    }
    ProtectedStorage& storage() { return ProtectedStorage::getInstance(); }
    // A new process reads the file again.
    void restart() { ProtectedStorage::resetForTests(); }
    fs::path file() const { return Files::getInstance().root(BaseDir::documents) / ProtectedStorage::fileName; }
    fs::path copy() const { return Files::getInstance().root(BaseDir::documents) / ProtectedStorage::copyFileName; }

    std::vector<std::string> logged;
};

TEST_F(StorageTest, SecretsSurviveARestart) {
    EXPECT_EQ(storage().get("server.password"), std::nullopt);
    // Quotes and a backslash need escaping in the JSON file, so the restart shows whether they
    // survive writing and reading.
    ASSERT_TRUE(storage().set("server.password", "p'\"4s\\s"));
    ASSERT_TRUE(storage().set("server.debug.password", "other"));
    restart();
    EXPECT_EQ(storage().get("server.password"), "p'\"4s\\s");
    ASSERT_TRUE(storage().remove("server.password"));
    // Removing a key that is no longer there counts as success.
    EXPECT_TRUE(storage().remove("server.password"));
    restart();
    EXPECT_EQ(storage().get("server.password"), std::nullopt);
    EXPECT_EQ(storage().get("server.debug.password"), "other");
}

TEST_F(StorageTest, TheFileIsReadableOnlyByItsOwner) {
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, ProtectedStorage::fileName, "{}"));
    // The file exists beforehand with all permissions, so set has to tighten them; creating new
    // files with the right mode would not be enough.
    fs::permissions(file(), fs::perms::all);
    ASSERT_TRUE(storage().set("server.password", "secret"));
    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(Files::getInstance().exists(BaseDir::documents, "settings.db"));
}

TEST_F(StorageTest, ADamagedFileIsKeptAsideAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::string content;
        // The text expected in the log. The plain name logged in the test body is the fixture's
        // list of captured lines.
        const char* logged;
    };
    const Case cases[] = {
        {"garbage", "\x01\x02 garbage", "damaged"},
        {"truncated", "{\"server.password\":\"secret\",\"server.us", "damaged"},
        {"zero bytes", "", "damaged (empty)"},
        {"not an object", "[\"secret\"]", "damaged (not an object)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left by the previous case would supply the password, and a leftover ".corrupt"
        // file would push this case's file to another name.
        for (const fs::path& name : {file(), fs::path(file().string() + ".corrupt"), copy()}) fs::remove(name);
        restart();
        ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, ProtectedStorage::fileName, c.content));
        logged.clear();
        EXPECT_EQ(storage().get("server.password"), std::nullopt);
        ASSERT_FALSE(logged.empty());
        EXPECT_NE(logged.back().find(c.logged), std::string::npos) << logged.back();
        ASSERT_TRUE(storage().set("server.password", "new"));
        // By the time set has returned, the damaged bytes are under the new name unchanged. For
        // the zero-byte case that means an existing, empty file.
        EXPECT_EQ(Files::getInstance().read(BaseDir::documents, std::string(ProtectedStorage::fileName) + ".corrupt"),
                  c.content);
        restart();
        EXPECT_EQ(storage().get("server.password"), "new");
    }
}

// A damaged or removed file does not take the account with it: the copy beside it is read and
// written back, and the log says so.
TEST_F(StorageTest, ADamagedOrRemovedFileIsReadBackFromItsCopy) {
    // The object with the number 7 parses as JSON, yet counts as damaged because the value is not
    // a string. "removed" is a marker for deleting the file, not content to write.
    for (const char* damage : {"garbage", "", "[1]", "{\"server.password\": 7}", "removed"}) {
        SCOPED_TRACE(damage);
        for (const fs::path& name : {file(), fs::path(file().string() + ".corrupt"), copy()}) fs::remove(name);
        restart();
        ASSERT_TRUE(storage().set("server.password", "secret"));
        // The conversion to std::string makes this compare the text; two char pointers would
        // compare addresses.
        if (std::string(damage) == "removed") fs::remove(file());
        else ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, ProtectedStorage::fileName, damage));
        restart();
        logged.clear();
        EXPECT_EQ(storage().get("server.password"), "secret");
        ASSERT_FALSE(logged.empty());
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
            return line.find(std::string(" values are read from ") + ProtectedStorage::copyFileName) != std::string::npos;
        }));
        // The file is put back whole at once.
        fs::remove(copy());
        restart();
        EXPECT_EQ(storage().get("server.password"), "secret");
    }
}

TEST_F(StorageTest, AFolderInTheFilesPlaceIsKeptAside) {
    const std::string name = ProtectedStorage::fileName;
    ASSERT_TRUE(Files::getInstance().createFolder(BaseDir::documents, name));
    // Content inside the folder shows that it is moved as a whole, since the check below finds it
    // under the new name.
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, name + "/inside", "x"));
    EXPECT_EQ(storage().get("server.password"), std::nullopt);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("damaged (not a file)"), std::string::npos) << logged.back();
    ASSERT_TRUE(storage().set("server.password", "new"));
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, name + ".corrupt/inside"), "x");
    restart();
    EXPECT_EQ(storage().get("server.password"), "new");
}

// A second damage keeps its file under a name of its own, so the first one's secrets stay.
TEST_F(StorageTest, EachDamagedFileKeepsANameOfItsOwn) {
    const std::string name = ProtectedStorage::fileName;
    // In the second round the damaged text overwrites the good file that the first round's set
    // wrote, while the first ".corrupt" file still holds its name.
    for (const char* damaged : {"{\"server.password\":\"first", "{\"server.password\":\"second"}) {
        ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, name, damaged));
        restart();
        ASSERT_TRUE(storage().set("server.password", "new"));
    }
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, name + ".corrupt"), "{\"server.password\":\"first");
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, name + ".corrupt-2"), "{\"server.password\":\"second");
    EXPECT_NE(logged.back().find("kept as " + name + ".corrupt-2"), std::string::npos) << logged.back();
    restart();
    EXPECT_EQ(storage().get("server.password"), "new");
}

TEST_F(StorageTest, AWriteThatFailsChangesNothing) {
    ASSERT_TRUE(storage().set("token", "kept"));
    // The bytes 0xff and 0xfe cannot occur in UTF-8, so the value cannot be written as JSON text.
    // The old value has to remain in memory, checked next, and on disk, checked after the restart.
    EXPECT_FALSE(storage().set("token", "\xff\xfe not text"));
    EXPECT_EQ(storage().get("token"), "kept");
    restart();
    EXPECT_EQ(storage().get("token"), "kept");
}

}  // namespace
