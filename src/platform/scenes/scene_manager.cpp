/*
 * Runs each change in two halves. gotoScene, showOverlay and hideOverlay update `current_` or
 * `overlay_` and send the opening events; start() then keeps the change in `pending_`, and
 * finishChange() sends the closing events, hides the view left and purges if asked. finishChange
 * runs from a timer, straight from start when there is no time to wait, or early when another
 * change is asked for. Events find their scene by path in `scenes_`, so a scene must be stored
 * there before its first event and stay until its last. Handlers may call back in, so the names
 * and `pending_` are updated before exit and closing events go out.
 */
#include "platform/scenes/scene_manager.h"

#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/log.h"
#include "platform/singleton.h"

namespace platform::scenes {

namespace {

using display::Group;
using transition::Property;

void refuse(const std::string& text) { platform::log(LogLevel::warning, "scene manager: " + text); }

std::string textOr(const Record& options, const char* key) {
    const auto found = options.find(key);
    return found != options.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A value of the wrong type counts as absent: a `time` given as the text "500" yields the
// fallback, not 500.
double numberOr(const Record& options, const char* key, double fallback) {
    const auto found = options.find(key);
    return found != options.end() && found->is_number() ? found->get<double>() : fallback;
}

Record paramsOf(const Record& options) {
    const auto found = options.find("params");
    return found != options.end() ? *found : Record();
}

}  // namespace

const char* sceneEventName(SceneEventName name) {
    switch (name) {
    case SceneEventName::createScene: return "createScene";
    case SceneEventName::willEnterScene: return "willEnterScene";
    case SceneEventName::enterScene: return "enterScene";
    case SceneEventName::exitScene: return "exitScene";
    case SceneEventName::didExitScene: return "didExitScene";
    case SceneEventName::destroyScene: return "destroyScene";
    case SceneEventName::overlayBegan: return "overlayBegan";
    case SceneEventName::overlayEnded: return "overlayEnded";
    }
    // Reached only by a value cast from outside the enum, since each enumerator returns above.
    return "";
}

// The change that runs until its time has passed.
struct SceneManager::Change {
    enum class Kind { scene, showOverlay, hideOverlay } kind = Kind::scene;
    std::string from;  // the scene left, or the overlay hidden
    std::string to;    // the scene or overlay entered
    // Stays null for a hidden overlay, whose events are sent with an empty record.
    Record params;
    // Read only when an overlay is hidden; scene changes follow `purgeOnSceneChange_` instead.
    bool purge = false;
};

SceneManager& SceneManager::getInstance() {
    return platform::Singleton<SceneManager>::get([] { return new SceneManager(); });
}

void SceneManager::registerScene(const std::string& path, Factory factory) { factories_[path] = std::move(factory); }

display::Group& SceneManager::layer() {
    // The layer is made on first use, and made again once the old one has been removed from the
    // display, so callers should ask for it each time rather than keep the reference.
    if (!layer_ || layer_->_quorvel_object_removed()) {
        layer_ = Group::create();
        display::Stage::getInstance().root().insert(layer_);
    }
    return *layer_;
}

display::GroupPtr SceneManager::getCurrentView() const {
    const auto scene = getScene(current_);
    return scene ? scene->view() : nullptr;
}

ScenePtr SceneManager::getScene(const std::string& path) const {
    const auto found = scenes_.find(path);
    return found != scenes_.end() ? found->second : nullptr;
}

// A path without a built scene drops the event silently. That covers an overlay shown before any
// scene: `current_` is still empty, so "overlayBegan" reaches nobody. `about` replaces the scene's
// own path as `sceneName`, which is how the current scene learns which overlay began or ended.
void SceneManager::send(const std::string& path, SceneEventName name, const Record& params, const std::string& about) {
    // The scene is held for the call: a handler may purge it.
    if (const auto scene = getScene(path)) scene->handle({name, params, about.empty() ? path : about});
}

ScenePtr SceneManager::load(const std::string& path, const Record& params) {
    if (auto scene = getScene(path)) {
        // A scene built earlier gets no second "createScene"; its view is only put into the
        // present layer.
        layer().insert(scene->view_);
        return scene;
    }
    const auto factory = factories_.find(path);
    // The second test guards against an empty std::function, which would throw when called. A null
    // result is not stored, so the next change to the path calls the factory again.
    ScenePtr scene = factory != factories_.end() && factory->second ? factory->second() : nullptr;
    if (!scene) {
        refuse(factory == factories_.end() ? "no scene is registered under " + path
                                           : "the scene module " + path + " built no scene");
        return nullptr;
    }
    scene->view_ = Group::create(&layer());
    // Must come before the send, which looks the scene up by path; stored later, the scene would
    // miss "createScene". The view is set earlier still, so that the handler can fill it.
    scenes_[path] = scene;
    send(path, SceneEventName::createScene, params);
    return scene;
}

ScenePtr SceneManager::sceneForChange(const std::string& path, const std::string& whenCurrent, const Record& params) {
    finishChange();
    if (path == current_) {
        refuse(whenCurrent);
        return nullptr;
    }
    // Tested before the overlay is touched, so an unknown path leaves the shown overlay in place.
    if (!isRegistered(path) && !getScene(path)) {
        refuse("no scene is registered under " + path);
        return nullptr;
    }
    if (!overlay_.empty()) {
        // Without options the time is 0, so the overlay is hidden and gets its closing events
        // inside this call. Asking for the overlay already shown therefore hides it and shows it
        // again.
        hideOverlay();
        finishChange();
    }
    return load(path, params);
}

bool SceneManager::gotoScene(const std::string& path, const Record& options) {
    const Record params = paramsOf(options);
    const auto scene = sceneForChange(path, "the scene " + path + " is already shown", params);
    if (!scene) return false;
    auto change = std::make_unique<Change>();
    change->from = current_;
    change->to = path;
    change->params = params;
    // Set before "exitScene" goes out, so a handler that asks for the current scene already gets
    // the new one. The old path lives on in `change->from`, which is empty on the very first
    // change, and then no exit events are sent.
    current_ = path;
    if (!change->from.empty()) send(change->from, SceneEventName::exitScene, params);
    scene->view_->isVisible = true;
    send(path, SceneEventName::willEnterScene, params);
    start(std::move(change), options);
    return true;
}

bool SceneManager::showOverlay(const std::string& path, const Record& options) {
    const Record params = paramsOf(options);
    const auto scene = sceneForChange(path, "the current scene " + path + " cannot be its own overlay", params);
    if (!scene) return false;
    overlay_ = path;
    scene->view_->isVisible = true;
    // Has to precede the blocker, which is placed directly under this view: with the overlay still
    // below the current scene, the blocker would end up below that scene too and shield nothing.
    scene->view_->toFront();
    const auto modal = options.find("isModal");
    if (modal != options.end() && modal->is_boolean() && modal->get<bool>()) placeModalBlocker(scene->view_);
    auto change = std::make_unique<Change>();
    change->kind = Change::Kind::showOverlay;
    change->to = path;
    change->params = params;
    send(path, SceneEventName::willEnterScene, params);
    send(current_, SceneEventName::overlayBegan, params, path);
    start(std::move(change), options);
    return true;
}

bool SceneManager::hideOverlay(bool purge, const Record& options) {
    finishChange();
    if (overlay_.empty()) return false;
    auto change = std::make_unique<Change>();
    change->kind = Change::Kind::hideOverlay;
    change->from = overlay_;
    change->purge = purge;
    // Cleared at the start of the hiding, not at its end. purgeScene refuses the path in
    // `overlay_`, so the purge in finishChange depends on this.
    overlay_.clear();
    send(change->from, SceneEventName::exitScene, Record());
    start(std::move(change), options);
    return true;
}

void SceneManager::start(std::unique_ptr<Change> change, const Record& options) {
    pending_ = std::move(change);
    const double time = numberOr(options, "time", 0);
    // A zero or negative time skips the effect altogether, and the closing events are sent before
    // the caller's call returns.
    if (time <= 0) {
        finishChange();
        return;
    }
    const std::string effect = textOr(options, "effect");
    const bool cross = effect == "crossFade";
    if (effect == "fade" || cross) {
        // With `time` 500, "fade" takes 250 ms out and then, after a delay of 250, 250 ms in;
        // "crossFade" runs both for the full 500 with no delay. An overlay change has only one
        // side: a fading overlay is gone after 250 ms, but its closing events still wait for 500.
        const double half = cross ? time : time / 2;
        const auto leaving = getScene(pending_->from);
        const auto entering = getScene(pending_->to);
        if (leaving && leaving->view_) {
            transition::Params out;
            out.time = half;
            out.to = {{Property::alpha, 0}};
            lifetime_.to(leaving->view_, std::move(out));
        }
        if (entering && entering->view_) {
            entering->view_->alpha = 0;
            transition::Params in;
            in.time = half;
            in.delay = cross ? 0 : half;
            in.to = {{Property::alpha, 1}};
            lifetime_.to(entering->view_, std::move(in));
        }
    }
    // The timer, not the end of a fade, closes the change, so it also ends on time without an
    // effect or a view to fade.
    lifetime_.performWithDelay(time, *this, &SceneManager::finishChange);
}

void SceneManager::finishChange() {
    if (!pending_) return;
    // Stops the fades and the timer together. When a change is ended early, a timer left running
    // would later cut short the change that follows.
    lifetime_.cancelAll();
    // Taken out of `pending_` before any event is sent: a handler that starts a change calls
    // finishChange again, which must find nothing to finish. It also lets purgeScene below accept
    // the path just left.
    const auto change = std::move(pending_);
    for (const auto& path : {change->from, change->to}) {
        // A fade cut short leaves a view half transparent, and a completed one leaves the old view
        // at 0. Both go back to 1 so that the next showing starts opaque.
        if (const auto scene = getScene(path); scene && scene->view_) scene->view_->alpha = 1;
    }
    if (const auto left = getScene(change->from); left && left->view_) left->view_->isVisible = false;
    switch (change->kind) {
    case Change::Kind::scene:
        if (!change->from.empty()) send(change->from, SceneEventName::didExitScene, change->params);
        send(change->to, SceneEventName::enterScene, change->params);
        if (purgeOnSceneChange_ && !change->from.empty()) purgeScene(change->from);
        break;
    case Change::Kind::showOverlay:
        send(change->to, SceneEventName::enterScene, change->params);
        break;
    case Change::Kind::hideOverlay:
        // The blocker stays until here, so the scene below takes no touches while a modal overlay
        // is still fading out.
        removeModalBlocker();
        send(change->from, SceneEventName::didExitScene, Record());
        send(current_, SceneEventName::overlayEnded, Record(), change->from);
        if (change->purge) purgeScene(change->from);
        break;
    }
}

bool SceneManager::purgeScene(const std::string& path) {
    if (path == current_ || path == overlay_ || (pending_ && path == pending_->from)) {
        refuse("the scene " + path + " is on screen and cannot be purged");
        return false;
    }
    // This copy keeps the scene alive past the erase, so its view can still be removed.
    // "destroyScene" goes out first because send needs the entry.
    const auto scene = getScene(path);
    if (!scene) return false;
    send(path, SceneEventName::destroyScene, Record());
    scenes_.erase(path);
    if (scene->view_) scene->view_->removeSelf();
    return true;
}

void SceneManager::purgeAll() {
    // Paths are collected first because purgeScene erases from `scenes_`, which would invalidate
    // the iterator of a loop over it.
    std::vector<std::string> paths;
    for (const auto& [path, scene] : scenes_) {
        if (path != current_ && path != overlay_ && !(pending_ && path == pending_->from)) paths.push_back(path);
    }
    for (const auto& path : paths) purgeScene(path);
}

void SceneManager::placeModalBlocker(const display::GroupPtr& overlayView) {
    removeModalBlocker();
    auto& stage = display::Stage::getInstance();
    auto blocker = display::newRect(nullptr, stage.screenOriginX(), stage.screenOriginY(),
                                    stage.viewableContentWidth(), stage.viewableContentHeight());
    blocker->alpha = 0;
    // Lets the rectangle take touches although its alpha of 0 makes it invisible; the listeners
    // return true to keep them from going further.
    blocker->isHitTestable = true;
    blocker->addTouchListener([](const display::TouchEvent&) { return true; });
    blocker->addTapListener([](const display::TapEvent&) { return true; });
    auto& group = layer();
    const auto& children = group.children();
    // Finds the overlay's position, which becomes the blocker's: children [scene, overlay] give 1,
    // and the result is [scene, blocker, overlay]. A view not in the layer gives the size, which
    // is the end.
    std::size_t index = 0;
    while (index < children.size() && children[index] != overlayView) ++index;
    group.insert(index, blocker);
    modalBlocker_ = blocker;
}

void SceneManager::removeModalBlocker() {
    if (modalBlocker_) modalBlocker_->removeSelf();
    // overlayIsModal() reads this pointer, so it must be null once the blocker is gone.
    modalBlocker_ = nullptr;
}

}  // namespace platform::scenes
