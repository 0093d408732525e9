/*
 * Works out the tap phase of one quest from its definition and the live status record that
 * QuestManager holds. Construction turns the waves into plans with positive whole counts; after
 * that the number of enemies defeated is the only position kept, and getGroupAt derives groups,
 * next enemies and reward moments from it. Enemies and boss cards come from one weighted draw fed
 * by the random source. Questions about a tap (reward, end) have to be asked before
 * sendClickToServer, because that call moves the progress they are based on. Reward cards are
 * built from image cards, template copies or new collection cards.
 */
#include "game/questhelper.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "game/cardmanager.h"
#include "game/promotionmanager.h"
#include "game/questmanager.h"
#include "game/rewardhelper.h"
#include "game/usermanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace game {

namespace {

using qvlib::member;
using qvlib::numberOr;

// The engine is seeded once, on the first call, and then shared by every helper that was given no
// random source of its own.
double processRandom() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

// Example: waveCount 2, enemiesPerWave 6 and enemiesOnScreen 9 give two repetitions of 6 enemies
// in groups of at most 4. A quest that is not a click quest gets no plans, so getGroupAt finds
// nothing for it.
std::vector<WavePlan> buildWaves(const Value& definition) {
    std::vector<WavePlan> waves;
    if (member(definition, "isClickQuest") != true || !member(definition, "waves").is_array()) return waves;
    const server::Record config = server::MetadataManager::getInstance().getMetadata();
    const Value defaultLimit = config ? member(member(*config, "questConfig"), "enemiesOnScreen") : Value();
    for (const Value& wave : member(definition, "waves")) {
        // Only a null limit falls back to the questConfig default. A wave's own 0 does not: it
        // goes on to the limit of four.
        const Value& ownLimit = member(wave, "enemiesOnScreen");
        // A limit under one enemy is no limit; the four spawn places are the limit then.
        const double limit = wholeCount(ownLimit.is_null() ? defaultLimit : ownLimit);
        const WavePlan plan{.repetitions = wholeCount(member(wave, "waveCount")),
                            .enemiesPerWave = wholeCount(member(wave, "enemiesPerWave")),
                            .groupSize = limit >= 1 ? std::min(limit, QuestHelper::maxEnemiesOnScreen)
                                                    : QuestHelper::maxEnemiesOnScreen};
        // Dropping empty waves keeps enemiesPerWave above 0, which getGroupAt divides by. They add
        // nothing to getMaxClicksForQuest either, so both count the same enemies.
        if (plan.repetitions > 0 && plan.enemiesPerWave > 0) waves.push_back(plan);
    }
    return waves;
}

}  // namespace

// The definition must not be null, as it is dereferenced at once. It is declared first and so
// initialized first, which the status and the waves rely on. The status shares its record with
// QuestManager, so clicks counted here are seen there too.
QuestHelper::QuestHelper(server::Record definition, UniformRandom random)
    : definition_(std::move(definition)),
      random_(random ? std::move(random) : UniformRandom(processRandom)),
      status_(QuestManager::getInstance().getQuestStatus(member(*definition_, "id"))),
      staminaLevel_(numberOr(server::MetadataManager::getInstance().getStaminaLevel(), 0)),
      waves_(buildWaves(*definition_)) {}

Value QuestHelper::field(const char* key) const { return member(*definition_, key); }

std::string QuestHelper::getId() const { return qvlib::logging::textForm(field("id")); }

std::string QuestHelper::getQuestCid() const { return qvlib::logging::textForm(field("cid")); }

bool QuestHelper::isClickQuest() const { return field("isClickQuest") == true; }

// The manager looks the quest up by id and sums its waves without regard to isClickQuest, so this
// number does not come from waves_.
double QuestHelper::getMaxEnemies() const { return QuestManager::getInstance().getMaxClicksForQuest(field("id")); }

double QuestHelper::getMaxEnemiesOnScreen() const {
    double largest = 0;
    // A wave smaller than its group size never fills the group: 3 enemies per wave with groups of
    // 4 show 3.
    for (const auto& wave : waves_) largest = std::max(largest, std::min(wave.groupSize, wave.enemiesPerWave));
    return largest;
}

