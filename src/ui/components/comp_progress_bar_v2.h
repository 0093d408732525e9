// The template bar: a flat coloured rectangle growing to the right from its left end, with a label
// built from a template in which "#value#", "#percent#" and "#max#" stand for the value. Value,
// range and text tween together; nothing is redrawn unless the range, the value or the template
// changed. Owned by its view.
#pragma once

#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace ui::components {

class CompProgressBarV2 {
public:
    static constexpr double defaultTransitionTime = 400;
    static constexpr const char* defaultStyle = "defaultProgressBar";
    static constexpr const char* defaultTemplate = "#value#/#max#";
    static constexpr double emptyFill = 0.000001;

    struct Record {
        double min = 0;
        double max = 100;
        double current = 100;
        bool operator==(const Record&) const = default;
    };

    // The options' data: `layout`, `barWidth`, `barHeight`, `min`, `max`, `current`,
    // `transitionTime`, `barColor`, `txtStyle`, `labelVisible`, `txtTemplate`, `labelLayout`,
    // `font`, `fontSize`, `helpId`. Drawn at once.
    static std::shared_ptr<CompProgressBarV2> create(const pellux::widgets::WidgetOptions& options);

    // The fields given (see create, and `width`, `height`), then the change is shown, tweened
    // unless `withTransition` is false.
    void update(const Value& params);
    double getCurrentValue() const { return target_.current; }
    std::pair<double, double> getRange() const { return {target_.min, target_.max}; }
    // Whether a transition to the last values still runs.
    bool isMoving() const { return lifetime_.holds(tween_); }

    void enter() {}
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::WidgetPtr bar() const { return bar_.lock(); }
    pellux::widgets::WidgetPtr label() const { return label_.lock(); }
    const std::string& labelText() const { return labelText_; }

    // The bar's horizontal scale for a record: its share of the range, never quite 0.
    static double fillOf(const Record& record);
    // The template with its placeholders replaced, each rounded halves upward.
    static std::string textOf(const std::string& pattern, const Record& record);

private:
    void apply(const Value& params);
    void buildLabelOptions(const std::string& style);
    void show(bool withTransition);
    void draw(const Record& record);
    void resize(double width, double height);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> bar_;
    std::weak_ptr<pellux::widgets::Widget> label_;
    Record target_;
    Record shown_;
    std::string template_ = defaultTemplate;
    bool templateChanged_ = true;
    Value labelOptions_ = Value::object();
    // The creation's font and font size, which win over the style's.
    Value labelOverrides_ = Value::object();
    double transitionTime_ = defaultTransitionTime;
    double barWidth_ = 0;
    double barHeight_ = 0;
    std::string labelText_;
    bool labelDrawn_ = false;
    platform::runtime::Lifetime::Id tween_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
