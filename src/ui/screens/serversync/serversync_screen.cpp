/*
 * Builds the loading screen and registers it under its module path. The widgets are made once in
 * create, while enter and exit switch settings that belong to the whole app: the back key, the
 * idle timer, the overlays and the audio. The two must run as a pair, because exit gives the back
 * key and the idle timer back.
 */
#include "ui/screens/serversync/serversync_screen.h"

#include "appversion.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "platform/runtime/runtime.h"
#include "qvlib/audio/audioengine.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/comp_server_wait.h"
#include "util/util.h"

namespace ui::screens::serversync {

namespace {

using pellux::widgets::WidgetOptions;

std::shared_ptr<WidgetOptions> options(const platform::display::GroupPtr& parent, Value data) {
    auto result = std::make_shared<WidgetOptions>();
    result->parent = parent;
    result->data = std::move(data);
    return result;
}

}  // namespace

// The removal hook is kept by the screen itself, so it holds only a weak pointer; a shared one
// would form a cycle and keep the screen alive.
std::shared_ptr<ServersyncScreen> ServersyncScreen::create(const Value&) {
    auto screen = std::make_shared<ServersyncScreen>();
    screen->build();
    std::weak_ptr<ServersyncScreen> weak = screen;
    screen->addRemovalHook([weak] {
        if (const auto self = weak.lock()) self->destroy();
    });
    return screen;
}

// The label is a child of the art container, so it is placed relative to the picture and not to
// the screen.
void ServersyncScreen::build() {
    auto outer = pellux::widgets::createContainer(options(getView(), {{"layout", "default.center"}}));
    auto art = pellux::widgets::createContainer(options(outer, {{"layout", "default.center"},
                                                                {"img", backgroundImage},
                                                                {"imgxscale", backgroundScale},
                                                                {"imgyscale", backgroundScale}}));
    auto labelOptions = options(art, {{"layout", "serverSync.appVersion"},
                                      {"style", "defaultCenterBoldSmall"},
                                      {"txt", appversion::get().version}});
    labelOptions->renderer = &pellux::renderer::shadowedlabelrenderer;
    label_ = pellux::widgets::createLabel(labelOptions);
}

// The key's handlers are cleared before the push, so that leaving the app is the only thing the
// back key can do here.
void ServersyncScreen::enter() {
    auto& backKey = common::BackButtonManager::getInstance();
    backKey.clear();
    backKey.pushCustomFn([] { util::requestExit(); });
    platform::runtime::Runtime::getInstance().setIdleTimer(false);
    common::NavControllerV3::getInstance().blockOverlays();
    qvlib::audio::AudioEngine::getInstance().playMusic("music_contentupdate");
}

// The overlay block set by enter is not lifted here; enterBaseScreen allows overlays again.
void ServersyncScreen::exit() {
    common::BackButtonManager::getInstance().clear();
    platform::runtime::Runtime::getInstance().setIdleTimer(true);
    qvlib::audio::AudioEngine::getInstance().setAtmoState("ambient", 0);
}

// Drops this screen's hold on the label; versionLabel() returns null from then on.
void ServersyncScreen::destroy() { label_.reset(); }

void registerScreens() {
    auto& registry = common::ScreenRegistry::getInstance();
    registry.add(screenPath, [](const Value& params, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
        return ServersyncScreen::create(params);
    });
    // Its art and the waiting banner that shows over it while the client synchronises.
    registry.setPictures(screenPath, {ServersyncScreen::backgroundImage, components::CompServerWait::iconPath, components::CompServerWait::barImg});
}

}  // namespace ui::screens::serversync