std::optional<EnemyGroup> QuestHelper::getGroupAt(double defeated) const {
    // Written as a negated comparison so that NaN is turned away along with negative numbers.
    if (!(defeated >= 0)) return std::nullopt;
    double start = 0;
    for (const auto& wave : waves_) {
        const double total = wave.repetitions * wave.enemiesPerWave;
        if (defeated < start + total) {
            // Groups start anew in each repetition. With 2 repetitions of 6 in groups of 4 the
            // groups end at 4, 6, 10 and 12: for 7 defeated the repetition starts at 6 and the
            // group ends at 10.
            const double repetitionStart = start + std::floor((defeated - start) / wave.enemiesPerWave) * wave.enemiesPerWave;
            const double repetitionEnd = repetitionStart + wave.enemiesPerWave;
            const double groupEnd =
                repetitionStart + (std::floor((defeated - repetitionStart) / wave.groupSize) + 1) * wave.groupSize;
            // The uncapped group end decides endOfWave. For 5 defeated in that wave it is 8, past
            // the repetition's end at 6, so the group ends at 6 and closes the wave.
            return EnemyGroup{.end = std::min(groupEnd, repetitionEnd), .endOfWave = groupEnd >= repetitionEnd};
        }
        start += total;
    }
    return std::nullopt;
}

// Zero progress alone is not enough: a quest with a boss and no countable enemies is in state
// "boss" from the beginning, since 0 clicks already reach its maximum of 0.
bool QuestHelper::isQuestStart() const { return getProgress() == 0 && status_.getState() == "click"; }

server::Record QuestHelper::enemySet() const {
    return server::MetadataManager::getInstance().getQuestEnemySet(field("enemySet"));
}

// Chances are relative and need not add up to 1: chances 1 and 3 give running shares 0.25 and 1,
// so r = 0.2 picks the first and r = 0.6 the second. The result refers into `candidates`, so it
// must not outlive them.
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
    // With all enemies defeated, as while a boss waits, the first group is drawn again; getGroupAt
    // would find no group at that point.
    if (progress == getMaxEnemies()) progress = 0;
    const auto group = getGroupAt(progress);
    // Only the rest of a group already begun is drawn: with a group ending at 4 and 1 enemy
    // defeated, that is 3.
    const double count = group ? group->end - progress : 0;
    std::vector<std::string> enemies;
    const server::Record set = enemySet();
    if (!set) {
        if (count > 0) qvlib::logging::getLogger("QUESTS").warn("No enemy set for quest", getId());
        return enemies;
    }
    for (double i = 0; i < count; ++i) {
        const Value& enemy = member(drawWeighted(member(*set, "enemies")), "enemy");
        // A draw without an image name is left out, so the list can be shorter than `count`.
        if (enemy.is_string()) enemies.push_back(enemy);
    }
    return enemies;
}

std::optional<std::string> QuestHelper::resolveEnemySound(const std::string& enemyImage) const {
    const server::Record set = enemySet();
    if (!set || !member(*set, "enemies").is_array()) return std::nullopt;
    for (const Value& enemy : member(*set, "enemies")) {
        // An entry with the right image but no sound name does not end the search; a later entry
        // for the same image can still supply it.
        if (member(enemy, "enemy") == enemyImage && member(enemy, "soundId").is_string()) return member(enemy, "soundId");
    }
    return std::nullopt;
}

bool QuestHelper::isRewardAvailable(double count) const {
    // The last enemy of the tap is the one before `target`: its group must end there, with a wave.
    const double target = getProgress() + count;
    if (!(count > 0) || target < 1) return false;
    const auto group = getGroupAt(target - 1);
    // With waves of 6 in groups of 4 and 4 defeated, a tap of 2 reaches 6 and earns the draw,
    // while a tap of 1 stops inside the group. Reaching 4 earns none, as that group does not end a
    // wave.
    return group && group->end == target && group->endOfWave;
}

bool QuestHelper::isClickQuestEnd(double count) const { return getProgress() + count >= getMaxEnemies(); }

bool QuestHelper::maxClicksReached() const { return getProgress() >= getMaxEnemies(); }

Value QuestHelper::getRewardList() const {
    const Value rewards = field("rewards");
    return rewards.is_array() ? rewards : Value::array();
}

double QuestHelper::getStaminaCosts() const {
    // The stamina level itself is still free: with level 5 set, a player on level 5 pays nothing
    // and one on level 6 pays.
    if (UserManager::getInstance().getLevel() <= staminaLevel_) return 0;
    return numberOr(field("staminaCost"), 0);
}

double QuestHelper::getCoinsFromTapRating(double rating, double goldModifier) const {
    const Value money = field("money");
    const double low = numberOr(member(money, "min"), 0);
    const double high = numberOr(member(money, "max"), 0);
    // The base is rounded to the nearest whole coin before the modifier, and the product is
    // rounded up. With min 10, max 20, rating 0.5 and modifier 1.5, the base is 15 and 22.5
    // becomes 23.
    const double base = std::floor(low + rating * (high - low) + 0.5);
    return std::ceil(base * goldModifier);
}

