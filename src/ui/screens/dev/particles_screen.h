// A developer test screen of the toolkit's particles and gestures: a fountain of particles
// (resources/particles/fountain.xml) above a parallax panel of three layers that pans, pinches,
// double-taps and flings under the pinch zoom. Every lifted finger logs
// "particles screen: panel scale <scale> at <x> <y>".
#pragma once

#include <memory>

#include "pellux-ui-lib/common/particle/psmanager.h"
#include "pellux-ui-lib/common/pinchzoom.h"
#include "pellux-ui-lib/components/comp_parallaxscroller.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class ParticlesScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.particles_screen";
    static constexpr const char* emitterFile = "particles/fountain.xml";
    // Where the fountain springs, in design units from the top left.
    static constexpr double emitterX = 160;
    static constexpr double emitterY = 200;

    static std::shared_ptr<ParticlesScreen> create();

    void enter() override;
    void exit() override;

    const pellux::common::particle::PSManagerPtr& effect() const { return effect_; }
    const pellux::components::ParallaxScrollerPtr& panel() const { return panel_; }
    const pellux::common::PinchZoomPtr& zoom() const { return zoom_; }

private:
    void build();
    void buildPanel();

    pellux::components::ParallaxScrollerPtr panel_;
    pellux::common::PinchZoomPtr zoom_;
    pellux::common::particle::PSManagerPtr effect_;
    bool hadMultitouch_ = false;
};

}  // namespace ui::screens::dev
