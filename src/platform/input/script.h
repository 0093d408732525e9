// A script of timed input for developer runs: one JSON object per line, fed through the input
// layer when its time has come.
//
//   {"t": 1200, "kind": "touch", "x": 160, "y": 240}                  a tap (began, then ended)
//   {"t": 1200, "kind": "touch", "phase": "began", "x": 40, "y": 300}  one phase of touch 1
//   {"t": 1300, "kind": "drag", "x": 120, "y": 300}                    touch 1 moves there
//   {"t": 1300, "kind": "drag", "id": 2, "x": 200, "y": 300}           touch 2 moves there
//   {"t": 2000, "kind": "key", "key": "back"}                          a key press (down, then up)
//   {"t": 2000, "kind": "key", "phase": "down", "key": "a"}            one phase of a key
//   {"t": 2000, "kind": "key", "key": "-", "shift": true}              a key pressed with shift held
//   {"t": 2500, "kind": "text", "text": "Mira"}                        typed into the focused text field
//
// Steps may name what is on screen instead of coordinates:
//
//   {"t": 500, "kind": "tap", "widget": "deck_slot1"}                 a tap on the widget's centre
//   {"t": 500, "kind": "drag", "widget": "a", "to": "b", "ms": 400}   a touch from one widget's
//                                                                     centre to the other's, moving
//                                                                     about once a frame
//   {"kind": "waitFor", "screen": "ui.screens.deck.deck_screen"}      holds the script until that
//   {"kind": "waitFor", "widget": "deck_slot1", "timeout": 5000}      screen is current or the
//                                                                     widget visible
//   {"kind": "waitFor", "log": "list at rest"}                        holds until a line holding the
//                                                                     text has been logged since the
//                                                                     script was read
//   {"kind": "waitFor", "screen": "...", "tapping": "click_enemy_1", "every": 300}
//                                                                     taps the widget whenever it
//                                                                     is visible while it waits
//   {"kind": "waitFor", "screen": "...", "tapping": ["popup_ok", "click_enemy_1"]}
//                                                                     taps the first of them that a
//                                                                     tap would reach (else the
//                                                                     first visible one)
//   {"kind": "waitFor", "widget": "slider_card_c3", "swiping": [240, 330, 140, 330], "every": 800}
//                                                                     swipes from the first point to
//                                                                     the second, resting before the
//                                                                     finger lifts, while the widget
//                                                                     is not visible, until it is
//                                                                     visible and still
//   {"kind": "read", "widget": "statusbar_stats"}                     logs the texts the widget
//                                                                     shows, for a test to compare
//   {"kind": "snapshot", "file": "deck.png"}                          photographs the frame drawn
//                                                                     once the steps before it ran
//   {"kind": "quit"}                                                  ends the run
//
// "t" is milliseconds (0 when absent) after the start or, after a waitFor, after the moment it
// held; x and y are design units; "id" (a whole number, 1 when absent) names the finger of a
// touch, tap or drag step. A waitFor starts once every step before it has run and its own "t" has
// come, and fails after "timeout" milliseconds (10000 when absent). Steps between two waits run
// in time order; a finger gets at most one touch event a frame, so on a slow machine a gesture
// comes later than its times but keeps its shape, and the finger lifts no sooner after its last
// move than written. Blank lines and lines starting with "#" are skipped; a line that is none of the
// above is logged with its number and skipped. A widget that is not visible when its step runs,
// or a wait that times out, is logged with the step, its line and the screen on top, and ends
// the script as failed.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/events.h"

namespace platform::input {

// What the steps that name things on screen ask of the layers above the engine; the game
// installs it at start-up. Without it no widget is found and no screen is current.
class ScriptTargets {
public:
    virtual ~ScriptTargets() = default;
    // The live display object that the id names, or null; the script checks its visibility.
    virtual display::ObjectPtr widget(const std::string& id) const = 0;
    // Whether the screen or overlay at the path is the one on top, shown.
    virtual bool isCurrent(const std::string& path) const = 0;
    // The path of the screen or overlay on top, for the log line of a step that failed.
    virtual std::string topScreen() const = 0;

