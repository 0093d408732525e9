// An owner's hold on everything that may call back into it after it is gone: timers, tweens,
// listener subscriptions and guarded callbacks (network completions, any callback handed to
// another module). When the lifetime ends — it is destroyed, `end()` is called, or the display
// object it is bound to is removed — every timer and tween is cancelled, every subscription is
// undone and every guarded callback is dropped. `cancelAll()` does the same for everything held
// so far and leaves the handle usable.
//
// The callbacks the runtime keeps refer to the handle's state weakly, never to the owner, so an
// owner passes `[this]` callbacks through its handle. An owner keeps one Lifetime as its last
// member: it then ends before the members those callbacks use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/display/display_object.h"
#include "platform/transition/transition.h"

namespace platform::runtime {

class Lifetime {
public:
    // What the handle started; 0 when nothing started. Ids are the handle's own.
    using Id = std::uint64_t;

    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Calls `fn` after `delayMs`, `iterations` times (0 repeats until cancelled).
    Id performWithDelay(double delayMs, std::function<void()> fn, int iterations = 1);
    // The same for a method of the owner that holds this handle, with its arguments bound now:
    // owners name the method they call back instead of capturing `this`.
    template <typename Owner, typename... Params, typename... Args>
    Id performWithDelay(double delayMs, Owner& owner, void (Owner::*method)(Params...), Args&&... args) {
        return performWithDelay(delayMs, std::bind_front(method, &owner, std::forward<Args>(args)...));
    }
    // The same, `times` times every `delayMs` (0 repeats until cancelled).
    template <typename Owner, typename... Params, typename... Args>
    Id repeatWithDelay(double delayMs, int times, Owner& owner, void (Owner::*method)(Params...), Args&&... args) {
        return performWithDelay(delayMs, std::bind_front(method, &owner, std::forward<Args>(args)...), times);
    }
    // Tweens the object (see platform::transition); 0 when the object is missing or removed.
    Id to(const display::ObjectPtr& object, transition::Params params);
    // Tweens named numbers; the tween also ends silently when the handle is gone.
    Id tweenValues(transition::ValueParams params);
    // Holds a subscription made elsewhere: `unsubscribe` runs when the lifetime ends or the id is
    // cancelled (at once when the lifetime has ended).
    Id hold(std::function<void()> unsubscribe);
    // Cancels one timer or tween, or undoes one subscription; false when the id is not held.
    bool cancel(Id id);
    // Pauses or resumes one timer or tween; false when the id is not a held timer or tween.
    bool pause(Id id);
    bool resume(Id id);
    // Whether the timer, tween or subscription is still held.
    bool holds(Id id) const;
    // How many timers, tweens and subscriptions are held.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // Wraps a callback so that it does nothing once the lifetime has ended or `cancelAll` has run.
    template <typename F>
    auto guard(F fn) const {
        return [token = token(), fn = std::move(fn)](auto&&... args) {
            if (token.valid()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    // Ends the lifetime when the object or an ancestor is removed (at once when it is removed).
    void bindTo(display::DisplayObject& view);
    // Cancels and drops everything held so far; the handle stays usable.
    void cancelAll();
    // Cancels everything and refuses what is started later.
    void end();
    bool ended() const;

private:
    bool setPaused(Id id, bool paused);
    struct State;
    struct Token {
        std::weak_ptr<const State> state;
        std::uint64_t generation = 0;
        bool valid() const;
    };
    Token token() const;
    std::function<void()> completion(Id id, std::function<void()> onComplete) const;

    std::shared_ptr<State> state_;
};

}  // namespace platform::runtime
