// settings.db survives a process killed while it writes: a child (tests/support/settings_writer)
// writes settings in a loop and is killed at a random write; afterwards the file is sound, opens
// in place and holds every write the child had reported as returned.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/sqlite/sqlite.h"
#include "qvlib/eventlistener.h"
#include "qvlib/settings/dbsettingsprovider.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "support/settings_writer/written_values.h"

extern char** environ;

namespace {

using platform::files::BaseDir;
using platform::files::Files;

constexpr int kills = 100;

// One run of the writer: started on the documents folder, killed once it has reported `writes`
// writes; every write it reported, the last one included, in order.
std::vector<int> runAndKill(const std::filesystem::path& documents, int run, int writes) {
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const std::string program = std::string(GAME_BINARY_DIR) + "/tests/settings_writer";
    const std::string dir = documents.string();
    const std::string runText = std::to_string(run);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(dir.c_str()),
                            const_cast<char*>(runText.c_str()), nullptr};
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    std::vector<int> reported;
    std::string pending;
    bool killed = spawned != 0;
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            reported.push_back(std::stoi(pending.substr(0, end)));
        }
        if (!killed && static_cast<int>(reported.size()) >= writes) {
            ::kill(child, SIGKILL);
            killed = true;
        }
    }
    ::close(out[0]);
    if (spawned == 0) ::waitpid(child, nullptr, 0);
    return reported;
}

std::string integrityCheck(const std::filesystem::path& file) {
    auto db = platform::sqlite::Database::open(file);
    auto check = db.prepare("PRAGMA integrity_check;");
    if (check.step() != platform::sqlite::Step::row) return "no answer: " + db.error().message;
    return check.columnText(0);
}

// The stored settings as the provider reads them at a start (the manager would write each of
// them back).
Value fetchSettings() {
    qvlib::settings::DBSettingsProvider provider;
    Value settings;
    qvlib::EventListener listener;
    listener.setHandler("settingsLoadedHandler", [&](qvlib::EventDispatcher&, const Value& data) {
        settings = data["settings"];
    });
    listener.subscribeTo(provider, "settingsLoaded");
    provider.fetch(Value::object());
    return settings;
}

class SettingsCrashTest : public support::GameTest {};

TEST_F(SettingsCrashTest, AKilledWriterLeavesASoundFileWithEveryReturnedWrite) {
    const auto file = *Files::getInstance().pathFor(BaseDir::documents, "settings.db");
    const auto documents = file.parent_path();
    std::filesystem::create_directories(documents);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> writesBeforeKill(1, 16);

    std::map<std::string, Value> stored;  // what settings.db held at the last check
    for (int run = 0; run < kills; ++run) {
        const auto reported = runAndKill(documents, run, writesBeforeKill(random));
        ASSERT_FALSE(reported.empty()) << "the writer did not run";
        auto expected = stored;
        for (int i : reported) expected[settings_writer::writtenKey(i)] = settings_writer::writtenValue(run, i);
        // The write after the last report may have landed too.
        const int inFlight = reported.back() + 1;

        ASSERT_EQ(integrityCheck(file), "ok") << "after run " << run;
        support::LogRecorder recorder;
        const Value loaded = fetchSettings();
        ASSERT_FALSE(std::filesystem::exists(documents / "settings.db.corrupt")) << recorder.take();
        for (const auto& [key, value] : expected) {
            const Value actual = loaded.value(key, Value());
            const bool landed = key == settings_writer::writtenKey(inFlight) &&
                                actual == settings_writer::writtenValue(run, inFlight);
            ASSERT_TRUE(actual == value || landed) << key << " holds " << actual << ", not " << value << " after run "
                                                   << run;
            stored[key] = actual;
        }
    }
}

}  // namespace
