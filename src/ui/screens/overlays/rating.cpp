/*
 * Ties the rating control to the screen registry: the registered factory chooses the screen from
 * the params, and that screen passes enter and exit on to its control.
 */
#include "ui/screens/overlays/rating.h"

#include "qvlib/valuefields.h"
#include "ui/common/screenregistry.h"
#include "ui/screens/overlays/self_closing_overlay.h"

namespace ui::screens::overlays::rating {

RatingOverlay::RatingOverlay(const Value& action) {
    // Held weakly, so each use locks it first and does nothing if it is gone.
    control_ = controls::CtrlRating::create({.parent = getView()});
    if (const auto made = control()) made->update(action);
}

void RatingOverlay::enter() {
    if (const auto made = control()) made->enter();
}

void RatingOverlay::exit() {
    if (const auto made = control()) made->exit();
}

void registerOverlay() {
    common::ScreenRegistry::getInstance().add(
        overlayPath, [](const Value& params, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            // Checked before anything is built, so a rating overlay made by the registry has its
            // text record.
            if (!qvlib::member(params, "text").is_object())
                return std::make_shared<SelfClosingOverlay>(overlayPath, "no rating texts given");
            return std::make_shared<RatingOverlay>(params);
        });
}

}  // namespace ui::screens::overlays::rating
