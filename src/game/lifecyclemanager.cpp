/*
 * Creates the app's lifecycle states, links them by one transition table and turns requests from
 * outside into triggers on the machine. The constructor connects the sources of such requests:
 * application events, a restored connection, the server layer's link and a watch on the states
 * that wait for answers. It triggers no move itself; start() gives the first one, to STATIC_INIT.
 * In the simulator, typed key words can also open test screens, change game data or enter EDITOR.
 */
#include "game/lifecyclemanager.h"

#include <map>

#include "game/setsmanager.h"
#include "qvlib/logging/logger.h"
#include "game/states/bootup.h"
#include "game/states/cloud_login_silent.h"
#include "game/states/content_update.h"
#include "game/states/editor.h"
#include "game/states/error.h"
#include "game/states/exit.h"
#include "game/states/facebook_login_silent.h"
#include "game/states/gamecenter_login.h"
#include "game/states/invalid_session.h"
#include "game/states/login.h"
#include "game/states/maintenance.h"
#include "game/states/not_logged_in.h"
#include "game/states/not_supported_client.h"
#include "game/states/not_supported_server.h"
#include "game/states/reset.h"
#include "game/states/server_synced.h"
#include "game/states/shop.h"
#include "game/states/static_init.h"
#include "game/states/suspended.h"
#include "game/states/update_user.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/util.h"
#include "server/http.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace game {

namespace {

using platform::runtime::AppEvent;
using platform::runtime::Runtime;

using LifecycleManagerSlot = platform::Singleton<LifecycleManager>;

// Every state and the states it may move to.
const std::vector<std::pair<std::string, std::vector<std::string>>>& transitionTable() {
    // Each row holds a state and its direct targets. The login chain runs from NOT_LOGGED_IN
    // through the silent logins to LOGIN, UPDATE_USER and SERVER_SYNCED, while ERROR gets back to
    // it only by way of RESET and BOOTUP. EDITOR is absent because addTransitions links it for the
    // simulator alone.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> table = {
        {"STATIC_INIT", {"BOOTUP"}},
        {"BOOTUP", {"NOT_LOGGED_IN"}},
        {"NOT_LOGGED_IN", {"CLOUD_LOGIN_SILENT", "FACEBOOK_LOGIN_SILENT", "SUSPENDED"}},
        {"CLOUD_LOGIN_SILENT",
         {"FACEBOOK_LOGIN_SILENT", "RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE"}},
        {"FACEBOOK_LOGIN_SILENT",
         {"GAMECENTER_LOGIN", "RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE", "SUSPENDED"}},
        {"GAMECENTER_LOGIN",
         {"LOGIN", "RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE", "SUSPENDED"}},
        {"LOGIN",
         {"CONTENT_UPDATE", "UPDATE_USER", "RESET", "NOT_SUPPORTED_CLIENT", "NOT_SUPPORTED_SERVER", "ERROR",
          "MAINTENANCE", "SUSPENDED", "EXIT"}},
        {"CONTENT_UPDATE",
         {"UPDATE_USER", "RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE", "SUSPENDED"}},
        {"UPDATE_USER",
         {"SERVER_SYNCED", "RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE", "SUSPENDED"}},
        {"SERVER_SYNCED",
         {"RESET", "NOT_SUPPORTED_CLIENT", "INVALID_SESSION", "ERROR", "MAINTENANCE", "SUSPENDED", "EXIT", "SHOP"}},
        {"SUSPENDED", {"NOT_LOGGED_IN"}},
        {"MAINTENANCE", {"NOT_LOGGED_IN", "SUSPENDED"}},
        {"INVALID_SESSION", {"NOT_LOGGED_IN"}},
        {"ERROR", {"RESET"}},
        {"RESET", {"BOOTUP"}},
        {"EXIT", {"SERVER_SYNCED", "SUSPENDED"}},
        {"SHOP", {"SERVER_SYNCED"}},
        {"NOT_SUPPORTED_CLIENT", {}},
        {"NOT_SUPPORTED_SERVER", {}},
    };
    return table;
}

}  // namespace

LifecycleManager& LifecycleManager::getInstance() {
    return LifecycleManagerSlot::get([] { return new LifecycleManager(); });
}

void LifecycleManager::resetForTests() { LifecycleManagerSlot::reset(); }

