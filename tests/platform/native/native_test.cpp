#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/native/native.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

using namespace platform::native;
using platform::runtime::Runtime;

namespace {

LocalNotification note(std::string alert, int badge) {
    LocalNotification notification;
    notification.alert = std::move(alert);
    notification.badge = badge;
    return notification;
}

class NativeTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Installed after the base set-up, so lines logged during that step do not enter the
        // counts below.
        platform::setLogSink([this](platform::LogLevel, const std::string& text) { logged.push_back(text); });
    }
    std::vector<std::string> logged;
};

TEST_F(NativeTest, AnAlertWaitsUntilAButtonIsPressed) {
    auto& alerts = Alerts::getInstance();
    std::vector<int> pressed;
    const AlertId id = alerts.show("Outdated Version", "", {"Ok", "Later"}, [&](int index) { pressed.push_back(index); });
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "alert \"Outdated Version\": \"\" [Ok|Later]");
    // Time alone does not answer an alert: without a responder it stays open until press() is
    // called.
    Runtime::getInstance().advance(1000);
    EXPECT_TRUE(pressed.empty());
    ASSERT_EQ(alerts.openAlerts().size(), 1u);

    // Buttons are numbered from 1. With two buttons, 0 and 3 are out of range and leave the alert
    // open, while 2 is accepted and closes it, so the later press of 1 fails.
    EXPECT_FALSE(alerts.press(id, 0));
    EXPECT_FALSE(alerts.press(id, 3));
    EXPECT_TRUE(alerts.press(id, 2));
    EXPECT_FALSE(alerts.press(id, 1));
    EXPECT_EQ(pressed, (std::vector<int>{2}));
    EXPECT_TRUE(alerts.openAlerts().empty());
}

TEST_F(NativeTest, AResponderAnswersOnTheNextFrameAndAPresenterSeesEachAlert) {
    auto& alerts = Alerts::getInstance();
    std::vector<std::string> presented;
    alerts.setPresenter([&](const Alert& alert) { presented.push_back(alert.title); });
    alerts.setResponder([](const Alert& alert) -> std::optional<int> {
        // No answer leaves the alert open, as if the user had not reacted yet.
        if (alert.title == "Choose Server") return std::nullopt;
        return 1;
    });
    int pressed = 0;
    alerts.show("One moment...", "Oops - we lost connection. Let's try again!", {"Ok"}, [&](int index) { pressed = index; });
    alerts.show("Choose Server", "  ", {"a", "b"}, [&](int) { pressed = -1; });
    // The responder does not run its answer inside show(), so a caller can finish its own work
    // before the callback comes.
    EXPECT_EQ(pressed, 0);
    Runtime::getInstance().advance(16);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(presented, (std::vector<std::string>{"One moment...", "Choose Server"}));
    ASSERT_EQ(alerts.openAlerts().size(), 1u);
    // The alert left open is the one the responder declined. Cancelling it closes it without
    // calling its callback, which would have set pressed to -1.
    EXPECT_TRUE(alerts.cancel(alerts.openAlerts()[0].id));
    EXPECT_EQ(pressed, 1);
}

