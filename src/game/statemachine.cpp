/*
 * Keeps states and allowed moves by name and performs a move as one synchronous call: check, leave
 * the old state, switch, enter the new one, tell the listener. Moves made inside `enter` run to
 * their end before the outer call resumes.
 */
#include "game/statemachine.h"

#include "game/gamelog.h"
#include "qvlib/logging/logger.h"

namespace game {


std::unique_ptr<StateMachine> StateMachine::create() { return std::unique_ptr<StateMachine>(new StateMachine()); }

void StateMachine::addState(const std::shared_ptr<State>& state) { states_[state->getName()] = state; }

void StateMachine::addTransition(const State& from, const State& to) {
    if (!states_.count(from.getName())) {
        gameLogger().warn("Transition from unknown state: " + from.getName());
        return;
    }
    if (!states_.count(to.getName())) {
        gameLogger().warn("Transition to unknown state: " + to.getName());
        return;
    }
    transitions_[from.getName()].insert(to.getName());
}

void StateMachine::triggerTo(const std::string& name) {
    if (current_ == name) return;
    const auto target = states_.find(name);
    if (target == states_.end()) {
        gameLogger().warn("Transition to unknown state: " + name);
        return;
    }
    const Value from = current_ ? Value(*current_) : Value();
    // The very first move has no state to come from and skips the table; any registered state can
    // start the machine.
    if (current_) {
        const auto allowed = transitions_.find(*current_);
        if (allowed == transitions_.end() || !allowed->second.count(name)) {
            gameLogger().warn("Ignoring not allowed Transition from", from, "->", name);
            return;
        }
    }
    gameLogger().info("Transition from", from, "->", name);
    // Hold both states: a state may replace a registration while it runs.
    const std::shared_ptr<State> next = target->second;
    if (current_) {
        const std::shared_ptr<State> previous = states_.at(*current_);
        previous->leave(*this);
    }
    // Switched between `leave` and `enter`, so a move triggered from inside `enter` is checked
    // against the new state's transitions.
    current_ = name;
    next->enter(*this);
    // If A's `enter` moves on to B, the inner call reports B; the outer one then finds B current
    // and does not report A.
    if (enterListener_ && current_ == name) enterListener_(name);
}

}  // namespace game
