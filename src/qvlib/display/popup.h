// The framework's alert: a title, a message and a row of buttons over a screen dimmed to 70 of
// 255, its background from the theme folder.
#pragma once

#include "qvlib/display/alert.h"

namespace qvlib::display {

class Popup : public AlertModule {
public:
    static Popup& getInstance();

    std::shared_ptr<Alert> showPopup(const std::string& title, const std::string& message, Value buttonLabels = {},
                                     AlertListener listener = {}, std::optional<double> autohide = {},
                                     Value spice = {}) {
        return push({title, message, std::move(buttonLabels), std::move(listener), autohide, std::move(spice)});
    }

private:
    Popup();
    std::pair<platform::display::ObjectPtr, double> newBackground(platform::display::Group& content) override;
};

}  // namespace qvlib::display
