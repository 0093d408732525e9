// The quest campaign's state: the quest definitions and map regions of the game-data model,
// indexed whenever a model arrives, and the per-quest status records that the backend sends in
// `queststatus` (merged into the held records in place) and that the quest screen changes
// locally. Emits "questStatusUpdated" (no data) after every merge.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/questhelper.h"
#include "game/queststatus.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "server/metadatamanager.h"

namespace game {

// A count the game data gives (waves, enemies): whole and not negative; anything else is none.
double wholeCount(const Value& value);

class QuestManager : public qvlib::EventDispatcher, public qvlib::EventListener {
public:
    static constexpr const char* defaultRegion = "map1";

    static QuestManager& getInstance();
    static void resetForTests();
    // Builds the instance and hands the backend client its entry for `queststatus`.
    static void installHooks();

    server::Record getQuestDefinition(const Value& questId) const;
    // A helper for one visit of the quest screen; null for an unknown quest.
    std::unique_ptr<QuestHelper> getQuestHelper(const Value& questId) const;
    // A status object over the quest's record; an empty record is made first when none exists.
    QuestStatus getQuestStatus(const Value& questId);
    // The enemies of the tap phase: the sum of `waveCount` x `enemiesPerWave` over the waves.
    double getMaxClicksForQuest(const Value& questId) const;
    bool hasBoss(const Value& questId) const;
    double getStaminaCosts(const Value& questId) const;

    // The region with that cid ("map1" without one); null when none matches.
    server::Record getRegionData(const std::optional<std::string>& regionCid = std::nullopt) const;
    const std::map<std::string, server::Record>& getRegions() const { return regions_; }
    std::optional<std::string> getLastActiveQuest(const std::optional<std::string>& regionCid) const;
    bool isQuestPlayable(const Value& questId, const std::optional<std::string>& regionCid) const;
    std::vector<std::string> getImageListForQuest(const Value& questId) const;

    void updateQuestStatus(const Value& message);
    // The first banner of the last status message; null when none.
    Value getBanner() const { return banners_.empty() ? Value() : banners_.front(); }
    // Stamps the boss result's time; a win (1) recounts the player's completed quests.
    void setLastBossFight(const Value& questId, const Value& result);
    std::vector<std::string> getCompletedQuestsCid() const;
    std::vector<std::string> getLostLastBossFightQuestsCid() const;
    std::optional<std::string> getQuestIdByCid(const std::string& cid) const;
    // Only in debug builds; elsewhere it does nothing.
    void setCheatMode(bool flag);

private:
    QuestManager();
    void buildIndex();
    std::shared_ptr<Value> recordOf(const std::string& questId) const;
    std::vector<std::string> cidsWhere(const char* flag) const;

    std::map<std::string, server::Record> quests_;
    std::map<std::string, server::Record> regions_;
    std::map<std::string, std::shared_ptr<Value>> status_;
    std::vector<Value> banners_;
    bool cheatMode_ = false;
};

}  // namespace game
