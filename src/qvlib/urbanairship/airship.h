// The front of the push-service package: it hands remote-registration notifications to the
// current interface, passes pushes on, and re-emits the interface's "tokenReceived". From the
// first interface on it hears the platform's notification events, until it is destroyed. The
// application key, secret and Android app id are held for every Airship: each construction
// sets them anew.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/runtime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/urbanairship/airshipinterface.h"

namespace qvlib::urbanairship {

class Airship : public EventDispatcher, public EventListener {
public:
    Airship(std::string appKey, std::string appSecret, std::string androidAppId);
    ~Airship() override;

    // Subscribes to the interface's "tokenReceived" (leaving the previous one's) and, once, to
    // the platform's notification events.
    void setInterface(std::shared_ptr<AirshipInterface> interface);
    // A platform notification {type: "remoteRegistration", token} or {type: "remote", ...}.
    void onNotification(const Value& event);
    void processPushMsg(const Value& message, bool appAlive);

private:
    std::shared_ptr<AirshipInterface> interface_;
    platform::ListenerId notificationListener_ = 0;
};

}  // namespace qvlib::urbanairship
