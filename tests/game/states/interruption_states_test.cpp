/*
 * Checks the states that break into normal play: suspension, maintenance, outdated client or
 * server, invalid session, error, exit and shop. A test brings the machine into one of them, acts
 * as the system, the backend or the player, and reads the resulting state, shared context, alerts
 * and counters. The transport answers nothing by itself, so backend messages are emitted by hand
 * and requests are checked by counting them. Table tests reset the whole process for each row and
 * must then restore what that row needs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "build_flags.h"
#include "game/hudmanager.h"
#include "game/leaguemanager.h"
#include "game/states/not_supported_server.h"
#include "game/states/startup_fixture.h"
#include "game/states/suspended.h"
#include "game/storemanager.h"
#include "game/usermanager.h"
#include "platform/native/alerts.h"
#include "platform/native/notifications.h"
#include "platform/runtime/runtime.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/http.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/exit_question.h"
#include "ui/components/waiting_indicator.h"
#include "ui/layouts/layouts.h"

namespace {

using platform::native::Alerts;
using platform::native::Notifications;
using platform::runtime::AppEvent;
using platform::runtime::Runtime;

// The helpers look up the singletons on each call and keep nothing, so they go on working after a
// table test has reset the process.
class InterruptionTest : public state_tests::StateTest {
protected:
    static Value& context() { return machine().getSharedContext(); }
    static std::optional<std::string> current() { return machine().getCurrentState(); }
    static std::int64_t now() { return Runtime::getInstance().wallClockSeconds(); }
    static void setting(const std::string& key, const Value& value) {
        qvlib::settings::SettingsManager::getInstance().setValue(key, value);
    }
    // Makes `state` current without the moves that usually lead there.
    static void startIn(const std::string& state) {
        machine().triggerTo(state);
        // Ends just this helper on failure, not the calling test. It also demands that the state
        // is still current after entry, so states that move on at once cannot be started this way.
        ASSERT_EQ(current(), state);
    }
    // Commands sent or waiting to be sent; the recorded transport answers none.
    static std::size_t commandsAsked() {
        const auto& http = server::Http::getInstance();
        // A command counts once whether it is held, waiting or running, so moving between these
        // stages leaves the sum alone and a rise means a new command.
        return server::ServerInterface::getInstance().heldCommandCount() + http.pendingCount() + http.runningCount();
    }
    static void appEvent(AppEvent event) { Runtime::getInstance().dispatchSystemEvent(event); }

    static void playerAndModel(const Value& user, const Value& restore) {
        Value model = {{"_type", "metadatamodel"}, {"version", 1}, {"card_templates", Value::array()}};
        // Left out entirely when null, to give a model that knows no regeneration times.
        if (!restore.is_null()) model["restore"] = restore;
        ASSERT_TRUE(server::MetadataManager::getInstance().setVersion(model));
        game::UserManager::getInstance().updateUser(std::make_shared<Value>(user));
    }
    static void league(bool active, double endInSeconds) {
        game::LeagueManager::getInstance();  // listens from here on
        // The timeout is a point in time, not a duration: now plus the given seconds. A negative
        // value makes a league that has already ended.
        server::ServerInterface::getInstance().emit(
            "leagueInfoReceived",
            {{"_type", "league_info"}, {"activeLeague", active}, {"timeout", static_cast<double>(now()) + endInSeconds}});
    }
    static std::optional<platform::native::Alert> onlyAlert() {
        const auto open = Alerts::getInstance().openAlerts();
        // Empty for no alert and for several alike, so a test that requires a value also proves
        // that there is exactly one.
        if (open.size() != 1) return std::nullopt;
        return open.front();
    }
};

// --- SUSPENDED: local notifications ---

struct NotificationCase {
    const char* name;
    Value level;        // the client setting; null leaves the default ("on")
    Value user;
    Value restore;      // restore.stamina and restore.mana of the model
    std::optional<std::pair<bool, double>> league;  // active, end in seconds from now
    std::vector<std::pair<std::string, double>> expected;  // alert and delay, in badge order
};

const std::string restored = "Your Mana and Stamina has been restored.";
const std::string tournament = "Tournament finshed: Collect your reward!";

TEST_F(InterruptionTest, SuspendingSchedulesTheNotificationsThePlayerAskedFor) {
    // Waits are missing points times seconds per point. With the restore below, stamina needs 10 *
    // 300 = 3000 s and mana 5 * 120 = 600 s, and the longer one sets the delay, since the text
    // speaks of both.
    const Value halfFull = {{"stamina", 10}, {"maxStamina", 20}, {"mana", 5}, {"maxMana", 10}};
    const Value full = {{"stamina", 20}, {"maxStamina", 20}, {"mana", 10}, {"maxMana", 10}};
    const Value restore = {{"stamina", 300}, {"mana", 120}};
    // A wait of exactly 60 s schedules nothing, 61 s does. That limit does not hold for the
    // league, whose notice is planned even 20 s after its end. A setting of "off" silences both
    // kinds, and missing mana or restore data drops the restore notice.
    const NotificationCase cases[] = {
        {"default level, stamina is the longer wait", Value(), halfFull, restore, std::nullopt, {{restored, 3000}}},
        {"mana is the longer wait", "important", halfFull, {{"stamina", 10}, {"mana", 900}}, std::nullopt,
         {{restored, 4500}}},
        {"level off", "off", halfFull, restore, std::pair{true, 500.0}, {}},
        {"unknown level", "sometimes", halfFull, restore, std::nullopt, {}},
        {"both full", "on", full, restore, std::nullopt, {}},
        {"full in exactly 60 s", "on", {{"stamina", 19}, {"maxStamina", 20}, {"mana", 10}, {"maxMana", 10}},
         {{"stamina", 60}, {"mana", 60}}, std::nullopt, {}},
        {"full in 61 s", "on", {{"stamina", 19}, {"maxStamina", 20}, {"mana", 10}, {"maxMana", 10}},
         {{"stamina", 61}, {"mana", 60}}, std::nullopt, {{restored, 61}}},
        {"no regeneration times", "on", halfFull, Value(), std::nullopt, {}},
        {"mana unknown", "on", {{"stamina", 10}, {"maxStamina", 20}, {"maxMana", 10}}, restore, std::nullopt, {}},
        {"league ends first", "on", halfFull, restore, std::pair{true, 500.0}, {{tournament, 500}, {restored, 3000}}},
        {"league ends last", "on", halfFull, restore, std::pair{true, 5000.0}, {{restored, 3000}, {tournament, 5000}}},
        {"league already over", "on", full, restore, std::pair{true, -20.0}, {{tournament, -20}}},
        {"no active league", "on", full, restore, std::pair{false, 500.0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::resetProcessState();
        // The reset takes the transport along, so a recorded one is installed again before
        // commands can be sent.
        platform::network::Network::getInstance().setTransport(std::make_unique<platform::network::RecordedTransport>());
        if (!c.level.is_null()) setting("notifications.level", c.level);
        playerAndModel(c.user, c.restore);
        if (c.league) league(c.league->first, c.league->second);

        // The delays are checked on this plan, the texts and badges on what entering SUSPENDED
        // really scheduled; both lists must have the same length and order.
        const auto planned = game::states::planLocalNotifications();
        startIn("SUSPENDED");

        const auto& scheduled = Notifications::getInstance().scheduled();
        // Both sizes are settled first, because the loop indexes all three lists together.
        ASSERT_EQ(planned.size(), c.expected.size());
        ASSERT_EQ(scheduled.size(), c.expected.size());
        for (std::size_t i = 0; i < scheduled.size(); ++i) {
            EXPECT_EQ(planned[i].delaySeconds, c.expected[i].second);
            EXPECT_EQ(scheduled[i].alert, c.expected[i].first);
            // Badges count up from 1 in order of time, so the number on the icon grows as the
            // notices come due.
            EXPECT_EQ(scheduled[i].badge, static_cast<int>(i) + 1);
        }
    }
}

// --- SUSPENDED: entering and resuming ---

TEST_F(InterruptionTest, SuspendingMutesAndBlocksOverlaysAndResumingUndoesIt) {
    // Two different volumes show which setting each channel takes: music and atmosphere return to
    // 0.4, effects to 0.7.
    setting("sound.musicVolume", 0.4);
    setting("sound.fxVolume", 0.7);
    setting("game.startGame", 4);
    playerAndModel({{"stamina", 10}, {"maxStamina", 20}, {"mana", 5}, {"maxMana", 10}}, {{"stamina", 300}, {"mana", 120}});
    // A leftover badge, to see that resuming clears it.
    Notifications::getInstance().setBadge(3);
    startIn("SUSPENDED");

    auto& audio = qvlib::audio::AudioEngine::getInstance();
    EXPECT_EQ(audio.musicVolume(), 0);
    EXPECT_EQ(audio.atmoVolume(), 0);
    EXPECT_EQ(audio.effectVolume(), 0);
    // The context keeps what was allowed before the suspension, while the controller itself now
    // refuses overlays.
    EXPECT_EQ(context()["overlaysAllowed"], true);
    EXPECT_FALSE(ui::common::NavControllerV3::getInstance().overlaysAllowed());
    EXPECT_EQ(Notifications::getInstance().scheduled().size(), 1u);

    appEvent(AppEvent::resume);

    EXPECT_NE(current(), "SUSPENDED");
    EXPECT_EQ(Notifications::getInstance().scheduled().size(), 0u);
    EXPECT_EQ(Notifications::getInstance().badge(), 0);
    EXPECT_EQ(audio.musicVolume(), 0.4);
    EXPECT_EQ(audio.atmoVolume(), 0.4);
    EXPECT_EQ(audio.effectVolume(), 0.7);
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    // A resume counts as another start: 4 becomes 5, and the count for ratings follows it.
    EXPECT_EQ(settings.getValue("game.startGame"), 5);
    EXPECT_EQ(settings.getValue("ratings.numstarts"), 5);
    // The connection starts over after a resume, so the clock offset and the login from before
    // must be gone.
    EXPECT_FALSE(server::ServerInterface::getInstance().getClockOffset().has_value());
    EXPECT_FALSE(server::ServerInterface::getInstance().isLoggedIn());
}

TEST_F(InterruptionTest, OnlyAnAbsenceOfMoreThanHalfAnHourForcesTheHomeScreen) {
    // Half an hour is 1,800,000 ms. Exactly that long does not count; one second more does.
    const std::pair<double, bool> cases[] = {{1000, false}, {1'800'000, false}, {1'801'000, true}};
    for (const auto& [awayMs, forced] : cases) {
        SCOPED_TRACE(awayMs);
        support::resetProcessState();
        platform::network::Network::getInstance().setTransport(std::make_unique<platform::network::RecordedTransport>());
        startIn("SUSPENDED");
        advance(awayMs);
        appEvent(AppEvent::resume);
        // The key may be missing when nothing forces the home screen, hence the default.
        EXPECT_EQ(context().value("force_home_scene", false), forced);
    }
}

TEST_F(InterruptionTest, ASecondSuspendEventWhileSuspendedChangesNothing) {
    startIn("SUSPENDED");
    // A repeated event must not run the entry a second time or spoil the way back, which the
    // resume below checks.
    appEvent(AppEvent::suspend);
    EXPECT_EQ(current(), "SUSPENDED");
    appEvent(AppEvent::resume);
    EXPECT_NE(current(), "SUSPENDED");
}

// --- MAINTENANCE ---

TEST_F(InterruptionTest, MaintenanceAsksAgainUntilTheBackendIsBack) {
    // The waiting indicator as start-up installs it.
    ui::layouts::loadLayouts();
    ui::components::installWaitingIndicator();
    auto& backend = server::ServerInterface::getInstance();
    auto& hud = game::HudManager::getInstance();
    startIn("MAINTENANCE");
    // Entering the state already asks once, so later counts are compared with this number and not
    // with zero.
    const std::size_t asked = commandsAsked();
    EXPECT_GE(asked, 1u);

    backend.emit("serverMaintenance", {{"maintenance", true}, {"msg", "Back soon"}});
    advance(1500);  // the banner grows, then the text fades in
    EXPECT_NE(hud.bannerText().find("Back soon"), std::string::npos);
    advance(1500);
    // Each maintenance message starts the 10 s wait anew. This one comes 3 s after the first; had
    // the first timer stayed, it would fire after 7 s, within the 9999 ms below. The next query
    // comes at exactly 10 s after this message.
    backend.emit("serverMaintenance", {{"maintenance", true}, {"msg", "Back very soon"}});
    advance(9999);
    EXPECT_EQ(commandsAsked(), asked);
    advance(1);
    EXPECT_EQ(commandsAsked(), asked + 1);

    // A message without the flag is ignored; it must not be taken for the end of the maintenance.
    backend.emit("serverMaintenance", {{"msg", "no flag"}});
    EXPECT_EQ(current(), "MAINTENANCE");

    // An explicit false ends the state and sends the player to the home screen.
    backend.emit("serverMaintenance", {{"maintenance", false}});
    EXPECT_NE(current(), "MAINTENANCE");
    EXPECT_EQ(context()["force_home_scene"], true);
    advance(600);
    EXPECT_EQ(hud.bannerText().find("Back very soon"), std::string::npos);
}

TEST_F(InterruptionTest, LeavingMaintenanceCancelsThePendingQuery) {
    auto& backend = server::ServerInterface::getInstance();
    startIn("MAINTENANCE");
    backend.emit("serverMaintenance", {{"maintenance", true}, {"msg", "Back soon"}});
    appEvent(AppEvent::suspend);
    ASSERT_EQ(current(), "SUSPENDED");
    const std::size_t asked = commandsAsked();
    // Twice the 10 s wait, so a timer left running would show up as a new command.
    advance(20000);
    EXPECT_EQ(commandsAsked(), asked);
    // The state must also have stopped listening: a late all-clear may not pull the game out of
    // SUSPENDED.
    backend.emit("serverMaintenance", {{"maintenance", false}});
    EXPECT_EQ(current(), "SUSPENDED");
}

// --- NOT_SUPPORTED_CLIENT and NOT_SUPPORTED_SERVER ---

TEST_F(InterruptionTest, AnOutdatedClientOpensItsPlatformsStorePage) {
    const Value data = {{"text", "Please update"}, {"android", "https://play/x"}, {"windows", "https://ms/x"},
                        {"ios", "https://apple/x"}};
    struct Case {
        const char* platform;
        const char* model;
        Value data;
        std::string message;
        std::vector<std::string> opened;
    };
    // The address is chosen by platform, and an iPad model leads to the "ios" entry even under
    // another platform name. With no entry for the platform nothing is opened, and with no data
    // the text is empty; the app quits in both cases.
    const Case cases[] = {
        {"Android", "Nexus", data, "Please update", {"https://play/x"}},
        {"Windows Phone", "Lumia", data, "Please update", {"https://ms/x"}},
        {"iPhone OS", "iPhone5,1", data, "Please update", {"https://apple/x"}},
        {"Desktop", "iPad2,1", data, "Please update", {"https://apple/x"}},
        {"Android", "Nexus", {{"text", "Update"}, {"ios", "https://apple/x"}}, "Update", {}},
        {"Android", "Nexus", Value(), "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        support::resetProcessState();
        auto& system = Runtime::getInstance().system();
        system.platformName = c.platform;
        system.model = c.model;
        // Has to be in the context before the state is entered, because entering takes it out
        // again, as the check below shows.
        if (!c.data.is_null()) context()["not_supported_client_data"] = c.data;
        startIn("NOT_SUPPORTED_CLIENT");
        EXPECT_FALSE(context().contains("not_supported_client_data"));
        const auto alert = onlyAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, "Outdated Version");
        EXPECT_EQ(alert->text, c.message);
        EXPECT_EQ(alert->buttons, std::vector<std::string>{"Ok"});
        EXPECT_FALSE(Runtime::getInstance().quitRequested());
        // Buttons are numbered from 1, so this presses the single "Ok". Nothing quits before that
        // press.
        ASSERT_TRUE(Alerts::getInstance().press(alert->id, 1));
        EXPECT_EQ(Runtime::getInstance().openedUrls(), c.opened);
        EXPECT_TRUE(Runtime::getInstance().quitRequested());
        EXPECT_EQ(current(), "NOT_SUPPORTED_CLIENT");
    }
}

TEST_F(InterruptionTest, AnOutdatedServerEndsTheApp) {
    context()["not_supported_server_data"] = Value::object();
    startIn("NOT_SUPPORTED_SERVER");
    EXPECT_FALSE(context().contains("not_supported_server_data"));
    const auto alert = onlyAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Outdated Server Version");
    // An empty data object still gives an alert, with a text of two spaces.
    EXPECT_EQ(alert->text, "  ");
    ASSERT_TRUE(Alerts::getInstance().press(alert->id, 1));
    // A release build quits directly on the press and the test ends here; a debug build goes on to
    // the choice of a server.
    if (build_flags::release) {
        EXPECT_TRUE(Runtime::getInstance().quitRequested());
        return;
    }
    // A debug build offers the main staging backends first.
    advance(1);
    const auto choice = onlyAlert();
    const auto names = game::states::offeredServerNames();
    // Which servers are offered depends on the build, so both outcomes are accepted: without names
    // the app quits as a release build does.
    if (names.empty()) {
        EXPECT_FALSE(choice);
        EXPECT_TRUE(Runtime::getInstance().quitRequested());
        return;
    }
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->title, "Choose Server");
    EXPECT_EQ(choice->buttons, names);
    ASSERT_TRUE(Alerts::getInstance().press(choice->id, 1));
    // The app quits 500 ms after the choice, not at once.
    advance(499);
    EXPECT_FALSE(Runtime::getInstance().quitRequested());
    advance(1);
    EXPECT_TRUE(Runtime::getInstance().quitRequested());
}

// --- INVALID_SESSION, ERROR, EXIT, SHOP ---

TEST_F(InterruptionTest, AnInvalidSessionLogsInAgainAndOpensTheHomeScreen) {
    // Triggered directly and not through startIn, because this state is left again during its own
    // entry and startIn would report a failure.
    machine().triggerTo("INVALID_SESSION");
    EXPECT_NE(current(), "INVALID_SESSION");
    EXPECT_EQ(context()["force_home_scene"], true);
}

TEST_F(InterruptionTest, AConfirmedErrorResetsTheGame) {
    // Blocked first, so that the overlay stays in the queue; entering ERROR must then empty it.
    ui::common::NavControllerV3::getInstance().blockOverlays();
    ui::common::NavControllerV3::getInstance().queueOverlay("ui.screens.overlays.levelup");
    startIn("ERROR");
    EXPECT_TRUE(ui::common::NavControllerV3::getInstance().queuedOverlays().empty());
    const auto alert = onlyAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "One moment...");
    EXPECT_EQ(alert->text, "Oops - we lost connection. Let's try again!");

    // While the alert is open, neither a second server error nor a suspend may change the state or
    // open another alert.
    lifecycle().gotoServerErrorMode();
    appEvent(AppEvent::suspend);
    EXPECT_EQ(current(), "ERROR");
    EXPECT_EQ(Alerts::getInstance().openAlerts().size(), 1u);

    ASSERT_TRUE(Alerts::getInstance().press(alert->id, 1));
    // RESET is still current because its move to BOOTUP waits for a timer, and no time passes
    // here.
    EXPECT_EQ(current(), "RESET");
    EXPECT_EQ(context()["force_home_scene"], true);
}

TEST_F(InterruptionTest, TheExitQuestionLeavesOrReturnsToTheGame) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        std::string after;
        bool quits;
    };
    // A function and not a stored reference, since every case resets the process and the manager
    // has to be looked up afterwards.
    const auto hud = []() -> game::HudManager& { return game::HudManager::getInstance(); };
    // A tap: the touch begins and ends on the question's button.
    const auto press = [&](bool ok) {
        const auto button = hud().exitPopupButton(ok);
        for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            event.target = button;
            button->dispatchTouch(event);
        }
    };
    // The back key counts as staying. A suspend also closes the question, but leads to SUSPENDED.
    // Only a confirmed exit quits, and the machine then remains in EXIT.
    const Case cases[] = {
        {"leave", [&] { press(true); }, "EXIT", true},
        {"stay", [&] { press(false); }, "SERVER_SYNCED", false},
        {"back key", [] { ui::common::BackButtonManager::getInstance().onBackKey(); }, "SERVER_SYNCED", false},
        {"suspend", [] { Runtime::getInstance().dispatchSystemEvent(AppEvent::suspend); }, "SUSPENDED", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::resetProcessState();
        platform::network::Network::getInstance().setTransport(std::make_unique<platform::network::RecordedTransport>());
        // The exit question as start-up installs it.
        ui::layouts::loadLayouts();
        ui::components::installExitQuestion();
        startIn("EXIT");
        // The taps below dereference the button, so the question must really be open.
        ASSERT_TRUE(hud().exitPopupButton(true));
        c.answer();
        EXPECT_EQ(current(), c.after);
        EXPECT_EQ(Runtime::getInstance().quitRequested(), c.quits);
        // Whenever the game goes on, the question has to be gone, or it would cover the next
        // state.
        if (c.after != "EXIT") {
            EXPECT_EQ(hud().exitPopupButton(true), nullptr);
        }
    }
}

TEST_F(InterruptionTest, AFinishedPurchaseReturnsToTheSyncedGame) {
    startIn("SHOP");
    // The result is handed to the manager directly, so the test needs no platform store.
    game::StoreManager::getInstance().purchaseFinished({{"state", "purchased"}, {"title", "Gems"}});
    EXPECT_EQ(current(), "SERVER_SYNCED");
}

}  // namespace
