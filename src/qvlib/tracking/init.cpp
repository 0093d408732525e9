#include "qvlib/tracking/init.h"

#include <memory>

#include "qvlib/logging/debuglogger.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/tracking/remotetrackinginterface.h"
#include "qvlib/tracking/remoteusermgmtinterface.h"
#include "qvlib/tracking/tracker.h"
#include "qvlib/tracking/trackingendpoints.h"
#include "qvlib/tracking/trackinglog.h"

namespace qvlib::tracking {

void init() { logging::DebugLogger::getInstance().addAspect(trackingAspect); }

void startGameTracking(const std::string& appName, const std::string& appVersion, const std::string& gameId) {
    auto& tracker = Tracker::getInstance();
    tracker.setTrackingInterface(std::make_shared<RemoteTrackingInterface>(eventEndpoint(), 1, 1, true));
    tracker.setUserManagementInterface(std::make_shared<RemoteUserMgmtInterface>(userServiceAddress(gameId)));
    tracker.init(appName, appVersion, false, false, true);
    tracker.flush();
}

bool isFirstStart() {
    auto& store = settings::SettingsManager::getInstance();
    const Value hadFirstStart = store.getValue("tracking.hadfirststart");
    return hadFirstStart.is_null() ? store.getValue("tracking.numstarts", 0) == 0 : hadFirstStart == true;
}

}  // namespace qvlib::tracking
