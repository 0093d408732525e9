// Walking the quest regions of the campaign map.
#pragma once

#include <optional>
#include <string>

#include "qvlib/value.h"

namespace game::regionhelper {

// The quest that follows `questId` in its region; none for a region's last quest or an
// unknown id.
std::optional<std::string> getNextQuest(const Value& questId);

}  // namespace game::regionhelper
