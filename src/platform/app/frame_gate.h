// Whether the main loop's tick draws a frame. A frame is drawn only when what it would show
// differs from what is on screen: after input, engine callbacks (timers, network completions,
// tweens and other frame listeners) or a new screen size marked the stage, the display list is
// folded into its fingerprint (no pixel is touched) and compared with that of the frame drawn
// last. At rest nothing runs, nothing is marked and the tick costs next to nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/draw/backend.h"

namespace platform::app {

class FrameGate {
public:
    using Over = std::function<void(draw::Backend&)>;

    // `over` draws what the host draws over the display list (the native text fields).
    explicit FrameGate(Over over = nullptr) : over_(std::move(over)) {}

    // Whether a frame of that many pixels has to be drawn now; when it says so, the frame it
    // looked at counts as drawn.
    bool due(int pixelWidth, int pixelHeight);

private:
    Over over_;
    std::uint64_t callbacksSeen_ = 0;
    std::optional<std::uint64_t> drawn_;
};

}  // namespace platform::app
