#include "qvlib/eventlistener.h"

#include "qvlib/eventdispatcher.h"

namespace qvlib {

void EventListener::setHandler(const std::string& handlerName, Handler handler) {
    HandlerRef& slot = handlers_[handlerName];
    if (slot) replaced_.push_back(slot);
    slot = std::make_shared<const Handler>(std::move(handler));
}

HandlerRef EventListener::findHandler(const std::string& handlerName) const {
    const auto it = handlers_.find(handlerName);
    return it == handlers_.end() ? nullptr : it->second;
}

void EventListener::subscribeTo(EventDispatcher& dispatcher, const std::string& name) {
    dispatcher.addEventListener(name, *this);
}

void EventListener::unsubscribeFrom(EventDispatcher& dispatcher, const std::optional<std::string>& name) {
    if (name) dispatcher.removeEventListener(*name, *this);
    else dispatcher.removeAllEventListeners(*this);
}

}  // namespace qvlib
