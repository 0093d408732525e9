/*
 * Puts two images in the middle of a container and keeps them turning by chaining transitions,
 * each finished turn starting the next. The object is handed to its own view and points back to it
 * and to the images only weakly. Both turns run through one lifetime bound to the view, so
 * cancelling that lifetime ends them together.
 */
#include "ui/components/comp_loading.h"

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/transition/transition.h"
#include "qvlib/display/autohd.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;

using pellux::components::parts::partOptions;

// An image in its own container on "default.center".
platform::display::ObjectPtr centredImage(const pellux::widgets::WidgetPtr& view, const char* path) {
    const auto holder = Ui::createContainer(partOptions(view, {{"layout", "default.center"}}));
    if (!holder) return nullptr;
    return qvlib::display::newImage(holder.get(), path);
}

}  // namespace

std::shared_ptr<CompLoading> CompLoading::create(const Options& given) {
    const auto view = Ui::createContainer(partOptions(given.parent, {{"layout", given.layout}}));
    if (!view) return nullptr;
    if (given.bg) {
        const auto& palette = pellux::common::Styles::getInstance().colors();
        auto backdrop = partOptions(view, {{"layout", "dragndrop.container"},
                                 {"color", palette.value("grayTransparent", Value())},
                                 {"ret", true}});
        backdrop->renderer = &pellux::renderer::rectrenderer;
        Ui::createContainer(backdrop);
    }
    auto spinner = std::make_shared<CompLoading>();
    spinner->view_ = view;
    // The order of creation sets the depth: backdrop first, then glow, then icon, which leaves the
    // icon in front.
    spinner->glow_ = centredImage(view, glowPath);
    spinner->icon_ = centredImage(view, iconPath);
    if (const auto icon = spinner->icon()) icon->alpha = 1;
    spinner->lifetime_.bindTo(*view);
    return view->own(std::move(spinner));
}

void CompLoading::enter() {
    if (const auto view = getViewObject()) view->alpha = 1;
    turn(glow_, -360, glowTurnTime);
    turn(icon_, 360, iconTurnTime);
}

void CompLoading::turn(const std::weak_ptr<platform::display::DisplayObject>& target, double angle, double time) {
    const auto object = target.lock();
    if (!object) return;
    // The reset lets the next turn cover a full circle again. A second transition from -360 to
    // -360 would not move, and since 0 and 360 look alike the jump back is not seen.
    object->rotation = 0;
    platform::transition::Params params;
    params.time = time;
    params.to = {{platform::transition::Property::rotation, angle}};
    // Holding the target weakly keeps a waiting turn from prolonging the image's life; once it is
    // gone the lock above fails and the chain ends.
    params.onComplete = [this, target, angle, time] { turn(target, angle, time); };
    lifetime_.to(object, std::move(params));
}

}  // namespace ui::components
