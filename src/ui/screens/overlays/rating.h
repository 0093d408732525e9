// The rating question overlay: hosts one rating control, which pushes its own back handler
// (decline) and closes the overlay. Params: the promotion action record; without its `text`
// record the overlay closes itself.
#pragma once

#include <memory>

#include "qvlib/value.h"
#include "ui/common/screenhelper.h"
#include "ui/controls/ctrl_rating.h"

namespace ui::screens::overlays::rating {

constexpr const char* overlayPath = "ui.screens.overlays.rating";

class RatingOverlay : public common::screenhelper::Screen {
public:
    explicit RatingOverlay(const Value& action);
    void enter() override;
    void exit() override;

    std::shared_ptr<controls::CtrlRating> control() const { return control_.lock(); }

private:
    std::weak_ptr<controls::CtrlRating> control_;
};

// Registers the overlay with the screen registry.
void registerOverlay();

}  // namespace ui::screens::overlays::rating
