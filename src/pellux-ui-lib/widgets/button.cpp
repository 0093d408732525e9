/*
 * Turns touches on a widget into presses, reported through UI events, sounds and a callback.
 * createBtn builds the widget and hangs one touch listener on its collider, or on the button
 * itself, which feeds handleTouch. A press runs from begin to a release or to cancelPress, and
 * tracking_ marks it as under way. Buttons without `skipFocus` also fire "pressBegan", which
 * enters the press in the shared press table, and a table that is not empty keeps further presses
 * from starting. The renderer module supplies the look at each step.
 */
#include "pellux-ui-lib/widgets/button.h"

#include <cmath>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/common/debugerrorpopup.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/singleton.h"
#include "platform/transition/transition.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/display/colors.h"

namespace pellux::widgets {

namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

using ButtonsSlot = platform::Singleton<Buttons>;

// Plain-value copy of a touch, sent along with the UI events.
Value touchData(const TouchEvent& event) {
    return {{"phase", platform::display::touchPhaseName(event.phase)}, {"id", event.id}, {"x", event.x},
            {"y", event.y}, {"xStart", event.xStart}, {"yStart", event.yStart}};
}

void playEffect(const std::string& name) {
    if (!name.empty()) qvlib::audio::AudioEngine::getInstance().playEffect(name);
}

// The button's own renderer: one image with an optional icon, scaled down while pressed.
class DefaultButtonRenderer : public renderer::Renderer {
public:
    void init(Widget& button, WidgetOptions& options) const override {
        button.layoutData = renderer::readLayout(options);
        const auto width = renderer::numberField(button.layoutData, "width");
        const auto height = renderer::numberField(button.layoutData, "height");
        // The entry's size is copied and serves until an image or a `width` or `height` in a call
        // replaces it.
        button.widthFunction = [width] { return width; };
        button.heightFunction = [height] { return height; };
        update(button, options);
    }

    void update(Widget& button, const WidgetOptions& call) const override {
        const Value& data = call.data;
        if (call.has("img")) {
            button.renderer.removePart("img");
            auto image = common::Assets::getInstance().getImage(data["img"].get<std::string>());
            button.insert(image);
            button.renderer.parts["img"] = image;
            const double width = image->width();
            const double height = image->height();
            // The image's own size is captured before the scales below are set.
            button.widthFunction = [width] { return width; };
            button.heightFunction = [height] { return height; };
            image->x = call.number("imgOffsetX", button.layoutData.value("imgOffsetX", 0.0));
            image->y = call.number("imgOffsetY", button.layoutData.value("imgOffsetY", 0.0));
            image->xScale = call.number("imgxscale", 1);
            image->yScale = call.number("imgyscale", 1);
            image->rotation = call.number("imgrotation", 0);
            if (call.has("imgcolor")) qvlib::display::setFillColorList(*image, data["imgcolor"]);
            // The new image was inserted above an existing icon and would cover it.
            if (const auto icon = button.renderer.get("icn")) icon->toFront();
        }
        // The icon is placed relative to the image, so without an image it is skipped. With the
        // image at x = 10, an `icnOffsetX` of 4 puts the icon at 14.
        if (call.has("icn") && button.renderer.get("img")) {
            button.renderer.removePart("icn");
            const auto image = button.renderer.get("img");
            auto icon = common::Assets::getInstance().getImage(data["icn"].get<std::string>());
            button.insert(icon);
            button.renderer.parts["icn"] = icon;
            icon->x = image->x + call.number("icnOffsetX");
            icon->y = image->y + call.number("icnOffsetY");
            // Falls back to the image scale given in the same call, then to 1; the scale of an
            // image from an earlier call is not consulted.
            icon->xScale = call.number("icnxscale", call.number("imgxscale", 1));
            icon->yScale = call.number("icnyscale", call.number("imgyscale", 1));
            icon->rotation = call.number("imgrotation", 0);
        }
        // Follows the image block so that a size in the call wins: an image 64 wide with `width`
        // 80 reports 80.
        if (call.has("width")) button.widthFunction = [w = call.number("width")] { return w; };
        if (call.has("height")) button.heightFunction = [h = call.number("height")] { return h; };

        renderer::placeWidget(button, call);
        renderer::applyIterationOffset(button, call);
        renderer::applyVisibility(button, call);
    }

