// The framework's text prompt: an alert over a screen dimmed to 230 of 255 with a single-line
// text field; the pressed button's listener data carries the field's text in upper case.
#pragma once

#include "qvlib/display/alert.h"

namespace qvlib::display {

class InputOverlay : public AlertModule {
public:
    // The field, in content units around the content's horizontal centre.
    static constexpr double fieldLeftOfCentre = 80;
    static constexpr double fieldWidth = 160;

    static InputOverlay& getInstance();

    std::shared_ptr<Alert> showInputOverlay(const std::string& title, const std::string& message,
                                            Value buttonLabels = {}, AlertListener listener = {},
                                            std::optional<double> autohide = {}, Value spice = {}) {
        return push({title, message, std::move(buttonLabels), std::move(listener), autohide, std::move(spice)});
    }

private:
    InputOverlay();
    std::pair<platform::display::ObjectPtr, double> newBackground(platform::display::Group& content) override;
    void addTextField(Alert& alert) override;
    void completeListenerData(Alert& alert, Value& data) override;
};

}  // namespace qvlib::display
