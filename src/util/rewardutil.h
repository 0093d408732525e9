// Granting rewards to the local player state by type and playing their animations and sounds.
// None of these checks whether a reward may still be granted: a caller grants the rewards of a
// backend answer only while the answer's request was not before the last full synchronisation.
#pragma once

#include <functional>
#include <memory>

#include "qvlib/value.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_card_v3.h"

namespace util::rewardutil {

using Callback = std::function<void()>;

// A loaded animation player with the reward it shows and, for card rewards, the card face.
struct RewardAnimation {
    std::shared_ptr<ui::components::CompAnimPlayer> player;
    std::shared_ptr<ui::components::CompCardV3> card;
    Value reward;
};

// Grants one reward; an absent `amount` becomes 1 in the record.
void addRewardToUser(Value& reward);
// Grants each reward of the list in order.
void addRewardsToUser(Value& rewards);

// The display rank by which several rewards are played (Gems first, cards last).
int getRewardRank(const Value& reward);

// Null for an absent reward or a type without an animation.
std::shared_ptr<RewardAnimation> loadRewardAnimation(const Value& reward);
// Plays the loaded player with its sound, removes it, then calls the callback.
void startRewardAnmation(const std::shared_ptr<RewardAnimation>& animation, Callback callback = {});
// Loads and plays one reward; calls back at once when there is nothing to play.
void playRewardAnimation(const Value& reward, Callback callback = {});
// Plays the rewards one after another in display rank, then calls back.
void playRewardAnimations(const Value& rewards, Callback callback = {});
// The coin burst at `position` ({x, y}) from the screen centre, then the callback.
void playKillEnemyAnimation(const Value& position, Callback callback = {});

}  // namespace util::rewardutil
