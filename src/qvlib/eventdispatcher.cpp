#include "qvlib/eventdispatcher.h"

#include <algorithm>

#include "platform/log.h"

namespace qvlib {

namespace {
bool sameHandler(const std::weak_ptr<const Handler>& entry, const HandlerRef& handler) {
    return !entry.owner_before(handler) && !handler.owner_before(entry);
}
}  // namespace

void EventDispatcher::emit(const std::string& name, const Value& data) {
    const auto it = listeners_.find(name);
    if (it == listeners_.end()) return;
    const auto snapshot = it->second;
    for (const auto& entry : snapshot) {
        if (const HandlerRef handler = entry.lock()) (*handler)(*this, data);
    }
}

void EventDispatcher::addEventListener(const std::string& name, const EventListener& listener) {
    const std::string handlerName = name + "Handler";
    HandlerRef handler = listener.findHandler(handlerName);
    if (!handler) {
        platform::writeLine(platform::LogLevel::warning,
                            "EventDispatcher could not add event listener for " + handlerName + ". No such function");
        return;
    }
    auto& list = listeners_[name];
    // Entries of destroyed listeners are dropped here so the lists do not grow without bound.
    std::erase_if(list, [](const auto& entry) { return entry.expired(); });
    list.push_back(handler);
}

bool EventDispatcher::hasEventListeners(const std::string& name) const {
    const auto it = listeners_.find(name);
    if (it == listeners_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [](const auto& entry) { return !entry.expired(); });
}

void EventDispatcher::removeEventListener(const std::string& name, const EventListener& listener) {
    const auto it = listeners_.find(name);
    if (it == listeners_.end()) return;
    const HandlerRef handler = listener.findHandler(name + "Handler");
    if (!handler) return;
    auto& list = it->second;
    const auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return sameHandler(e, handler); });
    if (entry != list.end()) list.erase(entry);
}

void EventDispatcher::removeAllEventListeners(const EventListener& listener) {
    std::vector<std::string> names;
    for (const auto& [name, list] : listeners_) names.push_back(name);
    for (const auto& name : names) removeEventListener(name, listener);
}

}  // namespace qvlib
