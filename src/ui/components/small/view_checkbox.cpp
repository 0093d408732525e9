/*
 * Puts a glow button and some content into an inner container and keeps one checked flag for both
 * ways of tapping. The catcher made by `attach` toggles from creation on, the button itself only
 * once `enter` has run; both end in `toggle`, which goes through `setChecked` to `showState`. The
 * size of the inner container gives the tap area.
 */
#include "ui/components/small/view_checkbox.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "util/util.h"

namespace ui::components::small {

namespace {

using pellux::widgets::WidgetOptions;

pellux::widgets::WidgetPtr container(const std::weak_ptr<platform::display::Group>& parent, const Value& layout) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->data = {{"layout", layout}};
    return pellux::widgets::createContainer(options);
}

}  // namespace

std::shared_ptr<ViewCheckbox> ViewCheckbox::create(const Create& create) {
    const auto view = container(create.parent, create.layout);
    if (!view) return nullptr;
    if (!view->parent()) platform::display::Stage::getInstance().root().insert(view);
    const auto box = view->own(std::make_shared<ViewCheckbox>());
    box->view_ = view;
    box->lifetime_.bindTo(*view);
    box->checked_ = create.checked;
    box->callback_ = create.callback;
    box->offsetX_ = create.offsetX;
    const auto inner = container(view, "default.center");
    box->inner_ = inner;
    WidgetOptions button;
    button.parent = inner;
    button.data = {{"layout", "default.center"}, {"glowImg", glowImage}};
    // Does nothing until `enter` puts the toggle in its place.
    button.cb = [](WidgetOptions&) {};
    box->button_ = factory::uifactory2::createSmallBtn(button).get<widgets::DefaultButton>();
    box->showState();
    // Needs `inner_`, `button_` and `offsetX_` set, as `attach` measures the button and returns
    // early without it.
    if (create.rightContentContainer) box->attach(create.rightContentContainer);
    util::destroyOnRemoval(*view, box);
    return box;
}

// The content stands right of the button at its height; a catcher over the whole row, from the
// button's left edge, toggles the box.
void ViewCheckbox::attach(const pellux::widgets::WidgetPtr& content) {
    const auto inner = inner_.lock();
    const auto shown = button();
    const auto buttonView = shown ? shown->getViewObject() : nullptr;
    if (!inner || !buttonView || !content) return;
    if (const auto old = content_.lock()) old->removeSelf();
    if (const auto old = catcher_.lock())
        if (const auto oldView = old->getViewObject()) oldView->removeSelf();
    inner->insert(content);
    content_ = content;
    buttonView->x = 0;
    buttonView->y = 0;
    // With a button 40 wide, content 100 wide and an offset of 5 this gives 20 + 50 + 5 = 75:
    // centred there, the content begins at 25, 5 past the button's right edge.
    content->x = buttonView->x + buttonView->width() / 2 + content->width() / 2 + offsetX_;
    content->y = buttonView->y;
    // Measured after the old catcher is removed and before the new one is made, so that no tap
    // area counts towards the row.
    const double width = inner->width(), height = inner->height();
    const auto catcher = CompClickCatcher::create(
        {.layout = {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"alignment", "center"}}, .parent = inner},
        {.callback = lifetime_.guard([this] { toggle(); }), .active = true});
    if (!catcher) return;
    if (const auto area = catcher->getViewObject()) {
        // Lines up the left edges: a row 145 wide with a button 40 wide puts the centre at -20 +
        // 72.5 = 52.5, and the catcher reaches from -20 to 125.
        area->x = buttonView->x - buttonView->width() / 2 + width / 2;
        area->y = 0;
    }
    catcher->enter();
    catcher_ = catcher;
}

void ViewCheckbox::update(const Update& update) {
    if (update.callback) callback_ = *update.callback;
    if (update.offsetX) offsetX_ = *update.offsetX;
    // Comes after the offset is stored, since `attach` reads it; an offset sent alone waits for
    // the next content.
    if (update.rightContentContainer) attach(update.rightContentContainer);
}

void ViewCheckbox::setChecked(bool checked) {
    checked_ = checked;
    showState();
}

void ViewCheckbox::showState() {
    if (const auto shown = button()) {
        if (checked_)
            shown->highLightOn();
        else
            shown->highLightOff();
    }
}

void ViewCheckbox::toggle() {
    setChecked(!checked_);
    // The state is already flipped, so the callback can read it with `isChecked`. It runs from a
    // copy because it may replace `callback_` through `update`.
    if (const auto call = callback_) call();
}

void ViewCheckbox::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto shown = button()) shown->setCallback(lifetime_.guard([this](WidgetOptions&) { toggle(); }));
}

}  // namespace ui::components::small
