// The popup of a first-generation promotion offer on the promotion frame: the record's
// `headline`, one row per entry of its `rewards` (an icon and a title) stacked in the reward band
// of the layout group `compPromotionPopup`, an "Ok" and a close button. Both buttons call the
// close callback, which is expected to remove the popup. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/controls/control_on_view.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::popups {

class CompPromotionPopup {
public:
    // The tallest a reward row gets, however few rewards there are.
    static constexpr double maxRowHeight = 70;

    struct Row {
        double y;       // centre, relative to the popup's centre
        double height;
    };
    // The rows of `count` rewards in the band {y, height, offsetTop, offsetBottom, gapSize}: equal
    // heights filling the band less its offsets and the gaps (at most `maxRowHeight`), centred on
    // the band's y.
    static std::vector<Row> rewardRows(const Value& band, std::size_t count);

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Value record;  // {headline, rewards [{type, amount, title, img}]}
        std::function<void()> closeCallback;
    };
    static std::shared_ptr<CompPromotionPopup> create(const Options& options);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<widgets::DefaultButton> okayButton() const { return okay_.lock(); }
    std::shared_ptr<widgets::DefaultButton> closeButton() const { return close_.lock(); }
    // The row widgets: an icon and a title per reward.
    const std::vector<std::weak_ptr<pellux::widgets::Widget>>& rewardIcons() const { return icons_; }
    const std::vector<std::weak_ptr<pellux::widgets::Widget>>& rewardLabels() const { return labels_; }

private:
    template <class C, class O>
    friend std::shared_ptr<C> controls::mountOnView(const pellux::widgets::WidgetPtr&, const O&);
    void build(const Options& options);
    void addRewardRow(const Value& reward, const Row& row);
    void answer();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<widgets::DefaultButton> okay_, close_;
    std::vector<std::weak_ptr<pellux::widgets::Widget>> icons_, labels_;
    std::function<void()> closeCallback_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::popups
