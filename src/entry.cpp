#include "entry.h"

#include "appversion.h"
#include "game/lifecyclemanager.h"
#include "platform/runtime/runtime.h"
#include "qvlib/valuefields.h"
#include "ui/screens/intro/intro_screen.h"
#include "ui/screens/landingpage/landingpage_screen.h"
#include "ui/screens/serversync/serversync_screen.h"

namespace entry {

void run() {
    auto& args = platform::runtime::Runtime::getInstance().launchArgs();
    // The client's --server option chooses the backend (refused unless https or loopback).
    if (const Value& server = qvlib::member(args, "server"); server.is_string()) appversion::useServer(server.get<std::string>());

    ui::screens::serversync::registerScreens();
    ui::screens::intro::registerScreens();
    ui::screens::landingpage::registerScreens();

    auto& lifecycle = game::LifecycleManager::getInstance();
    lifecycle.setLaunchArgs(args);
    lifecycle.start();
}

}  // namespace entry
