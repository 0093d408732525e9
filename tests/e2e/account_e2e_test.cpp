// The real client, headless, against the local backend, across runs with damaged local files in
// between: a damaged settings.db in every form logs in with the same account (its id and password
// live in protected storage); a damaged protected storage is kept aside untouched, each damage
// under a name of its own, while the game goes on with a new account. Every damage is logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "build_flags.h"
#include "support/client_process.h"
#include "support/numbered.h"

namespace {

namespace fs = std::filesystem;

const std::string passwordKey = build_flags::release ? "server.password" : "server.debug.password";
const std::string userIdKey = build_flags::release ? "server.userid" : "server.debug.userid";
constexpr const char* synced = "UPDATE_USER -> SERVER_SYNCED";

class AccountE2eTest : public support::ClientProcessTest {
protected:
    AccountE2eTest() : ClientProcessTest("account_e2e_test") {}

    fs::path documents() const { return dir / "documents"; }

    // Runs the client until the game is synced; its output.
    std::string runUntilSynced() {
        const auto run = runClientUntil("--quit-after 180000", synced);
        EXPECT_NE(run.output.find(synced), std::string::npos) << "the game was not synced:\n" << run.output;
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }

    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void write(const fs::path& file, const std::string& content) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    }

    // The secrets of protected storage; empty when it cannot be read.
    nlohmann::json secrets() const {
        return nlohmann::json::parse(read(documents() / "protected_storage.json"), nullptr, false);
    }
    std::size_t accounts() { return backend.control("state")["accounts"].size(); }
};

TEST_F(AccountE2eTest, EveryDamagedFormOfTheSettingsLogsInWithTheSameAccount) {
    runUntilSynced();
    const nlohmann::json account = secrets();
    ASSERT_TRUE(account.contains(passwordKey) && account.contains(userIdKey)) << account;
    ASSERT_EQ(accounts(), 1u);

    const fs::path settings = documents() / "settings.db";
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* logged;
    };
    const Case cases[] = {
        {"garbage", [&] { write(settings, std::string(8192, 'x')); }, "settings.db is damaged"},
        {"truncated", [&] { fs::resize_file(settings, fs::file_size(settings) / 2 + 1); },
         "settings.db is damaged (the file is cut short"},
        {"zero bytes", [&] { fs::resize_file(settings, 0); }, "settings.db is damaged (the file is empty)"},
        {"a damaged -wal", [&] { write(settings.string() + "-wal", std::string(4096, 'w')); },
         "settings.db is damaged (its write-ahead log settings.db-wal is damaged)"},
        {"a folder in its place",
         [&] {
             for (const char* part : {"", "-wal", "-shm"}) fs::remove(settings.string() + part);
             fs::create_directories(settings / "inside");
         },
         "settings.db could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fs::is_regular_file(settings));
        c.damage();
        const std::string output = runUntilSynced();
        EXPECT_NE(output.find(c.logged), std::string::npos) << output;
        EXPECT_EQ(accounts(), 1u) << "a new account was registered";
        EXPECT_EQ(secrets(), account);
    }
}

TEST_F(AccountE2eTest, EveryDamagedProtectedStorageIsKeptAsideAndTheAccountReadBackFromItsCopy) {
    const fs::path storage = documents() / "protected_storage.json";
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* logged;
    };
    const Case cases[] = {
        {"garbage", [&] { write(storage, "\x01garbage" + read(storage)); }, "is damaged ("},
        {"truncated", [&] { fs::resize_file(storage, fs::file_size(storage) - 3); }, "is damaged ("},
        {"zero bytes", [&] { fs::resize_file(storage, 0); }, "is damaged (empty)"},
        {"a folder in its place",
         [&] {
             fs::remove(storage);
             fs::create_directories(storage / "inside");
         },
         "is damaged (not a file)"},
    };
    runUntilSynced();
    // Each damaged file kept aside, with what it held (none for a folder).
    std::vector<std::pair<fs::path, std::optional<std::string>>> keptAside;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string password = secrets().value(passwordKey, "");
        ASSERT_NE(password, "");
        c.damage();
        const auto damaged = fs::is_regular_file(storage) ? std::optional(read(storage)) : std::nullopt;
        const std::string output = runUntilSynced();
        EXPECT_NE(output.find("protected storage protected_storage.json " + std::string(c.logged)), std::string::npos)
            << output;
        const std::size_t number = keptAside.size() + 1;
        const fs::path aside = storage.string() + ".corrupt" + (number == 1 ? "" : support::numbered("-", number));
        EXPECT_NE(output.find("is kept as " + aside.filename().string()), std::string::npos) << output;
        keptAside.emplace_back(aside, damaged);
        // What the password was is still there to be recovered.
        if (damaged && !damaged->empty()) {
            EXPECT_NE(damaged->find(password), std::string::npos);
        }
        // The copy beside it still holds the account: the game goes on with it, and every
        // damaged file stays as it was.
        EXPECT_NE(output.find("values are read from"), std::string::npos) << output;
        EXPECT_EQ(accounts(), 1u);
        EXPECT_EQ(secrets().value(passwordKey, ""), password);
        for (const auto& [file, content] : keptAside) {
            if (content) {
                EXPECT_EQ(read(file), *content) << file;
            } else {
                EXPECT_TRUE(fs::is_directory(file / "inside")) << file;
            }
        }
    }
}

}  // namespace
