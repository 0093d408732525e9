#include "pellux-ui-lib/widgets/uievents.h"

#include <vector>

namespace pellux::widgets {

namespace {

std::unique_ptr<UiEvents>& instanceSlot() {
    static std::unique_ptr<UiEvents> instance;
    return instance;
}

}  // namespace

UiEvents& UiEvents::getInstance() {
    auto& instance = instanceSlot();
    if (!instance) instance.reset(new UiEvents());
    return *instance;
}

void UiEvents::resetForTests() { instanceSlot().reset(); }

void UiEvents::addListener(UiEventListener listener) {
    if (listener && *listener) listeners_.insert(std::move(listener));
}

void UiEvents::removeListener(const UiEventListener& listener) { listeners_.erase(listener); }

void UiEvents::fire(const UiEvent& event) {
    const std::vector<UiEventListener> snapshot(listeners_.begin(), listeners_.end());
    for (const auto& listener : snapshot)
        if (listeners_.count(listener)) (*listener)(event);
}

}  // namespace pellux::widgets
