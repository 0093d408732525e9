/*
 * Puts a pinchable parallax panel and a particle effect on one view. build creates the panel first
 * and the effect's group after it, so the particles are drawn over the panel; nothing is emitted
 * until enter starts the effect. enter also switches the global multitouch setting on, which the
 * pinch needs, and exit restores the earlier setting and ends the effect.
 */
#include "ui/screens/dev/particles_screen.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;


// A plain coloured rectangle: its place and size in the panel's own coordinates, from the top
// left, and its fill colour.
struct Block {
    double left, top, width, height;
    float r, g, b;
};

// The panel's layers, far to near, with the share of the panel's movement each follows.
struct LayerSpec {
    double velocity;
    Block block;
};
// When the panel moves by 10 units, these shares give 4 for the backdrop, 7 for the middle block
// and 10 for the front one.
constexpr LayerSpec layers[] = {
    {0.4, {0, 0, 320, 480, 0.10f, 0.12f, 0.22f}},
    {0.7, {30, 250, 260, 150, 0.20f, 0.45f, 0.75f}},
    {1.0, {100, 290, 120, 70, 0.90f, 0.55f, 0.20f}},
};

}  // namespace

std::shared_ptr<ParticlesScreen> ParticlesScreen::create() {
    auto screen = std::make_shared<ParticlesScreen>();
    screen->build();
    return screen;
}

// The view's origin is the centre of the design area; the panel and the particles are placed
// from its top left.
void ParticlesScreen::build() {
    auto* view = getView().get();
    auto background = platform::display::newRect(view, -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.05f, 0.05f, 0.08f);
    buildPanel();

    pellux::common::particle::PSManagerOptions options;
    options.texture = "assets/gfx/particles/spark.png";
    effect_ = pellux::common::particle::createPSManager(options);
    const auto particles = effect_->getGrp();
    view->insert(particles);
    // Moves the group's origin to the top left, so that emitterX and emitterY can count from
    // there. On a 320 by 480 area the emitter at 160, 200 lies at 0, -40 in the view.
    particles->x = -Stage::contentWidth / 2;
    particles->y = -Stage::contentHeight / 2;

    auto title = qvlib::display::newTextFixed(view, "Particles and pinch", 0, 0, std::nullopt, std::nullopt, "", 18, "center");
    title->y = -210;
    auto hint = qvlib::display::newTextFixed(view, "pinch, pan or double-tap the panel", 0, 0, std::nullopt, std::nullopt,
                                             "", 12, "center");
    hint->y = 200;
}

void ParticlesScreen::buildPanel() {
    panel_ = pellux::components::ParallaxScroller::create();
    const auto container = panel_->getContainer();
    getView()->insert(container);
    container->x = -Stage::contentWidth / 2;
    container->y = -Stage::contentHeight / 2;
    int index = 1;
    for (const LayerSpec& spec : layers) {
        const Block& b = spec.block;
        auto block = platform::display::newRect(nullptr, b.left, b.top, b.width, b.height);
        block->setFillColor(b.r, b.g, b.b);
        // Layers are numbered from 1 in the order of the table. The block is made without a parent
        // because addLayer takes it into the panel.
        panel_->addLayer(index++, block, spec.velocity);
    }
    // Listens before the zoom, which takes the touches it handles.
    panel_->addEventListener([weak = std::weak_ptr(panel_)](const platform::display::TouchEvent& event) {
        // The panel stores this listener, so a strong pointer here would make the panel keep
        // itself alive.
        const auto panel = weak.lock();
        if (panel && event.phase == platform::display::TouchPhase::ended) {
            devScreenLogger().info("particles screen: panel scale", panel->xScale, "at", panel->x, panel->y);
        }
        // False leaves the touch unhandled, so the zoom still receives it.
        return false;
    });
    zoom_ = pellux::common::PinchZoom::create(panel_);
    zoom_->enableScaling();
    zoom_->setBoundaries(-Stage::contentWidth, Stage::contentWidth, -Stage::contentHeight, Stage::contentHeight);
}

void ParticlesScreen::enter() {
    auto& input = platform::input::Input::getInstance();
    // Read before the next line changes it; otherwise exit would restore true whatever the setting
    // was before.
    hadMultitouch_ = input.multitouch();
    input.setMultitouch(true);
    effect_->start({.psConfigFile = emitterFile, .x = emitterX, .y = emitterY});
}

void ParticlesScreen::exit() {
    platform::input::Input::getInstance().setMultitouch(hadMultitouch_);
    effect_->exit();
}

}  // namespace ui::screens::dev
