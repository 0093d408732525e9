// The framework's modal alerts and their request stacks. An alert shows a title, a message, a
// row of buttons and decorations over a dimmed screen and reports the pressed button to the
// request's listener. Each kind of alert (Popup, InputOverlay) is a module with its own stack
// and theme: the newest request is on screen; an older one is taken down while a newer one
// covers it and is built again from its request when the newer one closes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/text.h"
#include "platform/native/textfield.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/display/simplebutton.h"
#include "qvlib/displaygroupcontainer.h"
#include "qvlib/value.h"

namespace qvlib::display {

// Hears {action "clicked", index (from 1)}, and the typed text in upper case from an input overlay.
using AlertListener = std::function<void(const Value& data)>;

struct AlertRequest {
    std::string title;
    std::string message;
    // Texts (style "default") or records {label, style}.
    Value buttonLabels{};
    AlertListener listener{};
    std::optional<double> autohide{};  // ms
    // Decorations {x, y, sprite {src, framewidth, frameheight, numframes} | image {src}, ...}.
    Value spice{};
};

class AlertModule;

// The three button styles every theme starts with, all of the same two images.
Value defaultAlertButtonStyles();
// The theme every alert module starts with: its texts' sizes, places and colour (an RGB triple),
// the default button styles placed automatically, the buttons moved by `buttonOffsetY`.
Value defaultAlertTheme(const Value& textColor, double buttonOffsetY);
// The text under `key`, or the fallback when there is none.
std::string textOr(const Value& record, const std::string& key, const std::string& fallback);

class Alert : public DisplayGroupContainer {
public:
    static constexpr double tweenMs = 100;
    static constexpr double closedScale = 0.25;
    static constexpr double openScale = 0.5;

    Alert(AlertModule& module, std::shared_ptr<const AlertRequest> request);
    ~Alert() override;

    void show();
    // Closes the alert and shows the request now on top of the stack; ignored once cleaned up.
    void hide();
    // Takes this alert's request off the stack (if it is there) and hides the alert.
    void removeAndHide();
    void cleanup();
    void createSpice(const Value& decoration);

    bool built() const { return modalbackground != nullptr; }
    const std::shared_ptr<const AlertRequest>& request() const { return request_; }
    const std::vector<std::shared_ptr<SimpleButton>>& buttons() const { return buttons_; }
    // The parts' group, placed so that the alert's pivot lies on the outer group's origin.
    const platform::display::GroupPtr& content() const { return content_; }
    void pressButton(std::size_t index);

    platform::display::ObjectPtr modalbackground;
    platform::display::ObjectPtr background;
    std::shared_ptr<platform::display::Text> title;
    std::shared_ptr<platform::display::Text> message;
    std::shared_ptr<platform::native::TextField> inputfield;

private:
    void build();
    void addButtons(double centre);

    AlertModule& module_;
    std::shared_ptr<const AlertRequest> request_;
    platform::display::GroupPtr content_;
    std::vector<std::shared_ptr<SimpleButton>> buttons_;
    platform::runtime::Lifetime::Id opening_ = 0;
    platform::runtime::Lifetime lifetime_;
};

// What sets one kind of alert apart from the other.
struct AlertLayout {
    const char* name;
    double dimmingAlpha;      // of 1
    double buttonTextSize;
    double buttonScale;
    double buttonSpacing;     // between the automatic buttons' centres
    double buttonBaseY;       // of the automatic buttons, before `button_offsetY`
    double openedYOffset;     // from the content centre
    bool rotatesDecorations;  // `rotation`, `scaleX`, `scaleY` of a decoration
};

class AlertModule {
public:
    virtual ~AlertModule() = default;

    // Pushes the request; returns the alert on screen afterwards (the one built from it).
    std::shared_ptr<Alert> push(AlertRequest request);
    // Each key of the record replaces the theme's entry whole; keys are never removed.
    void setTheme(const Value& record);
    const Value& theme() const { return theme_; }
    double themeScale() const;
    // A hidden alert of the request, not stacked.
    std::shared_ptr<Alert> newAlert(AlertRequest request);

    std::shared_ptr<Alert> current() const { return current_; }
    const std::vector<std::shared_ptr<const AlertRequest>>& stack() const { return stack_; }
    const AlertLayout& layout() const { return layout_; }

    // Where button i (from 0) of n stands with automatic positions, around the horizontal centre.
    platform::display::Point automaticButtonPosition(double centre, std::size_t i, std::size_t n) const;

protected:
    AlertModule(AlertLayout layout, Value theme);

private:
    friend class Alert;

    // The background and the horizontal centre the title, message and buttons use.
    virtual std::pair<platform::display::ObjectPtr, double> newBackground(platform::display::Group& content) = 0;
    // The text field of an input overlay (`inputfield`); none for a popup.
    virtual void addTextField(Alert&) {}
    // Adds the field's text to the listener data of a pressed button.
    virtual void completeListenerData(Alert&, Value&) {}

    // Builds the top request, or forgets the current alert when the stack is empty.
    void showTop();
    void erase(const AlertRequest* request);
    void autohideFired(std::shared_ptr<const AlertRequest> request, std::weak_ptr<Alert> alert);
    // The alert has cleaned up: let it go once its own call is over.
    void release(const Alert* alert);

    AlertLayout layout_;
    Value theme_;
    std::vector<std::shared_ptr<const AlertRequest>> stack_;
    std::shared_ptr<Alert> current_;
    // Alerts built and not yet cleaned up.
    std::vector<std::shared_ptr<Alert>> live_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::display
