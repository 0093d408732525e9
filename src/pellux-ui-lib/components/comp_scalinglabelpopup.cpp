/*
 * Switches one container between a small and a big state by chaining delayed tweens and timers on
 * a single lifetime. The factory checks the options, builds the fixed parts and gives the popup to
 * its container. `grow` asks the caller for a fresh big content and starts the opening; `shrink`
 * plays the closing and schedules the small content's return and the big content's disposal. Both
 * first cancel what the other left running, so a change of direction at any moment starts from the
 * values reached so far.
 */
#include "pellux-ui-lib/components/comp_scalinglabelpopup.h"

#include "pellux-ui-lib/common/nav_controller.h"
#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace pellux::components {

namespace {

using platform::transition::Property;
using qvlib::member;

constexpr double step = 150;
// Two steps of closing and one more: the big content goes once both have run.
constexpr double disposalDelay = 2 * step + 1;

// Tests that both keys exist, not that they hold numbers: {"x": "a", "y": 3} passes, and
// `coordinate` then reads it as (0, 3).
bool isPoint(const Value& point) { return point.is_object() && point.contains("x") && point.contains("y"); }

double coordinate(const Value& point, const char* axis) { return qvlib::numberOr(member(point, axis), 0); }

}  // namespace

std::shared_ptr<ScalingLabelPopup> createScalingLabelPopup(ScalingLabelPopupOptions options) {
    const Value& data = options.data;
    const std::string L = qvlib::stringField(data, "layout");
    // The first failing test names the option, so a call lacking several options logs one of them.
    // The later code relies on this check: it calls `createBigContent` and `exitBigContent` and
    // uses `smallContent` without testing them again.
    const char* missing = L.empty()                                  ? "layout"
                          : !isPoint(member(data, "positionSmall")) ? "positionSmall"
                          : !isPoint(member(data, "positionBig"))   ? "positionBig"
                          : !member(data, "bigScale").is_number()   ? "bigScale"
                          : !options.smallContent                   ? "smallContent"
                          : !options.createBigContent               ? "createBigContent"
                          : !options.exitBigContent                 ? "exitBigContent"
                                                                    : nullptr;
    if (missing) {
        qvlib::logging::getLogger("UI").error("scaling label popup: the option", missing, "is missing");
        return nullptr;
    }
    auto popup = std::make_shared<ScalingLabelPopup>();
    const auto container = widgets::createContainer(parts::options({{"layout", L + ".container"}}, options.parent));
    if (!container) return nullptr;
    popup->container_ = container;
    container->x = coordinate(data["positionSmall"], "x");
    container->y = coordinate(data["positionSmall"], "y");
    if (const Value& noUnderlay = member(data, "noUnderlay"); noUnderlay.is_null() || noUnderlay == false) {
        popup->underlay = widgets::createContainer(
            parts::options({{"layout", L + ".underlay"},
                            {"renderer", "pellux-ui-lib.renderer.rectrenderer"},
                            {"color", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 130}}},
                            {"ret", true}},
                           container));
        // The colour's alpha of 130 fixes the full darkness; the object's alpha, tweened between 0
        // and 1, fades towards it.
        if (popup->underlay) popup->underlay->alpha = 0;
    }
    Value backgroundData = {{"layout", L + ".background"}};
    if (const Value& img = member(data, "img"); img.is_string()) backgroundData["img"] = img;
    popup->background = widgets::createContainer(parts::options(std::move(backgroundData), container));
    if (popup->background) {
        popup->background->xScale = qvlib::numberOr(member(data, "smallScaleX"), 0.1);
        popup->background->yScale = qvlib::numberOr(member(data, "smallScaleY"), 0.1);
    }
    popup->smallContent = options.smallContent;
    popup->smallContent->setReferencePoint(platform::display::ReferencePoint::Center);
    container->insert(popup->smallContent);
    // `data` refers into `options`, so all reading through it has to be done before this move.
    popup->options_ = std::move(options);
    // The parent holds the container, which owns the popup: the popup keeps no hold on it.
    popup->options_.parent.reset();
    popup->options_.smallContent.reset();
    popup->lifetime_.bindTo(*container);
    return container->own(std::move(popup));
}

