// The navigation controller: the history of screens opened by module path, and the overlay
// permission. Screens themselves are built by the screen registry of the navigation layer;
// until that exists the controller keeps the history of names and parameters.
#pragma once

#include <string>
#include <vector>

#include "qvlib/value.h"

namespace ui::common {

class NavControllerV3 {
public:
    static NavControllerV3& getInstance();
    static void resetForTests();

    // Opens the screen at `name`; nothing happens when it is already the top of the history.
    void pushScreen(const std::string& name, const Value& params = Value());
    // Module path of the top of the history, empty when there is none.
    std::string getCurrentScreenName() const;
    // Empties the history and allows overlays.
    void reset();

    // Appends the overlay to the overlay queue, where it waits in order.
    void queueOverlay(const std::string& path, const Value& params = Value());
    // The overlays waiting in the queue, oldest first: {name, parameters} each.
    const std::vector<std::pair<std::string, Value>>& queuedOverlays() const { return overlayQueue_; }
    void resetQueue() { overlayQueue_.clear(); }

    void blockOverlays() { overlaysAllowed_ = false; }
    void allowOverlays() { overlaysAllowed_ = true; }
    bool overlaysAllowed() const { return overlaysAllowed_; }

private:
    struct Entry {
        std::string name;
        Value params;
    };
    std::vector<Entry> history_;
    std::vector<std::pair<std::string, Value>> overlayQueue_;
    bool overlaysAllowed_ = true;
};

}  // namespace ui::common
