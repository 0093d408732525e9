#include "factory/loadingspinnerfactory.h"

#include <functional>
#include <memory>

#include "platform/display/shapes.h"
#include "platform/transition/transition.h"
#include "qvlib/display/autohd.h"

namespace factory::loadingspinnerfactory {

namespace {

using platform::transition::Property;

// Turns the icon from 0° to 360° and starts again when the turn is complete.
void turn(const std::weak_ptr<platform::display::DisplayObject>& icon,
          const std::shared_ptr<platform::transition::TweenId>& tween) {
    const auto object = icon.lock();
    if (!object || object->_quorvel_object_removed()) return;
    object->rotation = 0;
    platform::transition::Params params;
    params.time = turnMs;
    params.to = {{Property::rotation, 360}};
    params.onComplete = [icon, tween] { turn(icon, tween); };
    *tween = platform::transition::to(object, std::move(params));
}

}  // namespace

platform::display::GroupPtr create(double width, double height) {
    auto spinner = platform::display::Group::create();
    auto box = platform::display::newRect(spinner.get(), -width / 2, -height / 2, width, height);
    box->setFillColor(0, 0, 0);
    box->alpha = 0.6;
    // The icon is a frame of the skin's icon sheet, reached through the image index.
    auto icon = qvlib::display::newImage(spinner.get(), iconPath);
    icon->x = 0;
    icon->y = 0;

    auto tween = std::make_shared<platform::transition::TweenId>(0);
    turn(icon, tween);
    spinner->addRemovalHook([tween] { platform::transition::cancel(*tween); });
    return spinner;
}

}  // namespace factory::loadingspinnerfactory
