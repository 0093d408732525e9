// A server-driven layout: the backend's view definition built into a container, with the actions
// the backend attached to its elements.
//
// Params {`id`, `layout`, `actions`}: `layout` is the view definition, built as data from the
// backend (only element types and components open to server-driven layouts are made; anything
// else is logged and left out). `actions` maps an element name to its entry
//   {"repeatable": bool, "actions": [action, ...]}
// and each action is one of
//   {"action": "pushScreen",  "screen": path, "pushParams": record}
//   {"action": "pushOverlay", "screen": path, "pushParams": record}
//   {"action": "popOverlay"}
//   {"action": "callScreenFunction", "function": name, "params": value}
//   {"action": "openURL", "url": address}
// A button element runs its list when it is released; an image or an animation element when it
// is tapped (the touch moved at most √20 points), once unless its entry is `repeatable`. Other
// elements take no actions. After the list the backend hears the acknowledgement with the
// layout's `id` and the element's name.
//
// What a layout may set off is checked, since the backend chooses it: screens and overlays open
// only through the screen registry, a screen function runs only when the current base screen
// lists it in `layoutCallable`, and only http and https addresses open. Anything else is logged
// and skipped; the rest of the list still runs.
//
// Owned by its view; removing the view runs `destroy()`.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/common/view_factory.h"

namespace ui::components {

// The actions an element entry of a layout may run, by name.
bool isLoaAction(const std::string& name);
// Runs one action of a layout; false (logged) when it was refused.
bool runLoaAction(const Value& action);

class LoaDefaultComp {
public:
    // The farthest a touch may move and still count as a tap, squared (points²).
    static constexpr double maxTapMoveSquared = 20;

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        Value params;  // {id, layout, actions}
    };

    static std::shared_ptr<LoaDefaultComp> create(const Options& options);

    // Starts, looping, every element that can be started.
    void enter();
    // Removes the touch listeners of the images and animations.
    void exit();
    void destroy() { exit(); }

    // Runs the element's actions in order, then acknowledges them; nothing when the layout with
    // that id has no actions for the element.
    std::function<void()> getCallbackForUiObjectId(const std::string& elementId, const Value& layoutId) const;
    // The widget built for the element, or none.
    platform::display::GroupPtr getUIObject(const std::string& name) const;
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

private:
    enum class Kind { button, tappable, inert };

    void build();
    void wire(const std::string& name, const factory::Built& element);
    void listenForTaps(const std::string& name, const platform::display::GroupPtr& view, bool repeatable);
    void onTouch(const std::string& name, bool repeatable, const platform::display::TouchEvent& event);

    std::weak_ptr<pellux::widgets::Widget> view_;
    Value id_;
    Value definition_;
    Value actions_;
    common::WidgetMap elements_;
    // The elements whose one tap is used up.
    std::set<std::string> spent_;
    // The touch listeners of the tappable elements, removed on exit.
    std::vector<std::pair<std::weak_ptr<platform::display::Group>, platform::display::HandlerId>> tapListeners_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
