/*
 * Shows a waiting banner with a turning icon, driven by chained tweens. scheduleTimer() sets the
 * text and leads to open(), which unfolds the height and then the width; abort() folds it in the
 * same order and ends in reset(), which makes the banner ready for the next call. bannerTween_
 * holds the current step of that chain, and an abort that comes during the unfolding waits for its
 * end. A second chain, held in bgTween_, grows the background, fades in a progress bar or a custom
 * text, and shrinks it again.
 */
#include "ui/components/comp_server_wait.h"

#include <algorithm>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using platform::transition::Property;
namespace easing = platform::transition::easing;

using pellux::components::parts::partOptions;

pellux::widgets::WidgetPtr newLabel(const pellux::widgets::WidgetPtr& view, const char* layout, double fontSize,
                                    const std::string& text) {
    auto labelOptions = partOptions(view, {{"layout", layout},
                                 {"style", "defaultCenterBold"},
                                 {"fontSize", fontSize},
                                 {"txtAlignHorizontal", "center"},
                                 {"txtAlignVertical", "center"},
                                 {"txt", text}});
    labelOptions->renderer = &pellux::renderer::textfieldlabelrenderer2;
    return Ui::createLabel(labelOptions);
}

void setText(const pellux::widgets::WidgetPtr& label, const std::string& text) {
    WidgetOptions call;
    call.data = {{"txt", text}};
    label->update(call);
}

// The width of the label's drawn lines.
double textWidth(const pellux::widgets::Widget& label) {
    double width = 0;
    if (const auto it = label.renderer.lists.find("txtFields"); it != label.renderer.lists.end())
        for (const auto& line : it->second) width = std::max(width, line->width());
    return width;
}

// The label's drawn text, its lines joined.
std::string drawnText(const pellux::widgets::Widget& label) {
    std::string text;
    if (const auto it = label.renderer.lists.find("txtFields"); it != label.renderer.lists.end())
        for (const auto& line : it->second)
            if (const auto* drawn = dynamic_cast<const platform::display::Text*>(line.get()))
                text += (text.empty() ? "" : " ") + drawn->text();
    return text;
}

}  // namespace

std::shared_ptr<CompServerWait> CompServerWait::create(const Options& given) {
    // A missing or already destroyed parent falls back to the stage's root.
    std::weak_ptr<platform::display::Group> parent = given.parent;
    if (parent.expired()) parent = platform::display::Stage::getInstance().rootPtr();
    const auto view = Ui::createContainer(partOptions(parent, {{"layout", "default.center"}}));
    if (!view) return nullptr;
    // The banner stands on the middle of the visible screen whichever group holds it (the HUD
    // moves it into its top layer), as the layout entry places it on the screen.
    const Value placed = pellux::layouts::LayoutManager::getInstance().getDataFor("default.center");
    view->x = qvlib::numberField(placed, "x").value_or(0);
    view->y = qvlib::numberField(placed, "y").value_or(0);
    view->isVisible = false;
    auto banner = std::make_shared<CompServerWait>();
    banner->view_ = view;
    auto bgOptions = partOptions(view, {{"layout", "serverWait.bg"}, {"color", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 192}}}});
    bgOptions->renderer = &pellux::renderer::rectrenderer;
    banner->bg_ = Ui::createContainer(bgOptions);
    banner->label_ = newLabel(view, "default.center", 14, "");
    banner->icon_ = qvlib::display::newImage(view.get(), iconPath);
    banner->lifetime_.bindTo(*view);
    // The view owns the banner, which keeps only a reference back that getViewObject() may find
    // empty.
    return view->own(std::move(banner));
}

std::string CompServerWait::shownText() const {
    const auto view = getViewObject();
    if (!view || !view->isVisible) return "";
    std::string text;
    const auto add = [&text](const std::string& line) {
        if (!line.empty()) text += (text.empty() ? "" : " ") + line;
    };
    if (const auto label = this->label()) add(drawnText(*label));
    // Both tests are needed: deactivateProgress() fades the bar to alpha 0 but leaves it visible,
    // while activateProgress() hides the custom text without touching its alpha.
    const auto seen = [](const platform::display::ObjectPtr& object) {
        return object && object->isVisible && object->alpha > 0;
    };
    if (const auto custom = customLabel(); seen(custom)) add(drawnText(*custom));
    if (bar_ && seen(bar_->getViewObject())) add(bar_->labelText());
    return text;
}