double QuestHelper::getCoinsFromTapRating(double rating) const {
    return getCoinsFromTapRating(rating, PromotionManager::getInstance().getGoldModifier());
}

server::Sequence QuestHelper::sendClickToServer(double clicks, double stamina, double xp, double clickMoney,
                                                const Value& reward) {
    // The reward has to be counted before the clicks. The last click of a quest without a boss
    // clears the current rewards, and a reward added after that would count towards the next run.
    if (!reward.is_null()) status_.addReward(reward);
    status_.incClicks(clicks);
    // The backend counts in whole numbers: 1, not 1.0.
    const auto count = [](double value) {
        // The bound keeps the cast within the range of long long; fractions, infinities and NaN
        // stay floating-point.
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
        // push_back stores a copy, as the drawn card refers into the local `deck`. An empty slot
        // adds a null, so the five positions keep their meaning.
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

bool QuestHelper::isCardPoolFull() {
    const auto user = UserManager::getInstance().getUserData();
    // Without a user record the size is 0, so the pool reads as full and createRewardCard makes no
    // new collection card.
    const double poolSize = user ? numberOr(member(*user, "cardpoolSize"), 0) : 0;
    return poolSize <= static_cast<double>(CardManager::getInstance().getAllUserCardsCount());
}

namespace {

// The kind marks of the image cards that show coins, gems and potions.
const char* imageCardMark(const std::string& type) {
    if (type == "Money") return "isCoins";
    if (type == "Gems") return "isGems";
    if (type == "ManaPotion") return "isManaPotion";
    if (type == "StaminaPotion") return "isStaminaPotion";
    return nullptr;
}

CardPtr templateCard(const Value& templateId) {
    const server::Record cardTemplate = server::MetadataManager::getInstance().getCardTemplate(templateId);
    if (!cardTemplate) {
        qvlib::logging::getLogger("QUESTS").warn("No card template for the reward card", templateId);
        return nullptr;
    }
    return std::make_shared<Value>(*cardTemplate);
}

}  // namespace

// Image rewards are tried first, so a full card pool has no effect on them. The reward is changed
// in place, which lets the caller see the `autosell` mark.
CardPtr QuestHelper::createRewardCard(Value& reward) const {
    auto& cards = CardManager::getInstance();
    const std::string type = qvlib::stringField(reward, "type");
    CardPtr card;
    if (const auto image = rewardhelper::getRewardCardImage(reward)) {
        card = cards.createImageCard(*image);
        (*card)[imageCardMark(type)] = true;
        (*card)["isNoCard"] = true;
    } else if (isCardPoolFull()) {
        // A copy: the game-data model's template stays as it is.
        card = templateCard(member(reward, "card"));
        // Leaves before the reward is marked, so a card with an unknown template is not flagged
        // for sale.
        if (!card) return nullptr;
        (*card)["autosell"] = true;
        reward["autosell"] = true;
        (*card)["isNoCard"] = false;
    } else {
        Value id = cards.createNewCard(member(reward, "card"));
        if (const Value& cardId = member(reward, "cardid"); !cardId.is_null()) {
            // The card is moved to the reward's id before the lookup below, which then has to use
            // that id.
            cards.updateTemporaryCardId(id, cardId);
            id = cardId;
        }
        card = cards.getCard(id);
        if (!card) return nullptr;
        (*card)["isNoCard"] = false;
    }
    (*card)["amount"] = member(reward, "amount");
    return card;
}

std::vector<CardPtr> QuestHelper::getRewardCards() const {
    std::vector<CardPtr> shown;
    const Value rewards = getRewardList();
    if (!rewards.is_array()) return shown;
    for (const Value& reward : rewards) {
        if (qvlib::stringField(reward, "type") == "Card") {
            // A reward whose template is unknown is skipped with a logged warning, so the list can
            // be shorter than the rewards.
            if (CardPtr card = templateCard(member(reward, "card"))) {
                (*card)["card_template_id"] = member(*card, "id");
                shown.push_back(std::move(card));
            }
        } else if (const auto image = rewardhelper::getRewardCardImage(reward)) {
            CardPtr card = CardManager::getInstance().createImageCard(*image);
            (*card)["isRewardCard"] = true;
            shown.push_back(std::move(card));
        }
    }
    return shown;
}

}  // namespace game
