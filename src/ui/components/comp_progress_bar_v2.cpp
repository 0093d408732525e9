#include "ui/components/comp_progress_bar_v2.h"

#include <cmath>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/utils/rounding.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using qvlib::numberField;

using qvlib::utils::roundHalfUp;

double share(const CompProgressBarV2::Record& record) {
    return record.max > record.min ? (record.current - record.min) / (record.max - record.min) : 0;
}

void replaceAll(std::string& text, const std::string& placeholder, double value) {
    const std::string number = qvlib::utils::numberText(roundHalfUp(value));
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + number.size()))
        text.replace(at, placeholder.size(), number);
}

}  // namespace

double CompProgressBarV2::fillOf(const Record& record) {
    const double f = share(record);
    return f == 0 ? emptyFill : f;
}

std::string CompProgressBarV2::textOf(const std::string& pattern, const Record& record) {
    std::string text = pattern;
    replaceAll(text, "#value#", record.current);
    replaceAll(text, "#percent#", share(record) * 100);
    replaceAll(text, "#max#", record.max);
    return text;
}

std::shared_ptr<CompProgressBarV2> CompProgressBarV2::create(const WidgetOptions& options) {
    const Value& settings = options.data;
    auto viewOptions = std::make_shared<WidgetOptions>();
    if (settings.contains("layout")) viewOptions->data["layout"] = settings["layout"];
    viewOptions->parent = options.parent;
    const auto view = Ui::createContainer(viewOptions);
    if (!view) return nullptr;

    auto bar = std::make_shared<CompProgressBarV2>();
    bar->view_ = view;
    bar->lifetime_.bindTo(*view);
    bar->barWidth_ = numberField(settings, "barWidth").value_or(numberField(view->layoutData, "width").value_or(0));
    bar->barHeight_ = numberField(settings, "barHeight").value_or(numberField(view->layoutData, "height").value_or(0));
    bar->transitionTime_ = numberField(settings, "transitionTime").value_or(defaultTransitionTime);
    for (const char* field : {"font", "fontSize"})
        if (settings.contains(field)) bar->labelOverrides_[field] = settings[field];

    auto rectOptions = std::make_shared<WidgetOptions>();
    rectOptions->data = {{"layout", "progressbar_v2.bar"},
                         {"width", bar->barWidth_},
                         {"height", bar->barHeight_},
                         {"color", settings.value("barColor", Value({{"r", 255}, {"g", 255}, {"b", 255}, {"a", 255}}))}};
    rectOptions->parent = view;
    rectOptions->renderer = &pellux::renderer::rectrenderer;
    if (const auto rect = Ui::createContainer(rectOptions)) {
        rect->setReferencePoint(platform::display::ReferencePoint::CenterLeft);
        bar->bar_ = rect;
    }

    const Value& style = qvlib::member(settings, "txtStyle");
    bar->buildLabelOptions(style.is_string() ? style.get<std::string>() : defaultStyle);
    auto labelOptions = std::make_shared<WidgetOptions>();
    labelOptions->data = bar->labelOptions_;
    labelOptions->data.update({{"layout", settings.value("labelLayout", Value("progressbar_v2.label"))},
                               {"fitText", true},
                               {"noLineBreaks", true},
                               {"lineSpacing", 0},
                               {"txt", ""}});
    for (const char* field : {"font", "fontSize", "helpId"})
        if (settings.contains(field)) labelOptions->data[field] = settings[field];
    labelOptions->parent = view;
    labelOptions->renderer = &pellux::renderer::textfieldlabelrenderer2;
    if (const auto label = Ui::createLabel(labelOptions)) bar->label_ = label;

    auto handle = view->own(std::move(bar));
    Value first = settings;
    first["withTransition"] = false;
    handle->update(first);
    return handle;
}

void CompProgressBarV2::buildLabelOptions(const std::string& style) {
    labelOptions_ = {{"style", style}};
    pellux::common::Styles::getInstance().updateOptions(labelOptions_, std::string(defaultStyle));
}

void CompProgressBarV2::update(const Value& params) {
    apply(params);
    show(params.value("withTransition", Value(true)) != Value(false));
}

void CompProgressBarV2::apply(const Value& params) {
    if (const auto min = numberField(params, "min")) target_.min = *min;
    if (const auto max = numberField(params, "max")) target_.max = *max;
    if (const auto current = numberField(params, "current"); current && *current != target_.current)
        target_.current = *current;
    target_.current = std::max(target_.min, std::min(target_.current, target_.max));
    if (const auto time = numberField(params, "transitionTime")) transitionTime_ = *time;
    if (const auto it = params.find("barColor"); it != params.end() && it->is_object())
        if (const auto rect = bar()) {
            WidgetOptions call;
            call.data = {{"color", *it}};
            rect->update(call);
        }
    if (const auto it = params.find("txtStyle"); it != params.end() && it->is_string()) buildLabelOptions(it->get<std::string>());
    if (const auto it = params.find("labelVisible"); it != params.end() && it->is_boolean())
        if (const auto label = this->label()) label->isVisible = it->get<bool>();
    if (const auto it = params.find("txtTemplate"); it != params.end() && it->is_string() && it->get<std::string>() != template_) {
        template_ = it->get<std::string>();
        templateChanged_ = true;
    }
    const auto width = numberField(params, "width");
    const auto height = numberField(params, "height");
    if (width || height) resize(width.value_or(barWidth_), height.value_or(barHeight_));
}

void CompProgressBarV2::resize(double width, double height) {
    const auto rect = bar();
    barWidth_ = width;
    barHeight_ = height;
    if (!rect) return;
    const double left = rect->x;
    WidgetOptions call;
    call.data = {{"width", width}, {"height", height}};
    rect->update(call);
    rect->setReferencePoint(platform::display::ReferencePoint::CenterLeft);
    rect->x = left;
}

void CompProgressBarV2::show(bool withTransition) {
    if (target_ == shown_ && !templateChanged_) return;
    lifetime_.cancel(tween_);
    templateChanged_ = false;
    if (!withTransition || transitionTime_ <= 0) {
        draw(target_);
        shown_ = target_;
        return;
    }
    platform::transition::ValueParams params;
    params.time = transitionTime_;
    params.from = {{"min", shown_.min}, {"max", shown_.max}, {"current", shown_.current}};
    params.to = {{"min", target_.min}, {"max", target_.max}, {"current", target_.current}};
    params.onUpdate = [this](const platform::transition::Values& values) {
        shown_ = {values.at("min"), values.at("max"), values.at("current")};
        draw(shown_);
    };
    params.onComplete = [this] {
        draw(target_);
        shown_ = target_;
    };
    tween_ = lifetime_.tweenValues(std::move(params));
}

void CompProgressBarV2::draw(const Record& record) {
    if (const auto rect = bar()) rect->xScale = fillOf(record);
    const std::string text = textOf(template_, record);
    const auto label = this->label();
    if (!label || (labelDrawn_ && text == labelText_)) return;
    labelText_ = text;
    labelDrawn_ = true;
    WidgetOptions call;
    call.data = labelOptions_;
    call.data.erase("style");
    call.data["txt"] = text;
    call.data.update(labelOverrides_);
    label->update(call);
}

void CompProgressBarV2::exit() { lifetime_.cancel(tween_); }

}  // namespace ui::components
