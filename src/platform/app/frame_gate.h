// Whether the main loop's tick draws a frame, and what of it. A frame is drawn only when what it
// would show differs from what is on screen: after input, engine callbacks (timers, network
// completions, tweens and other frame listeners) or a new screen size marked the stage, the
// display list is folded into its fingerprint (no pixel is touched) and compared with that of the
// frame drawn last. At rest nothing runs, nothing is marked and the tick costs next to nothing.
//
// Where only some shapes changed, only the regions of the output they covered before and cover
// now are drawn again (on an output that keeps its picture): a cloud that moved a pixel redraws
// its own box, a label counting the seconds its own line, and the static rest of the screen is
// left as it stands.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/draw/backend.h"
#include "platform/draw/damage.h"

namespace platform::app {

class FrameGate {
public:
    using Over = std::function<void(draw::Backend&)>;

    // `over` draws what the host draws over the display list (the native text fields).
    explicit FrameGate(Over over = nullptr) : over_(std::move(over)) {}

    // What of a frame of that many pixels has to be drawn now: nothing, the regions that changed
    // or the whole frame. What it asks for counts as drawn.
    draw::Damage due(int pixelWidth, int pixelHeight);

    // Begins a frame on `output` and draws into it what `damage` asks for (the whole frame on an
    // output that does not keep its picture); the caller ends the frame.
    void draw(draw::Backend& output, const draw::Damage& damage, draw::Color background) const;

private:
    Over over_;
    std::uint64_t callbacksSeen_ = 0;
    std::optional<std::uint64_t> drawn_;
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    std::vector<draw::Mark> drawnMarks_;
};

}  // namespace platform::app
