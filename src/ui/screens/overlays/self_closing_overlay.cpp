#include "ui/screens/overlays/self_closing_overlay.h"

#include "qvlib/logging/logger.h"
#include "ui/common/nav_controllerv3.h"

namespace ui::screens::overlays {

SelfClosingOverlay::SelfClosingOverlay(std::string path, std::string reason)
    : path_(std::move(path)), reason_(std::move(reason)) {
    lifetime_.bindTo(*this);
}

void SelfClosingOverlay::enter() {
    if (closing_) return;
    closing_ = true;
    qvlib::logging::log().msg(path_ + ": " + reason_ + "; closing");
    // Not during the board's own push: the overlay closes on the next tick.
    lifetime_.performWithDelay(1, *this, &SelfClosingOverlay::close);
}

void SelfClosingOverlay::close() { common::NavControllerV3::getInstance().popOverlay(); }

}  // namespace ui::screens::overlays
