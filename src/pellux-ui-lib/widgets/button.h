// Press buttons: one registered press in the whole program at a time, a click radius, hit areas
// from the layout entry's `collider`, press and release sounds, the release callback and the
// records "pressBegan", "pressed" and "none" on the UI event bus, under the program-wide
// enabled checker.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "pellux-ui-lib/widgets/uievents.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/display/events.h"

namespace pellux::widgets {

class Button : public Widget {
public:
    void lock();
    void unlock();
    void highLightOn();
    void highLightOff();
    void pulsingOn();
    void pulsingOff();
    // Ends the button's registered press: its press-table entry, feedback, focus and tracking.
    void reset();
    void update(const WidgetOptions& call) override;
    void setCallBack(std::function<void(WidgetOptions&)> callback) { initOptions->cb = std::move(callback); }
    void setCallback(std::function<void(WidgetOptions&)> callback) { setCallBack(std::move(callback)); }
    const std::function<void(WidgetOptions&)>& getCallback() const { return initOptions->cb; }
    bool clicked() const { return tracking_; }
    bool locked() const { return locked_; }

    std::string beganSound;
    std::string endedSound;
    ObjectPtr collider;

private:
    friend class Buttons;
    Button() = default;

    bool handleTouch(const platform::display::TouchEvent& event);
    void begin(const platform::display::TouchEvent& event);
    // Ends the tracked press without a callback: release feedback, "none", focus released.
    void cancelPress(const platform::display::TouchEvent& event);
    void releaseFocus(int touchId);
    void firePress(const char* type, const platform::display::TouchEvent& event);
    void forgetRegistration();
    void addCollider();

    double clickRadius_ = 12;
    bool pressOnce_ = false;
    bool pressedOnce_ = false;
    bool locked_ = false;
    bool tracking_ = false;
    std::optional<int> registeredTouchId_;
    platform::display::Point start_;
    platform::display::TouchEvent lastEvent_;
};
using ButtonPtr = std::shared_ptr<Button>;

using EnabledChecker = std::function<bool(const Button&)>;

// The button module's program-wide state: the press table and the checkers.
class Buttons {
public:
    static Buttons& getInstance();
    static void resetForTests();

    ButtonPtr createBtn(OptionsPtr options);
    void setEnabledChecker(EnabledChecker checker) { enabledChecker_ = std::move(checker); }
    void overrideEnabledChecker(EnabledChecker checker);
    void resetEnabledChecker() { overrideChecker_ = nullptr; }
    bool checkEnabled(const Button& button) const;
    void resetAllButtons();

    // Touch id → the "pressBegan" record of the press registered under it.
    const std::map<long long, UiEvent>& pressTable() const { return pressTable_; }

private:
    friend class Button;
    Buttons();

    std::map<long long, UiEvent> pressTable_;
    EnabledChecker enabledChecker_;
    EnabledChecker overrideChecker_;
    UiEventListener keeper_;
};

}  // namespace pellux::widgets
