/*
 * Keeps the open alerts and connects them to a presenter, an optional automatic responder and a
 * close listener. An alert stays listed from show until press or cancel removes it; both then tell
 * the listener, but press alone runs the callback.
 */
#include "platform/native/alerts.h"

#include "platform/singleton.h"

#include <algorithm>
#include <memory>

#include "platform/log.h"
#include "platform/runtime/runtime.h"

namespace platform::native {

namespace {
using AlertsSlot = platform::Singleton<Alerts, platform::SingletonTier::engine>;
}  // namespace

Alerts& Alerts::getInstance() {
    return AlertsSlot::get([] { return new Alerts(); });
}

void Alerts::resetForTests() { AlertsSlot::reset(); }

AlertId Alerts::show(std::string title, std::string text, std::vector<std::string> buttons, Callback callback) {
    Alert alert{nextId_++, std::move(title), std::move(text), std::move(buttons)};
    std::string line = "alert \"" + alert.title + "\": \"" + alert.text + "\" [";
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) line += (i ? "|" : "") + alert.buttons[i];
    log(LogLevel::info, line + "]");

    // Stored before the presenter and responder run, so both can already find the alert by its id.
    // They get the local copy, which stays valid if they change the list.
    open_.push_back({alert, std::move(callback)});
    if (presenter_) presenter_(alert);
    if (responder_) {
        if (const auto index = responder_(alert)) {
            const AlertId id = alert.id;
            // Captures the id, not the alert: if it has been closed by the time this runs, press
            // returns false and does nothing.
            runtime::Runtime::getInstance().performWithDelay(0, [id, index = *index] {
                Alerts::getInstance().press(id, index);
            });
        }
    }
    return alert.id;
}

bool Alerts::press(AlertId id, int index) {
    const auto it = std::find_if(open_.begin(), open_.end(), [id](const Open& open) { return open.alert.id == id; });
    // Buttons count from 1: with two buttons, 1 and 2 are accepted, while 0 or 3 returns false and
    // leaves the alert open.
    if (it == open_.end() || index < 1 || index > static_cast<int>(it->alert.buttons.size())) return false;
    // Moved out before the erase destroys it; with the entry gone, the callback can show another
    // alert, and pressing the same id again does nothing.
    Callback callback = std::move(it->callback);
    open_.erase(it);
    if (closeListener_) closeListener_(id);
    if (callback) callback(index);
    return true;
}

bool Alerts::cancel(AlertId id) {
    if (std::erase_if(open_, [id](const Open& open) { return open.alert.id == id; }) == 0) return false;
    if (closeListener_) closeListener_(id);
    return true;
}

std::vector<Alert> Alerts::openAlerts() const {
    std::vector<Alert> alerts;
    for (const auto& open : open_) alerts.push_back(open.alert);
    return alerts;
}

}  // namespace platform::native
