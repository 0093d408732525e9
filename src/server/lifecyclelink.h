// The lifecycle moves that backend answers and the device cloud call for. The game's lifecycle
// sits above this layer, so its manager registers itself here when it is built and leaves when
// it is destroyed; a move asked while none is registered is logged and dropped.
#pragma once

namespace server {

class LifecycleLink {
public:
    virtual void gotoServerErrorMode() = 0;
    virtual void gotoMaintenanceMode() = 0;
    virtual void gotoInvalidSessionMode() = 0;
    virtual void reset() = 0;

    // Registers link (nullptr: none).
    static void attach(LifecycleLink* link);
    // The registered link; nullptr, and a log line naming `move`, when none is.
    static LifecycleLink* forMove(const char* move);

protected:
    ~LifecycleLink() = default;
};

}  // namespace server
