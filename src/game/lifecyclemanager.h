// The owner of the app's lifecycle machine: it creates every state, registers the transition
// table, turns application events into moves and offers the entry points through which other
// code may move the app. In the development simulator it adds the EDITOR state and the typed
// debug key words.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/statemachine.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/listener_list.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "server/lifecyclelink.h"
#include "util/debug/wordmatcher.h"

namespace game {

// Registered as the server layer's lifecycle link while it lives; a restored connection of the
// request queue resets it unless the game is synced.
class LifecycleManager final : public server::LifecycleLink {
public:
    // How long LOGIN, CONTENT_UPDATE or UPDATE_USER wait for the answers that move them on.
    static constexpr double answerWaitMs = 90000;
    static LifecycleManager& getInstance();
    static void resetForTests();
    ~LifecycleManager();

    void start();
    void setLaunchArgs(const Value& args);
    void gotoMaintenanceMode() override;
    void gotoInvalidSessionMode() override;
    void gotoServerErrorMode() override;
    void gotoShopMode();
    void gotoExitState() override;
    void reset() override;
    std::optional<std::string> getCurrentState() const;

    // A key released in the development simulator (its key name, "e", "d", ...).
    void handleKey(const std::string& keyName) override;

    // The machine, for tests that drive it directly.
    StateMachine& machineForTests() { return *machine_; }

private:
    LifecycleManager();
    void addStates();
    void addTransitions(bool simulator);
    // The answer watch of a waiting state ran out: the connection alert, if that state still holds.
    void answerWaitEnded(const std::string& state);

    std::unique_ptr<StateMachine> machine_;
    std::vector<std::shared_ptr<State>> states_;
    platform::ListenerId appEventListener_ = 0;
    qvlib::EventListener connectionListener_;
    platform::runtime::Lifetime lifetime_;
    platform::runtime::Lifetime::Id answerWatch_ = 0;
    bool keyWordsActive_ = false;
    std::vector<std::pair<util::debug::WordMatcher, void (LifecycleManager::*)()>> keyWords_;

    void onEdit();
    void onTest();
    void onLoa();
    void onSets();
    void onToken();
};

}  // namespace game
