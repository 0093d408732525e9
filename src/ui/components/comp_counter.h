// The round counter: a caption and a number that turns over like a flip counter. The old number
// folds up into the top edge while the new one unfolds upwards from the bottom edge; the whole
// counter can fade away. Owned by its view; its tweens are its own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace ui::components {

class CompCounter {
public:
    // A label's vertical scale while folded flat.
    static constexpr double folded = 0.000001;

    struct Options {
        platform::display::GroupPtr parent;
        Value layout = "default.center";
        double time = 500;
        std::string label;
        std::string style = "loadingHeadline";
    };
    static std::shared_ptr<CompCounter> create(const Options& options);
    // At "default.center", flipping in 500 ms, without caption, in the style "loadingHeadline".
    static std::shared_ptr<CompCounter> create();

    // Unfolds the current number.
    void start();
    // Turns over to `number`, or to the current number plus 1.
    void update(std::optional<int> number = std::nullopt);
    void fadeOut();
    void enter();
    void exit();
    void destroy() { exit(); }

    int current() const { return current_; }
    double time() const { return time_; }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::WidgetPtr firstNumberLabel() const { return first_.lock(); }
    pellux::widgets::WidgetPtr secondNumberLabel() const { return second_.lock(); }
    // The caption, a blank and the number.
    std::string textOf(int number) const;

private:
    void build(const Options& options);
    // Anchors the label at its bottom (unfolds upwards) or top edge on the counter's centre band.
    void anchor(const pellux::widgets::WidgetPtr& label, bool bottom) const;
    void show(const pellux::widgets::WidgetPtr& label, int number) const;
    platform::runtime::Lifetime::Id scaleTo(const pellux::widgets::WidgetPtr& label, double yScale,
                                            bool hideAfter);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> first_;
    std::weak_ptr<pellux::widgets::Widget> second_;
    std::string caption_;
    double time_ = 500;
    int current_ = 1;
    platform::runtime::Lifetime::Id firstTween_ = 0;
    platform::runtime::Lifetime::Id secondTween_ = 0;
    platform::runtime::Lifetime::Id fadeTween_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
