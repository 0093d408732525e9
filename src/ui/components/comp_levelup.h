// The level-up point panel: a framed box with the title, the level reached, the level-up's
// rewards (a coin sum and one special reward) and the rows Health, Stamina and Mana, on which the
// player spends the new attribute points with plus and minus. "Proceed" raises "autoLevelUp"
// {sender, data: {pointsLeft, mana, stamina, hp, coinReward, specialReward}} with the points put
// on each attribute; the opener spends what is left and lets the panel count those points in
// (`autoCount`), after which it raises "autoLevelUpFinished" {sender}. The panel decides nothing
// on the backend's side. Owned by its view.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_levelup_attribute.h"
#include "ui/controls/control_on_view.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {

class CompLevelup : public qvlib::EventDispatcher {
public:
    static constexpr double countStepMs = 250;
    static constexpr double coinFadeMs = 250;
    static constexpr double specialImageSize = 100;
    static constexpr double cardScale = 0.9;

    enum Attribute { mana, stamina, health, attributeCount };

    struct Options {
        platform::display::GroupPtr parent;
        Value layout = "levelUp.container";
        double width = 300;
        double height = 320;
        double x = 0;
        double y = 0;
        // Applied by `update` on `enter`: `pointsLeft`, `pointsLeftFixedLabel`, `rewardData`.
        Value initData = Value::object();
        // "Proceed" pulses while the panel is entered.
        bool highlight = false;
        double manaMulti = 1;
        double staminaMulti = 1;
        double hpMulti = 1;
    };
    static std::shared_ptr<CompLevelup> create(const Options& options);

    // The icon of the coin sum: below 500, below 1000, else the full pile.
    static const char* coinIcon(double sum);

    // Partial: `rewardData.level`, `pointsLeft`, `pointsLeftFixedLabel`, `rewardData.reward`.
    void update(const Value& data);
    // A locked mana feature (`manaFeatureUnlocked` false) hides the Mana row instead.
    void updateManaComp(const Value& data);
    void updateStaminaComp(const Value& data);
    void updateHealthComp(const Value& data);
    // Counts in the points left, given the final numbers of points per attribute.
    void autoCount(double manaPoints, double staminaPoints, double hpPoints);
    void fadeOutCoins();
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<CompLevelupAttribute>& row(Attribute which) const { return rows_[which]; }
    std::shared_ptr<widgets::DefaultButton> proceedButton() const { return proceed_.lock(); }
    double pointsLeft() const { return pointsLeft_; }
    double distributed(Attribute which) const { return distributed_[which]; }
    const Value& coinReward() const { return coinReward_; }
    const Value& specialReward() const { return specialReward_; }
    // What shows the special reward: a card widget for card rewards, else an image.
    const std::shared_ptr<CompCardV3>& specialCard() const { return specialCard_; }
    pellux::widgets::WidgetPtr specialImage() const { return specialImage_.lock(); }
    pellux::widgets::WidgetPtr label(const char* name) const;

private:
    template <class C, class O>
    friend std::shared_ptr<C> controls::mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build(const Options& options);
    void buildLabels();
    void buildProceed();
    void buildSeparators(const Options& options);
    void buildRows(const Options& options);
    void showRewards(const Value& rewards);
    void showSpecialReward();
    // The coin icon fills its layout box.
    void fitCoinIcon();
    void placePointLabels();
    void onCustom(qvlib::EventDispatcher& sender, const Value& event);
    void refreshButtons();
    void proceed();
    void countPoint(Attribute which, double remaining);
    void countFinished();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> box_;
    std::weak_ptr<pellux::widgets::Widget> reachedLevel_, caption_, pointsLabel_, totalLabel_, rewardsLabel_,
        coinsLabel_, coinsIcon_, specialImage_;
    std::weak_ptr<widgets::DefaultButton> proceed_;
    std::array<std::shared_ptr<CompLevelupAttribute>, attributeCount> rows_{};
    std::array<double, attributeCount> distributed_{};
    std::shared_ptr<CompCardV3> specialCard_;
    double pointsLeft_ = 0;
    Value coinReward_ = {{"amount", 0}, {"x", 0}, {"y", 0}};
    Value specialReward_ = Value::object();
    Value initData_;
    bool highlight_ = false;
    bool entered_ = false;
    std::vector<platform::runtime::Lifetime::Id> countTimers_;
    std::vector<platform::runtime::Lifetime::Id> coinTweens_;
    qvlib::EventListener rowListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
