// Keeps the game account and the device cloud's account in step. When the cloud brings another
// account than the local one the lifecycle restarts through RESET; with no local account yet the
// comparison waits for the next login. The backend's achievements and leaderboard scores are
// passed on to the game service.
#pragma once

#include <memory>

#include "qvlib/eventlistener.h"
#include "qvlib/gameservices/cloudv3.h"

namespace cloud {

class CloudUserHandler : public qvlib::EventListener {
public:
    static CloudUserHandler& getInstance();
    static void resetForTests();

    // The device cloud's observer: compares its account with the local one.
    void cloudDataUpdated();
    const qvlib::gameservices::CloudV3::Observer& observer() const { return observer_; }

private:
    CloudUserHandler();
    bool waitingForLogin_ = false;
    qvlib::gameservices::CloudV3::Observer observer_;
};

}  // namespace cloud
