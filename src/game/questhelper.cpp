#include "game/questhelper.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "game/promotionmanager.h"
#include "game/questmanager.h"
#include "game/usermanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace game {

namespace {

using qvlib::member;
using qvlib::numberOr;

double processRandom() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

std::vector<EnemyGroup> buildGroups(const Value& definition) {
    std::vector<EnemyGroup> groups;
    if (member(definition, "isClickQuest") != true || !member(definition, "waves").is_array()) return groups;
    const server::Record config = server::MetadataManager::getInstance().getMetadata();
    const Value defaultLimit = config ? member(member(*config, "questConfig"), "enemiesOnScreen") : Value();
    for (const Value& wave : member(definition, "waves")) {
        const Value& ownLimit = member(wave, "enemiesOnScreen");
        const double limit = numberOr(ownLimit.is_null() ? defaultLimit : ownLimit, 0);
        const double repetitions = numberOr(member(wave, "waveCount"), 0);
        for (double repetition = 0; repetition < repetitions; ++repetition) {
            double left = numberOr(member(wave, "enemiesPerWave"), 0);
            while (left > 0) {
                const double count = std::min(left, limit > 0 ? std::min(limit, QuestHelper::maxEnemiesOnScreen)
                                                                : QuestHelper::maxEnemiesOnScreen);
                left -= count;
                groups.push_back({count, left <= 0});
            }
        }
    }
    return groups;
}

}  // namespace

QuestHelper::QuestHelper(server::Record definition, UniformRandom random)
    : definition_(std::move(definition)),
      random_(random ? std::move(random) : UniformRandom(processRandom)),
      status_(QuestManager::getInstance().getQuestStatus(member(*definition_, "id"))),
      staminaLevel_(numberOr(server::MetadataManager::getInstance().getStaminaLevel(), 0)),
      groups_(buildGroups(*definition_)) {}

Value QuestHelper::field(const char* key) const { return member(*definition_, key); }

std::string QuestHelper::getId() const { return qvlib::logging::textForm(field("id")); }

std::string QuestHelper::getQuestCid() const { return qvlib::logging::textForm(field("cid")); }

bool QuestHelper::isClickQuest() const { return field("isClickQuest") == true; }

double QuestHelper::getMaxEnemies() const { return QuestManager::getInstance().getMaxClicksForQuest(field("id")); }

double QuestHelper::getMaxEnemiesOnScreen() const {
    double largest = 0;
    for (const auto& group : groups_) largest = std::max(largest, group.enemyCount);
    return largest;
}

bool QuestHelper::isQuestStart() const { return getProgress() == 0 && status_.getState() == "click"; }

server::Record QuestHelper::enemySet() const {
    return server::MetadataManager::getInstance().getQuestEnemySet(field("enemySet"));
}

const Value& QuestHelper::drawWeighted(const Value& candidates) const {
    static const Value none;
    if (!candidates.is_array() || candidates.empty()) return none;
    double weights = 0;
    for (const Value& candidate : candidates) weights += numberOr(member(candidate, "chance"), 0);
    const double r = random_();
    double share = 0;
    for (const Value& candidate : candidates) {
        share += weights > 0 ? numberOr(member(candidate, "chance"), 0) / weights : 0;
        if (r <= share) return candidate;
    }
    return none;
}

std::vector<std::string> QuestHelper::getNextEnemies() const {
    double progress = getProgress();
    if (progress == getMaxEnemies()) progress = 0;
    double count = 0;
    double sum = 0;
    for (const auto& group : groups_) {
        sum += group.enemyCount;
        if (sum > progress) {
            count = sum - progress;
            break;
        }
    }
    std::vector<std::string> enemies;
    const server::Record set = enemySet();
    if (!set) {
        if (count > 0) qvlib::logging::getLogger("QUESTS").warn("No enemy set for quest", getId());
        return enemies;
    }
    for (double i = 0; i < count; ++i) {
        const Value& enemy = member(drawWeighted(member(*set, "enemies")), "enemy");
        if (enemy.is_string()) enemies.push_back(enemy);
    }
    return enemies;
}

std::optional<std::string> QuestHelper::resolveEnemySound(const std::string& enemyImage) const {
    const server::Record set = enemySet();
    if (!set || !member(*set, "enemies").is_array()) return std::nullopt;
    for (const Value& enemy : member(*set, "enemies")) {
        if (member(enemy, "enemy") == enemyImage && member(enemy, "soundId").is_string()) return member(enemy, "soundId");
    }
    return std::nullopt;
}

bool QuestHelper::isRewardAvailable(double count) const {
    const double target = getProgress() + count;
    double sum = 0;
    for (const auto& group : groups_) {
        sum += group.enemyCount;
        if (sum == target && group.endOfWave) return true;
        if (sum > target) return false;
    }
    return false;
}

bool QuestHelper::isClickQuestEnd(double count) const { return getProgress() + count >= getMaxEnemies(); }

bool QuestHelper::maxClicksReached() const { return getProgress() >= getMaxEnemies(); }

Value QuestHelper::getRewardList() const {
    const Value rewards = field("rewards");
    return rewards.is_array() ? rewards : Value::array();
}

double QuestHelper::getStaminaCosts() const {
    if (UserManager::getInstance().getLevel() <= staminaLevel_) return 0;
    return numberOr(field("staminaCost"), 0);
}

double QuestHelper::getCoinsFromTapRating(double rating, double goldModifier) const {
    const Value money = field("money");
    const double low = numberOr(member(money, "min"), 0);
    const double high = numberOr(member(money, "max"), 0);
    const double base = std::floor(low + rating * (high - low) + 0.5);
    return std::ceil(base * goldModifier);
}

double QuestHelper::getCoinsFromTapRating(double rating) const {
    return getCoinsFromTapRating(rating, PromotionManager::getInstance().getGoldModifier());
}

server::Sequence QuestHelper::sendClickToServer(double clicks, double stamina, double xp, double clickMoney,
                                                const Value& reward) {
    if (!reward.is_null()) status_.addReward(reward);
    status_.incClicks(clicks);
    // The backend counts in whole numbers: 1, not 1.0.
    const auto count = [](double value) {
        return value == std::floor(value) && std::abs(value) < 1e15 ? Value(static_cast<long long>(value)) : Value(value);
    };
    return server::ServerInterface::getInstance().sendQuestClick(field("id"), count(clicks), count(stamina), count(xp),
                                                                 count(clickMoney), reward);
}

bool QuestHelper::hasBoss() const { return QuestManager::getInstance().hasBoss(field("id")); }

std::vector<Value> QuestHelper::getBossCards() const {
    std::vector<Value> cards;
    const Value deck = field("deck");
    for (const char* slot : {"card1", "card2", "card3", "card4", "card5"}) {
        cards.push_back(drawWeighted(member(deck, slot)));
    }
    return cards;
}

std::string QuestHelper::getLongName() const {
    const Value name = field("longName");
    return name.is_null() ? getId() : qvlib::logging::textForm(name);
}

std::string QuestHelper::getOutroText(bool won) const {
    const Value text = field(won ? "outroWonText" : "outroLostText");
    return text.is_string() ? text.get<std::string>() : std::string();
}

}  // namespace game
