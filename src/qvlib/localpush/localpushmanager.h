// A queue of local notifications the app wants shown while it is in the background. The queue
// lives in the settings store as the JSON text of its list ("qvlib.pushqueue"). While started, the
// manager hands the still-future entries to the platform's local notifications when the app is
// suspended or exits, and withdraws them and clears the badge when the app starts or resumes, so
// the platform holds exactly the future entries while the app is in the background. The switch
// "qvlib.push.enabled" (default true) keeps new entries out while it is false.
// Nothing in the game creates it: the lifecycle schedules its own notifications.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/lifetime.h"
#include "platform/runtime/runtime.h"
#include "qvlib/value.h"

namespace qvlib::localpush {

class LocalPushManager {
public:
    static constexpr const char* queueKey = "qvlib.pushqueue";
    static constexpr const char* enabledKey = "qvlib.push.enabled";

    // The first call makes the manager and loads the queue.
    static LocalPushManager& getInstance();
    static void resetForTests();

    // Replaces every entry of this id with one due `seconds` from now, and stores the queue;
    // nothing while the switch is off.
    void schedulePushInSeconds(const std::string& alert, double badge, const std::string& sound, const Value& custom,
                               double seconds, const Value& id);
    // Removes the id's entries; the next operation that stores the queue stores the change.
    void cancelID(const Value& id);
    // Withdraws every platform notification and empties the stored queue.
    void clear();
    // Listens to the application's events (after `stop()`).
    void start();
    // Stops listening, drops the due entries and withdraws every platform notification.
    void stop();
    std::optional<Value> getForID(const Value& id) const;
    Value getAll() const { return queue_; }

private:
    LocalPushManager();
    void load();
    void store();
    void dropDue();
    void handOver();
    void onSystemEvent(platform::runtime::AppEvent event);

    Value queue_ = Value::array();
    platform::runtime::Lifetime::Id subscription_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::localpush