TEST_F(NativeTest, TextFieldsReportFocusEditsAndSubmission) {
    auto& fields = TextFields::getInstance();
    auto name = fields.create(10, 20, 240, 24);
    auto other = fields.create(10, 60, 240, 24, true);
    std::vector<std::string> seen;
    name->placeholder = "Your name";
    name->listener = [&](const TextInputEvent& event) { seen.push_back(event.phase + ":" + event.text); };

    fields.setFocus(name.get());
    EXPECT_TRUE(name->hasFocus());
    name->edit("Ann");
    name->submit();
    // Moving the focus to another field ends the first one, which reports its final text. The
    // other field has no listener, so it adds nothing to seen.
    fields.setFocus(other.get());
    fields.setFocus(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"began:", "editing:Ann", "submitted:Ann", "ended:Ann"}));
    EXPECT_EQ(fields.focused(), nullptr);

    fields.setFocus(name.get());
    // Removing a focused field first ends its focus, so the listener still gets "ended" and no
    // focus is left on a removed field.
    name->removeSelf();
    EXPECT_EQ(fields.focused(), nullptr);
    EXPECT_EQ(seen.back(), "ended:Ann");
    name->edit("ignored");
    // Four events from the first round plus "began" and "ended" from the second make six; the edit
    // after the removal reports nothing.
    EXPECT_EQ(seen.size(), 6u);
    ASSERT_EQ(fields.fields().size(), 1u);
    // The field that remains is the second one, created with true as its last argument.
    EXPECT_TRUE(fields.fields()[0]->multiline);
}

TEST_F(NativeTest, NotificationsAreScheduledCancelledAndQueried) {
    auto& notifications = Notifications::getInstance();
    const auto now = Runtime::getInstance().wallClockSeconds();
    const auto mana = notifications.schedule(3600, note("Your Mana and Stamina has been restored.", 1));
    notifications.schedule(7200, note("Tournament finshed: Collect your reward!", 2));
    ASSERT_EQ(notifications.scheduled().size(), 2u);
    // The delay is counted from the Runtime's wall clock, which does not advance between the
    // reading above and the calls to schedule().
    EXPECT_EQ(notifications.scheduled()[0].dueSeconds, now + 3600);
    EXPECT_EQ(notifications.scheduled()[1].badge, 2);
    EXPECT_TRUE(notifications.cancel(mana));
    // An id is good for one cancellation; the second finds nothing to remove.
    EXPECT_FALSE(notifications.cancel(mana));
    EXPECT_EQ(notifications.scheduled().size(), 1u);
    notifications.setBadge(3);
    notifications.cancelAll();
    notifications.setBadge(0);
    EXPECT_TRUE(notifications.scheduled().empty());
    EXPECT_EQ(notifications.badge(), 0);
}

TEST_F(NativeTest, TheWebPopupRecordsItsRequests) {
    auto& popup = WebPopup::getInstance();
    popup.show("https://support.example.net/faq?token=abc", {{"x", 0}});
    EXPECT_TRUE(popup.isOpen());
    ASSERT_EQ(popup.requests().size(), 1u);
    EXPECT_EQ(popup.requests()[0].options["x"], 0);
    // The address shown has a token in its query, which must not reach the log.
    EXPECT_EQ(logged.back().find("token"), std::string::npos);
    popup.close();
    EXPECT_FALSE(popup.isOpen());
}

TEST_F(NativeTest, EveryKnownExtensionIsMissingOnTheDesktop) {
    auto& extensions = Extensions::getInstance();
    for (const auto name : knownExtensions) EXPECT_EQ(extensions.load(name), nullptr) << name;
    // Loading this name again after the loop adds no log line, which is why the count below still
    // equals the number of known names.
    EXPECT_EQ(extensions.load("store"), nullptr);
    EXPECT_EQ(logged.size(), knownExtensions.size()) << "each missing name is logged once";

    struct Fake : ExtensionModule {};
    const auto fake = std::make_shared<Fake>();
    // An added module is returned by later loads, even though the same name was found missing
    // before.
    extensions.add("icloud", fake);
    EXPECT_EQ(extensions.load("icloud"), fake);
}

TEST_F(NativeTest, StoreAndGameServicesAreUnavailableAndQuitGoesThroughTheRuntime) {
    EXPECT_FALSE(isStoreAvailable());
    EXPECT_FALSE(areGameServicesAvailable());
    EXPECT_FALSE(Runtime::getInstance().quitRequested());
    // The request only sets the Runtime's flag, so the test process itself goes on.
    requestQuit();
    EXPECT_TRUE(Runtime::getInstance().quitRequested());
}

}  // namespace
