// The framework's one way of telling others that something happened: per event name, the list
// of subscribed handler functions in subscription order.
//
// `emit` calls the handlers of a snapshot of the list taken when it starts: a handler removed
// during the emission still receives it, one added waits for the next emission. The same
// listener may subscribe twice and is then called twice; a removal takes out one entry.
// An exception thrown by a handler ends the emission and reaches the caller of `emit`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace qvlib {

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    void emit(const std::string& name, const Value& data = Value());
    // Appends the listener's handler "<name>Handler"; a listener without it is refused with a
    // console line.
    void addEventListener(const std::string& name, const EventListener& listener);
    bool hasEventListeners(const std::string& name) const;
    // Removes the first entry that is the listener's current handler for `name`.
    void removeEventListener(const std::string& name, const EventListener& listener);
    // One removal per event name that has a list.
    void removeAllEventListeners(const EventListener& listener);

private:
    std::map<std::string, std::vector<std::weak_ptr<const Handler>>> listeners_;
};

}  // namespace qvlib
