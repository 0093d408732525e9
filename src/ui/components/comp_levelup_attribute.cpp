/*
 * Builds one attribute row and keeps the number it shows. A button press does not change the row:
 * it emits "custom", and the owner answers through updateAttributeValue and
 * updateVisibilityOfButtons. The container owns the row, while the row holds its container and
 * widgets weakly, so the two do not keep each other alive.
 */
#include "ui/components/comp_levelup_attribute.h"

#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"
#include "ui/renderer/iconbuttonrenderer.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using platform::display::ReferencePoint;

}  // namespace

// Returns null if there is neither a parent nor a container of its own. The view and the lifetime
// are set before ownership passes to the view, and build runs through the returned handle because
// row has been moved from by then.
std::shared_ptr<CompLevelupAttribute> CompLevelupAttribute::create(const Options& options) {
    const auto view = options.parent ? options.parent : card_parts::container(nullptr, containerLayout);
    if (!view) return nullptr;
    auto row = std::make_shared<CompLevelupAttribute>();
    row->view_ = view;
    row->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(row));
    handle->build(options);
    return handle;
}

void CompLevelupAttribute::build(const Options& options) {
    const auto view = view_.lock();
    icon_ = card_parts::container(view, "levelUpAttributePart.attributeImg", options.img);

    auto label = std::make_shared<WidgetOptions>();
    label->parent = view;
    label->data = {{"layout", "levelUpAttributePart.attributeCountLabel"}, {"style", "defaultBold"}, {"txt", ""}};
    label->renderer = &pellux::renderer::shadowedlabelrenderer;
    if (const auto made = Ui::createLabel(label)) {
        // The number ends where the label stands, whatever its width.
        const double x = made->x;
        made->setReferencePoint(ReferencePoint::CenterRight);
        made->x = x;
        value_label_ = made;
    }

    minus_ = button("levelUpAttributePart.attributeMinusBtn", "comp_levelup_attribute_minus_button",
                    "assets/gfx/hud/icons/minus_icon_active.png", "assets/gfx/hud/icons/minus_icon_inactive.png", -1);
    plus_ = button("levelUpAttributePart.attributePlusBtn", "comp_levelup_attribute_plus_button",
                   "assets/gfx/hud/icons/plus_icon_active.png", "assets/gfx/hud/icons/plus_icon_inactive.png", 1);

    // The starting values go through update like later changes. There is no attributeValue among
    // them, so the number stays blank until one is sent.
    Value params = {{"attribute", options.attribute}, {"img", options.img}, {"multiplier", options.multiplier}};
    update(params);
}

pellux::widgets::ButtonPtr CompLevelupAttribute::button(const char* layout, const char* eventId, const char* icon,
                                                        const char* inactiveIcon, double count) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = view_.lock();
    options->data = {{"layout", layout},
                     {"eventid", eventId},
                     {"borderImg", "assets/gfx/hud/commons/hud_smallbutton_frame.png"},
                     {"fillImg", "assets/gfx/hud/commons/hud_smallbutton_fill.png"},
                     {"activeIcn", icon},
                     {"inactiveIcn", inactiveIcon},
                     {"ret", true}};
    options->renderer = &renderer::iconbuttonrenderer;
    options->cb = lifetime_.guard([this, count](WidgetOptions&) {
        // attribute_ is read at the press and not when the button is made, so a later change of
        // the attribute shows up in the event. The count is fixed per button.
        emit("custom", {{"name", "custom"}, {"data", {{"attribute", attribute_}, {"count", count}}}});
    });
    return Ui::createButton(options);
}

void CompLevelupAttribute::update(const Value& data) {
    if (qvlib::member(data, "attribute").is_string()) {
        attribute_ = qvlib::stringField(data, "attribute");
        const std::string img = qvlib::stringField(data, "img");
        // The picture is considered only together with an attribute name; an empty path keeps the
        // current one.
        if (!img.empty()) card_parts::setImage(icon_.lock(), img);
    }
    if (const auto value = qvlib::numberField(data, "attributeValue")) {
        value_ = *value;
        hasValue_ = true;
        showValue();
    }
    // A new multiplier counts for later gains only; the value already shown is not recalculated.
    if (const auto multiplier = qvlib::numberField(data, "multiplier")) multiplier_ = *multiplier;
}

// n counts points, not units of the attribute: with a value of 100 and a multiplier of 10, n = 1
// shows 110 and n = -1 goes back to 100. Without a starting value the count begins at 0.
void CompLevelupAttribute::updateAttributeValue(double n) {
    qvlib::audio::AudioEngine::getInstance().playEffect("ui_button_switch");
    value_ += n * multiplier_;
    hasValue_ = true;
    showValue();
}

// Changes locks, not visibility. With 0 distributed and 3 points left, minus is locked and plus
// unlocked.
void CompLevelupAttribute::updateVisibilityOfButtons(double distributed, double pointsLeft) {
    const auto set = [](const std::weak_ptr<pellux::widgets::Button>& weak, bool unlocked) {
        const auto button = weak.lock();
        if (!button) return;
        if (unlocked)
            button->unlock();
        else
            button->lock();
    };
    set(minus_, distributed > 0);
    set(plus_, pointsLeft > 0);
}

// The locks last until updateVisibilityOfButtons is called with a positive count for the button in
// question.
void CompLevelupAttribute::lockAllButtons() {
    if (const auto button = minus_.lock()) button->lock();
    if (const auto button = plus_.lock()) button->lock();
}

// Blank means no value has arrived yet, which keeps that case apart from a real 0.
std::string CompLevelupAttribute::shownValue() const { return hasValue_ ? qvlib::utils::numberText(value_) : ""; }

void CompLevelupAttribute::showValue() { card_parts::setText(value_label_.lock(), shownValue()); }

}  // namespace ui::components
