/*
 * Backs the shared state object with an ordered map: writes replace or erase an entry, and reads
 * use find, so asking for an unknown key adds nothing.
 */
#include "game/tutorial/tutorialstate.h"

#include "platform/singleton.h"

namespace game::tutorial {

TutorialState& TutorialState::getInstance() { return platform::Singleton<TutorialState>::get(); }

void TutorialState::setState(const std::string& key, const Value& value) {
    if (value.is_null())
        values_.erase(key);
    else
        values_[key] = value;
}

Value TutorialState::getState(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? Value() : it->second;
}

}  // namespace game::tutorial