LifecycleManager::LifecycleManager() : machine_(StateMachine::create()) {
    // The states must exist first, because addTransitions finds them by name in states_.
    addStates();
    const bool simulator = qvlib::utils::Util::isSimulator();
    addTransitions(simulator);

    // The listener captures this, so its id is kept for the destructor to remove it.
    appEventListener_ = Runtime::getInstance().addSystemListener([this](AppEvent event) {
        switch (event) {
            case AppEvent::suspend:
            case AppEvent::exit: machine_->triggerTo("SUSPENDED"); break;
            // Taking the keyboard focus away from text fields belongs to the native text
            // fields; the move back to the login chain is SUSPENDED's own.
            case AppEvent::resume:
            case AppEvent::start: break;
        }
    });

    // The states that wait on backend answers end in the connection alert, with its retry, when
    // no usable answer has moved them on within a bounded time.
    machine_->setEnterListener([this](const std::string& name) {
        // Every state entered ends the watch of the one before. Moving from LOGIN to UPDATE_USER
        // after 80 s therefore starts a fresh 90 s wait instead of leaving 10 s.
        lifetime_.cancel(answerWatch_);
        answerWatch_ = 0;
        if (name != "LOGIN" && name != "CONTENT_UPDATE" && name != "UPDATE_USER") return;
        // The state's name travels with the timer so that answerWaitEnded can tell whether the
        // machine is still there. A state added to this watch also needs ERROR among its targets
        // in the table.
        answerWatch_ = lifetime_.performWithDelay(answerWaitMs, *this, &LifecycleManager::answerWaitEnded, name);
    });

    connectionListener_.setHandler("connectionRestoredHandler", [this](qvlib::EventDispatcher&, const Value&) {
        // A synced game keeps running when the connection returns. Any other state starts over
        // through RESET, and so does a machine with no current state, since an empty optional
        // differs from the name.
        if (getCurrentState() != "SERVER_SYNCED") reset();
    });
    connectionListener_.subscribeTo(server::Http::getInstance(), "connectionRestored");
    // Attached after the machine has its states and transitions, because from here on the server
    // layer can call the goto methods and reset().
    server::LifecycleLink::attach(this);

    if (simulator) {
        using util::debug::WordMatcher;
        // The matchers are tried in this order for each key, and each is paired with the method to
        // run on a match.
        keyWords_ = {{WordMatcher::create("edit"), &LifecycleManager::onEdit},
                     {WordMatcher::create("test"), &LifecycleManager::onTest},
                     {WordMatcher::create("loa"), &LifecycleManager::onLoa},
                     {WordMatcher::create("sets"), &LifecycleManager::onSets},
                     {WordMatcher::create("token"), &LifecycleManager::onToken}};
        keyWordsActive_ = true;
    }
}

LifecycleManager::~LifecycleManager() {
    // The link holds a plain pointer to this object, so it is cleared before the members are
    // destroyed.
    server::LifecycleLink::attach(nullptr);
    Runtime::getInstance().removeSystemListener(appEventListener_);
}

void LifecycleManager::answerWaitEnded(const std::string& state) {
    // This timer has run, so its id is dropped before the move to ERROR, whose entry cancels
    // whatever id is still held.
    answerWatch_ = 0;
    if (getCurrentState() != state) return;
    qvlib::logging::getLogger("GAME").warn("No usable answer in", state, "for", answerWaitMs,
                                          "ms; showing the connection alert");
    gotoServerErrorMode();
}

void LifecycleManager::addStates() {
    using namespace states;
    // EDITOR is created in every build too; addTransitions decides whether the machine gets to
    // know it.
    states_ = {StaticInit::create(),         Reset::create(),           Bootup::create(),
               NotLoggedIn::create(),        CloudLoginSilent::create(), FacebookLoginSilent::create(),
               GamecenterLogin::create(),    Login::create(),           ContentUpdate::create(),
               UpdateUser::create(),         ServerSynced::create(),    Suspended::create(),
               Maintenance::create(),        NotSupportedClient::create(), NotSupportedServer::create(),
               InvalidSession::create(),     Error::create(),           Exit::create(),
               Shop::create(),               Editor::create()};
}