    bool activateBtn(Widget& button, const WidgetOptions& options) const override {
        scaleTo(button, options, options.number("animXScale", 0.95), options.number("animYScale", 0.95),
                platform::transition::easing::linear);
        return true;
    }

    bool inActivateBtn(Widget& button, const WidgetOptions& options) const override {
        scaleTo(button, options, 1, 1, platform::transition::easing::outQuad);
        return true;
    }

private:
    // Press feedback: an 80 ms tween of the animation target (else the button), started without
    // cancelling a running one; it ends by itself when its target is removed.
    static void scaleTo(Widget& button, const WidgetOptions& options, double xScale, double yScale,
                        platform::transition::easing::Easing easing) {
        if (options.has("noAnim")) return;
        platform::transition::Params params;
        params.time = 80;
        params.easing = easing;
        params.to = {{platform::transition::Property::xScale, xScale}, {platform::transition::Property::yScale, yScale}};
        platform::transition::to(options.animationTarget ? options.animationTarget : button.shared_from_this(),
                                 std::move(params));
    }
};

const DefaultButtonRenderer defaultRenderer;

}  // namespace

Buttons& Buttons::getInstance() {
    return ButtonsSlot::get([] { return new Buttons(); });
}

void Buttons::resetForTests() { ButtonsSlot::reset(); }

Buttons::Buttons() {
    // The press-table keeper: "pressBegan" registers a press under its touch id, any other
    // record with a touch id ends it.
    keeper_ = UiEvents::makeListener([this](const UiEvent& event) {
        // Records without a touch id leave the table alone. "pressed" ends an entry just as "none"
        // does.
        if (!event.eventIdx) return;
        if (event.type == "pressBegan") pressTable_[*event.eventIdx] = event;
        else pressTable_.erase(*event.eventIdx);
    });
    UiEvents::getInstance().addListener(keeper_);
}

ButtonPtr Buttons::createBtn(OptionsPtr options) {
    ButtonPtr button(new Button());
    // Has to come first: the click radius, the sounds and the collider are read from the options
    // and layout data of the built widget.
    Widgets::getInstance().build(button, std::move(options), defaultRenderer);
    const WidgetOptions& opts = *button->initOptions;
    button->clickRadius_ = opts.number("clickRadius", 12);
    button->pressOnce_ = opts.has("canBePressedOnlyOnce");
    if (opts.has("beganSound")) button->beganSound = opts.data["beganSound"].get<std::string>();
    if (opts.has("endedSound")) button->endedSound = opts.data["endedSound"].get<std::string>();
    button->addCollider();

    // The listener and the removal hook belong to the button or its collider, so a strong pointer
    // in them would keep the button alive in a cycle.
    std::weak_ptr<Button> weak = button;
    const ObjectPtr target = button->collider ? button->collider : ObjectPtr(button);
    target->addTouchListener([weak](const TouchEvent& event) {
        const ButtonPtr self = weak.lock();
        return self && self->handleTouch(event);
    });
    button->addRemovalHook([weak] {
        if (const ButtonPtr self = weak.lock()) self->forgetRegistration();
    });
    return button;
}

// Presses in the table are ended, so none of them carries on from before the change. An empty
// checker hands the decision back to the regular one.
void Buttons::overrideEnabledChecker(EnabledChecker checker) {
    overrideChecker_ = std::move(checker);
    resetAllButtons();
}

// The override decides alone when set, then the regular checker; with neither, every button is
// enabled.
bool Buttons::checkEnabled(const Button& button) const {
    if (overrideChecker_) return overrideChecker_(button);
    if (enabledChecker_) return enabledChecker_(button);
    return true;
}

void Buttons::resetAllButtons() {
    // Works on a copy because Button::reset erases from pressTable_, which would invalidate the
    // loop's iterators.
    const auto table = pressTable_;
    for (const auto& [touchId, record] : table)
        if (auto button = std::dynamic_pointer_cast<Button>(record.source)) button->reset();
    // Drops what the resets left, such as records whose source is not a Button.
    pressTable_.clear();
}

