/*
 * Builds a button from two pictures and a label in one group and turns touches into a release
 * call. `create` makes the parts and attaches `touched` to the released picture; `touched` swaps
 * the pictures while the finger moves and calls `onRelease_` when it lifts inside. The group owns
 * the button, which holds the group only weakly.
 */
#include "qvlib/display/simplebutton.h"

#include "platform/display/stage.h"
#include "qvlib/assetmanager.h"

namespace qvlib::display {

using platform::display::Group;
using platform::display::Stage;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

std::shared_ptr<SimpleButton> SimpleButton::create(Group* parent, SimpleButtonOptions options) {
    auto group = Group::create(parent);
    auto button = group->own(std::shared_ptr<SimpleButton>(new SimpleButton()));
    button->view_ = group;
    const auto& assets = AssetManager::getInstance();
    const auto image = [&](const std::string& path) {
        auto object = assets.newImageOrPlaceholder(group.get(), path, options.fallbackWidth, options.fallbackHeight,
                                                   "button");
        object->setReferencePoint(platform::display::ReferencePoint::Center);
        object->x = object->y = 0;
        return object;
    };
    button->up_ = image(options.normal);
    button->down_ = image(options.pressed);
    button->down_->isVisible = false;
    const platform::display::TextOptions text{.text = options.text, .font = options.font, .fontSize = options.fontSize};
    // The shadow is made before the label so that it lies beneath, 1 unit lower and at half the
    // label's alpha.
    if (options.embossed) {
        button->shadow_ = platform::display::newText(group.get(), text);
        button->shadow_->setFillColor(0, 0, 0, 0.5f * options.textColor.a);
        button->shadow_->x = 0;
        button->shadow_->y = 1;
    }
    button->label_ = platform::display::newText(group.get(), text);
    button->label_->fill = options.textColor;
    button->label_->x = button->label_->y = 0;
    button->onRelease_ = std::move(options.onRelease);
    // The listener holds a raw pointer: a shared one would keep the button alive through its own
    // picture.
    button->up_->addTouchListener([raw = button.get()](const TouchEvent& event) { return raw->touched(event); });
    return button;
}

void SimpleButton::setText(const std::string& text) {
    label_->setText(text);
    if (shadow_) shadow_->setText(text);
}

// Measures the released picture even while it is hidden, so the touch area stays the same during a
// press.
bool SimpleButton::inside(const TouchEvent& event) const {
    const auto self = view_.lock();
    return self && up_->contentBounds().contains({event.x, event.y});
}

bool SimpleButton::touched(const TouchEvent& event) {
    if (!enabled_) return false;
    auto& stage = Stage::getInstance();
    const bool ending = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
    // Binds this touch to the button, so moves and the lift arrive here even when the finger has
    // left the picture.
    if (event.phase == TouchPhase::began) stage.setFocus(event.target, event.id);
    const bool pressedNow = !ending && inside(event);
    up_->isVisible = !pressedNow;
    down_->isVisible = pressedNow;
    if (ending) {
        // Focus goes back before the callback, which may remove the button; after it no member is
        // used.
        stage.setFocus(nullptr, event.id);
        if (event.phase == TouchPhase::ended && inside(event) && onRelease_) {
            // The release may remove the button: it runs from a copy.
            const auto release = onRelease_;
            release();
        }
    }
    return true;
}

}  // namespace qvlib::display
