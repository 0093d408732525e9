#include "ui/controls/ctrl_league_reward.h"

#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "util/rewardutil.h"
#include "util/util.h"

namespace ui::controls {

std::shared_ptr<CtrlLeagueReward> CtrlLeagueReward::create(const Params& params) {
    const auto popup = LeaguePopup::create({.layout = params.layout, .parent = params.parent});
    if (!popup || !popup->getViewObject()) return nullptr;
    const auto view = popup->getViewObject();
    const auto control = view->own(std::make_shared<CtrlLeagueReward>());
    control->popup_ = popup;
    control->lifetime_.bindTo(*view);
    popup->setCallback(control->lifetime_.guard([raw = control.get()] { raw->collect(); }));
    control->update(Value::object());
    util::destroyOnRemoval(*view, control);
    return control;
}

void CtrlLeagueReward::update(const Value& data) {
    if (data.is_object()) data_.update(data);
    const auto shown = popup();
    if (!shown) return;
    const std::string title = qvlib::stringField(data_, "title");
    shown->setTexts(title.empty() ? ::_T("League finished") : title, qvlib::stringField(data_, "text"), ::_T("Ok"));
}

void CtrlLeagueReward::enter() {
    if (const auto shown = popup()) shown->enter();
}

void CtrlLeagueReward::exit() {
    if (const auto shown = popup()) shown->exit();
}

pellux::widgets::WidgetPtr CtrlLeagueReward::getViewObject() const {
    const auto shown = popup();
    return shown ? shown->getViewObject() : nullptr;
}

void CtrlLeagueReward::collect() {
    if (collected_) return;
    collected_ = true;
    const Value& rewards = qvlib::member(data_, "rewards");
    if (!rewards.is_array() || rewards.empty()) {
        closeOverlay();
        return;
    }
    const Value& sequence = qvlib::member(data_, "leagueRequestSequenceNumber");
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
    lifetime_.performWithDelay(closeDelayMs, *this, &CtrlLeagueReward::closeOverlay);
}

void CtrlLeagueReward::closeOverlay() {
    if (const auto shown = popup()) shown->closeTopOverlay();
}

}  // namespace ui::controls
