#include "qvlib/urbanairship/airship.h"

namespace qvlib::urbanairship {

namespace {
struct Identity {
    std::string appKey;
    std::string appSecret;
    std::string androidAppId;
};
Identity& identity() {
    static Identity shared;
    return shared;
}
}  // namespace

Airship::Airship(std::string appKey, std::string appSecret, std::string androidAppId) {
    identity() = {std::move(appKey), std::move(appSecret), std::move(androidAppId)};
    setHandler("tokenReceivedHandler", [this](EventDispatcher&, const Value& data) { emit("tokenReceived", data); });
}

Airship::~Airship() {
    if (notificationListener_) platform::runtime::Runtime::getInstance().removeNotificationListener(notificationListener_);
}

void Airship::setInterface(std::shared_ptr<AirshipInterface> interface) {
    if (interface_) unsubscribeFrom(*interface_, "tokenReceived");
    interface_ = std::move(interface);
    if (interface_) subscribeTo(*interface_, "tokenReceived");
    // Removed by the destructor, so the listener never outlives this Airship.
    if (!notificationListener_) {
        notificationListener_ = platform::runtime::Runtime::getInstance().addNotificationListener(
            [this](const Value& event) { onNotification(event); });
    }
}

void Airship::onNotification(const Value& event) {
    if (!interface_ || !event.is_object()) return;
    const Value type = event.value("type", Value());
    if (type == "remoteRegistration") {
        const Value token = event.value("token", Value());
        const auto& id = identity();
        interface_->registerDevice(id.appKey, id.appSecret,
                                   token.is_string() ? std::optional<std::string>(token.get<std::string>()) : std::nullopt,
                                   id.androidAppId);
    } else if (type == "remote") {
        interface_->processPushMsg(event, true);
    }
}

void Airship::processPushMsg(const Value& message, bool appAlive) {
    if (interface_) interface_->processPushMsg(message, appAlive);
}

}  // namespace qvlib::urbanairship
