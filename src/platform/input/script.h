// A script of timed input for developer runs: one JSON object per line, fed through the input
// layer when its time has come.
//
//   {"t": 1200, "kind": "touch", "x": 160, "y": 240}                  a tap (began, then ended)
//   {"t": 1200, "kind": "touch", "phase": "began", "x": 40, "y": 300}  one phase of touch 1
//   {"t": 1300, "kind": "drag", "x": 120, "y": 300}                    touch 1 moves there
//   {"t": 1300, "kind": "drag", "id": 2, "x": 200, "y": 300}           touch 2 moves there
//   {"t": 2000, "kind": "key", "key": "back"}                          a key press (down, then up)
//   {"t": 2000, "kind": "key", "phase": "down", "key": "a"}            one phase of a key
//   {"t": 2500, "kind": "text", "text": "Mira"}                        typed into the focused text field
//
// "t" is milliseconds after the start, x and y are design units; "id" (a whole number, 1 when
// absent) names the finger of a touch or drag step. Blank lines and lines starting
// with "#" are skipped; a line that is none of the above is logged with its number and skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/events.h"

namespace platform::input {

struct ScriptStep {
    enum class Kind { tap, touch, key, keyPress, text };
    double atMs = 0;
    Kind kind = Kind::tap;
    display::TouchPhase phase = display::TouchPhase::began;  // touch steps
    int touchId = 1;
    double x = 0;
    double y = 0;
    std::string keyPhase;  // key steps: "down" or "up"
    std::string key;
    std::string text;  // text steps
};

class InputScript {
public:
    // The steps of the script text, in time order (steps of the same time keep their order).
    // `source` names the script in the log lines of bad lines.
    static InputScript parse(std::string_view text, const std::string& source);
    // The script in a file; nothing (logged) when the file cannot be read.
    static std::optional<InputScript> load(const std::string& file);

    // Feeds every step due by `nowMs` that has not run yet to the input layer.
    void feedDue(double nowMs);

    const std::vector<ScriptStep>& steps() const { return steps_; }
    bool finished() const { return next_ == steps_.size(); }

private:
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
};

}  // namespace platform::input