void Button::addCollider() {
    const Value spec = layoutData.is_object() ? layoutData.value("collider", Value()) : Value();
    if (!spec.is_object()) return;
    const std::string type = spec.value("type", "");
    if (type == "rect") {
        const double width = spec.value("width", 0.0);
        const double height = spec.value("height", 0.0);
        // Without x and y the rectangle is centred on the button's origin: 100 by 40 starts at
        // (-50, -20).
        collider = platform::display::newRect(this, spec.value("x", -width / 2), spec.value("y", -height / 2), width, height);
    } else if (type == "circle") {
        collider = platform::display::newCircle(this, spec.value("x", 0.0), spec.value("y", 0.0), spec.value("radius", 0.0));
    } else {
        // An unknown type makes no collider, and the button itself takes the touches.
        return;
    }
    collider->isVisible = false;
    // The collider is hidden yet must still receive touches.
    collider->isHitTestable = true;
}

void Button::lock() {
    const bool hook = rendererModule()->lock(*this);
    // Half transparency is the fallback look for a renderer whose lock hook returns false.
    if (!hook) alpha = 0.5;
    locked_ = true;
    // No touch event is at hand here, so the press ends with the last one handled.
    if (tracking_) cancelPress(lastEvent_);
}

void Button::unlock() {
    if (!rendererModule()->unlock(*this)) alpha = 1;
    locked_ = false;
}

void Button::highLightOn() { rendererModule()->highLightOn(*this); }
void Button::highLightOff() { rendererModule()->highLightOff(*this); }
void Button::pulsingOn() { rendererModule()->pulsingOn(*this); }
void Button::pulsingOff() { rendererModule()->pulsingOff(*this); }

// Ends a registered press silently: no event, no sound, no callback. It acts only while the table
// still lists this button under its touch id. A `skipFocus` press is never registered, so it is
// not touched.
void Button::reset() {
    if (!registeredTouchId_) return;
    auto& table = Buttons::getInstance().pressTable_;
    const auto entry = table.find(*registeredTouchId_);
    if (entry == table.end() || entry->second.source.get() != this) return;
    // Copied because the member is cleared before the focus is released.
    const int touchId = *registeredTouchId_;
    table.erase(entry);
    registeredTouchId_.reset();
    tracking_ = false;
    rendererModule()->inActivateBtn(*this, *initOptions);
    releaseFocus(touchId);
}

void Button::update(const WidgetOptions& call) {
    rendererModule()->update(*this, call);
    if (call.has("beganSound")) beganSound = call.data["beganSound"].get<std::string>();
    if (call.has("endedSound")) endedSound = call.data["endedSound"].get<std::string>();
    // Null keeps the present id; any other value replaces it.
    if (call.data.contains("eventid") && !call.data["eventid"].is_null()) eventid = call.data["eventid"];
    // A locked button is unlocked by any update that has neither `lock` nor `onlyUpdate`, so a
    // caller changing something else must pass one of them to keep the lock.
    if (call.has("lock")) lock();
    else if (locked_ && !call.has("onlyUpdate")) unlock();
}

// Erases the table entry only if it is this button's own, since another press may by now be filed
// under the same touch id.
void Button::forgetRegistration() {
    if (!registeredTouchId_) return;
    auto& table = Buttons::getInstance().pressTable_;
    const auto entry = table.find(*registeredTouchId_);
    if (entry != table.end() && entry->second.source.get() == this) table.erase(entry);
    registeredTouchId_.reset();
}

// The touch id goes along as the event index, the key under which the keeper adds or removes the
// press.
void Button::firePress(const char* type, const TouchEvent& event) {
    UiEvents::getInstance().fire({type, self(), Value(), event.id, touchData(event)});
}

// Gives the focus up only if this button or its collider holds it, so another object's focus on
// the same touch stays.
void Button::releaseFocus(int touchId) {
    auto& stage = platform::display::Stage::getInstance();
    const ObjectPtr holder = stage.focus(touchId);
    if (holder && (holder.get() == this || holder == collider)) stage.setFocus(nullptr, touchId);
}

// Ends a press without the ended sound, the callback or "pressed". tracking_ is cleared first, so
// a lock() made in answer to the "none" event does not cancel the same press again.
void Button::cancelPress(const TouchEvent& event) {
    tracking_ = false;
    rendererModule()->inActivateBtn(*this, *initOptions);
    if (!initOptions->has("skipFocus")) {
        firePress("none", event);
        releaseFocus(event.id);
    }
    forgetRegistration();
}

