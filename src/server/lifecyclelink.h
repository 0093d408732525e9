// The lifecycle moves that layers below the game call for: backend answers and the device cloud
// (error, maintenance, a dropped session, a reset), the navigation (leaving the game) and the
// development simulator's typed key words. The game's lifecycle sits above them all, so its
// manager registers itself here when it is built and leaves when it is destroyed; a move asked
// while none is registered is logged and dropped.
#pragma once

#include <string>

namespace server {

class LifecycleLink {
public:
    virtual void gotoServerErrorMode() = 0;
    virtual void gotoMaintenanceMode() = 0;
    virtual void gotoInvalidSessionMode() = 0;
    virtual void gotoExitState() = 0;
    virtual void reset() = 0;
    // A key released in the development simulator (its key name, "e", "d", ...).
    virtual void handleKey(const std::string& keyName) = 0;

    // Registers link (nullptr: none).
    static void attach(LifecycleLink* link);
    // The registered link; nullptr, and a log line naming `move`, when none is.
    static LifecycleLink* forMove(const char* move);

protected:
    ~LifecycleLink() = default;
};

}  // namespace server
