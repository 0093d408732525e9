/*
 * Passes remote notifications straight to the helper and checks two effects: the attackedByEnemy
 * event and the user request the backend client holds. The device model decides where the data is
 * read from, either the `custom` record or a JSON string under `extras`. A notification counts
 * only if it names an enemy and a stolen piece that the template check accepts.
 */
#include <string>

#include "game/notificationhelper.h"
#include "platform/runtime/runtime.h"
#include "server/server.h"
#include "support/fixture.h"
#include "ui/common/nav_controllerv3.h"

namespace {

namespace helper = game::notificationhelper;

class NotificationHelperTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // This device is not Android: the notification carries `custom`.
        platform::runtime::Runtime::getInstance().system().model = "iPhone6,1";
        // Only template 501 is known, so any other id stands for an unknown piece.
        helper::setCardTemplateCheck([](const Value& id) { return id == 501; });
        // Counts events rather than setting a flag, so that a repeated one would show.
        listener_.setHandler("attackedByEnemyHandler", [this](qvlib::EventDispatcher&, const Value&) { ++attacked; });
        listener_.subscribeTo(backend(), "attackedByEnemy");
    }

    server::ServerInterface& backend() { return server::ServerInterface::getInstance(); }

    qvlib::EventListener listener_;
    int attacked = 0;
};

TEST_F(NotificationHelperTest, AStolenPieceMarksTheAttackAndAsksForTheUser) {
    const Value notification = {{"alert", "Your piece was stolen"}, {"custom", {{"enemy", "Rival"}, {"stolen", 501}}}};
    // The same notification is processed twice. The event fires only the first time, so `attacked`
    // stays at 1, but the user is requested both times, which gives two held commands.
    helper::processRemoteNotification(notification);
    helper::processRemoteNotification(notification);
    EXPECT_EQ(attacked, 1);
    EXPECT_TRUE(backend().getWasAttacked());
    EXPECT_EQ(backend().heldCommandCount(), 2u);  // one user request per notification
}

TEST_F(NotificationHelperTest, IncompleteOrUnknownNotificationsChangeNothing) {
    // The fourth case has its data where an Android device would look; on the iPhone model set in
    // the fixture it is not read. The last is a plain string, which must be passed over without an
    // error.
    const Value cases[] = {
        {{"custom", {{"enemy", "Rival"}, {"stolen", 501}}}},                     // no alert
        {{"alert", "x"}, {"custom", {{"enemy", "Rival"}, {"stolen", 999}}}},     // unknown template
        {{"alert", "x"}, {"custom", {{"stolen", 501}}}},                         // no enemy
        {{"alert", "x"}, {"extras", {{"payload", "{\"enemy\": 1, \"stolen\": 501}"}}}},  // Android form
        "not a record",
    };
    for (const auto& notification : cases) helper::processRemoteNotification(notification);
    EXPECT_EQ(attacked, 0);
    EXPECT_EQ(backend().heldCommandCount(), 0u);
}

TEST_F(NotificationHelperTest, OnAndroidThePayloadIsDecoded) {
    // Replaces the model chosen in the set-up before any notification is processed, which switches
    // the helper to the `extras` form.
    platform::runtime::Runtime::getInstance().system().model = "Nexus";
    // A payload that does not parse is dropped without an exception, even though an alert text
    // stands beside it.
    helper::processRemoteNotification({{"extras", {{"payload", "not json"}, {"alert", "x"}}}});
    EXPECT_EQ(attacked, 0);
    // The payload is a string holding JSON, so the enemy and the piece can be read only after it
    // is parsed.
    helper::processRemoteNotification({{"extras", {{"payload", "{\"enemy\": \"Rival\", \"stolen\": 501}"}}}});
    EXPECT_EQ(attacked, 1);  // without any alert text: marked and asked, no overlay
    EXPECT_EQ(backend().heldCommandCount(), 1u);
}

}  // namespace
