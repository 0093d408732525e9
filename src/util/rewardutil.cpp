/*
 * Credits rewards to the player's local state and, separately, plays them as animations: granting
 * does not start the reward animations, and playing them grants nothing. Both sides branch on the
 * reward's `type` string, the display side through one table of animations and sounds. A displayed
 * reward is first loaded into a player on the stage, then started with its sound and removed at
 * its end, when its callback carries on to the next. Gems and Money are credited when their flying
 * view is removed, potions and cards within the granting call.
 */
#include "util/rewardutil.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/boostermanager2.h"
#include "game/cardmanager.h"
#include "game/usermanager.h"
#include "platform/display/stage.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/components/comp_flying_money.h"
#include "util/util.h"

namespace util::rewardutil {

namespace {

using ui::components::CompAnimPlayer;

struct Presentation {
    const char* animation;
    const char* sound;  // "" for none
};

// A type without an entry, such as BoosterToken, can be granted but has nothing to play. The table
// is built on first use.
const std::map<std::string, Presentation>& presentations() {
    static const std::map<std::string, Presentation> table = {
        {"Gems", {"assets/animations/gemreward.json", "quest_reward_collect_gems"}},
        {"Money", {"assets/animations/goldreward.json", "quest_reward_collect_gold"}},
        {"StaminaPotion", {"assets/animations/staminapotion.json", "quest_reward_collect_potion"}},
        {"ManaPotion", {"assets/animations/manapotion.json", "quest_reward_collect_potion"}},
        {"CardpoolSlot", {"assets/animations/reward_get_cardpoolslot.json", "quest_reward_collect_token"}},
        {"Cardpiece", {"assets/animations/cardreward.json", ""}},
        {"Card", {"assets/animations/cardreward.json", ""}},
    };
    return table;
}

const qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("GAME"); }

// A missing or non-string type becomes "", which matches no known type and so ends in the callers'
// fallback.
std::string typeOf(const Value& reward) {
    const auto it = reward.find("type");
    return it != reward.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing key counts as false.
bool isTrue(const Value& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && *it == true;
}

double numberAt(const Value& record, const char* key) { return qvlib::numberField(record, key).value_or(0); }

bool isCardFace(const std::string& type) { return type == "Card" || type == "Cardpiece"; }

std::shared_ptr<CompAnimPlayer> createPlayer(const std::string& animation) {
    // When no source is found for the name, the path itself is used.
    auto player = CompAnimPlayer::create(
        {{"layout", "default.center"}, {"anim_src", util::getAnimationSrc(animation).value_or(animation)}, {"speed", 1.2}});
    platform::display::Stage::getInstance().root().insert(player->getViewObject());
    player->load();
    return player;
}

// Starts the player; when it ends it is removed and `onEnd` is called. The stage keeps the
// player's view, and the view the player; removing the player early ends it without `onEnd`.
void playOnce(const std::shared_ptr<CompAnimPlayer>& player,
              const CompAnimPlayer::Bindings& templates, Callback onEnd) {
    // The completion holds the player weakly; a shared pointer would let the player keep itself
    // alive through its own callback.
    player->start(
        [weak = std::weak_ptr(player), onEnd = std::move(onEnd)] {
            // Removed before `onEnd`, so whatever that starts no longer finds this view on the
            // stage.
            if (const auto self = weak.lock()) self->getViewObject()->removeSelf();
            if (onEnd) onEnd();
        },
        templates);
}

// The amount flies to the HUD's counter of the kind and is added when it lands; when it cannot
// fly (no HUD) or its view is removed before it lands, it is added at once, so that the grant is
// never lost.
void flyMoney(double amount, const std::string& kind, void (game::UserManager::*add)(double)) {
    auto flying = ui::components::CompFlyingMoney::create();
    const auto view = flying->getViewObject();
    platform::display::Stage::getInstance().root().insert(view);
    // The removal hook is the one place that credits the amount. Landing and failing to fly both
    // merely remove the view, so neither may add the amount itself.
    view->addRemovalHook([amount, add] { (game::UserManager::getInstance().*add)(amount); });
    const bool flies = flying->showMoneyFlying(amount, {{"x", 0}, {"y", 0}}, [weak = std::weak_ptr(view)] {
        if (const auto landed = weak.lock()) landed->removeSelf();
    }, kind);
    if (!flies) view->removeSelf();
}

void grantCardpiece(const Value& templateId) {
    auto& user = game::UserManager::getInstance();
    const auto cardTemplate = server::MetadataManager::getInstance().getCardTemplate(templateId);
    const Value pieces = cardTemplate && cardTemplate->is_object() ? cardTemplate->value("pieces", Value()) : Value();
    // Counts the piece being granted: with 10 pieces needed, a player holding 9 gets the card
    // assembled and no piece added, one holding 8 gets a ninth piece. A template without a numeric
    // `pieces` just adds the piece.
    if (pieces.is_number() && user.getCardPieceCount(templateId) + 1 >= pieces.get<double>()) {
        game::CardManager::getInstance().assembleCardPieces(templateId, false, "fight_reward", "without_money");
    } else {
        user.addCardPiece(templateId, 1);
    }
}

void grantCard(const Value& reward) {
    auto& cards = game::CardManager::getInstance();
    const Value templateId = reward.value("card", Value());
    // An autosold card is never created: its price at level 1 without experience is paid in coins
    // instead.
    if (isTrue(reward, "autosell")) {
        const auto price = cards.getSellPrice({{"card_template_id", templateId}, {"level", 1}, {"xp", 0}});
        game::UserManager::getInstance().addCoins(static_cast<double>(price));
        return;
    }
    // The card starts under a temporary id, which gives way to the reward's `cardid` when there is
    // one.
    const Value tmpId = cards.createNewCard(templateId);
    if (reward.contains("cardid") && !reward["cardid"].is_null()) cards.updateTemporaryCardId(tmpId, reward["cardid"]);
}

// Plays the animations from `next` on, one after another, then the callback.
void playInTurn(std::shared_ptr<std::vector<std::shared_ptr<RewardAnimation>>> animations, std::size_t next,
                Callback callback) {
    // Also the way out for an empty list, which calls back at once.
    if (next >= animations->size()) {
        if (callback) callback();
        return;
    }
    // The queue lets go of the playing one, which its player's completion keeps alive.
    const auto animation = std::move((*animations)[next]);
    // Each step is started by the completion of the one before, so a player removed early also
    // stops the rest of the chain and the final callback.
    startRewardAnmation(animation, [animations = std::move(animations), next, callback = std::move(callback)] {
        playInTurn(animations, next + 1, callback);
    });
}

}  // namespace

void addRewardToUser(Value& reward) {
    if (!reward.is_object()) {
        logger().warn("Reward is Nil");
        return;
    }
    // A null amount counts as absent. The 1 is written to the caller's record, which is why the
    // reward is not const.
    if (!reward.contains("amount") || reward["amount"].is_null()) reward["amount"] = 1;
    // An amount of another kind stays in the record but counts as 1 here.
    const double amount = reward["amount"].is_number() ? reward["amount"].get<double>() : 1;
    const std::string type = typeOf(reward);
    auto& user = game::UserManager::getInstance();
    if (type == "Gems") {
        // The balance can still be the old one when this call returns, since the amount is added
        // only when the flying view goes.
        flyMoney(amount, "gems", &game::UserManager::addGems);
    } else if (type == "Money") {
        flyMoney(amount, "coins", &game::UserManager::addCoins);
    } else if (type == "BoosterToken") {
        // The amount plays no part for this type.
        game::BoosterManager2::getInstance().requestBoosters();
    } else if (type == "ManaPotion") {
        user.addItem("mana_potion", amount);
    } else if (type == "StaminaPotion") {
        user.addItem("stamina_potion", amount);
    } else if (type == "Card") {
        grantCard(reward);
    } else if (type == "Cardpiece") {
        grantCardpiece(reward.value("card", Value()));
    } else if (type != "CardpoolSlot") {
        // CardpoolSlot is a known type with nothing to add here, so it passes without a warning.
        logger().warn("UNKNOWN TYPE: ", reward.value("type", Value()));
    }
}

void addRewardsToUser(Value& rewards) {
    if (!rewards.is_array()) return;
    for (Value& reward : rewards) addRewardToUser(reward);
}

int getRewardRank(const Value& reward) {
    static const std::map<std::string, int> ranks = {{"Gems", 1},         {"Money", 2},     {"StaminaPotion", 3},
                                                     {"ManaPotion", 4},   {"CardpoolSlot", 5}, {"Cardpiece", 6},
                                                     {"Card", 7}};
    // Unknown types and non-objects get 10 and so sort behind the cards.
    const auto it = ranks.find(reward.is_object() ? typeOf(reward) : std::string());
    return it == ranks.end() ? 10 : it->second;
}

std::shared_ptr<RewardAnimation> loadRewardAnimation(const Value& reward) {
    if (!reward.is_object()) {
        logger().warn("Reward is Nil");
        return nullptr;
    }
    const std::string type = typeOf(reward);
    const auto it = presentations().find(type);
    if (it == presentations().end()) {
        logger().warn("UNKNOWN TYPE: ", reward.value("type", Value()));
        return nullptr;
    }
    auto animation = std::make_shared<RewardAnimation>();
    // The player is on the stage from now on, even if its turn to start comes much later.
    animation->player = createPlayer(it->second.animation);
    animation->reward = reward;
    if (isCardFace(type)) {
        animation->card = ui::components::CompCardV3::create({{"cardPiece", type == "Cardpiece"},
                                                              {"stats", true},
                                                              {"showArrows", true},
                                                              {"highRes", true},
                                                              {"xpBar", false},
                                                              {"largeDecoration", isTrue(reward, "isNewCard")},
                                                              {"txt", _T("NEW")}});
        // Hidden while it waits its turn; `startRewardAnmation` shows it.
        animation->card->getViewObject()->isVisible = false;
        // The face shows the template at level 1, whatever else the reward carries.
        animation->card->update(game::CardManager::getInstance().createEnemyCard(
            {{"card_template_id", reward.value("card", Value())}, {"level", 1}}));
    }
    return animation;
}

void startRewardAnmation(const std::shared_ptr<RewardAnimation>& animation, Callback callback) {
    // Calling back here keeps a caller's sequence going when the reward had no animation.
    if (!animation || !animation->player) {
        if (callback) callback();
        return;
    }
    CompAnimPlayer::Bindings templates;
    if (animation->card) {
        animation->card->getViewObject()->isVisible = true;
        // The player gets the card's view under the name `result`, to show it as part of the
        // animation.
        templates["result"] = animation->card->getViewObject();
    }
    const auto it = presentations().find(typeOf(animation->reward));
    // The test of the first character skips the empty sound name of the card types.
    if (it != presentations().end() && *it->second.sound) qvlib::audio::AudioEngine::getInstance().playEffect(it->second.sound);
    // The capture keeps the card alive until the animation ends; its view is removed after the
    // player's.
    playOnce(animation->player, templates, [card = animation->card, callback = std::move(callback)] {
        if (card) card->getViewObject()->removeSelf();
        if (callback) callback();
    });
}

void playRewardAnimation(const Value& reward, Callback callback) {
    startRewardAnmation(loadRewardAnimation(reward), std::move(callback));
}

void playRewardAnimations(const Value& rewards, Callback callback) {
    if (!rewards.is_array()) {
        if (callback) callback();
        return;
    }
    std::vector<Value> sorted(rewards.begin(), rewards.end());
    // Stable, so rewards of equal rank keep their given order: Card, Money, Gems, Money plays as
    // Gems, both Money in turn, then Card.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Value& a, const Value& b) { return getRewardRank(a) < getRewardRank(b); });
    // The fanfare and music are for two or more rewards; a single one has just its own sound.
    if (sorted.size() > 1) {
        auto& audio = qvlib::audio::AudioEngine::getInstance();
        audio.playEffect("shop_buy_big");
        audio.playMusic("music_buybooster");
    }
    auto animations = std::make_shared<std::vector<std::shared_ptr<RewardAnimation>>>();
    for (Value& reward : sorted) {
        if (reward.is_object() && isCardFace(typeOf(reward)) &&
            !game::UserManager::getInstance().knowsCard(reward.value("card", Value()))) {
            // Must be set before loading, which reads it for the card's decoration. It goes into
            // the sorted copy, so the caller's rewards stay unmarked. A card listed twice is
            // marked both times, as nothing is granted in between.
            reward["isNewCard"] = true;
        }
        // Rewards that cannot be shown are dropped here, so they leave no gap in the sequence.
        if (auto animation = loadRewardAnimation(reward)) animations->push_back(std::move(animation));
    }
    playInTurn(std::move(animations), 0, std::move(callback));
}

void playKillEnemyAnimation(const Value& position, Callback callback) {
    const auto player = createPlayer("assets/animations/fight_coineffect.json");
    const auto& view = player->getViewObject();
    // Added to the centred layout position, not set: an x of 30 puts the burst 30 units off the
    // centre, and a missing coordinate leaves that axis centred.
    view->x += numberAt(position, "x");
    view->y += numberAt(position, "y");
    playOnce(player, {}, std::move(callback));
}

}  // namespace util::rewardutil
