// An on-screen numeric keypad that slides in from below: digit keys 0 to 9, an optional "000"
// key, an accept key and an optional special key. The typed number shows right-aligned in a row
// of digit slots (slot 1 holds the last digit); a value above `maxValue` plays "ui_error", calls
// `maxValueCallback` and, with `enforceMaxValue`, becomes `maxValue`. Leading zeros are never
// kept, and the value keeps at most `maxChars` digits (the maximum is tested before the cut).
//
// Parts, with L the layout group (default "numpad"): the container (`containerLayout`, default
// L.container) swallowing touches, hidden at creation; the background (`numpadBackground` of the
// skin, else a black rectangle {0, 0, 0, 224} at `bgLayout` (default L.blackbg) and an image at
// L.background with an optional second one at L.background2); inside it the key container
// (L.buttoncontainer) and, unless `noNumSlots`, the number field (L.numfield) holding the slot
// container (L.numslotcontainer) and the slots L.numslot1 .. L.numslot<maxChars>, each with a
// label (L.numslotlabel). Digit key k sits at "numpad.button<k>" and "000" at "numpad.button10",
// always of the group "numpad". A missing layout entry, image or sound is a log line and a
// placeholder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"

namespace pellux::components {

// `data`: maxChars (7), noKiloButton, noNumSlots, enforceMaxValue, maxValue, acceptButtonText,
// specialButtonText, transitionTime (200 ms), layout ("numpad"), containerLayout, bgLayout (a
// layout id or an inline entry).
struct NumpadOptions {
    Value data = Value::object();
    // Called with the key's value: the number 0 to 9 or the text "000".
    std::function<void(const Value& key)> buttonCallback{};
    std::function<void()> acceptCallback{};
    // When set, the special key exists and calls it.
    std::function<void()> specialCallback{};
    std::function<void()> changeCallback{};
    std::function<void()> maxValueCallback{};
};

// `data`: button {renderer, img, labelstyle, alpha}, auxbutton {renderer, primaryActionImg, img},
// numslot {background, labelstyle}, backgroundAsset, backgroundAsset2, beganSound, endedSound,
// confirmSound, accepticn, acceptscalex, acceptIcnOffsetX, acceptIcnOffsetY, specialicn,
// specialIcnOffsetX, specialIcnOffsetY.
struct NumpadSkin {
    Value data = Value::object();
    platform::display::ObjectPtr numpadBackground;
};

class Numpad {
public:
    static constexpr double slideDistance = 300;

    void show();
    void hide();
    // Shows the keypad at its place from creation, moving up from 300 points lower.
    void slideIn();
    // Moves 300 points below its place from creation, then hides and calls `onDone`.
    void slideOut(std::function<void()> onDone = nullptr);
    // 0 for an empty value.
    double getValue() const;
    void setValue(double value);
    // `data.maxValue` is stored (and the value redisplayed); the callbacks given replace the
    // stored ones. The rest of `data` goes to the container's own update.
    void update(const NumpadOptions& params);
    // Types a key as a press would: 0 to 9, or "000".
    void press(const Value& key);

    const std::string& valueText() const { return value_; }
    // The slots' texts, slot 1 first.
    std::vector<std::string> slotTexts() const;
    widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::vector<widgets::ButtonPtr>& keys() const { return keys_; }
    const widgets::ButtonPtr& acceptButton() const { return accept_; }
    const widgets::ButtonPtr& specialButton() const { return special_; }

private:
    friend std::shared_ptr<Numpad> createNumpad(const platform::display::GroupPtr&, NumpadOptions, NumpadSkin);
    void build(const platform::display::GroupPtr& parent, const NumpadSkin& skin);
    widgets::ButtonPtr makeKey(const platform::display::GroupPtr& parent, const Value& key, const NumpadSkin& skin);
    widgets::ButtonPtr makeAuxKey(const platform::display::GroupPtr& parent, const char* part, const NumpadSkin& skin,
                                  const char* icon, const char* offsetX, const char* offsetY, const char* text,
                                  std::function<void()> callback);
    void redisplay();
    std::string layout() const;
    int maxChars() const;

    NumpadOptions options_;
    std::weak_ptr<widgets::Widget> view_;
    std::vector<widgets::WidgetPtr> slotLabels_;
    std::vector<widgets::ButtonPtr> keys_;
    widgets::ButtonPtr accept_;
    widgets::ButtonPtr special_;
    std::string value_;
    double restY_ = 0;
    platform::runtime::Lifetime lifetime_;
};

// Builds the keypad inside `parent`; the keypad lives as long as its container.
std::shared_ptr<Numpad> createNumpad(const platform::display::GroupPtr& parent, NumpadOptions options,
                                     NumpadSkin skin = {});

}  // namespace pellux::components
