// The view factory: turns a view definition (a map from element name to element entry) into
// widgets under a parent and hands back one flat map from element name to what was built, every
// depth included.
//
// Entry fields it reads: `type` (an element type of the element factories, else a component
// registered in factory::ComponentRegistry), `platforms` ("windows", "android", "ios"; absent:
// every platform; an element left out is left out with its children), `id`, `helpId` (default
// `id`) and `tutorialId` (default `helpId`), `children` (built inside the element),
// `zOrder` (stacking among siblings, highest on top, default 0) and `debugDrag`. Every other
// field is an option of the type.
//
// A type resolves only through the two registries; a definition from the backend reaches only
// the components registered for server-driven layouts. Anything else is logged as
// "No Factory Method found for type: <type>" and the build goes on without that element.
// Definition modules are resolved by name through the DefinitionRegistry.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "factory/component_registry.h"
#include "ui/common/factories/element_factory.h"

namespace ui::common {

using WidgetMap = std::map<std::string, factory::Built>;

// The definition modules of the app, each built once, on first use.
class DefinitionRegistry {
public:
    static DefinitionRegistry& getInstance();

    void add(const std::string& moduleName, std::function<Value()> build);
    // The module's definition; nullptr when no module has that name.
    const Value* find(const std::string& moduleName);
    // Every module name, in order.
    std::vector<std::string> names() const;

private:
    struct Module {
        std::function<Value()> build;
        std::optional<Value> definition;
    };
    std::map<std::string, Module> modules_;
};

class ViewFactory {
public:
    static ViewFactory& getInstance();

    // Builds the definition module named path prefix + moduleName into parent, the overrides
    // (when given) filled from the definition first. An unknown module is logged and gives an
    // empty map.
    WidgetMap createFrom(const std::string& moduleName, const platform::display::GroupPtr& parent,
                         const Value& overrides = Value());
    // Builds the definition given as data; with noChildren the top-level entries' children are
    // left out. Data from the backend names `factory::Origin::backend`.
    WidgetMap createFromData(const Value& definition, const platform::display::GroupPtr& parent,
                             bool noChildren = false, factory::Origin origin = factory::Origin::app);

    // While on, every element is built whatever its platforms.
    void setEditorMode(bool on) { editorMode_ = on; }
    // The prefix becomes `prefix` and a dot; none empties it.
    void setPathPrefix(const std::optional<std::string>& prefix) { pathPrefix_ = prefix ? *prefix + "." : ""; }
    const std::string& getPathPrefix() const { return pathPrefix_; }

    // The overrides filled from the definition, key by key and down through records: a key the
    // overrides lack (absent or false) takes the definition's value; other values of the
    // overrides win.
    static Value combine(Value overrides, const Value& definition);
    // Whether an entry exists on the running platform.
    static bool passesPlatformTest(const Value& entry);

private:
    ViewFactory();
    void buildLevel(const Value& level, WidgetMap& widgets, const platform::display::GroupPtr& parent,
                    bool noChildren, factory::Origin origin) const;
    factory::Built buildElement(Value& entry, const platform::display::GroupPtr& parent, factory::Origin origin) const;

    factories::ElementRegistry elements_;
    std::string pathPrefix_;
    bool editorMode_ = false;
};

}  // namespace ui::common
