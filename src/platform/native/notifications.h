// The application badge number and local notifications. The desktop shows neither; both are
// kept so that the game can set, schedule, cancel and query them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::native {

using NotificationId = std::uint64_t;

struct LocalNotification {
    NotificationId id = 0;
    std::int64_t dueSeconds = 0;  // wall-clock time in seconds since the epoch
    std::string alert;
    int badge = 0;
    std::string sound;
    nlohmann::json custom;  // handed back with the notification
};

class Notifications {
public:
    static Notifications& getInstance();
    static void resetForTests();

    int badge() const { return badge_; }
    void setBadge(int number) { badge_ = number; }

    // Schedules a notification delaySeconds from now; notification.id and dueSeconds are set here.
    NotificationId schedule(double delaySeconds, LocalNotification notification);
    bool cancel(NotificationId id);
    void cancelAll() { scheduled_.clear(); }
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }

private:
    int badge_ = 0;
    std::vector<LocalNotification> scheduled_;
    NotificationId nextId_ = 1;
};

}  // namespace platform::native
