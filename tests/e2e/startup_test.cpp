// The real client, headless, against the local backend: a first start from an empty documents
// directory registers, logs in, runs the content update and synchronises; a second start logs
// in with the stored account, skips the update and synchronises.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/client_process.h"

namespace {

namespace fs = std::filesystem;

class StartupTest : public support::ClientProcessTest {
protected:
    StartupTest() : ClientProcessTest("startup_test") {}

    // Runs the client for `ms` of real time; its console output.
    std::string runFor(int ms) {
        const auto run = runClient("--quit-after " + std::to_string(ms));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }

    static ::testing::AssertionResult inOrder(const std::string& text, const std::vector<std::string>& lines) {
        std::size_t at = 0;
        for (const auto& line : lines) {
            const auto found = text.find(line, at);
            if (found == std::string::npos) return ::testing::AssertionFailure() << "missing: " << line << "\n" << text;
            at = found + line.size();
        }
        return ::testing::AssertionSuccess();
    }

    std::size_t cachedImages() const {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(dir / "documents")) count += entry.path().extension() == ".png";
        return count;
    }

};

TEST_F(StartupTest, FirstStartUpdatesTheContentAndTheSecondLogsInWithTheStoredAccount) {
    const std::string first = runFor(6000);
    EXPECT_TRUE(inOrder(first, {"Transition from null -> STATIC_INIT", "STATIC_INIT -> BOOTUP",
                                "Initializing Tracking ...", "BOOTUP -> NOT_LOGGED_IN",
                                "NOT_LOGGED_IN -> CLOUD_LOGIN_SILENT", "CLOUD_LOGIN_SILENT -> FACEBOOK_LOGIN_SILENT",
                                "FACEBOOK_LOGIN_SILENT -> GAMECENTER_LOGIN", "GAMECENTER_LOGIN -> LOGIN",
                                "LOGIN -> CONTENT_UPDATE", "Files to update:",
                                "CONTENT_UPDATE -> UPDATE_USER", "UPDATE_USER -> SERVER_SYNCED"}));
    EXPECT_TRUE(fs::exists(dir / "documents" / "metadata.json"));
    EXPECT_GT(cachedImages(), 10u);
    const auto state = backend.control("state");
    ASSERT_EQ(state["accounts"].size(), 1u);

    const std::string second = runFor(3000);
    EXPECT_TRUE(inOrder(second, {"STATIC_INIT -> BOOTUP", "GAMECENTER_LOGIN -> LOGIN", "LOGIN -> UPDATE_USER",
                                 "UPDATE_USER -> SERVER_SYNCED"}));
    EXPECT_EQ(second.find("CONTENT_UPDATE"), std::string::npos);
    EXPECT_EQ(backend.control("state")["accounts"].size(), 1u);
    // No credential reaches the log.
    const auto accounts = backend.control("state")["accounts"];
    for (const auto& [id, account] : accounts.items()) {
        EXPECT_EQ(first.find(account.value("passwordHash", "-")), std::string::npos);
    }
}

}  // namespace
