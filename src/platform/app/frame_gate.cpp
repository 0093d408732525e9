#include "platform/app/frame_gate.h"

#include "platform/display/stage.h"
#include "platform/display/stage_changes.h"
#include "platform/runtime/callback_count.h"

namespace platform::app {

draw::Damage FrameGate::due(int pixelWidth, int pixelHeight) {
    const std::uint64_t callbacks = runtime::callbacksRun();
    const bool ranCallbacks = callbacks != callbacksSeen_;
    callbacksSeen_ = callbacks;
    const bool marked = display::takeStageChangeMark() || ranCallbacks;
    const bool lost = display::takeStagePictureLost();
    if (drawn_ && !marked && !lost) return {};
    draw::Fingerprint print = display::stageFingerprint(pixelWidth, pixelHeight, over_);
    if (drawn_ == print.value() && !lost) return {};
    // An output of another size holds no picture of the last frame.
    const bool resized = drawnWidth_ != pixelWidth || drawnHeight_ != pixelHeight;
    draw::Damage damage;
    if (drawn_ && !lost && !resized) damage = draw::damageBetween(drawnMarks_, print.marks(), pixelWidth, pixelHeight);
    // A change no shape shows (a clip with nothing under it) is drawn whole, to be safe.
    if (damage.none()) damage.whole = true;
    drawn_ = print.value();
    drawnWidth_ = pixelWidth;
    drawnHeight_ = pixelHeight;
    drawnMarks_ = print.takeMarks();
    return damage;
}

void FrameGate::draw(draw::Backend& output, const draw::Damage& damage, draw::Color background) const {
    const auto& stage = display::Stage::getInstance();
    if (damage.whole || !output.keepsPicture()) {
        output.beginFrame(background);
        stage.render(output);
        if (over_) over_(output);
        return;
    }
    output.beginFrameKeeping();
    // Regions may overlap: each is filled just before it is drawn, so none is drawn over twice.
    for (const draw::Bounds& region : damage.regions) {
        output.fill(region, background);
        output.pushClip(region);
        stage.render(output);
        if (over_) over_(output);
        output.popClip();
    }
}

}  // namespace platform::app
