/*
 * Derives the analytics addresses from one base address, which is either an override kept for the
 * whole process or a build-time default. Both endpoint functions read the base anew on each call,
 * so an override affects only addresses asked for after it is set.
 */
#include "qvlib/tracking/trackingendpoints.h"

#include <optional>

#include "build_flags.h"
#include "platform/network/address_policy.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/util.h"

namespace qvlib::tracking {

namespace {
// An empty `url` means that no override was given and the build's default applies.
struct ChosenServer {
    std::optional<std::string> url;
};

std::optional<std::string>& chosenServer() { return platform::Singleton<ChosenServer>::get().url; }
}  // namespace

bool isLiveTracking() { return build_flags::release && !utils::Util::isSimulator(); }

std::string serviceBaseUrl() {
    if (chosenServer()) return *chosenServer();
    return isLiveTracking() ? build_flags::trackingLiveUrl : build_flags::trackingStagingUrl;
}

std::string eventEndpoint() { return serviceBaseUrl() + "event/1/mlog"; }

std::string userServiceAddress(const std::string& gameId) { return serviceBaseUrl() + gameId; }

bool useTrackingServer(const std::string& url) {
    if (!platform::network::isSecureOrLoopbackUrl(url)) {
        logging::getLogger("TRACKING").error("Refusing analytics address", url,
                                             "(https, or http to a loopback host only)");
        return false;
    }
    // The endpoints are formed by plain concatenation, so without the final "/" the host or path
    // would run into "event/1/mlog".
    chosenServer() = url.back() == '/' ? url : url + "/";
    return true;
}

}  // namespace qvlib::tracking