void CompServerWait::placeText(const std::string& text) {
    const auto label = this->label();
    const auto icon = this->icon();
    if (!label) return;
    // The text goes in first, because the icon's place depends on the width of the lines drawn for
    // it.
    setText(label, text);
    const double iconWidth = icon ? icon->width() : 0;
    label->x = iconWidth / 4;
    // With an icon 40 wide and text 100 wide, the label moves to 10 and the icon to 10 - 50 - 24 =
    // -64. Drawn around its centre, the icon then ends at -44, just left of the text's edge at
    // -40.
    if (icon) icon->x = label->x - textWidth(*label) / 2 - 0.6 * iconWidth;
}

// Ignored from open() until reset(), so also while the banner folds. Before that, a further call
// replaces the text and restarts the delay. A delay of 0 opens at once and without animation.
void CompServerWait::scheduleTimer(double delay, const std::string& text) {
    if (active_) return;
    text_ = text;
    placeText(text);
    lifetime_.cancel(delayTimer_);
    if (delay == 0)
        open(false);
    else
        delayTimer_ = lifetime_.performWithDelay(delay, *this, &CompServerWait::open, true);
}

void CompServerWait::open(bool animated) {
    const auto view = getViewObject();
    if (!view) return;
    abortPending_ = false;
    active_ = true;
    // Starts the icon's endless rotation, which runs until reset().
    turn();
    view->alpha = 1;
    if (const auto label = this->label()) label->alpha = 1;
    view->isVisible = true;
    view->toFront();
    view->xScale = view->yScale = closedScale;
    // An abort() during the delay folds the still hidden banner; left running, that chain would
    // end in reset() and hide the banner just opened.
    lifetime_.cancel(bannerTween_);
    if (!animated) {
        view->xScale = view->yScale = 1;
        return;
    }
    platform::transition::Params params;
    params.time = unfoldHeightTime;
    params.easing = easing::outExpo;
    params.to = {{Property::yScale, 1}};
    // Each step stores its own tween in bannerTween_, so abort() can tell that the opening is
    // still under way.
    params.onComplete = [this] { unfoldWidth(); };
    bannerTween_ = lifetime_.to(view, std::move(params));
}

void CompServerWait::unfoldWidth() {
    platform::transition::Params params;
    params.time = unfoldWidthTime;
    params.easing = easing::outExpo;
    params.to = {{Property::xScale, 1}};
    params.onComplete = [this] { finishOpening(); };
    bannerTween_ = lifetime_.to(getViewObject(), std::move(params));
}

void CompServerWait::finishOpening() {
    // Cleared before abort(), which would otherwise have to judge a finished tween and might
    // postpone itself again.
    bannerTween_ = 0;
    if (abortPending_) abort();
}

void CompServerWait::turn() {
    const auto icon = this->icon();
    if (!icon) return;
    // Without this, opening while an earlier turn still runs would leave two loops on the same
    // icon.
    lifetime_.cancel(turnTween_);
    icon->rotation = 0;
    platform::transition::Params params;
    params.time = turnTime;
    params.to = {{Property::rotation, 360}};
    // Each full turn starts the next one from 0, so the angle never grows beyond 360.
    params.onComplete = [this] { turn(); };
    turnTween_ = lifetime_.to(icon, std::move(params));
}

void CompServerWait::abort() {
    text_.clear();
    lifetime_.cancel(delayTimer_);
    // A tween in progress is not interrupted: if it is unfolding, finishOpening() calls abort()
    // again; if it is already folding, reset() clears the flag.
    if (lifetime_.holds(bannerTween_)) {
        abortPending_ = true;
        return;
    }
    fold();
}

void CompServerWait::fold() {
    platform::transition::Params params;
    params.time = unfoldHeightTime;
    params.easing = easing::outExpo;
    params.to = {{Property::yScale, foldedHeight}};
    params.onComplete = [this] { foldWidth(); };
    bannerTween_ = lifetime_.to(getViewObject(), std::move(params));
}

// Second half of the folding: the height is already down to foldedHeight, and reset() hides what
// remains.
void CompServerWait::foldWidth() {
    platform::transition::Params params;
    params.time = unfoldWidthTime;
    params.easing = easing::outExpo;
    params.to = {{Property::xScale, closedScale}};
    params.onComplete = [this] { reset(); };
    bannerTween_ = lifetime_.to(getViewObject(), std::move(params));
}

void CompServerWait::reset() {
    bannerTween_ = 0;
    if (const auto view = getViewObject()) view->isVisible = false;
    lifetime_.cancel(turnTween_);
    // From here on scheduleTimer() accepts calls again.
    active_ = false;
    abortPending_ = false;
    if (bar_) {
        const auto barView = bar_->getViewObject();
        barView->isVisible = false;
        barView->alpha = 0;
    }
    // Undoes growBackground() at once, so the next opening starts with the small background.
    if (const auto bg = background()) {
        bg->y = 0;
        bg->yScale = 1;
    }
}

