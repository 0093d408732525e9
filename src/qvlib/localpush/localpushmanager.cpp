/*
 * Keeps the queue in memory, mirrors it as JSON text in the settings store, and rebuilds the
 * platform's notifications from it. A start or resume event reloads the queue and withdraws what
 * the platform holds; any other event drops the due entries, schedules the rest and then stores
 * the queue. Because a reload replaces the queue in memory, changes that were not stored by then
 * are lost.
 */
#include "qvlib/localpush/localpushmanager.h"

#include <algorithm>
#include <cmath>

#include "platform/json/json.h"
#include "platform/native/notifications.h"
#include "platform/singleton.h"
#include "qvlib/localpush/localpushmodel.h"
#include "qvlib/logging/logger.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/valuefields.h"

namespace qvlib::localpush {

namespace {

using platform::native::Notifications;
using platform::runtime::AppEvent;
using platform::runtime::Runtime;
using settings::SettingsManager;

using LocalPushManagerSlot = platform::Singleton<LocalPushManager>;

const logging::Logger& log() { return logging::getLogger("LOCALPUSH"); }

std::int64_t now() { return Runtime::getInstance().wallClockSeconds(); }

// The stored queue, or nothing when no list decodes from it; entries without a notification
// record or a due time are dropped with a line.
std::optional<Value> decodeQueue(const Value& stored) {
    if (!stored.is_string()) return std::nullopt;
    auto parsed = platform::json::parse(stored.get<std::string>());
    // Text that is not a JSON array makes the whole queue absent, and load() then begins with an
    // empty one; a bad entry inside an array costs only itself.
    if (!parsed || !parsed.value->is_array()) return std::nullopt;
    Value queue = Value::array();
    for (Value& entry : *parsed.value) {
        if (localpushmodel::isEntry(entry)) {
            queue.push_back(std::move(entry));
        } else {
            log().warn("dropped a stored push entry that is no notification:", entry);
        }
    }
    return queue;
}

}  // namespace

LocalPushManager& LocalPushManager::getInstance() {
    return LocalPushManagerSlot::get([] { return new LocalPushManager(); });
}

void LocalPushManager::resetForTests() { LocalPushManagerSlot::reset(); }

LocalPushManager::LocalPushManager() { load(); }

void LocalPushManager::load() {
    auto queue = decodeQueue(SettingsManager::getInstance().getValue(queueKey));
    if (!queue) {
        log().info("error on loading pushQueue from settings. resetting pushQueue to {}");
        queue = Value::array();
    }
    queue_ = std::move(*queue);
}

void LocalPushManager::store() { SettingsManager::getInstance().setValue(queueKey, queue_.dump()); }

void LocalPushManager::schedulePushInSeconds(const std::string& alert, double badge, const std::string& sound,
                                             const Value& custom, double seconds, const Value& id) {
    // Only a boolean false turns scheduling off; a value of another type counts as on. The check
    // comes before cancelID(), so an entry that already has this id survives while the switch is
    // off.
    const Value enabled = SettingsManager::getInstance().getValue(enabledKey, true);
    if (enabled.is_boolean() && !enabled.get<bool>()) return;
    cancelID(id);
    // The delay is rounded to whole seconds, halves away from zero: at 1000, a delay of 2.5 makes
    // the entry due at 1003.
    const auto due = now() + static_cast<std::int64_t>(std::llround(seconds));
    queue_.push_back(localpushmodel::create(alert, badge, sound, custom, due, id));
    store();
}

void LocalPushManager::cancelID(const Value& id) {
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [&id](const Value& entry) { return member(entry, "pushid") == id; }),
                 queue_.end());
}

void LocalPushManager::clear() {
    Notifications::getInstance().cancelAll();
    queue_ = Value::array();
    store();
}

void LocalPushManager::start() {
    // Stopping first releases an earlier subscription, so a second start() does not handle each
    // event twice.
    stop();
    subscription_ = lifetime_.hold([id = Runtime::getInstance().addSystemListener(
                                        lifetime_.guard([this](AppEvent event) { onSystemEvent(event); }))] {
        Runtime::getInstance().removeSystemListener(id);
    });
}

void LocalPushManager::stop() {
    lifetime_.cancel(subscription_);
    subscription_ = 0;
    // The drop changes the queue in memory only; the settings store keeps the old text until a
    // later store().
    dropDue();
    Notifications::getInstance().cancelAll();
}

std::optional<Value> LocalPushManager::getForID(const Value& id) const {
    for (const Value& entry : queue_)
        if (member(entry, "pushid") == id) return entry;
    return std::nullopt;
}

void LocalPushManager::dropDue() {
    const auto at = now();
    // An entry due exactly now counts as past: at 1000, one due at 1000 goes and one due at 1001
    // stays.
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [at](const Value& entry) { return numberOr(member(entry, "scheduledTime"), 0) <= at; }),
                 queue_.end());
}

void LocalPushManager::handOver() {
    dropDue();
    auto& notifications = Notifications::getInstance();
    // Withdrawing everything first keeps entries from being scheduled twice when a suspend is
    // followed by an exit.
    notifications.cancelAll();
    const auto at = now();
    for (const Value& entry : queue_) {
        const Value& push = member(entry, "push");
        platform::native::LocalNotification notification;
        notification.alert = stringField(push, "alert");
        notification.badge = static_cast<int>(numberOr(member(push, "badge"), 0));
        notification.sound = stringField(push, "sound");
        notification.custom = member(push, "custom");
        // The queue holds absolute epoch seconds, while the platform is given a delay: an entry
        // due at 1060 and handed over at 1000 gets 60.
        notifications.schedule(numberOr(member(entry, "scheduledTime"), 0) - static_cast<double>(at),
                               std::move(notification));
    }
}

void LocalPushManager::onSystemEvent(AppEvent event) {
    if (event == AppEvent::start || event == AppEvent::resume) {
        // Entries that fell due in the background are still in the stored text, so they return
        // here and stay until the next dropDue().
        load();
        Notifications::getInstance().cancelAll();
        Notifications::getInstance().setBadge(0);
    } else {
        // handOver() must run before store(), since it drops the due entries and the stored text
        // should match what was scheduled.
        handOver();
        store();
    }
}

}  // namespace qvlib::localpush
