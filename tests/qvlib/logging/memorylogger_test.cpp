/*
 * Drives the memory profiler with events from two dispatchers and reads back the CSV file it
 * writes. The profiler is a process-wide instance: start gives it the dispatchers, after which
 * scene and asset events each add a line with the time and the texture memory. System events
 * pause, resume or stop it.
 */
#include "qvlib/logging/memorylogger.h"

#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "qvlib/utils/util.h"
#include "support/fixture.h"

namespace {

using platform::files::BaseDir;
using platform::files::Files;
using platform::runtime::AppEvent;
using platform::runtime::Runtime;
using qvlib::logging::MemoryLogger;

class MemoryLoggerTest : public support::GameTest {
protected:
    static MemoryLogger& profiler() { return MemoryLogger::getInstance(); }
    // The file ends with a newline, so the split leaves an empty last piece that is dropped. A
    // file that cannot be read gives no lines.
    static std::vector<std::string> fileLines() {
        const auto content = Files::getInstance().read(BaseDir::documents, profiler().fileName());
        if (!content) return {};
        auto lines = qvlib::utils::Util::split(*content, "\n");
        lines.pop_back();
        return lines;
    }
    void startBoth() { profiler().start(qvlib::logging::MemoryLoggerOptions{&navController, &assets}); }
    void sceneChange(const std::string& name, int stackSize) {
        navController.emit("sceneChanged", Value{{"type", "sceneChange"}, {"name", name}, {"stackSize", stackSize}});
    }

    // The profiler is handed pointers to these, so they are fixture members that outlive the test
    // body.
    qvlib::EventDispatcher navController;
    qvlib::EventDispatcher assets;
};

TEST_F(MemoryLoggerTest, WithoutOptionsNothingIsLogged) {
    profiler().start(std::nullopt);
    EXPECT_FALSE(profiler().isRunning());
    EXPECT_EQ(profiler().fileName(), "");
}

TEST_F(MemoryLoggerTest, WritesOneCsvLinePerEvent) {
    // 1536000 / 1024 = 1500, the last column of each line below.
    Runtime::getInstance().setTextureMemoryUsed(1536000);
    startBoth();
    EXPECT_TRUE(profiler().isRunning());
    EXPECT_EQ(profiler().fileName().rfind("memory-", 0), 0u);
    // 1500 ms on the clock become 1.5 in the first column.
    Runtime::getInstance().advance(1500);
    sceneChange("map", 2);
    assets.emit("addedAsset", Value::array({"assets/card.png", 10}));
    // A missing asset name gets a placeholder, and the stack size column stays empty for assets.
    assets.emit("addedAsset", Value::array({nullptr, "text"}));
    EXPECT_EQ(fileLines(), (std::vector<std::string>{MemoryLogger::header, "1.5,sceneChange,map,2,1500",
                                                     "1.5,addedAsset,assets/card.png,,1500",
                                                     "1.5,addedAsset,##noText##,,1500"}));
}

TEST_F(MemoryLoggerTest, SuspendPausesResumeResumesAndExitStops) {
    startBoth();
    auto& runtime = Runtime::getInstance();
    runtime.dispatchSystemEvent(AppEvent::suspend);
    sceneChange("paused", 1);
    runtime.dispatchSystemEvent(AppEvent::resume);
    // A second resume must not subscribe again, or the next scene change would be written twice.
    runtime.dispatchSystemEvent(AppEvent::resume);
    sceneChange("resumed", 1);
    runtime.dispatchSystemEvent(AppEvent::exit);
    EXPECT_FALSE(profiler().isRunning());
    // After exit a resume does not bring the profiler back; it would have to be started again.
    runtime.dispatchSystemEvent(AppEvent::resume);
    sceneChange("stopped", 1);
    EXPECT_EQ(fileLines(), (std::vector<std::string>{MemoryLogger::header, "0,sceneChange,resumed,1,0.00"}));
}

}  // namespace
