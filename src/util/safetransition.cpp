#include "util/safetransition.h"

namespace util {

namespace transition = platform::transition;

std::optional<Id> SafeTransition::to(const platform::display::ObjectPtr& target, transition::Params params,
                                     bool force) {
    const bool alive = target && !target->_quorvel_object_removed();
    if (!force && !alive) return std::nullopt;
    const Id id = IdGenerator::getInstance().getId();
    params.onComplete = [this, id, onComplete = std::move(params.onComplete)] {
        const auto callback = onComplete;  // forgetting the id must not end the caller's function
        tweens_.erase(id);
        if (callback) callback();
    };
    const transition::TweenId handle = transition::to(target, std::move(params));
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
