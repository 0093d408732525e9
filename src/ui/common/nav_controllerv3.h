// The navigation controller, the one door through which the game shows screens. It keeps the
// history of base screens the player can go back through (with the params each is re-created
// with), the queue of overlays that wait until they may show, and the switch that holds queued
// overlays back. The screen board owns the live screens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenhelper.h"

namespace ui::common {

using OverlayCallbacks = ScreenCallbacks;

class NavControllerV3 {
public:
    struct HistoryEntry {
        std::string name;
        Value params;
        bool notStackableScreen = false;
    };

    static NavControllerV3& getInstance();
    static void resetForTests();

    // Goes forward to a base screen; nothing happens when it is already the top of the history.
    // `callbacks` go to the screen's module (its opener's "onCompleteCallback" and the like).
    void pushScreen(const std::string& name, const Value& params = Value(), const ScreenCallbacks& callbacks = {});
    // Goes back one base screen (skipping those marked `notStackableScreen`), or asks to leave.
    void popScreen();
    // Goes back to the named base screen, or asks to leave when it is not in the history.
    void popToScreen(const std::string& name);

    // Shows the overlay at once, replacing a live replaceable top overlay of the same name.
    void pushOverlay(const std::string& name, const Value& params = Value(), const OverlayCallbacks& callbacks = {});
    // Appends the overlay to the queue and runs the queue step.
    void queueOverlay(const std::string& path, const Value& params = Value(), OverlayCallbacks callbacks = {});
    // Removes the top overlay, refreshes the screen below it and runs the queue step.
    void popOverlay();
    void refreshScreen();
    void callScreenMethod(const std::string& method, const Value& arg = Value());

    // The overlays waiting in the queue, oldest first: {name, params} each.
    const std::vector<std::pair<std::string, Value>>& queuedOverlays() const { return overlayQueue_; }
    // The callbacks queued with the overlay at `index` of queuedOverlays().
    const OverlayCallbacks& queuedOverlayCallbacks(std::size_t index) const { return overlayCallbacks_.at(index); }
    void resetQueue();

    // Empties the history, destroys every live screen and allows overlays; the queue stays.
    void reset();
    // Resets, then shows the former top history entry again with its stored params.
    void resetWithoutActiveScreen();

    void blockOverlays() { overlaysAllowed_ = false; }
    // Allows overlays; the queue step runs on the next tick.
    void allowOverlays();
    bool overlaysAllowed() const { return overlaysAllowed_; }

    // Name of the top live screen (an overlay when one is live), "" when nothing is live.
    std::string getCurrentScreenName() const;
    std::optional<BoardEntry> getCurrentBaseScreen() const;
    std::optional<BoardEntry> getCurrentScreen() const;
    screenhelper::ScreenPtr getCurrentBaseScreenInstance() const;
    // Whether going back would show something.
    bool isBackPossible() const;

    const std::vector<HistoryEntry>& history() const { return history_; }

private:
    void runQueueStep();
    void showHistoryTop();
    // The board's change to a base screen; overlays that outlive it go back to the queue.
    Value gotoBaseScreen(const std::string& name, const Value& params, const ScreenCallbacks& callbacks = {});
    void dequeue();

    std::vector<HistoryEntry> history_;
    std::vector<std::pair<std::string, Value>> overlayQueue_;
    std::vector<OverlayCallbacks> overlayCallbacks_;
    bool overlaysAllowed_ = true;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::common
