// The popup of a finished league: the league passed (its picture and its name in its colour),
// the rank reached, the rewards spread evenly across the screen, the prompt, the next league and
// the "Enter League" button, which locks itself at the press and calls `btnCallback`. A click
// catcher dims and blocks the screen behind it. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/value.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::popups {

class CompLeagueFinishPopup {
public:
    static constexpr const char* group = "leagueFinishPopup";
    static constexpr const char* withRewardsPrompt = "Take your Reward and enter the next League:";
    static constexpr const char* plainPrompt = "Enter the next League:";

    // The reward icons' scale for n rewards: 1 − n / 10, at least 0.5.
    static double iconScale(std::size_t count);
    // Icon i (from 1) of n stands at i / (n + 1) of `width`, given from the left edge.
    static double iconX(std::size_t index, std::size_t count, double width);

    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "default.center";
    };
    static std::shared_ptr<CompLeagueFinishPopup> create(const Params& params);

    // Shows the data's fields that are present; a data record chooses the prompt by its
    // `rewardDefinition`. The callback, when given, becomes the button's.
    void update(const Value& data, std::function<void()> btnCallback = nullptr);
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // The texts shown, by label: "league", "passed", "rank", "prompt", "next".
    std::string text(const std::string& label) const { return texts_.value(label, ""); }
    std::shared_ptr<widgets::DefaultButton> button() const { return button_.lock(); }
    // The reward icons by position, and their amount labels' texts.
    std::vector<pellux::widgets::WidgetPtr> rewardIcons() const;
    const std::vector<std::string>& rewardAmounts() const { return amountTexts_; }

private:
    void showRewards(const Value& definition);
    void press();
    void setText(const std::string& label, const std::string& text);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompLeagueFinishPopup> self_;
    std::weak_ptr<CompClickCatcher> catcher_;
    std::weak_ptr<pellux::widgets::Widget> leagueImage_;
    std::weak_ptr<pellux::widgets::Widget> league_;
    std::weak_ptr<pellux::widgets::Widget> passed_;
    std::weak_ptr<pellux::widgets::Widget> rank_;
    std::weak_ptr<pellux::widgets::Widget> prompt_;
    std::weak_ptr<pellux::widgets::Widget> next_;
    std::weak_ptr<widgets::DefaultButton> button_;
    std::vector<std::weak_ptr<pellux::widgets::Widget>> icons_;
    std::vector<std::weak_ptr<pellux::widgets::Widget>> amounts_;
    std::vector<std::string> amountTexts_;
    Value texts_ = Value::object();
    std::function<void()> callback_;
};

}  // namespace ui::components::popups
