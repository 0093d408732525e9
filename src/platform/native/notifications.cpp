/*
 * Keeps the badge and the pending local notifications in memory, turning a relative delay into an
 * absolute due time.
 */
#include "platform/native/notifications.h"

#include "platform/singleton.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/runtime/runtime.h"

namespace platform::native {

namespace {
using NotificationsSlot = platform::Singleton<Notifications, platform::SingletonTier::engine>;
}  // namespace

Notifications& Notifications::getInstance() {
    return NotificationsSlot::get([] { return new Notifications(); });
}

void Notifications::resetForTests() { NotificationsSlot::reset(); }

NotificationId Notifications::schedule(double delaySeconds, LocalNotification notification) {
    // Overwrites an id the caller filled in.
    notification.id = nextId_++;
    // Negative delays count as zero and fractions round to the nearest second: at clock 1000, a
    // delay of 2.5 is due at 1003.
    notification.dueSeconds = runtime::Runtime::getInstance().wallClockSeconds() +
                              static_cast<std::int64_t>(std::llround(std::max(0.0, delaySeconds)));
    scheduled_.push_back(std::move(notification));
    return scheduled_.back().id;
}

bool Notifications::cancel(NotificationId id) {
    // False for an unknown id.
    return std::erase_if(scheduled_, [id](const LocalNotification& n) { return n.id == id; }) != 0;
}

}  // namespace platform::native
