/*
 * Drives Airship and the local, remote and Android interfaces against a recorded transport, so a
 * test reads the request that was sent and then chooses the status that answers it. Tokens come
 * back as "tokenReceived" events, which the fixture's listener gathers in one vector for
 * comparison. Platform notifications go in either directly through the airship or through the
 * runtime's dispatcher. Timed answers depend on the runtime's clock, which moves when a test
 * advances it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/crypto/crypto.h"
#include "platform/native/alerts.h"
#include "platform/native/extensions.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "qvlib/native/androidpush.h"
#include "qvlib/urbanairship/airship.h"
#include "qvlib/urbanairship/localairshipinterface.h"
#include "qvlib/urbanairship/remoteairshipinterface.h"
#include "qvlib/urbanairship/remoteandroidairshipinterface.h"
#include "support/fixture.h"
#include "support/recorded_network.h"

namespace {

using namespace qvlib::urbanairship;
using platform::network::RecordedTransport;
using platform::runtime::Runtime;

constexpr const char* api = "https://push.example.net";

// One object plays both roles: the extension registry stores it as a module, and push code asks it
// for ids. It returns a registration id and an apid together, the case in which the Android
// interface can announce without waiting.
class BothIds : public platform::native::ExtensionModule, public qvlib::native::AndroidPush {
public:
    bool isFrameworkAvailable() override { return true; }
    Registration getGCMRegister(const std::string&) override { return {"reg-1", "apid-1"}; }
    void getGCMUnregister() override {}
};

class AirshipTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        transport_ = &support::installRecordedTransport();
        // The handler name is the event name plus "Handler"; subscribing to "tokenReceived" is
        // what leads here. A token that is not a string is stored as "none", so an event without a
        // usable token still shows up in the vector.
        listener_.setHandler("tokenReceivedHandler", [this](qvlib::EventDispatcher&, const Value& data) {
            tokens.push_back(data["token"].is_string() ? data["token"].get<std::string>() : "none");
        });
    }
    // Needs at least one recorded request, since it takes the last element without a check.
    const platform::network::Request& lastRequest() const { return transport_->requests().back().request; }
    // Answers the first request still open, so a test with two open at once could not choose
    // between them here.
    void answer(int status) { transport_->answer(transport_->openRequests().at(0), status); }

    RecordedTransport* transport_ = nullptr;
    qvlib::EventListener listener_;
    std::vector<std::string> tokens;
};

TEST_F(AirshipTest, IosTokenIsAnnouncedOnlyWhenTheServiceAccepts) {
    Airship airship("key", "secret", "sender");
    airship.setInterface(std::make_shared<RemoteAirshipInterface>(api));
    listener_.subscribeTo(airship, "tokenReceived");

    airship.onNotification({{"type", "remoteRegistration"}, {"token", "ab12"}});
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().url, std::string(api) + "/api/device_tokens/ab12");
    EXPECT_EQ(lastRequest().headers.at(0).second, "Basic " + platform::crypto::base64Encode("key:secret"));
    // A 401 must leave the vector empty: sending the token is not enough, the event depends on the
    // status.
    answer(401);
    EXPECT_TRUE(tokens.empty());

    airship.onNotification({{"type", "remoteRegistration"}, {"token", "ab12"}});
    answer(201);
    EXPECT_EQ(tokens, std::vector<std::string>{"ab12"});

    // The token becomes a segment of the URL path, where "../x" would point to another resource.
    // The count stays at the two requests sent above.
    airship.onNotification({{"type", "remoteRegistration"}, {"token", "../x"}});  // refused
    EXPECT_EQ(transport_->requests().size(), 2u);
}

TEST_F(AirshipTest, PlatformNotificationsReachTheInterfaceFromTheFirstOneOnUntilTheAirshipIsGone) {
    const Value registration = {{"type", "remoteRegistration"}, {"token", "ab12"}};
    {
        Airship airship("key", "secret", "sender");
        // No interface is set yet, so this notification has nowhere to go and is not kept for
        // later: the count after the next dispatch is one, not two.
        Runtime::getInstance().dispatchNotification(registration);
        EXPECT_TRUE(transport_->requests().empty());
        airship.setInterface(std::make_shared<RemoteAirshipInterface>(api));
        airship.setInterface(std::make_shared<RemoteAirshipInterface>(api));  // still heard once
        Runtime::getInstance().dispatchNotification(registration);
        ASSERT_EQ(transport_->requests().size(), 1u);
        EXPECT_EQ(lastRequest().url, std::string(api) + "/api/device_tokens/ab12");
    }
    // The airship was destroyed with the inner scope. A subscription that outlived it would add a
    // second request or call into a dead object.
    Runtime::getInstance().dispatchNotification(registration);
    EXPECT_EQ(transport_->requests().size(), 1u);
}

TEST_F(AirshipTest, AndroidWithBothIdsAnnouncesAtOnceAndAfterRegistration) {
    platform::native::Extensions::getInstance().add("androidgcm", std::make_shared<BothIds>());
    RemoteAndroidAirshipInterface android(api);
    listener_.subscribeTo(android, "tokenReceived");
    android.registerDevice("key", "secret", std::nullopt, "sender");
    // The first event comes before the server has answered; the 200 below brings the second, so
    // subscribers must accept the same token twice.
    EXPECT_EQ(tokens, std::vector<std::string>{"reg-1"});
    EXPECT_EQ(lastRequest().url, std::string(api) + "/api/apids/apid-1");
    // Parsing the body first makes the comparison independent of key order and spacing. The apid
    // travels in the URL, the registration id in the body.
    EXPECT_EQ(Value::parse(lastRequest().body),
              (Value{{"alias", "no_alias"}, {"tags", Value::array()}, {"c2dm_registration_id", "reg-1"}}));
    answer(200);
    EXPECT_EQ(tokens, (std::vector<std::string>{"reg-1", "reg-1"}));
}

TEST_F(AirshipTest, LocalInterfaceAnswersAfterOneSecondAndAlertsOnPush) {
    LocalAirshipInterface local;
    listener_.subscribeTo(local, "tokenReceived");
    // An empty key is refused by an exception, while the empty last argument in the next call is
    // accepted.
    EXPECT_THROW(local.registerDevice("", "secret", "t", ""), std::runtime_error);
    local.registerDevice("key", "secret", "t", "");
    // 999 ms is one short of the delay; the single millisecond that follows completes 1000 and
    // releases the token.
    Runtime::getInstance().advance(999);
    EXPECT_TRUE(tokens.empty());
    Runtime::getInstance().advance(1);
    EXPECT_EQ(tokens, std::vector<std::string>{"t"});

    // Passing false as the second argument selects the "app was not present" wording checked
    // below.
    local.processPushMsg(Value::object(), false);
    const auto alerts = platform::native::Alerts::getInstance().openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Received Push");
    EXPECT_EQ(alerts[0].text, "Received Push while app was not present");
}

}  // namespace
