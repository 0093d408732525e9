#include "ui/components/comp_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/rounding.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using qvlib::numberField;

using qvlib::utils::roundHalfUp;

// (value − min) / (max − min); 0 for a range without width.
double share(double value, double min, double max) { return max > min ? (value - min) / (max - min) : 0; }

std::string stringOr(const Value& settings, const char* field, const char* fallback) {
    const auto it = settings.find(field);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : fallback;
}

Value colorValue(const CompProgressBar::Color& color) { return {{"r", color.r}, {"g", color.g}, {"b", color.b}}; }

}  // namespace

CompProgressBar::Color CompProgressBar::blend(double value, double min, double max, const Color& full,
                                              const Color& empty) {
    const double t = std::clamp((share(value, min, max) - 0.5) * 1.5 + 0.5, 0.0, 1.0);
    const auto mix = [t](double a, double b) { return t * a + (1 - t) * b; };
    return {mix(full.r, empty.r), mix(full.g, empty.g), mix(full.b, empty.b)};
}

std::string CompProgressBar::percentText(double value, double min, double max,
                                         const std::optional<std::string>& custom) {
    const std::string percent = qvlib::utils::numberText(roundHalfUp(share(value, min, max) * 100)) + "%";
    return custom ? *custom + " " + percent : percent;
}

std::shared_ptr<CompProgressBar> CompProgressBar::create(const WidgetOptions& options) {
    const Value& settings = options.data;
    auto viewOptions = std::make_shared<WidgetOptions>();
    viewOptions->data = {{"layout", settings.value("layout", Value("default.centerPoint"))}};
    viewOptions->parent = options.parent;
    const auto view = Ui::createContainer(viewOptions);
    if (!view) return nullptr;
    auto bar = std::make_shared<CompProgressBar>();
    bar->view_ = view;
    bar->lifetime_.bindTo(*view);
    auto handle = view->own(std::move(bar));
    handle->build(view, settings);
    handle->setRange(numberField(settings, "min"), numberField(settings, "max"));
    handle->setCurrentValue(numberField(settings, "current").value_or(0));
    return handle;
}

void CompProgressBar::build(const pellux::widgets::WidgetPtr& view, const Value& settings) {
    unrestricted_ = settings.value("unrestrictedValue", Value(false)) == Value(true);
    const std::string bgImg = stringOr(settings, "bgImg", defaultBgImg);
    const auto sheet = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(bgImg);
    if (!sheet) qvlib::logging::getLogger("PROGRESSBAR").error("no sprite sheet draws the bar image", bgImg);
    const auto group = common::imagesheet_helper::createImageGroup(sheet ? sheet->first : nullptr);
    view->insert(group);
    group_ = group;
    group->setAlphaHelper(view);
    group->enter();

    const auto middle = group->addImg(bgImg);
    platform::display::ObjectPtr fill;
    if (const auto it = settings.find("img"); it != settings.end() && it->is_string())
        fill = group->addImg(it->get<std::string>());
    else
        qvlib::logging::getLogger("PROGRESSBAR").error("a progress bar needs its fill image `img`");
    const auto left = group->addImg(stringOr(settings, "leftImg", defaultLeftImg));
    const auto right = group->addImg(stringOr(settings, "rightImg", defaultRightImg));
    const double w = fill ? fill->width() : (middle ? middle->width() : 0);
    if (middle && middle->width() > 0) middle->xScale = w / middle->width();
    if (left) left->x = -w / 2 - left->width() / 2;
    if (right) right->x = w / 2 + right->width() / 2;
    if (fill) {
        fill->setReferencePoint(platform::display::ReferencePoint::CenterLeft);
        fill->x = -w / 2;
        fill->y = 5;
        fill->xScale = emptyFill;
        fill_ = fill;
    }

    const double labelWidth = middle ? middle->width() * middle->xScale : 0;
    const double labelHeight = middle ? middle->height() * 1.2 : 0;
    auto labelOptions = std::make_shared<WidgetOptions>();
    labelOptions->data = {{"layout",
                           {{"x", 0}, {"y", 0}, {"width", labelWidth > 0 ? labelWidth : 100},
                            {"height", labelHeight > 0 ? labelHeight : 30}, {"alignment", "center"}}},
                          {"style", "defaultCenterBoldSmall"},
                          {"txtAlignHorizontal", "center"},
                          {"txtAlignVertical", "center"},
                          {"fitText", true},
                          {"lineSpacing", 0},
                          {"txt", ""}};
    for (const char* field : {"fontSize", "helpId"})
        if (settings.contains(field)) labelOptions->data[field] = settings[field];
    labelOptions->parent = view;
    labelOptions->renderer = &pellux::renderer::textfieldlabelrenderer2;
    if (const auto label = Ui::createLabel(labelOptions)) {
        label->isVisible = settings.value("textVisible", Value(false)) == Value(true);
        label_ = label;
    }

    auto markerOptions = std::make_shared<WidgetOptions>();
    markerOptions->data = {{"layout", "progressbar.marker"}};
    markerOptions->parent = view;
    if (const auto marker = Ui::createContainer(markerOptions)) {
        qvlib::display::newImage(marker.get(), markerImg);
        marker->isVisible = false;
        marker_ = marker;
    }
}

