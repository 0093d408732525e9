#include "util/safetransition.h"

namespace util {

namespace transition = platform::transition;
namespace transitionx = qvlib::display::transitionx;

namespace {

transition::TweenId startTween(const platform::display::ObjectPtr& target, transition::Params params) {
    return transition::to(target, std::move(params));
}

transition::TweenId startTween(const platform::display::ObjectPtr& target, transitionx::Params params) {
    if (params.onUpdate) return transitionx::to(target, std::move(params));
    return transition::to(target, std::move(static_cast<transition::Params&>(params)));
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
    const Id id = IdGenerator::getInstance().getId();
    params.onComplete = [this, id, onComplete = std::move(params.onComplete)] {
        const auto callback = onComplete;  // forgetting the id must not end the caller's function
        tweens_.erase(id);
        if (callback) callback();
    };
    const transition::TweenId handle = startTween(target, std::move(params));
    if (handle == 0) return std::nullopt;
    tweens_[id] = handle;
    return id;
}

void SafeTransition::cancel(std::optional<Id> id) {
    if (!id) return;
    if (const auto it = tweens_.find(*id); it != tweens_.end()) {
        transition::cancel(it->second);
        tweens_.erase(it);
    }
}

void SafeTransition::cancelAll() {
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (const auto& [id, handle] : tweens) transition::cancel(handle);
}

}  // namespace util
