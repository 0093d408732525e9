/*
 * Holds the bus's listeners and calls them synchronously from a copy, so a listener may add or
 * remove others while an event is being fired.
 */
#include "pellux-ui-lib/widgets/uievents.h"
#include "platform/singleton.h"

#include <vector>

namespace pellux::widgets {

namespace {

using UiEventsSlot = platform::Singleton<UiEvents>;

}  // namespace

UiEvents& UiEvents::getInstance() {
    return UiEventsSlot::get([] { return new UiEvents(); });
}

void UiEvents::resetForTests() { UiEventsSlot::reset(); }

void UiEvents::addListener(UiEventListener listener) {
    if (listener && *listener) listeners_.insert(std::move(listener));
}

void UiEvents::removeListener(const UiEventListener& listener) { listeners_.erase(listener); }

void UiEvents::fire(const UiEvent& event) {
    // A listener added during this call waits for the next event, as the copy does not hold it.
    const std::vector<UiEventListener> snapshot(listeners_.begin(), listeners_.end());
    for (const auto& listener : snapshot)
        if (listeners_.count(listener)) (*listener)(event);
}

}  // namespace pellux::widgets
