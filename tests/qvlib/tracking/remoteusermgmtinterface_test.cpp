/*
 * Checks how a player is registered or logged in, with a recorded transport in place of the
 * server. The id stored in tracking.uid decides the request: with a usable id the service logs in,
 * without one it registers and stores the id from the answer. Results come back as userLogin or
 * userMgmtError events, which the fixture collects in two lists. Retries are timed by Runtime, so
 * a test must advance it to see them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "qvlib/tracking/localusermgmtinterface.h"
#include "qvlib/tracking/remoteusermgmtinterface.h"
#include "support/fixture.h"
#include "support/recorded_network.h"

namespace {

using platform::files::BaseDir;
using platform::files::Files;
using platform::network::RecordedTransport;
using platform::runtime::Runtime;
using qvlib::tracking::RemoteUserMgmtInterface;

constexpr const char* base = "http://127.0.0.1/kestrune";
const std::string session = R"({"id":"1=u-1=2=tok","userId":"u-1","variantStatus":1})";

class UserMgmtTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        transport_ = &support::installRecordedTransport();
        service_ = std::make_unique<RemoteUserMgmtInterface>(base);
        // A handler is found by the event's name plus "Handler", so this name and the one
        // subscribed to below must match.
        listener_.setHandler("userLoginHandler", [this](qvlib::EventDispatcher&, const Value& s) { logins.push_back(s); });
        listener_.setHandler("userMgmtErrorHandler",
                             [this](qvlib::EventDispatcher&, const Value& e) { errors.push_back(e); });
        listener_.subscribeTo(*service_, "userLogin");
        listener_.subscribeTo(*service_, "userMgmtError");
    }
    std::string lastUrl() const { return transport_->requests().back().request.url; }
    // Answers the oldest open request, not the latest one sent.
    void answer(int status, const std::string& body) { transport_->answer(transport_->openRequests().at(0), status, body); }
    // Empty when no id is stored.
    std::optional<std::string> storedId() const { return Files::getInstance().read(BaseDir::documents, "tracking.uid"); }

    RecordedTransport* transport_ = nullptr;
    std::unique_ptr<RemoteUserMgmtInterface> service_;
    qvlib::EventListener listener_;
    std::vector<Value> logins, errors;
};

TEST_F(UserMgmtTest, FirstStartRegistersAndKeepsTheIdThenLaterStartsLogIn) {
    service_->login(false, "1.7.0", "en");
    EXPECT_EQ(lastUrl(), std::string(base) + "/user/register?appversion=1.7.0&locale=en");
    answer(200, session);
    EXPECT_EQ(storedId(), "u-1");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["id"], "1=u-1=2=tok");

    // The stored id now selects the login path, and an absent version leaves its parameter out of
    // the query.
    service_->login(false, std::nullopt, "de");
    EXPECT_EQ(lastUrl(), std::string(base) + "/user/login/u-1?locale=de");
}

TEST_F(UserMgmtTest, AnswerWithoutUserIdIsRetriedAndTenFailuresReportOnce) {
    service_->login();
    // Status 200 is not enough: without a userId the answer counts as the first failure.
    answer(200, R"({"id":"1=u=2=t"})");
    EXPECT_TRUE(logins.empty());
    // The retry is due after exactly 2000 ms, so at 1999 there is still one request.
    Runtime::getInstance().advance(1999);
    EXPECT_EQ(transport_->requests().size(), 1u);
    Runtime::getInstance().advance(1);
    EXPECT_EQ(transport_->requests().size(), 2u);
    // Nine more failures make ten. The first eight each bring a new request, 2 + 8 = 10, and the
    // ninth brings the error event instead.
    for (int i = 0; i < 9; ++i) {
        transport_->fail(transport_->openRequests().at(0));
        Runtime::getInstance().advance(2000);
    }
    EXPECT_EQ(transport_->requests().size(), 10u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["phase"], "register");
    Runtime::getInstance().advance(60000);
    EXPECT_EQ(transport_->requests().size(), 10u);
}

TEST_F(UserMgmtTest, DeleteIdAfterAnErrorRegistersOnceAndReportsAtOnce) {
    Files::getInstance().write(BaseDir::documents, "tracking.uid", "u-1");
    service_->login();
    // Even a 401 is tried ten times before it is reported, with the last status as its errorcode.
    for (int i = 0; i < 10; ++i) {
        answer(401, "");
        Runtime::getInstance().advance(2000);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["errorcode"], 401);
    EXPECT_EQ(errors[0]["phase"], "login");

    // Passing true removes the stored id before the path is chosen, so this registers instead of
    // logging in.
    service_->login(true);
    EXPECT_FALSE(storedId());
    EXPECT_EQ(lastUrl(), std::string(base) + "/user/register");
    // One failed answer is reported here at once, without the ten tries of the login before.
    answer(500, "");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1]["phase"], "register");
}

TEST_F(UserMgmtTest, IdsOutsideTheSafeSetAreRefused) {
    service_->login();
    // The id becomes a segment of the login URL, where "/" and "?" would change the path and
    // query. Such an answer gives neither a login event nor a stored id.
    answer(200, R"({"id":"1=x=2=t","userId":"../../admin?x=1"})");
    EXPECT_TRUE(logins.empty());
    EXPECT_FALSE(storedId());

    // The same rule holds for an id read from the file: "a/b" is treated as no id, so the service
    // registers.
    Files::getInstance().write(BaseDir::documents, "tracking.uid", "a/b");
    Runtime::getInstance().advance(2000);  // the retry reads the file again
    EXPECT_EQ(lastUrl(), std::string(base) + "/user/register");
}

// The substitute needs no server: its userLogin event comes after exactly 1000 ms, with status 0,
// the one at which the tracker passes variants on.
TEST_F(UserMgmtTest, SubstituteAnswersWithItsFakeSessionAfterOneSecond) {
    qvlib::tracking::LocalUserMgmtInterface local;
    listener_.subscribeTo(local, "userLogin");
    local.login();
    Runtime::getInstance().advance(999);
    EXPECT_TRUE(logins.empty());
    Runtime::getInstance().advance(1);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["variantStatus"], 0);
    EXPECT_TRUE(logins[0]["variants"].contains("store.productlist"));
}

}  // namespace