void ScalingLabelPopup::tween(const platform::display::ObjectPtr& object, double delay,
                              std::vector<std::pair<Property, double>> to) {
    // Lets callers pass parts that may be absent: the underlay with `noUnderlay`, a container
    // already gone, or a big content without a display object.
    if (!object) return;
    platform::transition::Params params;
    params.time = step;
    params.delay = delay;
    params.to = std::move(to);
    lifetime_.to(object, std::move(params));
}

void ScalingLabelPopup::grow(double factor) {
    lifetime_.cancel(disposal_);
    if (isOpen) return;
    // Ends the tweens of a closing that still runs.
    lifetime_.cancelAll();
    isOpen = true;
    // Reopening within the 301 ms of a closing finds the old content still there. It is disposed
    // of before the new one is built, so `exitBigContent` runs for the old one first.
    if (view_) disposeBigContent();
    view_ = options_.createBigContent();
    if (view_->show) view_->show();
    if (view_->setCloseCallback) view_->setCloseCallback([] { common::nav_controller::popView(); });
    bigContent = view_->container;
    if (bigContent) {
        if (!bigContent->parent()) container()->insert(bigContent);
        bigContent->alpha = 0;
        bigContent->setReferencePoint(platform::display::ReferencePoint::Center);
    }
    const Value& data = options_.data;
    // With a `bigScale` of 1.2, `grow(0.5)` scales the background to 0.6.
    const double scale = qvlib::numberOr(member(data, "bigScale"), 1) * factor;
    tween(background, 0, {{Property::xScale, scale}, {Property::yScale, scale}});
    tween(container(), 0,
          {{Property::x, coordinate(data["positionBig"], "x")}, {Property::y, coordinate(data["positionBig"], "y")}});
    // Hidden at once, not faded. A pending `restoreSmallContent` has been cancelled above;
    // otherwise it would bring the label back on the open popup.
    smallContent->alpha = 0;
    // Waits one step: background, position and underlay run from 0 to 150 ms, the content fades in
    // from 150 to 300 ms.
    tween(bigContent, step, {{Property::alpha, 1}});
    tween(underlay, 0, {{Property::alpha, 1}});
    if (const auto shown = container()) shown->toFront();
}

void ScalingLabelPopup::shrink() {
    // Also drops the timers of an earlier `shrink`, so a repeated call starts the whole closing
    // again and moves the disposal back.
    lifetime_.cancelAll();
    isOpen = false;
    const Value& data = options_.data;
    tween(bigContent, 0, {{Property::alpha, 0}});
    tween(underlay, 0, {{Property::alpha, 0}});
    tween(background, step,
          {{Property::xScale, qvlib::numberOr(member(data, "smallScaleX"), 0.1)},
           {Property::yScale, qvlib::numberOr(member(data, "smallScaleY"), 0.1)}});
    tween(container(), step,
          {{Property::x, coordinate(data["positionSmall"], "x")}, {Property::y, coordinate(data["positionSmall"], "y")}});
    // The fades take 0 to 150 ms and the scaling and moving 150 to 300 ms, so the label returns
    // when the background is small again.
    lifetime_.performWithDelay(2 * step, *this, &ScalingLabelPopup::restoreSmallContent);
    // Without a big content, as when the popup was never opened, there is nothing to dispose of
    // and no timer is set.
    if (view_) disposal_ = lifetime_.performWithDelay(disposalDelay, *this, &ScalingLabelPopup::disposeBigContent);
}

void ScalingLabelPopup::restoreSmallContent() { smallContent->alpha = 1; }

void ScalingLabelPopup::disposeBigContent() {
    if (!view_) return;
    // The view is taken out and `view_` emptied before any callback runs: a callback that leads
    // back here finds nothing left to dispose of, and the local copy keeps the functions and the
    // container alive until the end.
    const BigContentView view = std::move(*view_);
    view_.reset();
    bigContent = nullptr;
    if (view.exit) view.exit();
    else if (view.container) view.container->removeSelf();
    options_.exitBigContent();
}

}  // namespace pellux::components
