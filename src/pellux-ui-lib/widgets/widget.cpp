/*
 * Turns one options record into a drawn and announced widget, and carries the operations widgets
 * share afterwards. Building completes the options in place, inserts the widget into its parent
 * and has the renderer module draw it; ids are bound and announced only after that. The same
 * options stay attached to the widget, since later updates and animations reach the renderer
 * through them.
 */
#include "pellux-ui-lib/widgets/widget.h"

#include <cmath>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "platform/display/shapes.h"
#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace pellux::widgets {

namespace {

using WidgetsSlot = platform::Singleton<Widgets>;

// Zero and an empty string count as given, so an option can be set to 0.
bool isGiven(const Value& data, const char* field) {
    const auto it = data.find(field);
    return it != data.end() && !it->is_null() && !(it->is_boolean() && !it->get<bool>());
}

// The product of the scales of the object and all its ancestors.
platform::display::Point effectiveScale(const DisplayObject* object) {
    platform::display::Point scale{1, 1};
    for (; object; object = object->parent()) {
        scale.x *= object->xScale;
        scale.y *= object->yScale;
    }
    return scale;
}

}  // namespace

bool WidgetOptions::has(const char* field) const { return isGiven(data, field); }

double WidgetOptions::number(const char* field, double fallback) const {
    return qvlib::numberField(data, field).value_or(fallback);
}

ObjectPtr RendererParts::get(const std::string& role) const {
    const auto it = parts.find(role);
    return it == parts.end() ? nullptr : it->second;
}

void RendererParts::removePart(const std::string& role) {
    const auto it = parts.find(role);
    if (it == parts.end()) return;
    if (it->second) it->second->removeSelf();
    parts.erase(it);
}

std::optional<double> ParentSize::getWidth() const {
    if (const auto* widget = dynamic_cast<const Widget*>(group_)) return widget->getWidth();
    return group_->width();
}

std::optional<double> ParentSize::getHeight() const {
    if (const auto* widget = dynamic_cast<const Widget*>(group_)) return widget->getHeight();
    return group_->height();
}

void RendererParts::removeList(const std::string& role) {
    const auto it = lists.find(role);
    if (it == lists.end()) return;
    for (const auto& object : it->second)
        if (object) object->removeSelf();
    lists.erase(it);
}

// Does nothing for a widget without options or a renderer. After an error the widget stays, with
// whatever the module had already changed.
void Widget::update(const WidgetOptions& call) {
    const auto* module = rendererModule();
    if (!module) return;
    try {
        module->update(*this, call);
    } catch (const WidgetError& error) {
        qvlib::logging::log().err(error.what());
    }
}

void Widget::changeParent(const GroupPtr& newParent) {
    if (!newParent) return;
    const platform::display::Point position = parent() ? parent()->localToContent({x, y}) : platform::display::Point{x, y};
    // Position and scales are read before the insertion, as the walk up the parents would
    // afterwards run through the new ones. A widget of scale 0.5 in a group of scale 2 shows at 1;
    // under a parent of scale 4 it gets 0.25.
    const auto ownScale = effectiveScale(this);
    const auto parentScale = effectiveScale(newParent.get());
    newParent->insert(shared_from_this());
    const auto local = newParent->contentToLocal(position);
    x = local.x;
    y = local.y;
    xScale = ownScale.x / parentScale.x;
    yScale = ownScale.y / parentScale.y;
}

bool Widget::isInside(double contentX, double contentY) const {
    const auto local = contentToLocal({contentX, contentY});
    // The box is centred on the widget's origin and its edges count as inside: a width of 100
    // takes local x from -50 to 50.
    return std::abs(local.x) <= width() / 2 && std::abs(local.y) <= height() / 2;
}

Value Widget::getContentQuad() const {
    const auto a = localToContent({-width() / 2, -height() / 2});
    const auto b = localToContent({width() / 2, height() / 2});
    // The absolute values keep the extents positive when a negative scale swaps the corners:
    // corners at x 50 and 10 give centre 30 and dx 20.
    return {{"x", (a.x + b.x) / 2}, {"y", (a.y + b.y) / 2}, {"dx", std::abs(a.x - b.x) / 2}, {"dy", std::abs(a.y - b.y) / 2}};
}

void Widget::switchAnimation(const std::string& name, const std::function<void()>& done) {
    if (const auto* module = rendererModule()) module->switchAnimation(*this, name, done);
}

void Widget::stopAnimation() {
    if (const auto* module = rendererModule()) module->stopAnimation(*this);
}

void Widget::setEventId(const Value& id) {
    Widgets& registry = Widgets::getInstance();
    // The old id is released first, so that setting the same id again ends bound to this widget,
    // not to null.
    if (!eventid.is_null()) registry.bindId(eventid, nullptr);
    eventid = id;
    if (!id.is_null()) registry.bindId(id, self());
}

