// The rules of one quest's tap phase for one visit of the quest screen: the enemy groups of the
// waves (kept as whole per-wave counts, the groups derived from the number defeated, so a wave of
// any size costs the same), the enemies drawn from the quest's enemy set, when a tap earns a reward draw,
// what a tap costs and earns, and the click report to the backend.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/deck.h"
#include "game/queststatus.h"
#include "qvlib/value.h"
#include "server/metadatamanager.h"
#include "server/server.h"

namespace game {

// A uniform random number r with 0 <= r < 1.
using UniformRandom = std::function<double()>;

// One wave of the tap phase in whole counts: `repetitions` times `enemiesPerWave` enemies, shown
// in groups of at most `groupSize`.
struct WavePlan {
    double repetitions = 0;
    double enemiesPerWave = 0;
    double groupSize = 0;
};

// The group of enemies that holds a given enemy: the number of enemies defeated when it is done,
// and whether that ends a wave repetition.
struct EnemyGroup {
    double end = 0;
    bool endOfWave = false;
};

class QuestHelper {
public:
    // The tap game has four spawn places: larger groups are split.
    static constexpr double maxEnemiesOnScreen = 4;
    // The status object is made and the stamina level read now, for the whole visit.
    explicit QuestHelper(server::Record definition, UniformRandom random = {});

    std::string getId() const;
    std::string getQuestCid() const;
    const Value& getQuestData() const { return *definition_; }
    QuestStatus& getStatus() { return status_; }
    bool isClickQuest() const;
    // The group that holds the enemy after `defeated` ones, none past the last wave.
    std::optional<EnemyGroup> getGroupAt(double defeated) const;
    double getMaxEnemies() const;
    double getMaxEnemiesOnScreen() const;
    double getProgress() const { return status_.getProgress(); }
    bool isQuestStart() const;
    // The enemy images still to be shown in the current group.
    std::vector<std::string> getNextEnemies() const;
    std::optional<std::string> resolveEnemySound(const std::string& enemyImage) const;
    // True when a tap that defeats `count` enemies ends a wave repetition exactly.
    bool isRewardAvailable(double count) const;
    bool isClickQuestEnd(double count) const;
    bool maxClicksReached() const;
    Value getRewardList() const;
    Value getAllRewards() const { return getRewardList(); }
    double getQuestRewardCount(const Value& reward) const { return status_.getOverallRewardCount(reward); }
    double getStaminaCosts() const;
    Value getXPGain() const { return field("xpGain"); }
    Value getQuestMoney() const { return field("money"); }
    // Coins of one tap of rating 1, 0.5 or 0, with the promotions' gold modifier.
    double getCoinsFromTapRating(double rating) const;
    double getCoinsFromTapRating(double rating, double goldModifier) const;
    // Counts the drawn reward and the clicks in the status, then reports the tap.
    server::Sequence sendClickToServer(double clicks, double stamina, double xp, double clickMoney,
                                       const Value& reward);
    bool hasBoss() const;
    Value getBossImage() const { return field("bossImage"); }
    Value getBossHp() const { return field("bossHp"); }
    // One weighted draw per boss-deck slot `card1` ... `card5`; null for an empty slot.
    std::vector<Value> getBossCards() const;
    std::string getLongName() const;
    std::string getOutroText(bool won) const;
    // The card that shows a drawn reward: for coins, gems and potions an image card marked with
    // the kind (`isCoins`, `isGems`, `isManaPotion`, `isStaminaPotion`); for a card a new card of
    // the collection (under the reward's `cardid` when it has one), or, when the card pool is
    // full, a copy of the template, and the reward is marked `autosell` then. The card carries the
    // reward's `amount` and `isNoCard`. Null for a card whose template is unknown.
    CardPtr createRewardCard(Value& reward) const;
    // One card per reward of the quest: a copy of the template of a Card reward (with its
    // `card_template_id`), an image card marked `isRewardCard` for coins, gems and potions;
    // other types show none.
    std::vector<CardPtr> getRewardCards() const;
    // Whether the player's cards fill the card pool (`cardpoolSize` of the user record).
    static bool isCardPoolFull();

private:
    Value field(const char* key) const;
    server::Record enemySet() const;
    const Value& drawWeighted(const Value& candidates) const;

    server::Record definition_;
    UniformRandom random_;
    QuestStatus status_;
    double staminaLevel_ = 0;
    std::vector<WavePlan> waves_;
};

}  // namespace game
