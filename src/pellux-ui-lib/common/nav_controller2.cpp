/*
 * Edits a vector of entries and has the scene manager follow: a push, replacement or pop first
 * alters stack_, then shows the entry now on top where a transition is due. change() is the shared
 * path for full transitions: it parks the blocker, makes the buttons refuse, then calls show().
 * popOverlay() bypasses change(), so removing an overlay sets no button lock of its own. The lock
 * stays until the caller uses unlockUI(). Two rules hold the stack together: a scene name occurs
 * at most once, and no plain scene lies above an overlay.
 */
#include "pellux-ui-lib/common/nav_controller2.h"

#include "pellux-ui-lib/widgets/button.h"
#include "platform/display/stage.h"
#include "platform/scenes/scene_manager.h"
#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/valuefields.h"

namespace pellux::common {

namespace {

using platform::scenes::SceneManager;

void debugLine(qvlib::logging::LogParts parts) { qvlib::logging::DebugLogger::getInstance().msg(parts); }

// The `push` (or `pop`) part of a params or effect argument: that field when present, else the
// whole argument.
Value part(const Value& argument, const char* field) {
    // A null field counts as missing. {push: A, pop: B} splits into A and B, but {push: A} alone
    // gives A for the push and the whole {push: A} for the pop.
    const Value& inner = qvlib::member(argument, field);
    return inner.is_null() ? argument : inner;
}

// An empty object counts as not given, so passing {} still selects the fallback.
bool given(const Value& value) { return !value.is_null() && !(value.is_object() && value.empty()); }

}  // namespace

NavController2& NavController2::getInstance() {
    return platform::Singleton<NavController2>::get([] { return new NavController2(); });
}

const NavController2::Entry* NavController2::getEntry(std::size_t i) const {
    // Index 0 is refused, which makes getLastEntry() null on an empty stack. The pointer goes into
    // the vector, so it must not be kept across a push or pop.
    return i >= 1 && i <= stack_.size() ? &stack_[i - 1] : nullptr;
}

bool NavController2::containsScene(const std::string& scene) const {
    for (const auto& entry : stack_) {
        if (entry.scene == scene) return true;
    }
    return false;
}

Value NavController2::getSceneInformations() const {
    // The name is the scene manager's current scene, not the top entry. After a push with
    // `onlyOnStack` the two differ, while stackSize already counts the new entry.
    return {{"type", "sceneChange"},
            {"name", SceneManager::getInstance().getCurrentSceneName()},
            {"stackSize", stack_.size()}};
}

void NavController2::setBlocker(widgets::WidgetPtr widget) {
    // The previous blocker leaves the display before its pointer is dropped; a null widget just
    // clears it. The new one starts hidden and enters the stage with the next hideBlocker().
    if (blocker_ && !blocker_->_quorvel_object_removed()) blocker_->removeSelf();
    blocker_ = std::move(widget);
    if (blocker_) blocker_->hide();
}

void NavController2::updateBlocker(const Value& options) {
    if (blocker_) {
        widgets::WidgetOptions call;
        call.data = options;
        blocker_->update(call);
    }
}

// Lifts the checker set in change(). No other method of this class does so, so the caller must
// call it once the transition is over.
void NavController2::unlockUI() { widgets::Buttons::getInstance().resetEnabledChecker(); }

void NavController2::hideBlocker() {
    if (blocker_ && !blocker_->_quorvel_object_removed()) {
        // show() may have put the blocker into a modal scene's view; moving it to the root first
        // detaches it from a view that may be about to go.
        platform::display::Stage::getInstance().root().insert(blocker_);
        blocker_->hide();
    }
}

// Shows the entry's scene (as the overlay or the scene) and puts the blocker behind a modal one.
void NavController2::show(const Entry& entry, const Value& params, const Value& effect) {
    Value options = {{"isModal", entry.modal}, {"params", params}};
    // A given effect replaces the default one whole, without merging. Its keys are copied last, so
    // a key named `params` or `isModal` would overwrite the value set above.
    const Value& transition = given(effect) ? effect : effect_;
    if (transition.is_object()) {
        for (const auto& [key, value] : transition.items()) options[key] = value;
    }
    auto& scenes = SceneManager::getInstance();
    if (entry.overlay) scenes.showOverlay(entry.scene, options);
    else scenes.gotoScene(entry.scene, options);
    if (!entry.modal) return;
    // The view is looked up after the show call, since the scene may have none before. At the back
    // of that view the blocker lies beneath the overlay's own content.
    const auto scene = scenes.getScene(entry.scene);
    if (blocker_ && !blocker_->_quorvel_object_removed() && scene && scene->view()) {
        scene->view()->insert(blocker_);
        blocker_->toBack();
        blocker_->show();
    }
}

void NavController2::change(const Entry& entry, const Value& params, const Value& effect) {
    // This must come before show(), which may make the blocker visible again for a modal entry;
    // the other order would hide it at once.
    hideBlocker();
    widgets::Buttons::getInstance().overrideEnabledChecker([](const widgets::Button&) { return false; });
    show(entry, params, effect);
}

bool NavController2::refuseOnStack(const char* what, const std::string& scene) const {
    // Keeps scene names unique on the stack, which lets popToScene() stop at the first match.
    if (!containsScene(scene)) return false;
    debugLine({"ERROR", what, scene, "because it is already on the stack!"});
    return true;
}

bool NavController2::pushScene(const std::string& scene, const Value& params, const Value& effect) {
    debugLine({"NavController2::pushScene", scene});
    // Keeps overlays together at the top of the stack; popToIndex() relies on that when it removes
    // overlays first and scenes after.
    if (!stack_.empty() && stack_.back().overlay) {
        debugLine({"ERROR", "Cannot push scene", scene, "because last scene is an overlay!"});
        return false;
    }
    if (refuseOnStack("Cannot push scene", scene)) return false;
    stack_.push_back({.scene = scene,
                      .pushParams = part(params, "push"),
                      .popParams = part(params, "pop"),
                      .pushEffect = part(effect, "push"),
                      .popEffect = part(effect, "pop")});
    // The null test comes first, so the field is indexed only when it exists; params may be null
    // here.
    if (qvlib::member(params, "onlyOnStack").is_null() || params["onlyOnStack"] == false) {
        // A copy, because a reference into stack_ would dangle if the stack changed while the
        // transition runs.
        const Entry entry = stack_.back();
        change(entry, entry.pushParams, entry.pushEffect);
    } else {
        debugLine({"Scene: " + scene + " only on stack - no enter called"});
    }
    notifyListeners();
    return true;
}

bool NavController2::pushOverlay(const std::string& scene, bool modal, const Value& params, const Value& effect) {
    debugLine({"NavController2::pushOverlay", scene});
    // Unlike pushScene(), this accepts an overlay on top, so overlays can pile up; popOverlay()
    // brings the lower one back.
    if (refuseOnStack("Cannot push scene", scene)) return false;
    stack_.push_back({.scene = scene,
                      .overlay = true,
                      .modal = modal,
                      .pushParams = part(params, "push"),
                      .popParams = part(params, "pop"),
                      .pushEffect = part(effect, "push"),
                      .popEffect = part(effect, "pop")});
    const Entry entry = stack_.back();
    change(entry, entry.pushParams, entry.pushEffect);
    notifyListeners();
    return true;
}

bool NavController2::popAndPush(std::optional<std::size_t> index, const std::string& scene, const Value& params,
                                const Value& effect, bool asOverlay, bool modal) {
    // With three entries the default keeps two. The empty case is split off because 0 - 1 would
    // wrap to a huge size. An index beyond the size removes nothing.
    const std::size_t keep = index.value_or(stack_.empty() ? 0 : stack_.size() - 1);
    while (stack_.size() > keep) {
        // An overlay has to be hidden through the scene manager, while a plain scene is just
        // dropped, as the transition to the new scene replaces it.
        if (stack_.back().overlay) popOverlay();
        else stack_.pop_back();
    }
    // With nothing kept the stack is empty here, so neither refusal could apply.
    if (keep > 0) {
        if (!stack_.empty() && stack_.back().overlay) {
            debugLine({"ERROR", "Cannot replace last scene by", scene, "because it is an overlay!"});
            return false;
        }
        if (refuseOnStack("Cannot replace scene", scene)) return false;
    }
    stack_.push_back({.scene = scene,
                      .overlay = asOverlay,
                      .modal = asOverlay && modal,
                      .pushParams = part(params, "push"),
                      .popParams = part(params, "pop"),
                      .pushEffect = part(effect, "push"),
                      .popEffect = part(effect, "pop")});
    const Entry entry = stack_.back();
    change(entry, entry.pushParams, entry.pushEffect);
    notifyListeners();
    return true;
}

bool NavController2::replace(const std::string& scene, const Value& params, const Value& effect) {
    // On a stack A, B, replacing by C gives A, C. The top is removed before the duplicate check,
    // so replacing B by B is accepted too.
    return popAndPush(std::nullopt, scene, params, effect);
}

void NavController2::popOverlay(const Value& effect, bool noRestore) {
    // The top entry goes whatever its kind, so callers test `overlay` first. No event is sent from
    // here; popScene() and popToIndex() send one when they are done.
    if (!stack_.empty()) stack_.pop_back();
    hideBlocker();
    SceneManager::getInstance().hideOverlay(true);
    // With scene S under overlays O1 and O2, removing O2 shows O1 again with its pop params;
    // removing O1 then leaves S without a new transition.
    if (noRestore || stack_.empty() || !stack_.back().overlay) return;
    const Entry top = stack_.back();
    show(top, top.popParams, given(effect) ? effect : top.popEffect);
}

bool NavController2::popScene(const Value& effect) {
    if (stack_.size() <= 1) {
        debugLine({"ERROR", "Cannot pop scene, because stacksize is 1!"});
        return false;
    }
    if (stack_.back().overlay) {
        popOverlay(effect);
    } else {
        stack_.pop_back();
        const Entry top = stack_.back();
        // The pop params and effect belong to the entry being uncovered, not to the one removed.
        // The effect is the argument, else that entry's pop effect, else the default in show().
        change(top, top.popParams, given(effect) ? effect : top.popEffect);
    }
    notifyListeners();
    return true;
}

bool NavController2::popToIndex(std::size_t index, const Value& params, const Value& effect) {
    debugLine({"popToIndex", index});
    if (stack_.empty()) {
        debugLine({"ERROR", "Cannot popToIndex", index, ", because stack is empty!"});
        return false;
    }
    if (index == stack_.size()) {
        debugLine({"Already at idx", index});
        return false;
    }
    // For S1, S2, O1, O2 and index 1, this loop removes O2 and O1, the next drops S2, and one
    // transition shows S1.
    while (stack_.size() > index && stack_.back().overlay) {
        popOverlay(effect);
        debugLine({"stack (ovl)", stack_.size()});
    }
    bool dropped = false;
    while (stack_.size() > index) {
        stack_.pop_back();
        dropped = true;
        debugLine({"stack (scn)", stack_.size()});
    }
    // If only overlays went, the scene beneath needs no transition. Index 0 empties the stack and
    // leaves nothing to show.
    if (dropped && !stack_.empty()) {
        debugLine({"stack restore"});
        const Entry top = stack_.back();
        change(top, given(params) ? params : top.popParams, given(effect) ? effect : top.popEffect);
    }
    notifyListeners();
    return true;
}

bool NavController2::popToScene(const std::string& scene, const Value& params, const Value& effect) {
    if (stack_.empty()) {
        debugLine({"ERROR", "Cannot popToScene", scene, ", because stack is empty!"});
        return false;
    }
    for (std::size_t position = 1; position <= stack_.size(); ++position) {
        if (stack_[position - 1].scene != scene) continue;
        debugLine({"popToScene", position});
        // The 1-based position equals the number of entries to keep. A scene already on top still
        // counts as success, though popToIndex() then does nothing.
        popToIndex(position, params, effect);
        return true;
    }
    debugLine({"ERROR", "Cannot popToScene", scene, ", because it is not in the stack!"});
    return false;
}

// Stops at the topmost plain scene, or empties a stack of overlays. Unless noRestore is set, each
// uncovered overlay is shown again before its own removal.
void NavController2::popAllOverlays(bool noRestore) {
    if (stack_.empty()) {
        debugLine({"ERROR", "Cannot popToOverlays, because stack is empty!"});
        return;
    }
    while (!stack_.empty() && stack_.back().overlay) popOverlay(Value(), noRestore);
}

}  // namespace pellux::common