void CompServerWait::createProgressBar() {
    // The bar is built on first use and then kept; later calls find it and return.
    if (bar_) return;
    WidgetOptions barOptions;
    barOptions.data = {{"layout", "serverWait.progresBar"}, {"img", barImg}, {"current", 0}};
    barOptions.parent = getViewObject();
    bar_ = CompProgressBar::create(barOptions);
    if (!bar_) return;
    const Value gray = pellux::common::Styles::getInstance().colors().value("newGray", Value::object());
    bar_->setTextColor({qvlib::numberField(gray, "r").value_or(0), qvlib::numberField(gray, "g").value_or(0),
                        qvlib::numberField(gray, "b").value_or(0)});
    bar_->setLabelVisible(true, true);
    bar_->setCustomText(_T("Updating:"));
    bar_->enter();
    // Stays hidden until activateProgress() has made room for it and fades it in.
    bar_->getViewObject()->isVisible = false;
}

void CompServerWait::createCustomLabel() {
    if (customLabel()) return;
    const auto label = newLabel(getViewObject(), "serverWait.customText", 12, _T("Loading"));
    if (!label) return;
    label->isVisible = false;
    label->alpha = 0;
    customLabel_ = label;
}

// Runs `then` only once the background has reached its full size, so the content does not appear
// outside it. Cancelling bgTween_ during the growth also drops that follow-up.
void CompServerWait::growBackground(std::function<void()> then) {
    platform::transition::Params params;
    params.time = growTime;
    params.easing = easing::outExpo;
    params.to = {{Property::yScale, grownScale}, {Property::y, grownY}};
    params.onComplete = std::move(then);
    bgTween_ = lifetime_.to(background(), std::move(params));
}

void CompServerWait::shrinkBackground() {
    platform::transition::Params params;
    params.time = growTime;
    params.easing = easing::inExpo;
    params.to = {{Property::yScale, 1}, {Property::y, 0}};
    bgTween_ = lifetime_.to(background(), std::move(params));
}

void CompServerWait::fadeIn(const platform::display::ObjectPtr& object, double time) {
    if (!object) return;
    // Set before the object becomes visible, so it does not flash at its old opacity.
    object->alpha = 0;
    object->isVisible = true;
    platform::transition::Params params;
    params.time = time;
    params.to = {{Property::alpha, 1}};
    bgTween_ = lifetime_.to(object, std::move(params));
}

void CompServerWait::activateProgress() {
    createProgressBar();
    // Stops whatever step the background chain is in; a custom text still fading out would
    // otherwise go on to shrink the background under the bar.
    lifetime_.cancel(bgTween_);
    if (const auto custom = customLabel()) custom->isVisible = false;
    growBackground([this] {
        if (bar_) fadeIn(bar_->getViewObject(), barFadeTime);
    });
}

void CompServerWait::deactivateProgress() {
    if (!bar_) return;
    platform::transition::Params params;
    params.time = barFadeTime;
    params.to = {{Property::alpha, 0}};
    params.onComplete = [this] { shrinkBackground(); };
    bgTween_ = lifetime_.to(bar_->getViewObject(), std::move(params));
}

void CompServerWait::activateCustomText(const std::string& text) {
    createCustomLabel();
    lifetime_.cancel(bgTween_);
    if (bar_) bar_->getViewObject()->isVisible = false;
    // Kept in a field because the label takes it only after the growth; a newer call in the
    // meantime simply replaces it.
    customText_ = text;
    growBackground([this] {
        const auto custom = customLabel();
        if (!custom) return;
        setText(custom, customText_);
        fadeIn(custom, customTextFadeInTime);
    });
}

void CompServerWait::deactivateCustomText() {
    // Also stops a growth still running, which would otherwise fade the text in after it was
    // dismissed.
    lifetime_.cancel(bgTween_);
    const auto custom = customLabel();
    if (!custom) return;
    platform::transition::Params params;
    params.time = customTextFadeOutTime;
    params.to = {{Property::alpha, 0}};
    params.onComplete = [this] {
        // The label is looked up again when the fade ends rather than kept alive by the callback.
        if (const auto done = customLabel()) done->isVisible = false;
        shrinkBackground();
    };
    bgTween_ = lifetime_.to(custom, std::move(params));
}

// Starts a new count from 0 to `max`. It has no effect before the first activateProgress(), which
// creates the bar.
void CompServerWait::setMaxProgress(double max) {
    if (bar_) bar_->update({{"current", 0}, {"min", 0}, {"max", max}});
}

// `value` is on the scale given to setMaxProgress(): with a maximum of 200, 50 is a quarter.
void CompServerWait::setProgress(double value) {
    if (bar_) bar_->setCurrentValue(value);
}

}  // namespace ui::components
