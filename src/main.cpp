// The client program: options, host, the game, the main loop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "appversion.h"
#include "entry.h"
#include "platform/app/host.h"
#include "platform/app/options.h"
#include "qvlib/tracking/trackingendpoints.h"

int main(int argc, char** argv) {
    const platform::app::ParseResult parsed =
        platform::app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), argc > 0 ? argv[0] : "kestrune");
    if (parsed.exitCode) {
        std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    platform::app::Options options = parsed.options;
    options.windowTitle = appversion::get().name;
    platform::app::applyOptions(options);
    if (options.listScreens) {
        entry::listScreens();
        return 0;
    }
    if (!options.serverUrl.empty() && !appversion::useServer(options.serverUrl)) return 2;
    if (!options.trackingServerUrl.empty() && !qvlib::tracking::useTrackingServer(options.trackingServerUrl)) return 2;

    platform::app::Host host(options);
    if (!host.open()) return 1;
    entry::run();
    const int exitCode = host.run();
    // Everything the game keeps was written when the exit event ran; the process ends here
    // without tearing down the game's singletons one by one, whose display trees and timers
    // point at each other in no order that static destruction could keep.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
