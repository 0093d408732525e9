/*
 * Keeps one boolean per name given at construction and evaluates the whole set again on each
 * `set`, so a name that is unknown or already set can still trigger the callback.
 */
#include "util/synchronizer.h"

#include <algorithm>

namespace util {

Synchronizer::Synchronizer(std::initializer_list<std::string> names) {
    for (const auto& name : names) flags_[name] = false;
}

void Synchronizer::set(const std::string& name) {
    if (const auto it = flags_.find(name); it != flags_.end()) it->second = true;
    if (isAllSet() && callback_) {
        const auto callback = callback_;  // the callback may replace or remove itself
        callback();
    }
}

void Synchronizer::unset(const std::string& name) {
    if (const auto it = flags_.find(name); it != flags_.end()) it->second = false;
}

bool Synchronizer::isAllSet() const {
    // An empty map counts as all set, so without names any `set` call runs the callback.
    return std::all_of(flags_.begin(), flags_.end(), [](const auto& flag) { return flag.second; });
}

void Synchronizer::reset() {
    for (auto& flag : flags_) flag.second = false;
}

}  // namespace util