void CompProgressBar::assign(double value) {
    raw_ = value;
    previous_ = current_;
    current_ = std::min(std::max(value, 0.0), max_);
}

void CompProgressBar::setCurrentValue(std::optional<double> value) {
    if (!value) return;
    assign(*value);
    refresh();
}

void CompProgressBar::addValue(double delta) {
    setCurrentValue(current_.value_or(0) + delta);
    const auto marker = this->marker();
    if (marker && marker->isVisible && markerValue_) setMarkerValue(*markerValue_ + delta);
}

void CompProgressBar::setRange(std::optional<double> min, std::optional<double> max) {
    min_ = min.value_or(0);
    max_ = max.value_or(100);
    current_.reset();
    raw_.reset();
    animate_ = false;
}

void CompProgressBar::setMarkerVisible(bool visible) {
    if (const auto marker = this->marker()) marker->isVisible = visible;
}

void CompProgressBar::setMarkerValue(std::optional<double> value) {
    if (!value) return;
    markerValue_ = std::min(std::max(*value, 0.0), max_);
    placeMarker();
}

void CompProgressBar::placeMarker() {
    const auto marker = this->marker();
    const auto view = getViewObject();
    const auto group = group_.lock();
    if (!marker || !view || !group || !marker->isVisible || !markerValue_) return;
    const double q = std::max(0.0, share(*markerValue_, min_, max_));
    const double width = group->width();
    const double s = view->xScale;
    const double x = -width / 2 + 18 * s + q * (width - 36 * s);
    if (!markerPlaced_) {
        marker->x = x;
        markerPlaced_ = true;
        return;
    }
    lifetime_.cancel(markerTween_);
    platform::transition::Params params;
    params.time = markerTime;
    params.to = {{platform::transition::Property::x, x}};
    markerTween_ = lifetime_.to(marker, std::move(params));
}

void CompProgressBar::setCustomText(std::optional<std::string> text) {
    customText_ = std::move(text);
    animate_ = false;
    refresh();
}

void CompProgressBar::setLabelVisible(bool visible, bool percent, const std::string& suffix) {
    suffix_ = suffix;
    if (const auto label = this->label()) label->isVisible = visible;
    if (percent) percentMode_ = true;
}

void CompProgressBar::setTextColor(const Color& color) {
    fullColor_ = emptyColor_ = color;
    showLabel(labelText_, color);
}

void CompProgressBar::setTextColor1(const Color& color) {
    fullColor_ = color;
    refresh();
}

void CompProgressBar::setTextColor2(const Color& color) {
    emptyColor_ = color;
    refresh();
}

