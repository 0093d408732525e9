// The tutorial's state beside the game-state managers: values that screens record for the
// tutorial's getters (the fight view's round and last animation, the boss fight's status and
// result). Kept in memory only; storing no value removes the key.
#pragma once

#include <map>
#include <string>

#include "qvlib/value.h"

namespace game::tutorial {

class TutorialState {
public:
    static TutorialState& getInstance();

    // A null value removes the key.
    void setState(const std::string& key, const Value& value = Value());
    // Null when the key holds nothing.
    Value getState(const std::string& key) const;

private:
    std::map<std::string, Value> values_;
};

}  // namespace game::tutorial
