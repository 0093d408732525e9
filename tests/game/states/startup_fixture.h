// A fixture for the lifecycle's own states: the real lifecycle on the virtual clock, a recorded
// transport under the network layer, and the log recorded so that tests can read it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/lifecyclemanager.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace state_tests {

class StateTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto transport = std::make_unique<platform::network::RecordedTransport>();
        transport_ = transport.get();
        platform::network::Network::getInstance().setTransport(std::move(transport));
        recorder_.emplace();
    }
    void TearDown() override {
        recorder_.reset();
        GameTest::TearDown();
    }

    // The log since the last call.
    std::string log() { return recorder_->take(); }

    static game::LifecycleManager& lifecycle() { return game::LifecycleManager::getInstance(); }
    static game::StateMachine& machine() { return lifecycle().machineForTests(); }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

    platform::network::RecordedTransport* transport_ = nullptr;

private:
    std::optional<support::LogRecorder> recorder_;
};

// Whether every line appears in the text, in the given order.
inline ::testing::AssertionResult appearInOrder(const std::string& text, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const auto& line : lines) {
        const auto found = text.find(line, at);
        if (found == std::string::npos) return ::testing::AssertionFailure() << "missing or out of order: " << line;
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace state_tests
