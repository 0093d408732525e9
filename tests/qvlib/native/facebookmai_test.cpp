/*
 * Drives the login, logout and app request dialogs from outside and checks what they send and
 * report. Each test opens a dialog, reads its query from the last popup request, then plays the
 * web page by handing an address, a load failure or a back key to the current dialog. Outcomes
 * arrive through the "facebook" event, which the fixture collects in a vector, or through the
 * callback given to an app request. A dialog must be open before an address is fed in, and an
 * outcome ends it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "build_flags.h"
#include "platform/input/input.h"
#include "platform/native/webpopup.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/storage.h"
#include "qvlib/native/appevents.h"
#include "qvlib/native/facebookmai.h"
#include "qvlib/native/url.h"
#include "support/fixture.h"

namespace {

using namespace qvlib::native;
using platform::native::WebPopup;
using platform::runtime::Runtime;

class FacebookMaiTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        listener.setHandler("facebookHandler", [this](qvlib::EventDispatcher&, const Value& data) { events.push_back(data); });
        listener.subscribeTo(AppEvents::getInstance(), "facebook");
    }

    // Needs at least one popup request so far, since back() on an empty list is undefined.
    std::string lastAddress() const { return WebPopup::getInstance().requests().back().url; }
    std::map<std::string, std::string> lastQuery() const {
        const auto parts = url::parse(lastAddress());
        return parts ? parts->query : std::map<std::string, std::string>{};
    }
    // The popup is about to load `address`; true when it may.
    bool load(const std::string& address) {
        // The expectation does not stop the test, so the next statement still has to cope with no
        // dialog; it then answers true, as for an address that may load.
        EXPECT_NE(WebDialog::current(), nullptr);
        return WebDialog::current() ? WebDialog::current()->urlRequest(address) : true;
    }
    static std::string redirect(const std::string& rest) { return std::string(build_flags::socialRedirectUrl) + rest; }
    // The result tells whether the key was consumed; false means it went on to the app.
    static bool pressBack(const std::string& phase) {
        return platform::input::Input::getInstance().key({phase, "back", 0, false});
    }

    qvlib::EventListener listener;
    std::vector<Value> events;
};

TEST_F(FacebookMaiTest, LoginSendsScopeOnlyWithPermissions) {
    facebookmai().login("123", {});
    EXPECT_EQ(lastQuery().count("scope"), 0u);
    EXPECT_EQ(lastQuery().at("client_id"), "123");
    EXPECT_EQ(lastQuery().at("response_type"), "token");
    EXPECT_EQ(lastQuery().at("display"), "touch");
    EXPECT_EQ(lastQuery().at("type"), "user_agent");
    // Finishes the first login so that the second one below opens its own dialog and adds a new
    // last request.
    load(redirect("#access_token=abc"));

    facebookmai().login("123", {"public_profile", "user_friends"});
    EXPECT_EQ(lastQuery().at("scope"), "public_profile,user_friends");
}

TEST_F(FacebookMaiTest, LoginRedirectGivesTokenAndExpiration) {
    facebookmai().login("123", {"public_profile"});
    const auto now = Runtime::getInstance().wallClockSeconds();
    // The redirect is consumed, so it must not load. The token is percent-decoded (%2B becomes +),
    // and the lifetime turns into an absolute time: 3600 seconds on top of the clock read just
    // before.
    EXPECT_FALSE(load(redirect("#access_token=tok%2B1&expires_in=3600")));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["type"], "login");
    EXPECT_EQ(events[0]["token"], "tok+1");
    EXPECT_EQ(events[0]["expiration"], now + 3600);
    EXPECT_FALSE(events[0].contains("access_token"));
    // The popup is checked only after the virtual clock has moved on by a millisecond.
    Runtime::getInstance().advance(1);
    EXPECT_FALSE(WebPopup::getInstance().isOpen());

    facebookmai().login("123", {});
    // A lifetime that is not a number still gives a login event, but without an expiration.
    load(redirect("#access_token=t&expires_in=soon"));
    EXPECT_FALSE(events[1].contains("expiration"));
}

TEST_F(FacebookMaiTest, DialogOutcomesForErrorsHomePageAndOtherAddresses) {
    facebookmai().login("123", {});
    // A foreign address may load and leaves the dialog open, which the redirect after it relies
    // on.
    EXPECT_TRUE(load("https://m.example.org/login.php?x=1"));
    // Errors come in the query part, whereas a token comes in the fragment. The plus sign in the
    // message decodes to a space.
    EXPECT_FALSE(load(redirect("?error_code=200&error=denied&error_message=No+way&error_reason=user_denied")));
    EXPECT_EQ(events.back()["type"], "error");
    EXPECT_EQ(events.back()["errorMessage"], "No way");
    EXPECT_EQ(events.back()["errorCode"], "200");
    EXPECT_EQ(events.back()["errorReason"], "user_denied");

    facebookmai().login("123", {});
    // Landing on the site's home page carries no error details, so the general message is
    // reported.
    load(std::string(build_flags::socialSiteUrl) + "home.php");
    EXPECT_EQ(events.back()["errorMessage"], "An unknown error occured.");

    facebookmai().login("123", {});
    WebDialog::current()->loadFailed("offline");
    EXPECT_EQ(events.back()["errorMessage"], "offline");
    EXPECT_EQ(WebDialog::current(), nullptr);
}

TEST_F(FacebookMaiTest, BackKeyCancelsOnceAndThenReachesTheApp) {
    facebookmai().login("123", {});
    // Key down is consumed but reports nothing; the cancel happens on key up. Consuming both keeps
    // the app from seeing half a key press.
    EXPECT_TRUE(pressBack("down"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(pressBack("up"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["errorMessage"], "User cancelled the request.");
    EXPECT_FALSE(WebPopup::getInstance().isOpen());
    // With the dialog gone the same key is no longer consumed, and no second cancel event appears.
    EXPECT_FALSE(pressBack("up"));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(FacebookMaiTest, LogoutClearsTheTokenEvenWhenItFails) {
    platform::storage::ProtectedStorage::getInstance().set("QVLIB_FACEBOOK_GRAPH_ACCESSTOKEN", "stored");
    facebookmai().logout();
    EXPECT_EQ(lastQuery().at("access_token"), "stored");
    WebDialog::current()->loadFailed("offline");
    EXPECT_EQ(events.back()["type"], "error");

    // The next dialog's query shows whether the stored token survived the failed logout: it has no
    // access_token field.
    facebookmai().sendRequest([](const Value&) {}, {{"message", "join"}});
    EXPECT_EQ(lastQuery().count("access_token"), 0u);
}

TEST_F(FacebookMaiTest, AppRequestAnswersItsCallbackOnly) {
    facebookmai().init("555");
    Value outcome;
    facebookmai().sendRequest([&](const Value& result) { outcome = result; }, {{"message", "join me"}, {"to", "42"}});
    EXPECT_EQ(lastQuery().at("app_id"), "555");
    EXPECT_EQ(lastQuery().at("message"), "join me");
    EXPECT_EQ(lastQuery().count("access_token"), 0u);
    // The encoded key to%5B0%5D stands for to[0]. The result goes to the callback, and the shared
    // event stays silent.
    load(redirect("?request=991&to%5B0%5D=42"));
    EXPECT_EQ(outcome["type"], "request");
    EXPECT_EQ(outcome["request"], "991");
    EXPECT_TRUE(events.empty());
}

}  // namespace
