// A generic state machine: named states, a table of allowed moves and a shared context that
// every state reads and writes. A state may move on from inside its own `enter`; such moves
// nest, and nothing is queued.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "qvlib/value.h"

namespace game {

class StateMachine;

// One phase of a machine. The machine calls `enter` when the state becomes current and
// `leave` when another state replaces it.
class State {
public:
    virtual ~State() = default;
    virtual std::string getName() const = 0;
    virtual void enter(StateMachine&) {}
    virtual void leave(StateMachine&) {}
};

class StateMachine {
public:
    static std::unique_ptr<StateMachine> create();

    // Registers the state under its name; a later state of the same name replaces it.
    void addState(const std::shared_ptr<State>& state);
    // Allows the move from `from` to `to`; both must be registered.
    void addTransition(const State& from, const State& to);
    // Moves to the named state when the table allows it; refused and unknown moves only log.
    void triggerTo(const std::string& name);
    Value& getSharedContext() { return context_; }
    // Called with the state's name after each move, once the state has been entered.
    void setEnterListener(std::function<void(const std::string&)> listener) { enterListener_ = std::move(listener); }
    const std::optional<std::string>& getCurrentState() const { return current_; }

private:
    StateMachine() = default;
    std::map<std::string, std::shared_ptr<State>> states_;
    std::map<std::string, std::set<std::string>> transitions_;
    std::optional<std::string> current_;
    Value context_ = Value::object();
    std::function<void(const std::string&)> enterListener_;
};

}  // namespace game
