/*
 * Keeps two flags that are cleared by reading them, and fingerprints a frame by rendering the
 * stage into a recording back end.
 */
#include "platform/display/stage_changes.h"

#include <utility>

#include "platform/display/stage.h"

namespace platform::display {

namespace {
// Both start set, so the first take of each returns true.
bool changed = true;
bool pictureLost = true;
}  // namespace

void markStageChanged() { changed = true; }

void markStagePictureLost() { changed = pictureLost = true; }

bool takeStageChangeMark() { return std::exchange(changed, false); }

bool takeStagePictureLost() { return std::exchange(pictureLost, false); }

draw::Fingerprint stageFingerprint(int pixelWidth, int pixelHeight, const std::function<void(draw::Backend&)>& over) {
    draw::Fingerprint print(pixelWidth, pixelHeight);
    Stage::getInstance().render(print);
    if (over) over(print);
    return print;
}

}  // namespace platform::display
