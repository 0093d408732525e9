/*
 * Keeps a stack of scenes and views and moves between them, telling listeners when the top
 * changes. The usual path sends LEAVE while the old top is still in place, changes the stack,
 * shows what is now on top and then sends ENTER. The functions share one `State`; events read the
 * top at the moment they are sent, so their order around the stack changes matters. Scene changes
 * go through `goTo`, which also records the current scene.
 */
#include "pellux-ui-lib/common/nav_controller.h"

#include "platform/scenes/scene_manager.h"
#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"

namespace pellux::common::nav_controller {

namespace {

using platform::scenes::SceneManager;

struct State {
    std::vector<EntryPtr> stack;
    platform::ListenerList<const Value&> listeners;
    std::string currentScene;
    std::string sceneBefore;
    bool blocked = false;
    Value pushTransition = {{"effect", "fade"}, {"time", 10}};
    Value popTransition = {{"effect", "fade"}, {"time", 10}};
};

State& state() { return platform::Singleton<State>::get(); }

// Stands in for the top of an empty stack, so `getActual` never returns null and the first push
// can send LEAVE.
const EntryPtr& undefinedEntry() {
    static const EntryPtr entry = std::make_shared<const Entry>(Entry{.scene = "undefined"});
    return entry;
}

void dispatch(const char* type) {
    State& s = state();
    if (s.blocked) {
        qvlib::logging::log().msg("event dispatching is blocked");
        return;
    }
    const EntryPtr top = getActual();
    qvlib::logging::DebugLogger::getInstance().assertThat(
        top->scene || top->id, {"Needs a >id< param, like all the other navcontroller-pushable things!"});
    const Value event = {{"type", type},
                         {"name", top->scene ? *top->scene : top->id.value_or("")},
                         {"stackSize", s.stack.size()},
                         {"trackingContext", top->trackingContext}};
    s.listeners.call(event);
}

Value copyOr(const Value& record) { return record.is_object() ? record : Value::object(); }

void goTo(const std::string& scene, Value transition, const Value& params) {
    // `transition` is a copy, so the shared default transitions never carry the params of one
    // change.
    transition["params"] = copyOr(params);
    SceneManager::getInstance().gotoScene(scene, transition);
    state().currentScene = scene;
}

void push(EntryPtr entry, const Value* transition) {
    State& s = state();
    dispatch("LEAVE");
    std::erase_if(s.stack, [&](const EntryPtr& onStack) {
        // Removes hideable entries with the same id, so pushing a view again replaces it. Two
        // absent ids compare equal, so an entry without an id also replaces the hideable ones
        // without an id.
        if (!onStack->hide || onStack->id != entry->id) return false;
        onStack->hide();
        return true;
    });
    s.stack.push_back(entry);
    if (entry->show) {
        (*entry->show)();
    } else if (entry->scene) {
        s.sceneBefore = s.currentScene;
        goTo(*entry->scene, transition ? *transition : Value::object(), entry->pushParams);
    }
    dispatch("ENTER");
}

// The stack must not be empty. The entry leaves the stack before `hide` runs, and the returned
// pointer keeps its `popParams` and `show` usable by the caller.
EntryPtr removeTop() {
    State& s = state();
    EntryPtr top = s.stack.back();
    s.stack.pop_back();
    if (top->hide) top->hide();
    return top;
}

bool refusedAtRoot() {
    if (state().stack.size() > 1) return false;
    qvlib::logging::log().msg("WARNING: trying popping top level scene");
    return true;
}

// Shows the new top after `removed` left: a change of scene, or the top view's `show`.
void showNewTop(const EntryPtr& removed, const Value& params) {
    State& s = state();
    const EntryPtr& top = s.stack.back();
    // When only a view was removed above the current scene, the scene is still showing and no
    // change is needed. Otherwise the caller's params win over the `popParams` of the removed
    // entry.
    if (top->scene && *top->scene != s.currentScene) {
        goTo(*top->scene, s.popTransition, params.is_null() ? removed->popParams : params);
    } else if (top->show) {
        (*top->show)();
    }
}

}  // namespace

platform::ListenerId addListener(Listener fn) { return state().listeners.add(std::move(fn)); }

void removeListener(platform::ListenerId id) { state().listeners.remove(id); }

void blockEvents() { state().blocked = true; }

void unblockEvents() { state().blocked = false; }

void pushScene(const std::string& scene, std::optional<std::string> name, const Value& pushParams,
               const Value& popParams, bool asRoot) {
    State& s = state();
    // Showable entries on top are hidden and dropped without events until another kind of entry,
    // or the last one, is on top.
    while (s.stack.size() > 1 && s.stack.back()->isShowable()) {
        const EntryPtr top = s.stack.back();
        s.stack.pop_back();
        if (top->hide) top->hide();
    }
    auto& scenes = SceneManager::getInstance();
    if (s.stack.empty() || s.stack.back()->scene != scene) {
        auto entry = std::make_shared<const Entry>(
            Entry{.scene = scene, .name = std::move(name), .pushParams = copyOr(pushParams), .popParams = copyOr(popParams)});
        push(entry, &s.pushTransition);
        // Cut down only after the push, so ENTER still reports the `stackSize` before the cut; the
        // dropped entries' `hide` is not called.
        if (asRoot) s.stack = {entry};
    } else if (const auto onTop = scenes.getScene(scene)) {
        // The scene is already on top: it gets the new params without a new entry or events.
        onTop->backOnTop({{"params", copyOr(pushParams)}, {"name", name ? Value(*name) : Value()}});
    }
    if (!scenes.getPurgeOnSceneChange()) scenes.purgeAll();
}

void setScene(const std::string& scene, std::optional<std::string> name, const Value& pushParams, const Value& popParams) {
    pushScene(scene, std::move(name), pushParams, popParams, true);
}

void pushView(ShowFn show, std::function<void()> hide, std::optional<std::string> name, std::optional<std::string> id,
              bool keepBottomHud, const Value& trackingContext) {
    push(std::make_shared<const Entry>(Entry{.name = std::move(name),
                                             .actualScene = state().currentScene,
                                             .show = std::move(show),
                                             .hide = std::move(hide),
                                             .id = std::move(id),
                                             .keepBottomHud = keepBottomHud,
                                             .trackingContext = trackingContext}),
         nullptr);
}

void popScene() { popSceneMod(); }

void popSceneMod(const Value& params) {
    if (refusedAtRoot()) return;
    dispatch("LEAVE");
    showNewTop(removeTop(), params);
    dispatch("ENTER");
}

void popToFirstSceneMod(const Value& params) {
    if (refusedAtRoot()) return;
    dispatch("LEAVE");
    const EntryPtr removed = removeTop();
    State& s = state();
    // Entries between the root and the removed top vanish without `hide` or events: from a stack
    // of 4, only the fourth is hidden.
    s.stack.resize(1);
    showNewTop(removed, params);
    dispatch("ENTER");
}

// Each pop sends its own events; an entry that is not on the stack leads down to the root.
void popToScene(const EntryPtr& entry) {
    while (state().stack.size() > 1 && state().stack.back() != entry) popScene();
}

void popView() {
    dispatch("LEAVE");
    if (state().stack.empty() || !state().stack.back()->isView()) return;
    removeTop();
    dispatch("ENTER");
}

void popViewsFixed() {
    while (!state().stack.empty() && state().stack.back()->isView()) {
        dispatch("LEAVE");
        removeTop();
    }
    // Sent once after all the views are gone, while each removed view had its own LEAVE.
    dispatch("ENTER");
}

void popViews(const ShowFn& show) {
    while (state().stack.size() > 1) {
        dispatch("LEAVE");
        // Compared after removal, so the matching entry is gone too. From scene, A, B, looking for
        // A removes B and A.
        if (removeTop()->show == show) {
            dispatch("ENTER");
            return;
        }
    }
    qvlib::logging::log().msg("WARNING: trying popping top level scene");
}

EntryPtr getActual() { return state().stack.empty() ? undefinedEntry() : state().stack.back(); }

const std::vector<EntryPtr>& getStack() { return state().stack; }

std::size_t getStackSize() { return state().stack.size(); }

bool isRootScene() { return state().stack.size() == 1; }

bool topIsScene() { return getActual()->scene.has_value(); }

bool isOnStack(const std::string& id) {
    for (const auto& entry : state().stack) {
        if (entry->id == id) return true;
    }
    return false;
}

std::optional<std::string> getBackName() {
    const auto& stack = state().stack;
    if (stack.size() < 2) return std::nullopt;
    // The label is that of the entry a pop would return to.
    return stack[stack.size() - 2]->name.value_or("Back");
}

const std::string& getSceneBefore() { return state().sceneBefore; }

void setAutoPurge(bool purge) { SceneManager::getInstance().setPurgeOnSceneChange(purge); }

void setDefaultFading(const std::string& effect, double time) {
    for (Value* transition : {&state().pushTransition, &state().popTransition}) {
        (*transition)["effect"] = effect;
        (*transition)["time"] = time;
    }
}

}  // namespace pellux::common::nav_controller
