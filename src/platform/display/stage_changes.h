// The stage's change mark: whatever may have changed what the display list draws (input, a new
// screen size; the host adds engine work that ran callbacks) marks it, so that the host knows
// when to look for a change, and the fingerprint of what a frame would draw tells whether there
// is one.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/draw/backend.h"
#include "platform/draw/fingerprint.h"

namespace platform::display {

void markStageChanged();
// What is on screen is gone (a window uncovered): the next frame is drawn whatever it holds.
void markStagePictureLost();
// Whether the mark (or the loss) was set since the last call; clears it.
bool takeStageChangeMark();
bool takeStagePictureLost();

// The fingerprint of what a frame of that many pixels would draw: the stage's list, then `over`
// (what the host draws over it). Equal numbers draw the same pixels.
draw::Fingerprint stageFingerprint(int pixelWidth, int pixelHeight,
                                   const std::function<void(draw::Backend&)>& over = nullptr);

}  // namespace platform::display
