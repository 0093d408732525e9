// The frame-animated object: named lists of sheet frames stepped by a timer of its own, one step
// every `time` / frames ms, with the loop modes of the legacy sprites. At creation it shows the
// second frame of `idle` (its only frame when it has one); no timer runs until the first switch.
#pragma once

#include <optional>

#include "pellux-ui-lib/common/animationobject.h"
#include "platform/runtime/lifetime.h"

namespace pellux::common {

class FrameAnimatedObject : public AnimationObject {
public:
    // From the registered frame descriptor of the module path; nullptr (and a log line) when
    // there is none or its sheet cannot be drawn.
    static std::shared_ptr<FrameAnimatedObject> createAnimationFromData(const std::string& modulePath);

    // Stops the running animation; a name the table has starts from its first frame. There is no
    // completion call: `onDone` is not read.
    void switchAnimation(const std::string& name, const std::function<void()>& onDone = nullptr) override;
    // Cancels the timer, forgets the sheet and removes the sprite; the display group stays where
    // it was inserted, empty.
    void destroy() override;

private:
    FrameAnimatedObject(Value animations, qvlib::display::sprite::SpriteSheetPtr sheet,
                        std::shared_ptr<qvlib::display::sprite::Sprite> sprite);
    // Moves the frame position by the loop mode and shows the frame there.
    void step();
    void stopTimer();

    int position_ = 1;
    std::optional<int> loopMode_;
    int passes_ = 0;
    std::optional<int> maxPasses_;  // none for the endless modes
    int direction_ = 1;
    platform::runtime::Lifetime::Id timer_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace pellux::common
