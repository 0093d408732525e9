// The listener side of the framework's events. A listener keeps its handlers by name, the event
// name followed by "Handler" ("userDataUpdatedHandler"); a dispatcher looks the handler up when
// the listener subscribes and from then on holds that very function. Replacing a handler later
// gives a new function: subscriptions made before keep the old one.
//
// A dispatcher holds its handlers weakly: a listener that is destroyed is never called again.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qvlib/value.h"

namespace qvlib {

class EventDispatcher;

// A handler receives the dispatcher that emits and the event's data (null when none is given).
using Handler = std::function<void(EventDispatcher& sender, const Value& data)>;
using HandlerRef = std::shared_ptr<const Handler>;

class EventListener {
public:
    EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;
    virtual ~EventListener() = default;

    // Stores `handler` under `handlerName` (for example "cardsUpdatedHandler").
    void setHandler(const std::string& handlerName, Handler handler);
    // The handler stored under `handlerName`, or none.
    HandlerRef findHandler(const std::string& handlerName) const;

    void subscribeTo(EventDispatcher& dispatcher, const std::string& name);
    // With a name, leaves that event; without, leaves one subscription of every event of the
    // dispatcher.
    void unsubscribeFrom(EventDispatcher& dispatcher, const std::optional<std::string>& name = std::nullopt);

private:
    std::map<std::string, HandlerRef> handlers_;
    // Replaced handlers stay alive with the listener: subscriptions made before still call them.
    std::vector<HandlerRef> replaced_;
};

}  // namespace qvlib
