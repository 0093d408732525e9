/*
 * Turns numbers over with two labels that cover the same band: the first folds away the old number
 * while the second unfolds the new one. The labels keep these roles on each turn, so `update`
 * first resets both to their starting scale and texts. `current_` holds the number last turned to.
 * Each tween's id is kept, so that a new turn or `exit` can cancel the one still running.
 */
#include "ui/components/comp_counter.h"

#include "ui/components/card_decoration.h"
#include "util/util.h"

namespace ui::components {

namespace {

using pellux::widgets::WidgetPtr;
using platform::display::ReferencePoint;
using platform::transition::Property;

constexpr const char* counterRenderer = "pellux-ui-lib.renderer.shadowedlabelrenderer";

}  // namespace

std::shared_ptr<CompCounter> CompCounter::create() { return create(Options{}); }

std::shared_ptr<CompCounter> CompCounter::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    const auto counter = view->own(std::make_shared<CompCounter>());
    counter->view_ = view;
    counter->lifetime_.bindTo(*view);
    counter->build(options);
    util::destroyOnRemoval(*view, counter);
    return counter;
}

void CompCounter::build(const Options& options) {
    caption_ = options.label;
    time_ = options.time;
    const auto view = view_.lock();
    const auto make = [&] {
        const auto label = card_parts::label(view, "default.center", options.style,
                                             {{"renderer", counterRenderer}, {"txt", textOf(current_)}});
        // Both labels start folded, so the first `start` has something to unfold.
        if (label) label->yScale = folded;
        return label;
    };
    first_ = make();
    second_ = make();
    anchor(first_.lock(), true);
    anchor(second_.lock(), false);
}

std::string CompCounter::textOf(int number) const { return caption_ + " " + std::to_string(number); }

// Places the label so that both variants cover the same band around the centre. For a height of
// 20, the bottom edge lies at y = 10 or the top edge at y = -10; unscaled, the label spans -10 to
// 10 either way, and only the edge it scales towards differs.
void CompCounter::anchor(const WidgetPtr& label, bool bottom) const {
    if (!label) return;
    const double half = label->height() / 2;
    label->setReferencePoint(bottom ? ReferencePoint::BottomCenter : ReferencePoint::TopCenter);
    label->x = 0;
    label->y = bottom ? half : -half;
}

void CompCounter::show(const WidgetPtr& label, int number) const {
    if (!label) return;
    card_parts::setText(label, textOf(number));
    label->isVisible = true;
}

platform::runtime::Lifetime::Id CompCounter::scaleTo(const WidgetPtr& label, double yScale, bool hideAfter) {
    if (!label) return 0;
    platform::transition::Params params;
    params.time = time_;
    params.to = {{Property::yScale, yScale}};
    // The completion holds the label weakly, so a pending tween does not keep a removed label
    // alive.
    if (hideAfter) params.onComplete = [weak = std::weak_ptr(label)] {
        if (const auto shown = weak.lock()) shown->isVisible = false;
    };
    return lifetime_.to(label, std::move(params));
}

void CompCounter::start() {
    const auto first = first_.lock();
    show(first, current_);
    anchor(first, true);
    lifetime_.cancel(firstTween_);
    firstTween_ = scaleTo(first, 1, false);
}

// With `current_` at 3 and no argument, the first label shows 3 and folds, the second unfolds 4,
// and `current_` becomes 4. The next turn puts 4 on the first label at full scale, so the swap
// back to it does not show.
void CompCounter::update(std::optional<int> number) {
    const int next = number.value_or(current_ + 1);
    const auto first = first_.lock();
    const auto second = second_.lock();
    lifetime_.cancel(firstTween_);
    lifetime_.cancel(secondTween_);
    if (first) first->yScale = 1;
    if (second) second->yScale = folded;
    show(first, current_);
    anchor(first, false);
    firstTween_ = scaleTo(first, folded, true);
    show(second, next);
    anchor(second, true);
    secondTween_ = scaleTo(second, 1, false);
    current_ = next;
}

// Leaves the view at alpha 0. Neither `enter` nor `exit` restores it, so whoever shows the counter
// again sets the alpha.
void CompCounter::fadeOut() {
    const auto view = view_.lock();
    if (!view) return;
    lifetime_.cancel(fadeTween_);
    platform::transition::Params params;
    params.time = time_;
    params.to = {{Property::alpha, 0}};
    fadeTween_ = lifetime_.to(view, std::move(params));
}

void CompCounter::enter() {
    if (const auto first = first_.lock()) first->isVisible = true;
    if (const auto second = second_.lock()) second->isVisible = false;
    // The number has to be reset before `start`, which shows `current_`.
    current_ = 1;
    start();
}

void CompCounter::exit() {
    lifetime_.cancel(firstTween_);
    lifetime_.cancel(secondTween_);
    lifetime_.cancel(fadeTween_);
    current_ = 1;
    if (const auto first = first_.lock()) first->isVisible = false;
    if (const auto second = second_.lock()) second->isVisible = false;
}

}  // namespace ui::components
