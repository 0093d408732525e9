// The toolkit's second scene-stack controller (apart from the game's navigation): a stack,
// bottom first, of scenes and overlay scenes of the engine's scene manager. Every change moves
// the caller's blocker to the top of the stage (hidden), or behind a modal overlay (shown); it
// locks every toolkit button until `unlockUI()`, and emits "sceneChanged" {type "sceneChange",
// name, stackSize}.
//
// A params argument with a field `push` gives that field as the entry's push params, else the
// whole argument is; `pop` likewise gives the pop params. Effect arguments split the same way.
// Refusals are debug log lines and leave the stack as it was, except that `popAndPush` keeps the
// removals it made before refusing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/eventdispatcher.h"

namespace pellux::common {

class NavController2 : public qvlib::EventDispatcher {
public:
    struct Entry {
        std::string scene;
        bool overlay = false;
        bool modal = false;
        Value pushParams;
        Value popParams;
        Value pushEffect;
        Value popEffect;
    };

    static NavController2& getInstance();

    bool pushScene(const std::string& scene, const Value& params = Value(), const Value& effect = Value());
    bool pushOverlay(const std::string& scene, bool modal = false, const Value& params = Value(),
                     const Value& effect = Value());
    // Keeps the first `index` entries (all but the top by default), then pushes.
    bool popAndPush(std::optional<std::size_t> index, const std::string& scene, const Value& params = Value(),
                    const Value& effect = Value(), bool asOverlay = false, bool modal = false);
    bool replace(const std::string& scene, const Value& params = Value(), const Value& effect = Value());

    bool popScene(const Value& effect = Value());
    bool popToIndex(std::size_t index = 1, const Value& params = Value(), const Value& effect = Value());
    bool popToScene(const std::string& scene, const Value& params = Value(), const Value& effect = Value());
    void popAllOverlays(bool noRestore = false);
    void popOverlay(const Value& effect = Value(), bool noRestore = false);

    bool isRootScene() const { return stack_.size() == 1; }
    const Entry* getRootEntry() const { return getEntry(1); }
    // 1-based; null outside the stack.
    const Entry* getEntry(std::size_t i) const;
    std::size_t getStackSize() const { return stack_.size(); }
    const Entry* getLastEntry() const { return getEntry(stack_.size()); }
    const Entry* getEntryBeforeLastEntry() const { return stack_.size() < 2 ? nullptr : getEntry(stack_.size() - 1); }
    bool containsScene(const std::string& scene) const;
    Value getSceneInformations() const;
    // No operation is ever refused for a lock.
    bool isLocked() const { return false; }

    void setBlocker(widgets::WidgetPtr widget);
    void updateBlocker(const Value& options);
    void unlockUI();

    void notifyListeners() { emit("sceneChanged", getSceneInformations()); }
    void setEffect(const Value& effect) { effect_ = effect; }

private:
    NavController2() = default;

    void change(const Entry& entry, const Value& params, const Value& effect);
    void show(const Entry& entry, const Value& params, const Value& effect);
    void hideBlocker();
    bool refuseOnStack(const char* what, const std::string& scene) const;

    std::vector<Entry> stack_;
    widgets::WidgetPtr blocker_;
    Value effect_;
};

}  // namespace pellux::common
