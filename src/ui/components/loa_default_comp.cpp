/*
 * Builds a view from a definition sent by the backend and connects its elements to the action
 * lists sent with it. create makes the container, stores the record and calls build, which wires
 * the built elements: buttons through their callback, images and animations through a touch
 * listener. A release or tap ends in runElementActions, which hands the list to runLoaAction one
 * action at a time and then sends the acknowledgement.
 */
#include "ui/components/loa_default_comp.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "pellux-ui-lib/widgets/container.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/comp_anim_player.h"
#include "ui/widgets/defaultbutton.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

qvlib::logging::Logger& loaLogger() { return qvlib::logging::getLogger("UI:LOA"); }

// The element types that build plain pictures, which take actions on a tap.
constexpr std::array imageTypes = {"default_image", "background_image"};

bool isWebAddress(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3 &&
           url.compare(scheme.size(), 3, "://") == 0;
}

bool openRegistered(const Value& action, bool overlay) {
    const std::string path = qvlib::stringField(action, "screen");
    // The registry logs a path nobody registered.
    if (!common::ScreenRegistry::getInstance().check(path)) return false;
    auto& nav = common::NavControllerV3::getInstance();
    const Value& params = qvlib::member(action, "pushParams");
    if (overlay) {
        nav.pushOverlay(path, params);
    } else {
        nav.pushScreen(path, params);
    }
    return true;
}

// The current base screen's function, when the screen lets server layouts call it.
const std::function<Value(const Value&)>* layoutCallableFunction(const std::string& name) {
    const auto screen = common::NavControllerV3::getInstance().getCurrentBaseScreenInstance();
    if (!screen || !screen->layoutCallable.contains(name)) return nullptr;
    const auto method = screen->methods.find(name);
    // A name that is listed but has no method, or an empty one, counts as not callable, so the
    // caller can invoke the result after a null check alone. The pointer leads into the screen's
    // own map and must not be kept beyond the screen.
    return method == screen->methods.end() || !method->second ? nullptr : &method->second;
}

bool callScreenFunction(const Value& action) {
    const std::string name = qvlib::stringField(action, "function");
    const auto* function = layoutCallableFunction(name);
    if (!function) {
        loaLogger().warn("A server layout may not call the screen function", name);
        return false;
    }
    // A copy: the function may replace the screen.
    const auto call = *function;
    call(qvlib::member(action, "params"));
    return true;
}

bool openUrl(const Value& action) {
    const std::string url = qvlib::stringField(action, "url");
    if (!isWebAddress(url)) {
        loaLogger().warn("A server layout may open only http and https addresses, not", url);
        return false;
    }
    platform::runtime::Runtime::getInstance().openURL(url);
    return true;
}

// The entry of the element at any depth of the definition, or null.
const Value& entryNamed(const Value& level, const std::string& name) {
    // Static because the result is returned by reference and has to outlive the call.
    static const Value none;
    if (!level.is_object()) return none;
    if (const Value& entry = qvlib::member(level, name); entry.is_object()) return entry;
    // Depth first, after this level itself: in {"a": {"children": {"b": {}}}} the name b is
    // missing at the top and found under a. For a name used twice the first match in this order
    // counts.
    for (const auto& [key, entry] : level.items()) {
        if (const Value& found = entryNamed(qvlib::member(entry, "children"), name); !found.is_null()) return found;
    }
    return none;
}

// Runs the element's list and acknowledges it. Everything is copied: the first action may close
// the overlay that holds the layout.
void runElementActions(const Value layoutId, const std::string element, const Value actions) {
    if (actions.is_array()) {
        // The result is dropped, so a refused action does not hold up the next one.
        for (const Value& action : actions) runLoaAction(action);
    }
    // Sent even when the actions are no list or some were refused.
    server::ServerInterface::getInstance().sendLoaAck(layoutId, element);
}

}  // namespace