void LifecycleManager::addTransitions(bool simulator) {
    std::map<std::string, std::shared_ptr<State>> byName;
    // The state's own name is the key that the transition table uses, so the names must be unique:
    // a second state of the same name would replace the first here.
    for (const auto& state : states_) byName[state->getName()] = state;
    for (const auto& state : states_) {
        if (state->getName() != "EDITOR") machine_->addState(state);
    }
    for (const auto& [from, targets] : transitionTable()) {
        // at() throws std::out_of_range for a name without a created state, so a misspelt table
        // entry fails while the manager is being built. Rows with no targets, such as
        // NOT_SUPPORTED_CLIENT, add no transitions and leave a state without a way out.
        for (const auto& to : targets) machine_->addTransition(*byName.at(from), *byName.at(to));
    }
    if (simulator) {
        machine_->addState(byName.at("EDITOR"));
        machine_->addTransition(*byName.at("SERVER_SYNCED"), *byName.at("EDITOR"));
    }
}

void LifecycleManager::start() { machine_->triggerTo("STATIC_INIT"); }
// Puts the arguments into the context shared by the machine, under "launchArgs"; a later call
// replaces the earlier value.
void LifecycleManager::setLaunchArgs(const Value& args) { machine_->getSharedContext()["launchArgs"] = args; }
void LifecycleManager::gotoMaintenanceMode() { machine_->triggerTo("MAINTENANCE"); }
void LifecycleManager::gotoInvalidSessionMode() { machine_->triggerTo("INVALID_SESSION"); }
void LifecycleManager::gotoServerErrorMode() { machine_->triggerTo("ERROR"); }
// The table leads to SHOP only from SERVER_SYNCED, and from SHOP only back there.
void LifecycleManager::gotoShopMode() { machine_->triggerTo("SHOP"); }
// The table allows EXIT from LOGIN and SERVER_SYNCED. Staying in the game leads to SERVER_SYNCED,
// even if EXIT was entered from LOGIN.
void LifecycleManager::gotoExitState() { machine_->triggerTo("EXIT"); }
void LifecycleManager::reset() { machine_->triggerTo("RESET"); }
std::optional<std::string> LifecycleManager::getCurrentState() const { return machine_->getCurrentState(); }

void LifecycleManager::handleKey(const std::string& keyName) {
    // The flag is set only in the simulator, so elsewhere keys have no effect here.
    if (!keyWordsActive_) return;
    for (auto& [matcher, action] : keyWords_) {
        if (matcher.onChar(keyName)) {
            (this->*action)();
            // An action may have switched the key words off. After "edit" has opened the editor,
            // the matchers behind it no longer receive that last "t".
            if (!keyWordsActive_) return;
        }
    }
}

// EDITOR has no way out, so it is entered only when the view editor comes with this build.
void LifecycleManager::onEdit() {
    if (!ui::common::ScreenRegistry::getInstance().has(states::Editor::screen)) {
        qvlib::logging::getLogger("GAME").warn("Key word edit ignored: no screen", states::Editor::screen);
        return;
    }
    // Nothing sets the flag again, so typing in the editor cannot set off a key word. The early
    // return above leaves it on, and the other words keep working.
    keyWordsActive_ = false;
    machine_->triggerTo("EDITOR");
}

// The navigation logs a screen nobody registered and opens nothing.
void LifecycleManager::onTest() { ui::common::NavControllerV3::getInstance().pushScreen("ui.screens.test.animation_screen"); }
void LifecycleManager::onLoa() { ui::common::NavControllerV3::getInstance().pushScreen("ui.screens.test.loa_screen"); }

// Marks every card of every set unlocked and its set animation played.
void LifecycleManager::onSets() {
    auto& setsManager = SetsManager::getInstance();
    // The loop edits a local copy, so the unlocked flags reach the manager only with updateSets at
    // the end.
    Value sets = setsManager.getSets();
    for (auto& set : sets) {
        // A set without a card array is skipped but stays in the copy, so it is handed back
        // unchanged with the others.
        if (!set.is_object() || !set.contains("cards") || !set["cards"].is_array()) continue;
        for (auto& card : set["cards"]) {
            if (!card.is_object()) continue;
            card["unlocked"] = true;
            // A missing card or set id is passed on as a null value.
            setsManager.addPlayedAnimationToSet(card.value("card_template_id", Value()), set.value("id", Value()));
        }
    }
    setsManager.updateSets(sets);
}

void LifecycleManager::onToken() { server::ServerInterface::getInstance().cheatTokens(); }

}  // namespace game
