// One quest's status record seen through the operations of the tap phase and the boss fight.
// The object never copies the record: every status object of a quest works on the record that
// the quest manager held when it was made, so all holders see each change at once.
//
// Record fields: `clicks` (enemies defeated in the current run), `state` ("click" or "boss"),
// `currentRewards` and `overallRewards` (reward id -> draws), `completedOnce`, and the backend's
// `completed`, `lostLastBossFight` and `lastFight`.
#pragma once

#include <memory>
#include <string>

#include "qvlib/value.h"

namespace game {

class QuestStatus {
public:
    // Writes the defaults into the record's missing fields.
    static QuestStatus create(const std::string& questId, std::shared_ptr<Value> record);

    // "boss" once the clicks reached the total of a quest with a boss, else "click".
    std::string getState() const;
    double getProgress() const;
    void addReward(const Value& reward);
    double getCurrentRewardCount(const Value& reward) const;
    double getOverallRewardCount(const Value& reward) const;
    // A copy of `currentRewards`.
    Value getCurrentRewardCounts() const;
    // Adds defeated enemies; reaching the total turns a boss quest to "boss" and completes a
    // quest without a boss at once.
    void incClicks(double count);
    // Ends a run: won marks the quest completed, a loss or draw marks the boss fight lost; the
    // next run starts from 0 clicks with no current rewards.
    void markBossFight(bool won);
    bool isCompleted() const;
    bool wasLastBossFightLost() const;
    void incXP(double amount) { addToCurrent("xp", amount); }
    void incMoney(double amount) { addToCurrent("money", amount); }
    void resetCurrentRewards() { (*record_)["currentRewards"] = Value::object(); }

    const std::string& getQuestId() const { return questId_; }

private:
    QuestStatus(std::string questId, std::shared_ptr<Value> record);
    Value& counts(const char* field);
    double countOf(const char* field, const Value& reward) const;
    void addToCurrent(const std::string& key, double amount);

    std::string questId_;
    std::shared_ptr<Value> record_;
};

}  // namespace game
