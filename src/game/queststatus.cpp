/*
 * Reads and changes one quest's progress in a record shared with QuestManager, so each change is
 * visible to every other holder of that record. create() first brings the record into shape;
 * incClicks then moves the progress and, at the quest's maximum, either lets the boss wait or
 * closes the run through markBossFight. Maximum and boss are asked from the manager each time.
 */
#include "game/queststatus.h"

#include <utility>

#include "game/questmanager.h"
#include "game/rewardhelper.h"
#include "qvlib/valuefields.h"

namespace game {

namespace {

double numberIn(const Value& record, const char* key) { return qvlib::numberField(record, key).value_or(0); }

}  // namespace

QuestStatus::QuestStatus(std::string questId, std::shared_ptr<Value> record)
    : questId_(std::move(questId)), record_(std::move(record)) {}

QuestStatus QuestStatus::create(const std::string& questId, std::shared_ptr<Value> record) {
    if (!record) record = std::make_shared<Value>(Value::object());
    // Repaired in place instead of being replaced, so the manager's pointer still leads to the
    // same record. The defaults below fill only missing or null fields.
    if (!record->is_object()) *record = Value::object();
    const std::pair<const char*, Value> defaults[] = {{"clicks", 0},
                                                      {"state", "click"},
                                                      {"currentRewards", Value::object()},
                                                      {"overallRewards", Value::object()},
                                                      {"completedOnce", false}};
    for (const auto& [key, value] : defaults) {
        if (!record->contains(key) || (*record)[key].is_null()) (*record)[key] = value;
    }
    return QuestStatus(questId, std::move(record));
}

// Derived from clicks and boss, not read from the stored "state": with a maximum of 15 and a boss,
// 14 clicks give "click" and 15 give "boss".
std::string QuestStatus::getState() const {
    auto& quests = QuestManager::getInstance();
    const bool bossWaits = getProgress() >= quests.getMaxClicksForQuest(questId_) && quests.hasBoss(questId_);
    return bossWaits ? "boss" : "click";
}

double QuestStatus::getProgress() const { return numberIn(*record_, "clicks"); }

// Creates the map when it is missing, for use by writers; countOf reads without changing the
// record.
Value& QuestStatus::counts(const char* field) {
    Value& map = (*record_)[field];
    if (!map.is_object()) map = Value::object();
    return map;
}

double QuestStatus::countOf(const char* field, const Value& reward) const {
    auto it = record_->find(field);
    return it != record_->end() && it->is_object() ? numberIn(*it, rewardhelper::getRewardId(reward).c_str()) : 0;
}

void QuestStatus::addReward(const Value& reward) {
    const std::string id = rewardhelper::getRewardId(reward);
    for (const char* field : {"currentRewards", "overallRewards"}) {
        Value& map = counts(field);
        map[id] = numberIn(map, id.c_str()) + 1;
    }
}

double QuestStatus::getCurrentRewardCount(const Value& reward) const { return countOf("currentRewards", reward); }

double QuestStatus::getOverallRewardCount(const Value& reward) const { return countOf("overallRewards", reward); }

Value QuestStatus::getCurrentRewardCounts() const {
    auto it = record_->find("currentRewards");
    return it != record_->end() && it->is_object() ? *it : Value::object();
}

void QuestStatus::addToCurrent(const std::string& key, double amount) {
    Value& map = counts("currentRewards");
    map[key] = numberIn(map, key.c_str()) + amount;
}

void QuestStatus::incClicks(double count) {
    (*record_)["clicks"] = getProgress() + count;
    auto& quests = QuestManager::getInstance();
    // Clicks past the maximum are not carried over: without a boss, 13 + 4 against a maximum of 15
    // completes the quest and leaves 0.
    if (getProgress() < quests.getMaxClicksForQuest(questId_)) return;
    if (quests.hasBoss(questId_)) (*record_)["state"] = "boss";
    else markBossFight(true);
}

// Either result starts a new run with 0 clicks and no current rewards. The overall rewards stay,
// and a loss does not take back an earlier completion.
void QuestStatus::markBossFight(bool won) {
    if (won) {
        (*record_)["completedOnce"] = true;
        (*record_)["lostLastBossFight"] = false;
    } else {
        (*record_)["lostLastBossFight"] = true;
    }
    (*record_)["clicks"] = 0;
    (*record_)["currentRewards"] = Value::object();
    (*record_)["state"] = "click";
}

bool QuestStatus::isCompleted() const { return record_->value("completedOnce", Value()) == true; }

bool QuestStatus::wasLastBossFightLost() const { return record_->value("lostLastBossFight", Value()) == true; }

}  // namespace game
