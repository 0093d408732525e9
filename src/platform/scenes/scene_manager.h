// The engine's scene manager: whole-screen scenes addressed by module path, one current scene and
// at most one overlay scene over it.
//
// A scene module registers a factory under its path ("testscenes.animtest"); the first change to
// the path builds the scene, gives it its view group and sends it "createScene". A scene then
// hears its own eight events through `handle`:
//   going to a scene   the new one "createScene" when it is new, the old one "exitScene", the new
//                      one "willEnterScene"; when the transition's time has passed on the clock, the
//                      old one "didExitScene" (its view is hidden) and the new one "enterScene"
//   showing an overlay the overlay ("createScene" when new) "willEnterScene", the current scene
//                      "overlayBegan"; after the time, the overlay "enterScene"
//   hiding the overlay the overlay "exitScene"; after the time, the overlay "didExitScene" and the
//                      current scene "overlayEnded"; with purging, the overlay "destroyScene"
//   purging            "destroyScene", then the view is removed and the scene forgotten
// Change options are a record: `effect` ("fade": the old view fades out in the first half of the
// time and the new one in in the second; "crossFade": both at once; any other effect, or none,
// swaps the views when the time is over), `time` (ms, 0 when absent: the change ends at once),
// `params` (handed to the events of the change) and, for overlays, `isModal` (a see-through
// blocker behind the overlay takes every touch meant for the scene below).
//
// Changes do not overlap: a change asked for while another runs ends the running one at once
// first. An unknown path, a change to the scene already shown and purging a scene on screen (the
// current one, the overlay, or the one a running change leaves) are refused with a log line and
// change nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"

namespace platform::scenes {

using Record = nlohmann::json;

enum class SceneEventName {
    createScene,
    willEnterScene,
    enterScene,
    exitScene,
    didExitScene,
    destroyScene,
    overlayBegan,
    overlayEnded
};
const char* sceneEventName(SceneEventName name);

struct SceneEvent {
    SceneEventName name = SceneEventName::createScene;
    // The change's `params` (null when it had none).
    Record params;
    // The overlay's path for "overlayBegan" and "overlayEnded", else the scene's own.
    std::string sceneName;
};

class SceneManager;

class Scene {
public:
    virtual ~Scene() = default;
    // The scene's view group, made before "createScene"; null until then.
    const display::GroupPtr& view() const { return view_; }
    // Every event of the scene; the scene handles those it needs.
    virtual void handle(const SceneEvent& event) { (void)event; }
    // Asked when a navigation finds the scene already on top; false for a scene without such a
    // handling, which is the default.
    virtual bool backOnTop(const Record& record) {
        (void)record;
        return false;
    }

private:
    friend class SceneManager;
    display::GroupPtr view_;
};
using ScenePtr = std::shared_ptr<Scene>;

class SceneManager {
public:
    using Factory = std::function<ScenePtr()>;

    static SceneManager& getInstance();

    // Registers (or replaces) the scene module of a path.
    void registerScene(const std::string& path, Factory factory);
    bool isRegistered(const std::string& path) const { return factories_.count(path) != 0; }

    bool gotoScene(const std::string& path, const Record& options = Record::object());
    // One overlay at a time: showing another hides the shown one first, without purging it.
    bool showOverlay(const std::string& path, const Record& options = Record::object());
    // False when no overlay is shown. `options` may carry `effect` and `time`.
    bool hideOverlay(bool purge = false, const Record& options = Record::object());

    const std::string& getCurrentSceneName() const { return current_; }
    // The current scene's view group, or null before the first change.
    display::GroupPtr getCurrentView() const;
    // A built scene, or null when the path has none (never built, or purged).
    ScenePtr getScene(const std::string& path) const;
    // The overlay shown, or the empty text.
    const std::string& getOverlayName() const { return overlay_; }
    bool overlayIsModal() const { return modalBlocker_ != nullptr; }
    bool isTransitioning() const { return pending_ != nullptr; }

    bool purgeScene(const std::string& path);
    // Purges every built scene that is not on screen.
    void purgeAll();
    void setPurgeOnSceneChange(bool purge) { purgeOnSceneChange_ = purge; }
    bool getPurgeOnSceneChange() const { return purgeOnSceneChange_; }

    // The group on the stage that holds the scenes' views.
    display::Group& layer();

private:
    SceneManager() = default;
    struct Change;

    ScenePtr load(const std::string& path, const Record& params);
    // The scene at the path, loaded for a change once the running change and any overlay are
    // done with; null, refused with `whenCurrent`, when it is the current scene or cannot load.
    ScenePtr sceneForChange(const std::string& path, const std::string& whenCurrent, const Record& params);
    void send(const std::string& path, SceneEventName name, const Record& params, const std::string& about = "");
    void start(std::unique_ptr<Change> change, const Record& options);
    void finishChange();
    void placeModalBlocker(const display::GroupPtr& overlayView);
    void removeModalBlocker();

    std::map<std::string, Factory> factories_;
    std::map<std::string, ScenePtr> scenes_;
    std::string current_;
    std::string overlay_;
    bool purgeOnSceneChange_ = false;
    display::GroupPtr layer_;
    display::ObjectPtr modalBlocker_;
    std::unique_ptr<Change> pending_;
    runtime::Lifetime lifetime_;
};

}  // namespace platform::scenes
