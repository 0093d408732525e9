/*
 * Holds one shared index of quest definitions and regions, rebuilt when the game-data model
 * changes, next to a map of mutable status records. Lookups turn ids into text and search these
 * maps; play order and unlocking follow from a region's quest list together with the
 * `completedOnce` flags. QuestHelper and QuestStatus objects are created here and work on the same
 * shared records, so local clicks and backend updates meet in one place. A backend message
 * replaces the set of records but merges into those already held, and listeners are told once
 * everything is in place.
 */
#include "game/questmanager.h"

#include <cmath>

#include "appversion.h"
#include "build_flags.h"
#include "game/cardmanager.h"
#include "game/usermanager.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"

namespace game {

namespace {

using QuestManagerSlot = platform::Singleton<QuestManager>;

qvlib::logging::Logger& questsLogger() { return qvlib::logging::getLogger("QUESTS"); }

using qvlib::logging::textForm;

using qvlib::member;
using qvlib::numberOr;

// The quest ids of a region in play order.
std::vector<std::string> questsOf(const Value& region) {
    std::vector<std::string> ids;
    const Value& entries = member(region, "quests");
    if (!entries.is_array()) return ids;
    for (const Value& entry : entries) ids.push_back(textForm(member(entry, "quest")));
    return ids;
}

}  // namespace

QuestManager& QuestManager::getInstance() {
    return QuestManagerSlot::get([] { return new QuestManager(); });
}

void QuestManager::resetForTests() { QuestManagerSlot::reset(); }

void QuestManager::installHooks() {
    // Creates the instance now, so that it is subscribed to model updates before the first status
    // message comes in.
    getInstance();
    server::ServerInterface::getInstance().managerHooks().updateQuestStatus = [](const server::MessagePtr& message) {
        // The instance is looked up on each message instead of being captured, so the hook holds
        // no pointer that resetForTests could leave dangling.
        if (message) getInstance().updateQuestStatus(*message);
    };
}

QuestManager::QuestManager() : cheatMode_(appversion::get().cheatMode) {
    setHandler("metadataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) { buildIndex(); });
    subscribeTo(server::MetadataManager::getInstance(), "metadataUpdated");
    // A model that arrived before the subscription sends no further event, so it is indexed here.
    // If there is none yet, the call returns and the handler does the work later.
    buildIndex();
}

void QuestManager::buildIndex() {
    const server::Record model = server::MetadataManager::getInstance().getMetadata();
    if (!model) return;
    // The entries alias the model, which stays alive as long as one of them is held.
    regions_.clear();
    const Value& regions = member(*model, "questRegion2");
    if (regions.is_array()) {
        for (const Value& region : regions) regions_[textForm(member(region, "id"))] = server::Record(model, &region);
    }
    const Value& quests = member(*model, "quests");
    if (quests.is_array()) {
        for (const Value& quest : quests) quests_[textForm(member(quest, "id"))] = server::Record(model, &quest);
    }
}

// The maps are keyed by the text form of the id, so every lookup has to convert its id in the same
// way.
server::Record QuestManager::getQuestDefinition(const Value& questId) const {
    auto it = quests_.find(textForm(questId));
    return it == quests_.end() ? nullptr : it->second;
}

std::unique_ptr<QuestHelper> QuestManager::getQuestHelper(const Value& questId) const {
    server::Record definition = getQuestDefinition(questId);
    return definition ? std::make_unique<QuestHelper>(std::move(definition)) : nullptr;
}

// Only looks: unlike getQuestStatus it adds no empty record, so asking about a quest leaves the
// map as it is.
std::shared_ptr<Value> QuestManager::recordOf(const std::string& questId) const {
    auto it = status_.find(questId);
    return it == status_.end() ? nullptr : it->second;
}

QuestStatus QuestManager::getQuestStatus(const Value& questId) {
    const std::string key = textForm(questId);
    // The reference into the map makes a new record stay in it. The QuestStatus gets the same
    // pointer, and the defaults filled in by create() therefore land in the manager's record.
    auto& record = status_[key];
    if (!record) record = std::make_shared<Value>(Value::object());
    return QuestStatus::create(key, record);
}

double wholeCount(const Value& value) {
    const double count = numberOr(value, 0);
    // Rounds down: 2.7 becomes 2 and 0.5 becomes 0. Infinity and NaN become 0 as well, which keeps
    // sums and loops over these counts finite.
    return std::isfinite(count) && count > 0 ? std::floor(count) : 0;
}

// Waves of 2 x 6 and 1 x 3 give 15. An unknown quest gives 0, which any progress from 0 up already
// reaches.
double QuestManager::getMaxClicksForQuest(const Value& questId) const {
    const server::Record definition = getQuestDefinition(questId);
    double total = 0;
    // Mixing the member with a fresh Value makes the conditional yield a copy, and the reference
    // keeps that copy alive to the end of the function.
    const Value& waves = definition ? member(*definition, "waves") : Value();
    if (!waves.is_array()) return total;
    for (const Value& wave : waves) {
        total += wholeCount(member(wave, "waveCount")) * wholeCount(member(wave, "enemiesPerWave"));
    }
    return total;
}

bool QuestManager::hasBoss(const Value& questId) const {
    const server::Record definition = getQuestDefinition(questId);
    const Value& boss = definition ? member(*definition, "boss") : Value();
    return !boss.is_null() && boss != "";
}

// Applies the same rule as the helper's method of this name but reads the stamina level on each
// call, where a helper keeps the level from its construction.
double QuestManager::getStaminaCosts(const Value& questId) const {
    const server::Record definition = getQuestDefinition(questId);
    const double staminaLevel = numberOr(server::MetadataManager::getInstance().getStaminaLevel(), 0);
    if (!definition || UserManager::getInstance().getLevel() <= staminaLevel) return 0;
    return numberOr(member(*definition, "staminaCost"), 0);
}

server::Record QuestManager::getRegionData(const std::optional<std::string>& regionCid) const {
    const std::string cid = regionCid.value_or(defaultRegion);
    // Regions are keyed by id, so finding a cid takes a scan. If two share a cid, the one whose id
    // sorts first as text wins.
    for (const auto& [id, region] : regions_) {
        if (textForm(member(*region, "cid")) == cid) return region;
    }
    return nullptr;
}

std::optional<std::string> QuestManager::getLastActiveQuest(const std::optional<std::string>& regionCid) const {
    const server::Record region = getRegionData(regionCid);
    if (!region) return std::nullopt;
    const std::vector<std::string> quests = questsOf(*region);
    for (const auto& id : quests) {
        const auto record = recordOf(id);
        // A quest without a record counts as not completed. With A completed and B and C open, the
        // answer is B.
        if (!record || member(*record, "completedOnce") != true) return id;
    }
    if (quests.empty()) return std::nullopt;
    // With every quest of the region completed, the last one stays the active quest.
    return quests.back();
}

// A quest opens once the one before it in the region has been completed. In a region A, B, C,
// quest C needs B, and A is open from the start. A quest that is not in the region's list needs
// the last one, C.
bool QuestManager::isQuestPlayable(const Value& questId, const std::optional<std::string>& regionCid) const {
    if (!build_flags::release && cheatMode_) return true;
    const server::Record region = getRegionData(regionCid);
    if (!region) {
        questsLogger().warn("isQuestPlayable: unknown region", regionCid.value_or(defaultRegion));
        return false;
    }
    const std::vector<std::string> quests = questsOf(*region);
    std::optional<std::string> before;
    bool found = false;
    for (const auto& id : quests) {
        if (id == textForm(questId)) {
            found = true;
            break;
        }
        before = id;
    }
    if (!found && !quests.empty()) before = quests.back();
    // Nothing comes before the first quest of a region, nor before a quest asked about in an empty
    // region, so no record is needed.
    if (!before) return true;
    const auto record = recordOf(*before);
    return record && member(*record, "completedOnce") == true;
}

// Collects the background, the enemies and then the images of the reward cards. Repeated names are
// kept.
std::vector<std::string> QuestManager::getImageListForQuest(const Value& questId) const {
    std::vector<std::string> images;
    const server::Record definition = getQuestDefinition(questId);
    if (!definition) return images;
    if (member(*definition, "background").is_string()) images.push_back(member(*definition, "background"));
    const server::Record enemies = server::MetadataManager::getInstance().getQuestEnemySet(member(*definition, "enemySet"));
    if (enemies && member(*enemies, "enemies").is_array()) {
        for (const Value& enemy : member(*enemies, "enemies")) {
            if (member(enemy, "enemy").is_string()) images.push_back(member(enemy, "enemy"));
        }
    }
    const Value& rewards = member(*definition, "rewards");
    if (rewards.is_array()) {
        for (const Value& reward : rewards) {
            if (member(reward, "card").is_null()) continue;
            for (auto& image : CardManager::getInstance().getCardImageList(member(reward, "card"))) {
                images.push_back(std::move(image));
            }
        }
    }
    return images;
}

void QuestManager::updateQuestStatus(const Value& message) {
    const Value& quests = member(message, "quests");
    // Only quests named in the message get into this map. A quest that is left out, or whose
    // status is not a record, loses its record here, though a QuestStatus still holding that
    // record keeps it alive.
    std::map<std::string, std::shared_ptr<Value>> merged;
    if (quests.is_object()) {
        for (const auto& [id, incoming] : quests.items()) {
            if (!incoming.is_object()) {
                questsLogger().warn("updateQuestStatus: status of quest", id, "is not a record");
                continue;
            }
            auto record = recordOf(id);
            if (record && record->is_object()) {
                // The update below merges nested objects key by key, so old reward counts would
                // survive it: held {a: 2} and incoming {b: 1} would become both. Erasing first
                // lets the incoming current rewards replace the held ones, while the overall
                // rewards are still merged.
                record->erase("currentRewards");
                record->update(incoming, true);
            } else {
                record = std::make_shared<Value>(incoming);
            }
            merged[id] = record;
        }
    } else if (!quests.is_null()) {
        questsLogger().warn("updateQuestStatus: quests is not a map");
    }
    // Replaced only after the loop, because recordOf reads the old map during the merge.
    status_ = std::move(merged);
    const Value& banners = member(message, "banners");
    banners_.clear();
    if (banners.is_array()) banners_.assign(banners.begin(), banners.end());
    // Sent last, so that listeners find the new statuses and banners.
    emit("questStatusUpdated");
}

void QuestManager::setLastBossFight(const Value& questId, const Value& result) {
    auto& record = status_[textForm(questId)];
    // A fight can be reported for a quest with no record yet; the new one starts at 0 clicks, and
    // QuestStatus::create adds the other defaults when it is next asked for.
    if (!record) record = std::make_shared<Value>(Value{{"clicks", 0}});
    const auto& runtime = platform::runtime::Runtime::getInstance();
    (*record)["lastFight"] = server::ServerInterface::getInstance().convertLocalToServerTime(
        static_cast<double>(runtime.wallClockSeconds()));
    if (result != 1) return;
    double completed = 0;
    for (const auto& [id, status] : status_) {
        // Each record adds 1 at most, even with both flags set. The quest just won is counted only
        // if its flag is already set, so the win has to be marked in the status before this call.
        completed += member(*status, "completedOnce") == true || member(*status, "completed") == true;
    }
    UserManager::getInstance().setCompletedQuests(completed);
}

std::vector<std::string> QuestManager::cidsWhere(const char* flag) const {
    std::vector<std::string> cids;
    for (const auto& [id, status] : status_) {
        if (member(*status, flag) != true) continue;
        // A status whose quest is not in the index has no cid and is left out.
        if (const server::Record definition = getQuestDefinition(id)) cids.push_back(textForm(member(*definition, "cid")));
    }
    return cids;
}

std::vector<std::string> QuestManager::getCompletedQuestsCid() const { return cidsWhere("completedOnce"); }

std::vector<std::string> QuestManager::getLostLastBossFightQuestsCid() const { return cidsWhere("lostLastBossFight"); }

std::optional<std::string> QuestManager::getQuestIdByCid(const std::string& cid) const {
    for (const auto& [id, definition] : quests_) {
        if (textForm(member(*definition, "cid")) == cid) return id;
    }
    return std::nullopt;
}

void QuestManager::setCheatMode(bool flag) {
    if (!build_flags::release) cheatMode_ = flag;
}

}  // namespace game
