// Where the analytics service of this process is: the live service when live tracking is on
// (release builds outside the development simulator), the staging service otherwise, or the
// address given with the client's --tracking-server option. Events go to the base address
// followed by "event/1/mlog", the user service is the base address followed by the game id.
#pragma once

#include <string>

namespace qvlib::tracking {

// Live tracking: a release build that does not run in the development simulator.
bool isLiveTracking();
// The analytics base address, ending in "/".
std::string serviceBaseUrl();
std::string eventEndpoint();
std::string userServiceAddress(const std::string& gameId);

// Makes `url` the analytics base address of this process (--tracking-server): https, or plain
// http to a loopback host. A refused address is logged and changes nothing; a missing final
// "/" is added.
bool useTrackingServer(const std::string& url);

}  // namespace qvlib::tracking
