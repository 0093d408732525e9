// A layer of large cloud images drifting slowly to the right without end: three strips of four
// clouds, each strip half the area wide, side by side; the strip that leaves on the right comes
// back on the left. The strips copy the container's opacity every frame while entered, so the
// owner fades the clouds through the container. A layer may lead others: while it is entered,
// they step only when it does, so that layers drifting at different speeds redraw together.
// Owned by its container.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "ui/common/imagesheet_helper.h"

namespace ui::components {

class CompClouds {
public:
    static constexpr std::array<const char*, 3> cloudImgs{"assets/gfx/hud/map/map_cloud01.png",
                                                         "assets/gfx/hud/map/map_cloud02.png",
                                                         "assets/gfx/hud/map/map_cloud03.png"};
    static constexpr int stripCount = 3;
    static constexpr int cloudsPerStrip = 4;

    struct Options {
        double width = 0;   // of the area, whose origin is its top-left corner
        double height = 0;
        double speed = 0;   // ms per drift step of half the width
    };

    // The container, hidden, at the parent's origin; the positions and scales of the clouds are
    // drawn from the process's random source. Nullptr when the cloud sheet is missing.
    static std::shared_ptr<CompClouds> create(platform::display::Group& parent, const Options& options);

    void enter();
    void exit();
    void destroy() { exit(); }
    // From now on, while this layer is entered, `follower` runs no timer of its own: each step of
    // this layer moves it to the whole pixels its own drift has reached. Held weakly; best given
    // a slower layer, which then seldom moves more than a pixel a step.
    void lead(const std::shared_ptr<CompClouds>& follower);

    std::shared_ptr<platform::display::Group> getViewObject() const { return view_.lock(); }
    // Left to right.
    const std::vector<std::shared_ptr<common::imagesheet_helper::ImageGroup>>& strips() const { return strips_; }

private:
    void build(platform::display::Group& view, platform::display::ImageSheetPtr sheet);
    void setFollowersLed(bool led);
    void setLed(bool led);
    void drift();
    // Waits for the drift to come to the next whole pixel, unless a leader steps this layer.
    void stepLater();
    void step();
    // Moves the strips to where the drift has come by now, wrapping at its end.
    void catchUp();
    // The content units of one output pixel where the clouds are drawn.
    double unitsPerPixel() const;
    // Puts the strips `shift` right of where the drift began, rounded down to whole pixels.
    void shiftTo(double shift);
    void wrap();

    std::weak_ptr<platform::display::Group> view_;
    Options options_;
    std::vector<std::shared_ptr<common::imagesheet_helper::ImageGroup>> strips_;
    std::vector<double> starts_;  // where each strip stood when the drift began
    double shown_ = 0;           // the shift the strips show
    double began_ = 0;           // when the drift began, on the runtime's clock
    bool entered_ = false;
    bool led_ = false;           // a leader is entered and steps this layer
    std::vector<std::weak_ptr<CompClouds>> followers_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