    static void install(std::unique_ptr<ScriptTargets> targets);
    // The installed targets, or null.
    static const ScriptTargets* installed();
};

struct ScriptStep {
    enum class Kind {
        tap, touch, key, keyPress, text, widgetTap, widgetDrag, waitForScreen, waitForWidget, waitForLog, read, snapshot,
        quit
    };
    double atMs = 0;
    Kind kind = Kind::tap;
    display::TouchPhase phase = display::TouchPhase::began;  // touch steps
    int touchId = 1;
    double x = 0;
    double y = 0;
    std::string keyPhase;  // key steps: "down" or "up"
    std::string key;
    bool shift = false;    // key steps: whether shift is held
    std::string text;      // text steps
    std::string file;      // snapshots: the PNG to write
    std::string target;    // widget steps and reads: the widget's id; waits: the screen's path, widget's id or log text
    std::string dropOn;    // widget drags: the id of the widget the touch ends on
    double durationMs = 0;  // widget drags
    double timeoutMs = 0;   // waits
    // Waits: the ids of the widgets of which one is tapped every `everyMs` while one is visible.
    std::vector<std::string> tapping;
    // Waits: a swipe from the first point to the second, made every `everyMs` while the wait lasts.
    std::optional<std::pair<display::Point, display::Point>> swipe;
    double everyMs = 0;
    std::size_t line = 0;   // the step's line in the script
};

class InputScript {
public:
    static constexpr double defaultDragMs = 400;
    static constexpr double defaultTimeoutMs = 10000;
    static constexpr double defaultTappingMs = 300;
    static constexpr double defaultSwipingMs = 800;
    // A wait's swipe moves for this long and rests this long before the finger lifts, so nothing flings.
    static constexpr double swipeMoveMs = 100;
    static constexpr double swipeRestMs = 160;

    // The steps of the script text in the order they play. `source` names the script in the log
    // lines of bad lines and failed steps.
    static InputScript parse(std::string_view text, const std::string& source);
    static constexpr std::size_t maxScriptBytes = 16u << 20;
    // The script in a file; nothing (logged) when the file cannot be read or is larger than
    // maxScriptBytes (a huge or endless file).
    static std::optional<InputScript> load(const std::string& file);

    // Feeds every step due by `nowMs` that has not run yet to the input layer; a wait that has
    // not held yet holds back the steps after it.
    void feedDue(double nowMs);

    const std::vector<ScriptStep>& steps() const { return steps_; }
    // The line of the step that runs (or waits) next; 0 once every step ran.
    std::size_t nextLine() const { return next_ < steps_.size() ? steps_[next_].line : 0; }
    // Every step has run, or the script failed.
    bool finished() const { return failed_ || (next_ == steps_.size() && moves_.empty()); }
    // A step's widget was not visible or a wait timed out (logged); nothing more runs.
    bool failed() const { return failed_; }
    // The files of the snapshot steps run since the last call, for the next frame drawn.
    std::vector<std::string> takeSnapshots() { return std::exchange(snapshots_, {}); }

private:
    // A touch of a widget drag under way, at its time after the start.
    struct Move {
        double atMs = 0;
        display::TouchPhase phase = display::TouchPhase::moved;
        int touchId = 1;
        display::Point point;
    };

    void run(const ScriptStep& step, double nowMs);
    // True when the wait has held (the steps after it then count from `nowMs`).
    bool hold(const ScriptStep& step, double nowMs);
    void fail(const ScriptStep& step, const std::string& why);
    bool widgetShows(const ScriptStep& step);
    void queueSwipe(const ScriptStep& step, double nowMs);
    std::optional<display::Point> centreOf(const ScriptStep& step, const std::string& id);

    std::string source_;
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    double originMs_ = 0;                   // where the "t" of the coming steps counts from
    std::optional<double> waitingSinceMs_;  // the wait at next_ began then
    std::optional<double> lastTapMs_;       // the wait's last tap on its "tapping" widget, or its last swipe
    std::optional<display::Point> swipedWidgetAt_;  // a swiping wait's widget, where the last check saw it
    std::deque<Move> moves_;
    std::vector<std::string> snapshots_;
    bool failed_ = false;
    // The texts of the log waits and those logged so far, seen by the watcher the script holds.
    struct LogWaits {
        std::vector<std::string> wanted;
        std::vector<std::string> seen;
    };
    std::shared_ptr<LogWaits> logWaits_;
    std::shared_ptr<const void> logWatch_;
};

}  // namespace platform::input
