/*
 * Gives the rest of the program plain functions for alerts, input overlays and banners. The calls
 * go on to the modules that do the work: `Popup` and `InputOverlay` through their single
 * instances, `Banner` through its static method. No state is kept here, and `init` only registers
 * the logger aspect.
 */
#include "qvlib/display/init.h"

#include "qvlib/display/inputoverlay.h"
#include "qvlib/display/popup.h"
#include "qvlib/logging/debuglogger.h"

namespace qvlib::display {

void init() { logging::DebugLogger::getInstance().addAspect("ASPECT_DISPLAY"); }

// `listener` comes before `autohide` here, the other way round than in `DefaultView::showPopup`.
std::shared_ptr<Alert> showAlert(const std::string& title, const std::string& message, Value buttonLabels,
                                 AlertListener listener, std::optional<double> autohide, Value spice) {
    return Popup::getInstance().showPopup(title, message, std::move(buttonLabels), std::move(listener), autohide,
                                          std::move(spice));
}

std::shared_ptr<Alert> showInputOverlay(const std::string& title, const std::string& message, Value buttonLabels,
                                        AlertListener listener, std::optional<double> autohide, Value spice) {
    return InputOverlay::getInstance().showInputOverlay(title, message, std::move(buttonLabels), std::move(listener),
                                                        autohide, std::move(spice));
}

std::shared_ptr<Banner> showBanner(const std::string& title, const std::string& message, const std::string& image) {
    return Banner::showBanner(title, message, image);
}

// Reaches `Popup` alone; input overlays keep their own theme.
void setAlertTheme(const Value& theme) { Popup::getInstance().setTheme(theme); }

void setInputOverlayTheme(const Value& theme) { InputOverlay::getInstance().setTheme(theme); }

}  // namespace qvlib::display
