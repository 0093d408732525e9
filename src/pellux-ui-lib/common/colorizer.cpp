/*
 * Picks the one display object that carries the visible colour and sets its fill from a record,
 * which the inline calls in the header supply.
 */
#include "pellux-ui-lib/common/colorizer.h"

#include "pellux-ui-lib/common/animationobject.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/singleton.h"
#include "qvlib/valuefields.h"

namespace pellux::common {

Colorizer& Colorizer::getInstance() { return platform::Singleton<Colorizer>::get([] { return new Colorizer(); }); }

void Colorizer::tint(platform::display::DisplayObject& widget, const Value& color) {
    platform::display::DisplayObject* target = nullptr;
    if (auto* asWidget = dynamic_cast<widgets::Widget*>(&widget)) {
        // An image wins over an animation; a widget with neither leaves `target` null, and the
        // call then changes nothing.
        if (const auto image = asWidget->renderer.get("img")) target = image.get();
        else if (asWidget->renderer.anim && asWidget->renderer.anim->getSprite())
            target = asWidget->renderer.anim->getSprite().get();
    } else if (!dynamic_cast<platform::display::Group*>(&widget)) {
        target = &widget;
    }
    if (!target) return;
    // Scales a channel to the fill's 0 to 1 range, so 170 becomes about 0.667; a missing colour
    // channel counts as 0.
    const auto channel = [&color](const char* name, double fallback) {
        return static_cast<float>(qvlib::numberOr(qvlib::member(color, name), fallback) / 255);
    };
    target->setFillColor(channel("r", 0), channel("g", 0), channel("b", 0), channel("a", 255));
}

}  // namespace pellux::common
