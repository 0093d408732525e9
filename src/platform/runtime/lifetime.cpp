/*
 * Keeps what a handle started in a State it owns jointly with callbacks in progress: a map from
 * the handle's own ids to entries that know how to undo themselves. A timer's entry leaves the map
 * at its last firing, a tween's at its completion, and any entry on cancellation. In each case it
 * leaves before the outside code runs, so that code finds the id already gone and may use the
 * handle freely. Ending sets a flag that makes later starts return 0.
 */
#include "platform/runtime/lifetime.h"

#include <map>

#include "platform/runtime/runtime.h"

namespace platform::runtime {

struct Lifetime::State {
    enum class Kind { timer, tween, subscription };
    struct Entry {
        Kind kind = Kind::subscription;
        std::uint64_t handle = 0;  // the runtime's timer or the tween
        int firingsLeft = 0;       // a timer's firings still to come; 0 repeats until cancelled
        std::function<void()> unsubscribe;

        // Leaves the map alone: the callers move the entry out first, so the action may change the
        // map without touching the entry it runs from.
        void cancel() const {
            switch (kind) {
            case Kind::timer: Runtime::getInstance().cancel(handle); break;
            case Kind::tween: transition::cancel(handle); break;
            case Kind::subscription:
                if (unsubscribe) unsubscribe();
                break;
            }
        }
        // Asked of tweens only: a timer's entry is erased by its last firing, and a subscription
        // stays until it is cancelled.
        bool finished() const { return kind == Kind::tween && !transition::isActive(handle); }
    };

    std::map<Id, Entry> entries;
    Id nextId = 1;
    // Moves on at each `cancelAll`, so the guards made before it know they are stale.
    std::uint64_t generation = 0;
    bool ended = false;

    void cancelAll() {
        ++generation;
        // Taken first: a cancel action may start or cancel something of this handle.
        auto held = std::move(entries);
        entries.clear();
        // Newest first, so ids 1, 2, 3 are undone as 3, 2, 1 and a later item goes before an
        // earlier one it may rest on.
        for (auto it = held.rbegin(); it != held.rend(); ++it) it->second.cancel();
    }

    void end() {
        // Set before the cancelling, so a cancel action that tries to start something is refused
        // instead of adding an entry that this pass would miss.
        ended = true;
        cancelAll();
    }

    // A tween whose object went away ends on its own, without its completion.
    void forgetFinishedTweens() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.finished(); });
    }
};

bool Lifetime::Token::valid() const {
    const auto current = state.lock();
    return current && !current->ended && current->generation == generation;
}

Lifetime::Lifetime() : state_(std::make_shared<State>()) {}

// Ends the state explicitly, because a timer callback that is running may hold the State alive
// beyond the handle.
Lifetime::~Lifetime() { state_->end(); }

Lifetime::Token Lifetime::token() const { return {state_, state_->generation}; }

Lifetime::Id Lifetime::performWithDelay(double delayMs, std::function<void()> fn, int iterations) {
    if (state_->ended) return 0;
    const Id id = state_->nextId++;
    const TimerId timer = Runtime::getInstance().performWithDelay(
        delayMs,
        [weak = std::weak_ptr<State>(state_), id, fn = std::move(fn)] {
            // The locked pointer keeps the State alive while `fn` runs, even when `fn` destroys
            // the handle.
            const auto state = weak.lock();
            if (!state) return;
            const auto it = state->entries.find(id);
            if (it == state->entries.end()) return;
            // With 3 iterations the count goes 2, 1, 0 and the entry is erased at 0. A timer that
            // repeats until cancelled starts at 0, fails the first test and keeps its entry.
            if (it->second.firingsLeft > 0 && --it->second.firingsLeft == 0) state->entries.erase(it);
            if (fn) fn();
        },
        iterations);
    state_->entries[id] = {State::Kind::timer, timer, iterations, nullptr};
    return id;
}

std::function<void()> Lifetime::completion(Id id, std::function<void()> onComplete) const {
    return [weak = std::weak_ptr<State>(state_), id, onComplete = std::move(onComplete)] {
        if (const auto state = weak.lock()) state->entries.erase(id);
        if (onComplete) onComplete();
    };
}

Lifetime::Id Lifetime::to(const display::ObjectPtr& object, transition::Params params) {
    if (state_->ended) return 0;
    state_->forgetFinishedTweens();
    // The id is only read here, because the completion needs it before the tween exists. It is
    // used up once the tween has started, so a failed start leaves no entry and no gap.
    const Id id = state_->nextId;
    params.onComplete = completion(id, std::move(params.onComplete));
    const transition::TweenId tween = transition::to(object, std::move(params));
    if (tween == 0) return 0;
    ++state_->nextId;
    state_->entries[id] = {State::Kind::tween, tween, 0, nullptr};
    return id;
}

Lifetime::Id Lifetime::tweenValues(transition::ValueParams params) {
    if (state_->ended) return 0;
    state_->forgetFinishedTweens();
    const Id id = state_->nextId;
    params.onComplete = completion(id, std::move(params.onComplete));
    params.owner = state_;
    const transition::TweenId tween = transition::tweenValues(std::move(params));
    if (tween == 0) return 0;
    ++state_->nextId;
    state_->entries[id] = {State::Kind::tween, tween, 0, nullptr};
    return id;
}

Lifetime::Id Lifetime::hold(std::function<void()> unsubscribe) {
    if (state_->ended) {
        if (unsubscribe) unsubscribe();
        return 0;
    }
    const Id id = state_->nextId++;
    state_->entries[id] = {State::Kind::subscription, 0, 0, std::move(unsubscribe)};
    return id;
}

bool Lifetime::cancel(Id id) {
    const auto it = state_->entries.find(id);
    if (it == state_->entries.end()) return false;
    // Moved out before the erase, so the subscription's function is still alive when it is called
    // below.
    const State::Entry entry = std::move(it->second);
    state_->entries.erase(it);
    entry.cancel();
    return true;
}

bool Lifetime::pause(Id id) { return setPaused(id, true); }

bool Lifetime::resume(Id id) { return setPaused(id, false); }

bool Lifetime::setPaused(Id id, bool paused) {
    const auto it = state_->entries.find(id);
    if (it == state_->entries.end()) return false;
    const auto handle = it->second.handle;
    switch (it->second.kind) {
    case State::Kind::timer:
        return paused ? Runtime::getInstance().pause(handle) : Runtime::getInstance().resume(handle);
    case State::Kind::tween: return paused ? transition::pause(handle) : transition::resume(handle);
    case State::Kind::subscription: return false;
    }
    return false;
}

bool Lifetime::holds(Id id) const {
    const auto it = state_->entries.find(id);
    // A tween that ended without its completion can stay in the map until the next sweep, so being
    // in the map is not enough.
    return it != state_->entries.end() && !it->second.finished();
}

std::size_t Lifetime::size() const {
    // Allowed in a const method because the State lies behind a pointer. Without the sweep,
    // silently ended tweens would still be counted.
    state_->forgetFinishedTweens();
    return state_->entries.size();
}

void Lifetime::bindTo(display::DisplayObject& view) {
    // The hook may outlive the handle; it then finds no State and does nothing.
    view.addRemovalHook([weak = std::weak_ptr<State>(state_)] {
        if (const auto state = weak.lock()) state->end();
    });
}

void Lifetime::cancelAll() { state_->cancelAll(); }

void Lifetime::end() { state_->end(); }

bool Lifetime::ended() const { return state_->ended; }

}  // namespace platform::runtime
