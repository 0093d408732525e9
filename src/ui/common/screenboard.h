// The screen board: the live screens, one base screen at the bottom and the overlay screens
// stacked above it, all inside the board stage. A base-screen change can fade through black
// (300 ms each way) while a transparent blocker on the stage root swallows every touch; every
// overlay stands over a grey blocker that dims what lies beneath. The navigation controller
// decides what to show; the board keeps no history.
//
// Emits (no data): "screensChanged" after a screen entered and after every screen was destroyed
// (the tutorial evaluates its triggers), "fadeRaised" when the fade rectangle comes to the front
// (the HUD goes above it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/shapes.h"
#include "qvlib/eventdispatcher.h"
#include "ui/common/screenhelper.h"

namespace ui::common {

// One live screen.
struct BoardEntry {
    std::string name;
    screenhelper::ScreenPtr instance;
    platform::display::ObjectPtr clickCatcher;  // the overlay blocker; none for the base screen
    Value params;                               // as handed to the module, null when none
};

class ScreenBoard : public qvlib::EventDispatcher {
public:
    static constexpr double fadeMs = 300;

    static ScreenBoard& getInstance();
    static void resetForTests();
    ScreenBoard(const ScreenBoard&) = delete;
    ScreenBoard& operator=(const ScreenBoard&) = delete;
    // Removes the board's display objects, which ends a running fade without its callback.
    ~ScreenBoard() override;

    // Takes the overlays that outlive a base-screen change: {name, params} each, bottom first.
    using OverlayKeeper = std::function<void(std::vector<std::pair<std::string, Value>> overlays)>;

    // Replaces every live screen with a new base screen, through black when `fade` is set.
    // Overlays that outlive the change go to `keep` once the old screens are gone and before
    // the new one is created. Returns the restore params of the base screen that
    // is left (null when it has none). An unknown module path is logged and changes nothing.
    Value gotoScreen(const std::string& name, const Value& params, bool fade, const ScreenCallbacks& callbacks = {},
                     OverlayKeeper keep = nullptr);
    // Creates the screen as an overlay on top, without fade.
    void pushOverlayScreen(const std::string& name, const Value& params, const ScreenCallbacks& callbacks = {});
    void refreshScreen();
    // Calls the top screen's method of that name, when it has one.
    void callScreenMethod(const std::string& method, const Value& arg = Value());

    // {base: name of the base screen or "", overlays: names bottom first}.
    Value getCurrentScreenNames() const;
    std::string getTopScreenName() const;
    std::optional<BoardEntry> getTopScreen() const;
    Value getTopScreenParams() const;
    std::optional<BoardEntry> getBaseScreen() const;
    std::size_t size() const { return entries_.size(); }

    const std::shared_ptr<platform::display::Rect>& getBlockerRect() const { return blocker_; }
    const std::shared_ptr<platform::display::Rect>& getFadeRect() const { return fadeRect_; }
    const platform::display::GroupPtr& getStage() const { return stage_; }

    // Removes the top entry, the base screen included.
    void popTopScreen();
    // Removes the top entry only while an overlay is live.
    void popOverlayScreen();
    // Destroys every entry, top first, then emits "screensChanged".
    void destroyAll();

private:
    ScreenBoard();
    void createScreen(const std::string& name, const Value& params, const ScreenCallbacks& callbacks, bool fade,
                      bool overlay);
    void destroyEntry(const BoardEntry& entry);
    // destroyAll() for a base-screen change: hands the overlays that outlive it to `keep`.
    void replaceAll(const OverlayKeeper& keep);
    void fadeToBlack(std::function<void()> done);
    void fadeFromBlack();
    void raiseForFade();

    platform::display::GroupPtr stage_;
    std::shared_ptr<platform::display::Rect> fadeRect_;
    std::shared_ptr<platform::display::Rect> blocker_;
    // Counts the screen changes and clearings; a change whose fade ends after a later one began
    // is dropped.
    std::uint64_t changes_ = 0;
    std::vector<BoardEntry> entries_;
};

}  // namespace ui::common
