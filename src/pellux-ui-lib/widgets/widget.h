// The widget base: a display group built from one options record, completed in place from its
// layout entry's `widget` section and the styles, drawn by a renderer module, with the shared
// widget operations, and announced to the listeners of widget ids.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/display/display_object.h"
#include "qvlib/value.h"

namespace pellux::renderer {
class Renderer;
}
namespace pellux::common {
class AnimationObject;
}

namespace pellux::widgets {

using platform::display::DisplayObject;
using platform::display::Group;
using platform::display::GroupPtr;
using platform::display::ObjectPtr;

// A widget's options: the data fields in `data`, the callbacks and display objects beside them.
struct WidgetOptions {
    Value data = Value::object();
    // A widget, or a group that reports a size. Held weakly: the parent owns the widget.
    std::weak_ptr<Group> parent;
    const renderer::Renderer* renderer = nullptr;
    std::function<void(WidgetOptions&)> cb;      // a button's release callback
    ObjectPtr animationTarget;                   // what a button's press feedback scales

    // A field counts as given unless it is absent, null or false.
    bool has(const char* field) const;
    double number(const char* field, double fallback = 0) const;
};
using OptionsPtr = std::shared_ptr<WidgetOptions>;

// The display children of a widget by role (`txt`, `txt2`, `img`, `icn`, `rect`, ...), the roles
// that hold a list (`txtFields`, `images`, ...), and the natural size of what was drawn.
struct RendererParts {
    std::map<std::string, ObjectPtr> parts;
    std::map<std::string, std::vector<ObjectPtr>> lists;
    std::optional<double> w;
    std::optional<double> h;
    // The animated object of the animation renderers (role `anim`).
    std::shared_ptr<common::AnimationObject> anim;
    // A renderer's own scalars for this widget (flags, the running tween's id, ...).
    Value state = Value::object();

    ObjectPtr get(const std::string& role) const;
    // Removes the part under `role` from the display, if any, and forgets it.
    void removePart(const std::string& role);
    // Removes every object of the list under `role` from the display and forgets the list.
    void removeList(const std::string& role);
};

// What a widget type throws when its options cannot draw it; the widget base logs it, and a
// widget being created is then not created.
class WidgetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Widget : public Group, public layouts::SizeProvider {
public:
    Value eventid;   // null when the widget has none
    Value ids = Value::object();
    RendererParts renderer;
    OptionsPtr initOptions;
    Value layoutData;
    std::function<std::optional<double>()> widthFunction;
    std::function<std::optional<double>()> heightFunction;

    std::optional<double> getWidth() const override { return widthFunction ? widthFunction() : std::nullopt; }
    std::optional<double> getHeight() const override { return heightFunction ? heightFunction() : std::nullopt; }

    // Redraws what `call` names (the widget type's update); a WidgetError is logged.
    virtual void update(const WidgetOptions& call);

    void show() { isVisible = true; }
    void hide() { isVisible = false; }
    // Moves the widget into `newParent`, keeping its place and size on the screen.
    void changeParent(const GroupPtr& newParent);
    // Whether a content point lies in the widget's own display box.
    bool isInside(double x, double y) const;
    // {x, y, dx, dy}: the box's centre and half extents in content coordinates.
    Value getContentQuad() const;
    void switchAnimation(const std::string& name, const std::function<void()>& done = nullptr);
    void stopAnimation();
    void setEventId(const Value& id);
    void setWidgetId(const std::string& kind, const Value& value);
    Value getWidgetId(const std::string& kind) const;

    std::shared_ptr<Widget> self() { return std::static_pointer_cast<Widget>(shared_from_this()); }
    const renderer::Renderer* rendererModule() const { return initOptions ? initOptions->renderer : nullptr; }

protected:
    Widget() = default;
    friend class Widgets;
};
using WidgetPtr = std::shared_ptr<Widget>;

// The size a parent reports: a widget's own answer, a plain group's display size.
class ParentSize : public layouts::SizeProvider {
public:
    explicit ParentSize(const Group* group) : group_(group) {}
    std::optional<double> getWidth() const override;
    std::optional<double> getHeight() const override;

private:
    const Group* group_;
};

struct WidgetIdEvent {
    std::string type;  // "create", "changeId" or "destroy"
    WidgetPtr widget;
    std::string kind;  // "helpId", "tutorialId", ...
    Value value;       // null in a "changeId" whose new value is absent
};
using WidgetListener = std::shared_ptr<const std::function<void(const WidgetIdEvent&)>>;

// The widget module: creation and the registry of widget-id listeners.
class Widgets {
public:
    static Widgets& getInstance();
    static void resetForTests();

    // nullptr (and a log line) when the renderer throws a WidgetError.
    WidgetPtr createWidget(OptionsPtr options, const renderer::Renderer& defaultRenderer);
    // Runs the creation steps on a widget made by a widget type's constructor; a WidgetError
    // passes to the caller.
    void build(const WidgetPtr& widget, OptionsPtr options, const renderer::Renderer& defaultRenderer);

    void setCreatedListener(std::function<void(const WidgetPtr&)> hook) { createdHook_ = std::move(hook); }
    void setBindIdListener(std::function<void(const Value& id, const WidgetPtr& widget)> hook) {
        bindIdHook_ = std::move(hook);
    }
    void addWidgetListener(const std::string& kind, WidgetListener listener);
    void removeWidgetListener(const std::string& kind, const WidgetListener& listener);

    static WidgetListener makeListener(std::function<void(const WidgetIdEvent&)> function) {
        return std::make_shared<const std::function<void(const WidgetIdEvent&)>>(std::move(function));
    }

private:
    friend class Widget;
    Widgets() = default;
    void fire(const WidgetIdEvent& event);
    void bindId(const Value& id, const WidgetPtr& widget) {
        if (bindIdHook_) bindIdHook_(id, widget);
    }

    std::map<std::string, std::vector<WidgetListener>> listeners_;
    std::function<void(const WidgetPtr&)> createdHook_;
    std::function<void(const Value&, const WidgetPtr&)> bindIdHook_;
};

}  // namespace pellux::widgets
