// A fixture for the lifecycle's own states: the real lifecycle on the virtual clock, a recorded
// transport under the network layer, and the console captured so that tests can read the log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/lifecyclemanager.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace state_tests {

class StateTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto transport = std::make_unique<platform::network::RecordedTransport>();
        transport_ = transport.get();
        platform::network::Network::getInstance().setTransport(std::move(transport));
        resumeCapture();
    }
    void TearDown() override {
        log();
        GameTest::TearDown();
    }

    // The console output since the last call.
    std::string log() {
        if (capturing_) output_ += testing::internal::GetCapturedStdout();
        capturing_ = false;
        std::string text = std::move(output_);
        output_.clear();
        return text;
    }
    void resumeCapture() {
        testing::internal::CaptureStdout();
        capturing_ = true;
    }
    // The log since the last call, and capturing goes on.
    std::string takeLog() {
        std::string text = log();
        resumeCapture();
        return text;
    }

    static game::LifecycleManager& lifecycle() { return game::LifecycleManager::getInstance(); }
    static game::StateMachine& machine() { return lifecycle().machineForTests(); }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

    platform::network::RecordedTransport* transport_ = nullptr;

private:
    bool capturing_ = false;
    std::string output_;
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
