// The client program: options, host, the game, the main loop.
#include <cstdio>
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
    const platform::app::Options& options = parsed.options;
    platform::app::applyOptions(options);
    if (!options.serverUrl.empty() && !appversion::useServer(options.serverUrl)) return 2;
    if (!options.trackingServerUrl.empty() && !qvlib::tracking::useTrackingServer(options.trackingServerUrl)) return 2;

    platform::app::Host host(options);
    if (!host.open()) return 1;
    entry::run();
    return host.run();
}
