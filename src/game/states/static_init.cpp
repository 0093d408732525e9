#include "game/states/static_init.h"

#include <algorithm>

#include "appversion.h"
#include "platform/display/image.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "release.h"

namespace game::states {

std::shared_ptr<StaticInit> StaticInit::create() { return std::make_shared<StaticInit>(); }

StaticInit::~StaticInit() {
    if (startTimer_) platform::runtime::Runtime::getInstance().cancel(startTimer_);
}

std::string StaticInit::getName() const { return "STATIC_INIT"; }

void StaticInit::enter(StateMachine& machine) {
    showLaunchImage();
    startTimer_ = platform::runtime::Runtime::getInstance().performWithDelay(startDelayMs, [this, &machine] {
        startTimer_ = 0;
        configureBuild();
        machine.triggerTo("BOOTUP");
    });
}

void StaticInit::leave(StateMachine&) {
    if (launchImage_) launchImage_->removeSelf();
    launchImage_.reset();
}

// Centred on the design area, scaled uniformly to cover the whole physical screen.
void StaticInit::showLaunchImage() {
    using platform::display::Stage;
    auto& stage = Stage::getInstance();
    auto image = platform::display::newImage(&stage.root(), launchImage);
    const double realWidth = Stage::contentWidth - 2 * stage.screenOriginX();
    const double realHeight = Stage::contentHeight - 2 * stage.screenOriginY();
    const double scale = std::max(realWidth / image->width(), realHeight / image->height());
    image->xScale = image->yScale = scale;
    image->x = Stage::contentWidth / 2;
    image->y = Stage::contentHeight / 2;
    launchImage_ = image;
}

// A release build logs at INFO and silences the global log.
void StaticInit::configureBuild() {
    qvlib::logging::applyBuildDefaults();
    qvlib::logging::getLogger("GAME").info("Initializing Zorvane " + appversion::get().version + " with configuration " +
                                           (release::enabled() ? "LIVE" : "DEBUG"));
}

}  // namespace game::states
