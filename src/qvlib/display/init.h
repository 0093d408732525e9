// The display package: the framework's alerts, input overlays and banners for the rest of the
// system. Enabling the package registers the logger aspect ASPECT_DISPLAY.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "qvlib/display/alert.h"
#include "qvlib/display/banner.h"

namespace qvlib::display {

void init();

std::shared_ptr<Alert> showAlert(const std::string& title, const std::string& message, Value buttonLabels = {},
                                 AlertListener listener = {}, std::optional<double> autohide = {}, Value spice = {});
std::shared_ptr<Alert> showInputOverlay(const std::string& title, const std::string& message,
                                        Value buttonLabels = {}, AlertListener listener = {},
                                        std::optional<double> autohide = {}, Value spice = {});
std::shared_ptr<Banner> showBanner(const std::string& title, const std::string& message, const std::string& image);
// A null record changes nothing.
void setAlertTheme(const Value& theme);
void setInputOverlayTheme(const Value& theme);

}  // namespace qvlib::display
