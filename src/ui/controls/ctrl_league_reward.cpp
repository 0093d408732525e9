#include "ui/controls/ctrl_league_reward.h"

#include "qvlib/valuefields.h"
#include "server/server.h"
#include "util/rewardutil.h"
#include "util/util.h"

namespace ui::controls {

// The data first, then the button's callback, which keeps the data it credits.
void CtrlLeagueReward::update(const Value& data) {
    const auto shown = popup();
    if (!shown || !data.is_object()) return;
    shown->update(data);
    shown->update(Value::object(), lifetime_.guard([this, data] {
        collect(data);
        if (const auto current = popup()) current->update(Value::object(), [] {});
    }));
}

void CtrlLeagueReward::exit() {
    exitPopup();
    lifetime_.cancelAll();
}

void CtrlLeagueReward::collect(const Value& data) {
    const Value& rewards = qvlib::member(data, "rewards");
    if (!rewards.is_array() || rewards.empty()) {
        closeOverlay();
        return;
    }
    const Value& sequence = qvlib::member(data, "leagueRequestSequenceNumber");
    const server::Sequence request =
        sequence.is_number_integer() ? server::Sequence(sequence.get<long long>()) : std::nullopt;
    // The animations and their crediting outlive the popup, so they hold nothing of it. Each
    // reward is credited once its animation has ended, unless a full synchronisation (which
    // brings the backend's state, these rewards included) came after the league request; data
    // without a sequence number is left to the next synchronisation.
    for (const auto& given : rewards) {
        if (!given.is_object()) continue;
        Value reward = given;
        if (!reward.contains("amount")) reward["amount"] = 1;
        util::rewardutil::playRewardAnimation(reward, [reward, request]() mutable {
            if (server::ServerInterface::getInstance().wasBeforeLastSync(request) == false)
                util::rewardutil::addRewardToUser(reward);
        });
    }
    lifetime_.performWithDelay(closeDelayMs, static_cast<LeaguePopupControl&>(*this), &CtrlLeagueReward::closeOverlay);
}

}  // namespace ui::controls
