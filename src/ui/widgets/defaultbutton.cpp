/*
 * Builds a button from an outer container that takes the caller's layout, a toolkit button centred
 * in it, and a label in the button's text group. They are made in that order, because the label's
 * box is sized from the finished button and its icon. With an icon, the label and the icon are
 * then moved apart. The component holds its parts weakly, so calls on it do nothing once the
 * button is gone.
 */
#include "ui/widgets/defaultbutton.h"

#include <algorithm>

#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/valuefields.h"
#include "ui/renderer/iconbuttonrenderer.h"

namespace ui::widgets {

namespace {

using pellux::widgets::Ui;
using qvlib::numberField;

// The creation options that reach the toolkit button.
constexpr const char* buttonFields[] = {"eventid",     "helpId",     "tutorialId",  "borderImg", "fillImg",
                                        "lockImg",     "activeIcn",  "inactiveIcn", "glowImg",   "imgxscale",
                                        "imgyscale",   "icnxscale",  "icnyscale",   "transitionDisabled",
                                        "pressedScale", "skipFocus"};
// The label's text options, passed on unchanged.
constexpr const char* textFields[] = {"font", "fontSize", "txtColor", "lineSpacing"};

OptionsPtr optionsOf(Value data, std::weak_ptr<platform::display::Group> parent) {
    auto options = std::make_shared<WidgetOptions>();
    options->data = std::move(data);
    options->parent = std::move(parent);
    return options;
}

// A missing or null field leaves the target untouched, so no key with a null value is passed on
// and a value already set there survives.
void copyField(const Value& from, Value& to, const char* field) {
    if (const auto it = from.find(field); it != from.end() && !it->is_null()) to[field] = *it;
}

}  // namespace

std::shared_ptr<DefaultButton> DefaultButton::create(const WidgetOptions& options) {
    const Value& data = options.data;
    Value outer = Value::object();
    copyField(data, outer, "layout");
    auto container = Ui::createContainer(optionsOf(std::move(outer), options.parent));
    if (!container) return nullptr;

    // The caller's layout went to the container; the button just sits in its centre. The fields
    // copied below name none of these three keys, so they cannot replace them.
    Value inner = {{"layout", "default.center"}, {"ret", true},
                   {"beganSound", data.value("beganSound", Value(defaultBeganSound))}};
    for (const char* field : buttonFields) copyField(data, inner, field);
    auto buttonOptions = optionsOf(std::move(inner), container);
    buttonOptions->renderer = &renderer::iconbuttonrenderer;
    buttonOptions->cb = options.cb;
    auto button = Ui::createBtn(buttonOptions);
    if (!button) return nullptr;

    auto self = std::make_shared<DefaultButton>();
    self->container_ = container;
    self->button_ = button;
    // Set before the label is made: makeLabel reads the style from here and not from its options,
    // so a label remade by update keeps the creation style.
    self->style_ = data.value("style", Value(defaultStyle));
    if (data.contains("txt") && !data["txt"].is_null()) self->makeLabel(options);
    return container->own(std::move(self));
}

void DefaultButton::makeLabel(const WidgetOptions& options) {
    const auto button = button_.lock();
    if (!button) return;
    const auto inner = renderer::getTransitionGrp(*button);
    const Value& data = options.data;
    const double innerWidth = inner->width();
    const double innerHeight = inner->height();
    const auto icon = button->renderer.get("activeIcn");
    const double iconOffset = icon ? icon->contentWidth() : 0;
    const bool shop = options.has("shopStyle");
    // The icon's width comes off the room for text, with 35 as the floor. A 200 wide button with a
    // 40 wide icon leaves (200 - 40) * 0.85 = 136; in the shop style a 50 wide icon leaves 70 - 50
    // = 20, so 35 is used.
    const double width = shop ? std::max(70 - iconOffset, 35.0) : std::max((innerWidth - iconOffset) * 0.85, 35.0);
    Value box = {{"x", shop ? 20 : numberField(data, "txtxoffset").value_or(0)},
                 {"y", numberField(data, "txtyoffset").value_or(0)},
                 {"width", width},
                 {"height", numberField(data, "txtHeight").value_or(innerHeight * 0.7)},
                 {"alignment", "center"}};
    Value labelData = {{"layout", std::move(box)},
                       {"style", style_},
                       {"txt", data.value("txt", Value(""))},
                       {"txtAlignHorizontal", data.value("txtAlignHorizontal", Value("center"))},
                       {"txtAlignVertical", data.value("txtAlignVertical", Value("center"))},
                       {"debugRect", data.value("debugRect", Value(false))},
                       {"fitText", true}};
    for (const char* field : textFields) copyField(data, labelData, field);
    auto labelOptions = optionsOf(std::move(labelData), renderer::getTextGrp(*button));
    labelOptions->renderer = &pellux::renderer::textfieldlabelrenderer2;
    auto label = Ui::createLabel(labelOptions);
    if (!label) return;
    label->toFront();
    // Stored before placing, since placeIconAndLabel reaches the label through this pointer.
    label_ = label;
    if (icon) placeIconAndLabel(options);
}

// Shifts the label by d, then sets the icon from the label's new position, so the two steps cannot
// be swapped. The label's shift is relative: run this once per fresh label.
void DefaultButton::placeIconAndLabel(const WidgetOptions& options) {
    const auto button = button_.lock();
    const auto label = label_.lock();
    if (!button || !label) return;
    const auto icon = button->renderer.get("activeIcn");
    if (!icon) return;
    const double labelWidth = label->getWidth().value_or(0);
    const double labelHeight = label->getHeight().value_or(0);
    const double spacing = options.number("icnspacing");
    if (options.has("vertical")) {
        // An icon 40 high and a label 30 high at y = 0 give d = 10, the label at 10 and the icon
        // at 10 - 15 - 10 = -15. The icon spacing is not used here.
        const double d = 0.25 * icon->contentHeight();
        label->y += d;
        icon->y = label->y - labelHeight / 2 - d;
    } else if (options.data.value("icnalign", Value()) == Value("left")) {
        // An icon 50 wide, a label 100 wide at x = 0 and a spacing of 10 give d = 20, the label at
        // 20 and the icon at 20 - 50 - 20 - 10 = -60.
        const double d = 0.4 * icon->contentWidth();
        label->x += d;
        icon->x = label->x - labelWidth / 2 - d - spacing;
    } else {
        // The mirror image, also used when icnalign is missing: the same numbers put the label at
        // -20 and the icon at 60.
        const double d = 0.4 * icon->contentWidth();
        label->x -= d;
        icon->x = label->x + labelWidth / 2 + d + spacing;
    }
}

void DefaultButton::update(const WidgetOptions& options) {
    const auto button = button_.lock();
    if (!button) return;
    button->update(options);
    const auto label = label_.lock();
    const bool hasIcon = button->renderer.get("activeIcn") != nullptr;
    if (!label) {
        if (options.data.contains("txt")) makeLabel(options);
    } else if (hasIcon) {
        // The old label already carries the shift from placeIconAndLabel, and placing it again
        // would add another; a new label starts from its layout position.
        label->removeSelf();
        label_.reset();
        makeLabel(options);
    } else {
        label->update(options);
    }
}

void DefaultButton::setCallback(std::function<void(WidgetOptions&)> callback) {
    if (const auto target = button_.lock()) target->setCallback(std::move(callback));
}

void DefaultButton::lock() {
    if (const auto target = button_.lock()) target->lock();
}
void DefaultButton::unlock() {
    if (const auto target = button_.lock()) target->unlock();
}
void DefaultButton::highLightOn() {
    if (const auto target = button_.lock()) target->highLightOn();
}
void DefaultButton::highLightOff() {
    if (const auto target = button_.lock()) target->highLightOff();
}
void DefaultButton::pulsingOn() {
    if (const auto target = button_.lock()) target->pulsingOn();
}
void DefaultButton::pulsingOff() {
    if (const auto target = button_.lock()) target->pulsingOff();
}

}  // namespace ui::widgets
