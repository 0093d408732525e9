/*
 * Looks a quest up by the text form of its id in the regions' `quests` lists and answers with the
 * entry listed right after it.
 */
#include "game/regionhelper.h"

#include "game/questmanager.h"
#include "qvlib/logging/logger.h"

namespace game::regionhelper {

std::optional<std::string> getNextQuest(const Value& questId) {
    const std::string wanted = qvlib::logging::textForm(questId);
    for (const auto& [id, region] : QuestManager::getInstance().getRegions()) {
        const Value quests = region->value("quests", Value::array());
        if (!quests.is_array()) continue;
        for (std::size_t i = 0; i < quests.size(); ++i) {
            if (!quests[i].is_object() || qvlib::logging::textForm(quests[i].value("quest", Value())) != wanted) continue;
            // The first match ends the whole search, so a region's last quest gives none instead
            // of leading on into the next region.
            if (i + 1 == quests.size() || !quests[i + 1].is_object()) return std::nullopt;
            return qvlib::logging::textForm(quests[i + 1].value("quest", Value()));
        }
    }
    return std::nullopt;
}

}  // namespace game::regionhelper
