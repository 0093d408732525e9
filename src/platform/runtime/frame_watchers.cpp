#include "platform/runtime/frame_watchers.h"

#include "platform/runtime/listener_list.h"

namespace platform::runtime {

namespace {
// Never destroyed: a watcher's owner may leave it while the process ends.
ListenerList<bool&>& watchers() {
    static auto* list = new ListenerList<bool&>();
    return *list;
}
}  // namespace

WatcherId addFrameWatcher(std::function<bool()> watcher) {
    return watchers().add([watcher = std::move(watcher)](bool& changed) {
        if (watcher()) changed = true;
    });
}

bool removeFrameWatcher(WatcherId id) { return watchers().remove(id); }

bool runFrameWatchers() {
    if (watchers().empty()) return false;
    bool changed = false;
    watchers().call(changed);
    return changed;
}

void clearFrameWatchers() { watchers().clear(); }

}  // namespace platform::runtime