void CompProgressBar::scaleText(double sx, double sy) {
    if (const auto label = this->label()) {
        label->xScale = sx;
        label->yScale = sy;
    }
}

void CompProgressBar::setAlphaHelper(const std::shared_ptr<platform::display::DisplayObject>& source) {
    if (const auto group = group_.lock()) group->setAlphaHelper(source);
}

void CompProgressBar::update(const Value& params) {
    const auto min = numberField(params, "min");
    const auto max = numberField(params, "max");
    const auto held = raw_;
    if (min && max) setRange(min, max);
    if (const auto value = numberField(params, "current") ? numberField(params, "current") : held) assign(*value);
    refresh(numberField(params, "transitionTime").value_or(defaultTime));
}

void CompProgressBar::enter() {
    animate_ = false;
    refresh();
    if (const auto group = group_.lock()) group->enter();
}

void CompProgressBar::exit() {
    for (const auto id : {fillTween_, countTimer_, markerTween_}) lifetime_.cancel(id);
    if (const auto group = group_.lock()) group->exit();
}

void CompProgressBar::refresh(double time) {
    if (const auto label = this->label(); label && label->isVisible) refreshLabel();
    refreshFill(time);
}

std::string CompProgressBar::valueText(double value) const {
    return qvlib::utils::numberText(value) + " / " + qvlib::utils::numberText(max_) + " " + suffix_;
}

void CompProgressBar::refreshLabel() {
    const auto label = this->label();
    const auto view = getViewObject();
    if (view && view->xScale != 0 && view->yScale != 0) {
        // The text keeps its proportions on a bar stretched along one axis.
        const double m = std::min(view->xScale, view->yScale);
        label->xScale = m / view->xScale;
        label->yScale = m / view->yScale;
    }
    const auto shown = unrestricted_ ? raw_ : current_;
    if (!shown) return;
    lifetime_.cancel(countTimer_);
    if (percentMode_) {
        showLabel(percentText(*shown, min_, max_, customText_), blend(*shown, min_, max_, fullColor_, emptyColor_));
    } else if (animate_) {
        countFrom_ = previous_.value_or(*shown);
        countTarget_ = *shown;
        countStep_ = (countFrom_ - countTarget_) / countSteps;
        countTicks_ = 0;
        countTimer_ = lifetime_.repeatWithDelay(countInterval, countSteps, *this, &CompProgressBar::countTick);
    } else {
        showLabel(customText_ ? *customText_ : valueText(*shown), blend(*shown, min_, max_, fullColor_, emptyColor_));
    }
}

void CompProgressBar::countTick() {
    ++countTicks_;
    if (countTicks_ >= countSteps) {
        countFrom_ = countTarget_;
    } else {
        countFrom_ = std::floor(countFrom_ - countStep_);
        countFrom_ = countStep_ < 0 ? std::min(countFrom_, countTarget_) : std::max(countFrom_, countTarget_);
    }
    showLabel(customText_ ? *customText_ : valueText(countFrom_), blend(countFrom_, min_, max_, fullColor_, emptyColor_));
}

void CompProgressBar::showLabel(const std::string& text, const Color& color) {
    const auto label = this->label();
    if (!label) return;
    labelText_ = text;
    labelColor_ = color;
    WidgetOptions call;
    call.data = {{"txt", text}, {"txtColor", colorValue(color)}};
    label->update(call);
    label->toFront();
}

void CompProgressBar::refreshFill(double time) {
    if (!current_) return;
    const double f = std::clamp(share(*current_, min_, max_), 0.0, 1.0);
    const auto fill = this->fill();
    if (animate_) {
        lifetime_.cancel(fillTween_);
        platform::transition::Params params;
        params.time = time;
        params.to = {{platform::transition::Property::xScale, std::max(f, emptyFill)}};
        if (fill) fillTween_ = lifetime_.to(fill, std::move(params));
        return;
    }
    if (fill) fill->xScale = f == 0 ? emptyFill : f;
    animate_ = true;
}

}  // namespace ui::components