void Widget::setWidgetId(const std::string& kind, const Value& value) {
    // An unchanged value, or null for a kind that has none, fires nothing. Otherwise null erases
    // the kind and the event carries null.
    if (ids.contains(kind) ? ids[kind] == value : value.is_null()) return;
    if (value.is_null()) ids.erase(kind);
    else ids[kind] = value;
    Widgets::getInstance().fire({"changeId", self(), kind, value});
}

Value Widget::getWidgetId(const std::string& kind) const { return ids.value(kind, Value()); }

Widgets& Widgets::getInstance() {
    return WidgetsSlot::get([] { return new Widgets(); });
}

void Widgets::resetForTests() { WidgetsSlot::reset(); }

WidgetPtr Widgets::createWidget(OptionsPtr options, const renderer::Renderer& defaultRenderer) {
    WidgetPtr widget(new Widget());
    try {
        build(widget, std::move(options), defaultRenderer);
    } catch (const WidgetError& error) {
        qvlib::logging::log().err(error.what());
        // The parent may already hold the widget when drawing fails, so it has to be taken out
        // again.
        widget->removeSelf();
        return nullptr;
    }
    return widget;
}

void Widgets::build(const WidgetPtr& widget, OptionsPtr options, const renderer::Renderer& defaultRenderer) {
    if (!options) options = std::make_shared<WidgetOptions>();
    WidgetOptions& opts = *options;
    if (!opts.data.is_object()) opts.data = Value::object();

    if (opts.data.contains("layout")) {
        const Value entry = layouts::LayoutManager::getInstance().getLayout(opts.data["layout"]);
        if (entry.is_object()) {
            if (const auto section = entry.find("widget"); section != entry.end() && section->is_object())
                for (const auto& [field, value] : section->items())
                    if (field != "parent") opts.data[field] = value;
        } else {
            // A missing entry does not stop the build; it goes on with the caller's own fields.
            qvlib::logging::DebugLogger::getInstance().msg({"Layout is missing: " + qvlib::logging::textForm(opts.data["layout"])});
        }
    }
    common::Styles::getInstance().updateOptions(opts.data);
    // A renderer set in the options wins over one named in the data; the default steps in when
    // neither gives one.
    if (const Value& name = qvlib::member(opts.data, "renderer"); !opts.renderer && name.is_string())
        opts.renderer = renderer::findRenderer(name.get<std::string>());
    if (!opts.renderer) opts.renderer = &defaultRenderer;
    if (const GroupPtr parent = opts.parent.lock()) parent->insert(widget);

    widget->initOptions = options;
    opts.renderer->init(*widget, opts);

    if (opts.has("debug")) {
        // A size the widget does not report counts as 0; one of 200 by 100 gets corners at ±100,
        // ±50.
        const double halfWidth = widget->getWidth().value_or(0) / 2;
        const double halfHeight = widget->getHeight().value_or(0) / 2;
        auto outline = platform::display::newLine(widget.get(), -halfWidth, -halfHeight, halfWidth, -halfHeight);
        outline->append(halfWidth, halfHeight);
        outline->append(-halfWidth, halfHeight);
        outline->append(-halfWidth, -halfHeight);
        outline->setStrokeColor(1, 0, 0, 1);
    }

    // The first removal hook announces every id as gone; widget types add their own after it.
    std::weak_ptr<Widget> weak = widget;
    // The weak pointer keeps the hook from owning the widget it belongs to. The ids are read at
    // removal, so later changes count.
    widget->addRemovalHook([weak] {
        const WidgetPtr self = weak.lock();
        if (!self) return;
        for (const auto& [kind, value] : self->ids.items()) Widgets::getInstance().fire({"destroy", self, kind, value});
    });
    widget->setEventId(opts.data.value("eventid", Value()));
    if (createdHook_) createdHook_(widget);
    for (const char* kind : {"helpId", "tutorialId"}) {
        if (!opts.data.contains(kind) || opts.data[kind].is_null()) continue;
        // Written straight into `ids`, as setWidgetId would announce a "changeId" instead of a
        // "create".
        widget->ids[kind] = opts.data[kind];
        fire({"create", widget, kind, opts.data[kind]});
    }
}

void Widgets::addWidgetListener(const std::string& kind, WidgetListener listener) {
    if (!listener || !*listener) return;
    auto& list = listeners_[kind];
    for (const auto& existing : list)
        if (existing == listener) return;
    list.push_back(std::move(listener));
}

void Widgets::removeWidgetListener(const std::string& kind, const WidgetListener& listener) {
    auto& list = listeners_[kind];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it != listener) continue;
        list.erase(it);
        return;
    }
}

void Widgets::fire(const WidgetIdEvent& event) {
    // The copy lets a listener change the lists while it runs; one removed meanwhile is still
    // called. The lists of all kinds are walked, whatever the event's own kind.
    const auto snapshot = listeners_;
    for (const auto& [kind, list] : snapshot)
        for (const auto& listener : list) (*listener)(event);
}

}  // namespace pellux::widgets