// The names repeat the chain of comparisons in runLoaAction, so a new action has to be added in
// both places.
bool isLoaAction(const std::string& name) {
    static constexpr std::array names = {"pushScreen", "pushOverlay", "popOverlay", "callScreenFunction", "openURL"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool runLoaAction(const Value& action) {
    const std::string name = qvlib::stringField(action, "action");
    if (name == "pushScreen") return openRegistered(action, false);
    if (name == "pushOverlay") return openRegistered(action, true);
    if (name == "popOverlay") {
        common::NavControllerV3::getInstance().popOverlay();
        return true;
    }
    if (name == "callScreenFunction") return callScreenFunction(action);
    if (name == "openURL") return openUrl(action);
    loaLogger().warn("Unknown server layout action", name);
    return false;
}

std::shared_ptr<LoaDefaultComp> LoaDefaultComp::create(const Options& options) {
    auto containerOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    containerOptions->parent = options.parent;
    containerOptions->data = {{"layout", options.layout}};
    const auto view = pellux::widgets::createContainer(containerOptions);
    if (!view) return nullptr;
    auto comp = std::make_shared<LoaDefaultComp>();
    // Weak, because the view owns the component and a strong pointer back would keep both alive.
    // It is set before build, which gets the parent of the elements through it.
    comp->view_ = view;
    comp->id_ = qvlib::member(options.params, "id");
    comp->definition_ = qvlib::member(options.params, "layout");
    comp->actions_ = qvlib::member(options.params, "actions");
    comp->lifetime_.bindTo(*view);
    // comp is empty after this move, so the rest works on the handle that own returns.
    const auto handle = view->own(std::move(comp));
    handle->build();
    util::destroyOnRemoval(*view, handle);
    return handle;
}

void LoaDefaultComp::build() {
    elements_ = common::ViewFactory::getInstance().createFromData(definition_, getViewObject(), false,
                                                                   factory::Origin::backend);
    // Missing actions are accepted silently, as a layout may be there just to be looked at.
    if (!actions_.is_null() && !actions_.is_object()) loaLogger().warn("Server layout actions must be a record");
    for (const auto& [name, element] : elements_) wire(name, element);
}

void LoaDefaultComp::wire(const std::string& name, const factory::Built& element) {
    const Value& entry = qvlib::member(actions_, name);
    if (entry.is_null()) return;
    // Not empty here, since the id is the component's own and the entry was just found; the button
    // can therefore call it without a check.
    const auto callback = getCallbackForUiObjectId(name, id_);
    if (const auto button = element.get<widgets::DefaultButton>()) {
        button->setCallback([callback](pellux::widgets::WidgetOptions&) { callback(); });
        return;
    }
    // Pictures are recognised by the type written in the definition, and the element may be nested
    // in the children of another, hence the search at any depth.
    const std::string type = qvlib::stringField(entryNamed(definition_, name), "type");
    const bool image = std::find(imageTypes.begin(), imageTypes.end(), type) != imageTypes.end();
    if (const auto view = element.getView(); view && (image || element.get<CompAnimPlayer>())) {
        const Value& repeatable = qvlib::member(entry, "repeatable");
        // Only a boolean true makes the element repeatable; a missing value, 1 or "true" leaves it
        // at a single tap.
        listenForTaps(name, view, repeatable.is_boolean() && repeatable.get<bool>());
        return;
    }
    loaLogger().warn("The server layout element takes no actions:", name);
}

void LoaDefaultComp::listenForTaps(const std::string& name, const platform::display::GroupPtr& view,
                                   bool repeatable) {
    view->isHitTestable = true;
    // The handler captures this, so it is guarded by the lifetime and not given to the view
    // directly.
    const auto tapped =
        lifetime_.guard([this, name, repeatable](const TouchEvent& event) { onTouch(name, repeatable, event); });
    const auto id = view->addTouchListener([tapped](const TouchEvent& event) {
        tapped(event);
        // Reports the touch as consumed in each phase, whether or not it turns out to be a tap.
        return true;
    });
    tapListeners_.emplace_back(view, id);
}

void LoaDefaultComp::onTouch(const std::string& name, bool repeatable, const TouchEvent& event) {
    // Only a lifted finger can count as a tap; a cancelled touch runs nothing.
    if (event.phase != TouchPhase::ended || spent_.contains(name)) return;
    const double dx = event.x - event.xStart;
    const double dy = event.y - event.yStart;
    // Squares are compared, so no root is needed: a move of 4 and 2 gives 20 and is still a tap, 4
    // and 3 gives 25 and is not.
    if (dx * dx + dy * dy > maxTapMoveSquared) return;
    // Marked before the actions run, because afterwards this component may be gone. A move that
    // was too long has returned above and does not use up the tap.
    if (!repeatable) spent_.insert(name);
    // The actions may close the overlay and with it this component: nothing of it is used after.
    const auto run = getCallbackForUiObjectId(name, id_);
    if (run) run();
}

void LoaDefaultComp::enter() {
    for (const auto& [name, element] : elements_) {
        if (const auto player = element.get<CompAnimPlayer>()) player->start(nullptr, {}, true);
    }
}

void LoaDefaultComp::exit() {
    for (const auto& [weak, id] : tapListeners_) {
        if (const auto view = weak.lock()) view->removeTouchListener(id);
    }
    // With the list emptied, a second exit, such as the one from destroy, finds nothing to remove.
    tapListeners_.clear();
}

std::function<void()> LoaDefaultComp::getCallbackForUiObjectId(const std::string& elementId,
                                                               const Value& layoutId) const {
    if (layoutId != id_) return nullptr;
    const Value& entry = qvlib::member(actions_, elementId);
    if (entry.is_null()) return nullptr;
    // The closure holds copies and no pointer to the component, so it can finish its list after
    // the component is destroyed. Callers get an empty function for another layout's id or an
    // element without an entry.
    return [layoutId, elementId, actions = qvlib::member(entry, "actions")] {
        runElementActions(layoutId, elementId, actions);
    };
}

platform::display::GroupPtr LoaDefaultComp::getUIObject(const std::string& name) const {
    const auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : it->second.getView();
}

}  // namespace ui::components
