#include "platform/app/frame_gate.h"

#include "platform/display/stage_changes.h"
#include "platform/runtime/callback_count.h"

namespace platform::app {

bool FrameGate::due(int pixelWidth, int pixelHeight) {
    const std::uint64_t callbacks = runtime::callbacksRun();
    const bool ranCallbacks = callbacks != callbacksSeen_;
    callbacksSeen_ = callbacks;
    const bool marked = display::takeStageChangeMark() || ranCallbacks;
    const bool lost = display::takeStagePictureLost();
    if (drawn_ && !marked && !lost) return false;
    const std::uint64_t print = display::stageFingerprint(pixelWidth, pixelHeight, over_);
    if (drawn_ == print && !lost) return false;
    drawn_ = print;
    return true;
}

}  // namespace platform::app
