/*
 * Checks how AndroidPushManager asks a GCM extension for an id, retries when there is no answer
 * and reports the outcome as an event. A scripted extension supplies the answers and counts the
 * asks, while the fixture turns token and failure events into one list of short strings. Waiting
 * is done by advancing the runtime's clock, so the retry times are checked to the millisecond.
 */
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/native/extensions.h"
#include "platform/runtime/runtime.h"
#include "qvlib/native/androidpush.h"
#include "qvlib/native/bridge.h"
#include "qvlib/utils/androidpushmanager.h"
#include "support/fixture.h"

namespace {

using platform::runtime::Runtime;
using qvlib::utils::AndroidPushManager;

// A GCM extension that gives scripted answers, one per ask.
class ScriptedGcm : public platform::native::ExtensionModule, public qvlib::native::AndroidPush {
public:
    bool isFrameworkAvailable() override { return true; }
    // Ids and error texts share the registration id slot, as the script does not tell them apart.
    // The ask is counted before the script is consulted, so asks beyond its end show up too; they
    // get an empty registration, the same "no answer" as a scripted nullopt.
    Registration getGCMRegister(const std::string&) override {
        ++asks;
        if (answers.empty()) return {};
        auto answer = answers.front();
        answers.pop_front();
        return {answer, std::nullopt};
    }
    void getGCMUnregister() override {}

    std::deque<std::optional<std::string>> answers;
    int asks = 0;
};

class AndroidPushManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Runtime::getInstance().system().platformName = "Android";
        // The registry and the fixture share this object, which lets a test change the script
        // after the extension has been registered.
        gcm_ = std::make_shared<ScriptedGcm>();
        platform::native::Extensions::getInstance().add("androidgcm", gcm_);
        manager_ = std::make_unique<AndroidPushManager>("410000000202");
        // The event carries the id under "apid", although the extension delivers it as the
        // registration id and gives no apid.
        listener_.setHandler("tokenReceivedHandler", [this](qvlib::EventDispatcher&, const Value& data) {
            events.push_back("token " + data["apid"].get<std::string>());
        });
        listener_.setHandler("registerFailedHandler", [this](qvlib::EventDispatcher&, const Value& data) {
            events.push_back("failed " + data["error"].get<std::string>());
        });
        listener_.subscribeTo(*manager_, "tokenReceived");
        listener_.subscribeTo(*manager_, "registerFailed");
    }

    std::shared_ptr<ScriptedGcm> gcm_;
    std::unique_ptr<AndroidPushManager> manager_;
    qvlib::EventListener listener_;
    std::vector<std::string> events;
};

TEST_F(AndroidPushManagerTest, NoAnswerFourTimesGivesUpAfterSixtySeconds) {
    manager_->registerDevice();
    // The fourth ask ends the attempt at exactly 60 seconds, which fits asks at 0, 20, 40 and 60
    // seconds.
    Runtime::getInstance().advance(59999);
    EXPECT_TRUE(events.empty());
    Runtime::getInstance().advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"failed TO_MUCH_ATTEMPTS"});
    // Another 100 seconds must bring no fifth ask: giving up also ends the retry timer.
    Runtime::getInstance().advance(100000);
    EXPECT_EQ(gcm_->asks, 4);
}

TEST_F(AndroidPushManagerTest, GcmErrorEndsAtOnceAndALateIdArrivesAfterOneRetry) {
    gcm_->answers = {"INVALID_SENDER"};
    manager_->registerDevice();
    // The failure arrives inside registerDevice(), before the clock moves, and an error answer is
    // not retried.
    EXPECT_EQ(events, std::vector<std::string>{"failed INVALID_SENDER"});
    Runtime::getInstance().advance(100000);
    EXPECT_EQ(gcm_->asks, 1);

    events.clear();
    // The first ask gets nullopt and the retry 20 seconds later gets the id. Using the same
    // manager shows that a failure does not block a new registration.
    gcm_->answers = {std::nullopt, "reg-id-1"};
    manager_->registerDevice();
    Runtime::getInstance().advance(19999);
    EXPECT_TRUE(events.empty());
    Runtime::getInstance().advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"token reg-id-1"});
}

TEST_F(AndroidPushManagerTest, WithoutExtensionOrSenderId) {
    // Undoes the registration made in SetUp, as the last two checks need androidpush() with no
    // extension behind it.
    platform::native::Extensions::resetForTests();
    qvlib::native::resetForTests();
    AndroidPushManager noSender("");
    EXPECT_THROW(noSender.registerDevice(), std::runtime_error);
    // The accessor still returns a usable object: it reports the framework as unavailable and
    // yields no id, rather than throwing.
    EXPECT_FALSE(qvlib::native::androidpush().isFrameworkAvailable());
    EXPECT_FALSE(qvlib::native::androidpush().getGCMRegister("410000000202").registrationId);
}

}  // namespace