void Button::begin(const TouchEvent& event) {
    // With `skipFocus` the press takes no focus and stays out of the table, so it does not block
    // other buttons.
    if (!initOptions->has("skipFocus")) {
        firePress("pressBegan", event);
        registeredTouchId_ = event.id;
        platform::display::Stage::getInstance().setFocus(collider ? collider : ObjectPtr(self()), event.id);
    }
    tracking_ = true;
    // Origin for the distance check on later moves.
    start_ = {event.x, event.y};
    rendererModule()->activateBtn(*this, *initOptions);
    playEffect(beganSound);
}

// Returns whether the touch is consumed, which takes the option `ret`. Moves and releases count as
// consumed only if a press was being tracked when they arrived; a cancelled touch never does.
bool Button::handleTouch(const TouchEvent& event) {
    const WidgetOptions& options = *initOptions;
    const bool ret = options.has("ret");
    if (!Buttons::getInstance().checkEnabled(*this) || locked_) {
        // A press under way when the button stops reacting ends as a cancel.
        if (tracking_) cancelPress(event);
        return false;
    }
    lastEvent_ = event;
    lastEvent_.target.reset();  // the button must not own itself
    switch (event.phase) {
        case TouchPhase::began:
            // One registered press at a time across all buttons: while the table holds an entry, a
            // new touch starts nothing, though `ret` still consumes it.
            if (Buttons::getInstance().pressTable_.empty()) begin(event);
            return ret;
        case TouchPhase::moved: {
            if (tracking_) {
                bool left;
                if (options.has("checkMoveByDimension") && event.target) {
                    const auto centre = event.target->localToContent({0, 0});
                    // The size the widget reports is preferred to the drawn one, and a size it
                    // does not report counts as 0. A target 80 wide centred at 200 keeps the press
                    // up to x = 240 and loses it beyond.
                    const auto* sized = dynamic_cast<const layouts::SizeProvider*>(event.target.get());
                    const double halfWidth = (sized ? sized->getWidth().value_or(0) : event.target->width()) / 2;
                    const double halfHeight = (sized ? sized->getHeight().value_or(0) : event.target->height()) / 2;
                    left = std::abs(event.x - centre.x) > halfWidth || std::abs(event.y - centre.y) > halfHeight;
                } else {
                    // With the default radius of 12, a press begun at (100, 100) survives a move
                    // to (106, 108), distance 10, but not one to (108, 109), about 12.04.
                    left = std::hypot(event.x - start_.x, event.y - start_.y) > clickRadius_;
                }
                if (left) cancelPress(event);
                if (ret) return true;
            }
            // Reached by moves of an untracked touch, and of a tracked one without `ret`. Clearing
            // the focus lets other objects get the rest of the touch.
            if (options.has("giveEventAway")) platform::display::Stage::getInstance().setFocus(nullptr, event.id);
            return false;
        }
        case TouchPhase::cancelled:
            if (tracking_) cancelPress(event);
            return false;
        case TouchPhase::ended: {
            // Remembered because tracking_ is cleared below, while the clean-up and the return
            // value still depend on it.
            const bool wasTracking = tracking_;
            if (tracking_) {
                // With `canBePressedOnlyOnce`, later releases still restore the look and fire
                // "none", but give no sound, callback or "pressed".
                if (!(pressOnce_ && pressedOnce_)) {
                    pressedOnce_ = true;
                    playEffect(endedSound);
                    if (initOptions->cb) common::callThroughSaveCall([this] { initOptions->cb(*initOptions); });
                    firePress("pressed", event);
                }
                rendererModule()->inActivateBtn(*this, *initOptions);
                tracking_ = false;
            }
            // Comes after "pressed", so listeners see the press before its end. It also runs for a
            // release that was not tracked.
            if (!options.has("skipFocus")) {
                firePress("none", event);
                releaseFocus(event.id);
            }
            if (wasTracking) forgetRegistration();
            return ret && wasTracking;
        }
    }
    return false;
}

}  // namespace pellux::widgets
