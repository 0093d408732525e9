// The program-wide UI event bus. Buttons fire "pressBegan", "pressed" and "none" with themselves
// as source; other code fires records whose source carries only an `eventid`. A listener is
// held by its shared pointer, which is its identity: adding the same one twice keeps one entry.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "qvlib/value.h"

namespace pellux::widgets {

class Widget;

struct UiEvent {
    std::string type;
    std::shared_ptr<Widget> source;  // the widget that fired it, when a widget did
    Value sourceRecord;              // otherwise the source record, e.g. {eventid: "deck_changed"}
    std::optional<long long> eventIdx;  // the touch id, for button records
    Value data;                      // the touch event {x, y, phase, id}, for button records
};

using UiEventListener = std::shared_ptr<const std::function<void(const UiEvent&)>>;

class UiEvents {
public:
    static UiEvents& getInstance();
    static void resetForTests();

    void addListener(UiEventListener listener);
    void removeListener(const UiEventListener& listener);
    // Calls every listener once, synchronously; a listener removed meanwhile is not called.
    void fire(const UiEvent& event);

    static UiEventListener makeListener(std::function<void(const UiEvent&)> function) {
        return std::make_shared<const std::function<void(const UiEvent&)>>(std::move(function));
    }

private:
    UiEvents() = default;
    std::set<UiEventListener> listeners_;
};

}  // namespace pellux::widgets
