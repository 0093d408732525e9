/*
 * Turns layout entries into widgets. `create` is the common path: it finds the entry, merges its
 * fields into the options and picks a constructor by `widgetType`. `createFromLayout` calls it for
 * the entries of a group in a fixed order and resolves parents by name, while `createIterated`
 * calls it repeatedly for one layout. Component constructors come from a table that must be
 * filled, for example by `install`, before a layout refers to them.
 */
#include "pellux-ui-lib/widgets/ui.h"

#include <algorithm>

#include "pellux-ui-lib/widgets/labelshadower.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace pellux::widgets {

namespace {

std::string idText(const Value& id) { return qvlib::logging::textForm(id); }

double orderOf(const Value& entry) { return qvlib::numberField(qvlib::member(entry, "widget"), "order").value_or(0); }

// Kept apart from `orderOf`, which gives 0 both for an order of 0 and for none.
bool hasOrder(const Value& entry) { return qvlib::numberField(qvlib::member(entry, "widget"), "order").has_value(); }

}  // namespace

ButtonPtr buildButton(OptionsPtr options) { return Buttons::getInstance().createBtn(std::move(options)); }

Ui& Ui::getInstance() {
    return platform::Singleton<Ui>::get([] { return new Ui(); });
}

void Ui::install() {
    getInstance().registerComponent("pellux-ui-lib.widgets.labelshadower", [](OptionsPtr options) -> WidgetPtr {
        auto label = CreateShadowedLabel(options);
        // The shadow is a child of the front label, so the front alone keeps the pair.
        return label ? label->front : nullptr;
    });
}

void Ui::registerComponent(const std::string& modulePath, ComponentConstructor constructor) {
    // A later registration under the same path replaces the earlier one.
    components_[modulePath] = std::move(constructor);
}

WidgetPtr Ui::create(OptionsPtr options, const Value* entry) {
    if (!options) options = std::make_shared<WidgetOptions>();
    if (!options->data.is_object()) options->data = Value::object();
    auto& log = qvlib::logging::log();
    // A copy, because the merge below may overwrite `layout` in the options while the error
    // messages still need the requested id.
    const Value layoutId = options->data.value("layout", Value());
    const Value found = entry ? *entry : layouts::LayoutManager::getInstance().getLayout(layoutId);
    if (!found.is_object()) {
        log.msg("ERROR: Layout " + idText(layoutId) + " does not exist!");
        return nullptr;
    }
    const Value& section = qvlib::member(found, "widget");
    if (!section.is_object()) {
        log.msg("ERROR: Layout " + idText(layoutId) +
                " not compatible with create method, because there is no widget property.");
        return nullptr;
    }
    // The layout wins over the caller: a `height` of 40 in the entry replaces a 60 already in the
    // options. The `widget` section is left out, as it steers the creation itself.
    for (const auto& [field, value] : found.items())
        if (field != "widget") options->data[field] = value;
    // A path that finds no renderer ends the creation; without a path, the renderer already in the
    // options stays.
    if (const Value& path = qvlib::member(section, "rendererPath"); path.is_string()) {
        options->renderer = renderer::findRenderer(path.get<std::string>());
        if (!options->renderer) return nullptr;
    }

    const Value& type = qvlib::member(section, "widgetType");
    const std::string kind = type.is_string() ? type.get<std::string>() : "";
    if (kind == "container") return widgets::createContainer(options);
    if (kind == "tiledcontainer") return widgets::createTiledContainer(options);
    if (kind == "button") return buildButton(options);
    if (kind == "label") return widgets::createLabel(options);
    if (kind == "input") return widgets::createInput(options);
    if (kind == "component") {
        // Components also receive the fields of the `widget` section, which win over those merged
        // above. `parent` is left out because it is a widget's name, resolved by
        // `createFromLayout`.
        for (const auto& [field, value] : section.items())
            if (field != "parent") options->data[field] = value;
        const std::string path = qvlib::stringField(section, "componentPath");
        const auto it = components_.find(path);
        if (it == components_.end()) {
            log.err("ui: unknown component module", path);
            return nullptr;
        }
        return it->second(options);
    }
    log.msg("ERROR: Wrong widgettype set in layout " + (type.is_null() ? std::string("nil") : idText(type)) + "!");
    return nullptr;
}

void Ui::createFromLayout(LayoutTarget& target, const std::string& groupId, const std::set<std::string>& skip) {
    const Value group = layouts::LayoutManager::getInstance().getLayout(groupId);
    std::vector<Value> entries;
    if (group.is_object())
        for (const auto& [name, value] : group.items()) {
            // The key becomes the entry's `id`, so the name survives the sorting below. It
            // replaces an `id` the entry already had.
            Value entry = value;
            if (entry.is_object()) entry["id"] = name;
            entries.push_back(std::move(entry));
        }
    // Entries without an order come first and keep their sequence, then the others ascending: a
    // with 2, b with none and c with 1 are created as b, c, a.
    std::stable_sort(entries.begin(), entries.end(), [](const Value& a, const Value& b) {
        if (hasOrder(a) != hasOrder(b)) return !hasOrder(a);
        return orderOf(a) < orderOf(b);
    });
    // Emptied first, so parent names can match only widgets made by this call.
    target.widgets.clear();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Value& entry = entries[index];
        const std::string name = qvlib::stringField(entry, "id");
        if (skip.count(name)) continue;
        try {
            auto options = std::make_shared<WidgetOptions>();
            options->data = {{"layout", groupId + "." + name}};
            options->parent = target.parent;
            const Value& parentName = qvlib::member(qvlib::member(entry, "widget"), "parent");
            if (parentName.is_string()) {
                // The parent must come earlier in the sorted order. A name not found yields a null
                // parent, not `target.parent`.
                const auto it = target.widgets.find(parentName.get<std::string>());
                options->parent = it != target.widgets.end() ? GroupPtr(it->second) : GroupPtr();
            }
            // An entry that `create` turns down is left out of the map, and the loop goes on.
            if (auto widget = create(options, &entry)) target.widgets[name] = std::move(widget);
        } catch (const std::exception&) {
            // Ends the whole call, but widgets made so far stay in the target. The index counts
            // from 1 in sorted order, skipped entries included.
            throw WidgetError("Could not create layout: " + name + " index:" + std::to_string(index + 1));
        }
    }
}

std::vector<WidgetPtr> Ui::createIterated(const GroupPtr& parent, const Value& layoutId, int count) {
    // A negative count gives an empty list.
    return createIterated(parent, layoutId,
                          std::vector<Value>(static_cast<std::size_t>(std::max(0, count)), Value::object()));
}

std::vector<WidgetPtr> Ui::createIterated(const GroupPtr& parent, const Value& layoutId,
                                          const std::vector<Value>& items) {
    std::vector<WidgetPtr> widgets;
    for (std::size_t index = 0; index < items.size(); ++index) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = {{"layout", layoutId}, {"iterationIndex", index + 1}};
        options->parent = parent;
        // Applied after `iterationIndex`, so an item may override it; the index otherwise counts
        // from 1.
        if (items[index].is_object()) options->data.update(items[index]);
        // A null result is kept too, so position n in the result always belongs to item n.
        widgets.push_back(create(options));
    }
    return widgets;
}

}  // namespace pellux::widgets
