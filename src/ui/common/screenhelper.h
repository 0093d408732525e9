// The screen shell every screen module builds on: a display group that holds the screen's view,
// a container placed at the layout position "default.center", and the operations the screen
// board calls. A screen module derives from Screen (or fills a plain one from createNewScreen)
// and builds its content inside getView().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/display/display_object.h"
#include "qvlib/value.h"

namespace ui::common {

// Functions a screen or overlay calls back, by name ("okCallback"); they travel beside its params.
using ScreenCallbacks = std::map<std::string, std::function<void()>>;

}  // namespace ui::common

namespace ui::common::screenhelper {

class Screen : public platform::display::Group {
public:
    Screen();

    const platform::display::GroupPtr& getView() const { return view_; }

    // Called once after the screen was inserted into the board stage, and once before removal.
    virtual void enter() {}
    virtual void exit() {}
    // Called when the navigation asks the top screen to refresh.
    virtual void refresh() {}
    // The params a base screen wants to be re-created with when the player comes back to it;
    // nothing by default.
    virtual std::optional<Value> getRestoreParams() { return std::nullopt; }
    // Whether an overlay must still be shown after the base screen under it changed: it then
    // goes back to the front of the overlay queue instead of ending with the old screen.
    virtual bool outlivesScreenChange() const { return false; }

    // Further functions that callers address by name (`callScreenMethod`, the tutorial getters).
    std::map<std::string, std::function<Value(const Value&)>> methods;
    // The names among `methods` that a server-driven layout may call; none unless listed.
    std::set<std::string> layoutCallable;
    // Set by the screen board on overlays: raises the overlay's blocker, then the overlay.
    std::function<void()> updateBlockerRect;

private:
    platform::display::GroupPtr view_;
};

using ScreenPtr = std::shared_ptr<Screen>;

// A plain screen shell for modules that fill it from outside.
ScreenPtr createNewScreen();

// Moves the object to the position of the layout entry `layoutId` on the screen.
void placeAt(platform::display::DisplayObject& object, const std::string& layoutId);

}  // namespace ui::common::screenhelper
