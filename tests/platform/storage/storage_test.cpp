#include <sys/stat.h>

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

    std::vector<std::string> logged;
};

TEST_F(StorageTest, SecretsSurviveARestart) {
    EXPECT_EQ(storage().get("server.password"), std::nullopt);
    ASSERT_TRUE(storage().set("server.password", "p'\"4s\\s"));
    ASSERT_TRUE(storage().set("server.debug.password", "other"));
    restart();
    EXPECT_EQ(storage().get("server.password"), "p'\"4s\\s");
    ASSERT_TRUE(storage().remove("server.password"));
    EXPECT_TRUE(storage().remove("server.password"));
    restart();
    EXPECT_EQ(storage().get("server.password"), std::nullopt);
    EXPECT_EQ(storage().get("server.debug.password"), "other");
}

TEST_F(StorageTest, TheFileIsReadableOnlyByItsOwner) {
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, ProtectedStorage::fileName, "{}"));
    fs::permissions(file(), fs::perms::all);
    ASSERT_TRUE(storage().set("server.password", "secret"));
    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(Files::getInstance().exists(BaseDir::documents, "settings.db"));
}

TEST_F(StorageTest, ADamagedFileIsKeptAsideAndNeverOverwritten) {
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, ProtectedStorage::fileName, "{\"server.pass"));
    EXPECT_EQ(storage().get("server.password"), std::nullopt);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("damaged"), std::string::npos);
    ASSERT_TRUE(storage().set("server.password", "new"));
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, std::string(ProtectedStorage::fileName) + ".corrupt"),
              "{\"server.pass");
    restart();
    EXPECT_EQ(storage().get("server.password"), "new");
}

TEST_F(StorageTest, AWriteThatFailsChangesNothing) {
    ASSERT_TRUE(storage().set("token", "kept"));
    EXPECT_FALSE(storage().set("token", "\xff\xfe not text"));
    EXPECT_EQ(storage().get("token"), "kept");
    restart();
    EXPECT_EQ(storage().get("token"), "kept");
}

}  // namespace
