/*
 * Turns definition records into widgets. createFrom() fetches a named module from the
 * DefinitionRegistry, merges the caller's overrides and passes the result to createFromData(),
 * which walks it level by level. Each entry is tested for its platform, given default ids and
 * built by an element factory or a registered component; its children then go inside its view. All
 * levels write into one WidgetMap, while stacking order is settled separately among the siblings
 * of each level.
 */
#include "ui/common/view_factory.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/util.h"
#include "qvlib/valuefields.h"
#include "ui/common/factories/animation_factory.h"
#include "ui/common/factories/button_factory.h"
#include "ui/common/factories/card_factory.h"
#include "ui/common/factories/image_factory.h"
#include "ui/common/factories/label_factory.h"
#include "ui/common/factories/progressbar_factory.h"
#include "ui/common/factories/rect_factory.h"
#include "ui/common/factories/slice_factory.h"
#include "util/gfxutil.h"

namespace ui::common {

namespace {

const qvlib::logging::Logger& viewFactoryLogger() { return qvlib::logging::getLogger("UI:VIEWFACTORY"); }

// Absent, null and false count as not given.
bool given(const Value& value) { return !value.is_null() && !(value.is_boolean() && !value.get<bool>()); }

// A name outside these three matches no platform, so an entry listing only unknown names is left
// out.
bool platformNamed(const std::string& name) {
    if (name == "windows") return qvlib::utils::Util::isWindows();
    if (name == "android") return qvlib::utils::Util::isAndroid();
    if (name == "ios") return qvlib::utils::Util::isIPhone();
    return false;
}

// helpId defaults to id, tutorialId to helpId.
void applyIdDefaults(Value& entry) {
    // The order matters: helpId is settled first so that an id can pass through it to tutorialId.
    // An entry with only id "shop" ends with all three set to "shop"; one with id "shop" and
    // helpId "buy" gets tutorialId "buy".
    if (!given(qvlib::member(entry, "helpId")) && given(qvlib::member(entry, "id"))) entry["helpId"] = entry["id"];
    if (!given(qvlib::member(entry, "tutorialId")) && given(qvlib::member(entry, "helpId"))) {
        entry["tutorialId"] = entry["helpId"];
    }
}

}  // namespace

DefinitionRegistry& DefinitionRegistry::getInstance() { return platform::Singleton<DefinitionRegistry>::get(); }

void DefinitionRegistry::add(const std::string& moduleName, std::function<Value()> build) {
    // Adding a name again also drops its cached definition, so the next find() runs the new build
    // function. A pointer that find() gave for that name earlier must not be used afterwards.
    modules_[moduleName] = {std::move(build), std::nullopt};
}

std::vector<std::string> DefinitionRegistry::names() const {
    std::vector<std::string> all;
    for (const auto& [name, module] : modules_) all.push_back(name);
    return all;
}

// The definition is built on the first lookup and kept. Map nodes do not move, so the returned
// pointer stays valid when other modules are added.
const Value* DefinitionRegistry::find(const std::string& moduleName) {
    const auto it = modules_.find(moduleName);
    if (it == modules_.end()) return nullptr;
    Module& module = it->second;
    if (!module.definition) module.definition = module.build();
    return &*module.definition;
}

ViewFactory& ViewFactory::getInstance() {
    return platform::Singleton<ViewFactory>::get([] { return new ViewFactory(); });
}

ViewFactory::ViewFactory() {
    factories::label_factory::decorate(elements_);
    factories::slice_factory::decorate(elements_);
    factories::button_factory::decorate(elements_);
    factories::image_factory::decorate(elements_);
    factories::progressbar_factory::decorate(elements_);
    factories::rect_factory::decorate(elements_);
    factories::animation_factory::decorate(elements_);
    factories::card_factory::decorate(elements_);
}

WidgetMap ViewFactory::createFrom(const std::string& moduleName, const platform::display::GroupPtr& parent,
                                  const Value& overrides) {
    // The prefix already ends in its dot: after setPathPrefix("views"), the name "menu" looks up
    // "views.menu".
    const Value* definition = DefinitionRegistry::getInstance().find(pathPrefix_ + moduleName);
    if (!definition) {
        viewFactoryLogger().error("No view definition module named", pathPrefix_ + moduleName);
        return {};
    }
    // The merge works on a copy of the overrides, so the cached definition stays as it was built.
    // Overrides that are not a record are ignored.
    return createFromData(overrides.is_object() ? combine(overrides, *definition) : *definition, parent);
}

WidgetMap ViewFactory::createFromData(const Value& definition, const platform::display::GroupPtr& parent,
                                      bool noChildren, factory::Origin origin) {
    WidgetMap widgets;
    if (!definition.is_object()) {
        viewFactoryLogger().warn("A view definition must be a record of entries");
        return widgets;
    }
    buildLevel(definition, widgets, parent, noChildren, origin);
    return widgets;
}

void ViewFactory::buildLevel(const Value& level, WidgetMap& widgets, const platform::display::GroupPtr& parent,
                             bool noChildren, factory::Origin origin) const {
    std::vector<std::pair<double, platform::display::GroupPtr>> stacked;
    for (const auto& [name, original] : level.items()) {
        if (!original.is_object() || !(editorMode_ || passesPlatformTest(original))) continue;
        // Built from a copy, because the id defaults are written into the entry and the builder
        // takes it by mutable reference; the definition itself may be the registry's cached one.
        Value entry = original;
        applyIdDefaults(entry);
        const factory::Built made = buildElement(entry, parent, origin);
        const auto view = made.getView();
        // An entry without a view gets no place in the map, and its children are not built either.
        if (!view) continue;
        const Value& drag = qvlib::member(entry, "debugDrag");
        if (given(drag)) util::gfxutil::makeWidgetDraggable(view, name);
        // The map is flat, so names should differ across all depths: a later entry of the same
        // name replaces the earlier one, and a child replaces its parent.
        widgets[name] = made;
        if (const Value& children = qvlib::member(entry, "children"); children.is_object() && !noChildren) {
            buildLevel(children, widgets, view, false, origin);
        }
        stacked.emplace_back(qvlib::numberField(entry, "zOrder").value_or(0), view);
    }
    // Bringing views to the front in ascending order leaves the highest zOrder on top: 5, 0, 2 are
    // raised as 0, 2, 5. The stable sort keeps build order among equal values, so the later one
    // lies above.
    std::stable_sort(stacked.begin(), stacked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [zOrder, view] : stacked) view->toFront();
}

// Element types are looked up first, so a component registered under the same type name is not
// reached. The origin matters only to the component lookup.
factory::Built ViewFactory::buildElement(Value& entry, const platform::display::GroupPtr& parent,
                                         factory::Origin origin) const {
    const std::string type = qvlib::stringField(entry, "type");
    if (const auto element = elements_.find(type); element != elements_.end()) return element->second(entry, parent);
    const auto* component = factory::ComponentRegistry::getInstance().find(type, origin);
    if (!component) {
        viewFactoryLogger().warn("No Factory Method found for type:", type);
        return {};
    }
    pellux::widgets::WidgetOptions options;
    options.data = entry;
    options.parent = parent;
    return (*component)(options);
}

// Overrides {a: false, b: {x: 1}} with definition {a: 2, b: {x: 9, y: 3}} give {a: 2, b: {x: 1, y:
// 3}}. Zero and an empty string count as given and win; false does not, so an override cannot use
// it to switch off a value the definition sets.
Value ViewFactory::combine(Value overrides, const Value& definition) {
    if (!overrides.is_object() || !definition.is_object()) return overrides;
    for (const auto& [key, value] : definition.items()) {
        // Indexing creates a missing key as null, which given() treats as not given, so the next
        // step fills it.
        Value& mine = overrides[key];
        if (!given(mine)) {
            mine = value;
        } else if (mine.is_object()) {
            mine = combine(std::move(mine), value);
        }
    }
    return overrides;
}

// No list means every platform, but an empty list, or a value that is not a list, means none.
bool ViewFactory::passesPlatformTest(const Value& entry) {
    const Value& platforms = qvlib::member(entry, "platforms");
    if (platforms.is_null()) return true;
    if (!platforms.is_array()) return false;
    return std::any_of(platforms.begin(), platforms.end(),
                       [](const Value& name) { return name.is_string() && platformNamed(name.get<std::string>()); });
}

}  // namespace ui::common
