/*
 * Both public `to` overloads pass through the `start` template, which swaps the caller's
 * onComplete for a wrapper that forgets the id first, then lets the parameter type pick a
 * `startTween`. `tweens_` maps the game's ids to handles of `lifetime_`; an entry stays from a
 * successful start until completion, `cancel` or `cancelAll`. The wrapper captures `this`, so it
 * must not run once the object is gone.
 */
#include "util/safetransition.h"

namespace util {

namespace transition = platform::transition;
namespace transitionx = qvlib::display::transitionx;

namespace {

using platform::runtime::Lifetime;

Lifetime::Id startTween(Lifetime& lifetime, const platform::display::ObjectPtr& target, transition::Params params) {
    return lifetime.to(target, std::move(params));
}

Lifetime::Id startTween(Lifetime& lifetime, const platform::display::ObjectPtr& target, transitionx::Params params) {
    // Without a step function only the plain base part of the parameters is moved on, and the
    // lifetime starts the tween itself.
    if (!params.onUpdate) return lifetime.to(target, std::move(static_cast<transition::Params&>(params)));
    const transition::TweenId tween = transitionx::to(target, std::move(params));
    // This tween was started outside the lifetime, so the lifetime is given a closure that cancels
    // it. A tween id of 0 means nothing started and is passed on as handle 0.
    return tween == 0 ? 0 : lifetime.hold([tween] { transition::cancel(tween); });
}

}  // namespace

std::optional<Id> SafeTransition::to(const platform::display::ObjectPtr& target, transition::Params params,
                                     bool force) {
    return start(target, std::move(params), force);
}

std::optional<Id> SafeTransition::to(const platform::display::ObjectPtr& target, transitionx::Params params,
                                     bool force) {
    return start(target, std::move(params), force);
}

template <class Params>
std::optional<Id> SafeTransition::start(const platform::display::ObjectPtr& target, Params params, bool force) {
    const bool alive = target && !target->_quorvel_object_removed();
    if (!force && !alive) return std::nullopt;
    // The id is drawn before the tween exists because the completion wrapper has to capture it; a
    // start that then fails simply uses up an id.
    const Id id = IdGenerator::getInstance().getId();
    params.onComplete = [this, id, onComplete = std::move(params.onComplete)] {
        const auto callback = onComplete;  // forgetting the id must not end the caller's function
        if (const auto it = tweens_.find(id); it != tweens_.end()) {
            lifetime_.cancel(it->second);  // releases a held step tween; a plain one is forgotten already
            tweens_.erase(it);
        }
        if (callback) callback();
    };
    const Lifetime::Id handle = startTween(lifetime_, target, std::move(params));
    if (handle == 0) return std::nullopt;
    tweens_[id] = handle;
    return id;
}

void SafeTransition::cancel(std::optional<Id> id) {
    if (!id) return;
    if (const auto it = tweens_.find(*id); it != tweens_.end()) {
        lifetime_.cancel(it->second);
        tweens_.erase(it);
    }
}

void SafeTransition::cancelAll() {
    tweens_.clear();
    lifetime_.cancelAll();
}

}  // namespace util
