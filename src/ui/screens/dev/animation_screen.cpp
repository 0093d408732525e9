#include "ui/screens/dev/animation_screen.h"

#include <string>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "server/metadatamanager.h"
#include "ui/common/view_factory.h"
#include "ui/layouts/layout_box.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;

using ui::layouts::centred;

// The view definition beside the played document: a framed slice with a caption, a button, a
// progress bar and the backend's "levelup" document, looping in a small box.
Value viewDefinition() {
    // The outer keys are the names build() finds the elements by later, such as "animBox", so a
    // renamed key must change there too. The bar runs from 0 to 100 and stands at 60, three fifths
    // of its range.
    return {{"frame",
             {{"type", "default_slice"},
              {"layout", centred(-90, -170, 120, 64)},
              {"children", {{"frameLabel", {{"type", "default_label"}, {"layout", centred(0, 0, 80, 20)}, {"txt", "slice"}}}}}}},
            {"okButton", {{"type", "default_button"}, {"layout", centred(95, -170, 100, 42)}, {"txt", "Button"}}},
            {"bar",
             {{"type", "progressbar"},
              {"layout", centred(0, 130, 220, 10)},
              {"min", 0},
              {"max", 100},
              {"current", 60},
              {"barColor", {{"r", 90}, {"g", 200}, {"b", 120}, {"a", 255}}}}},
            {"animBox",
             {{"type", "default_image"},
              {"layout", centred(0, -175, 0, 0)},
              {"zOrder", 1},
              {"children",
               {{"miniAnim",
                 {{"type", "server_anim"}, {"animation", "levelup"}, {"layout", centred(0, 0, 0, 0)}, {"autoStart", true}}}}}}}};
}

// A card-sized stand-in: a framed box with a caption.
platform::display::GroupPtr standInCard(platform::display::Group& parent) {
    // Drawn around the group's own origin: the face is 100 by 140 and starts at -50, -70, with the
    // text at 0, 0, so moving the group moves the card by its centre.
    auto card = platform::display::Group::create(&parent);
    auto face = platform::display::newRect(card.get(), -50, -70, 100, 140);
    face->setFillColor(0.25f, 0.35f, 0.6f);
    face->setStrokeColor(0.9f, 0.8f, 0.4f);
    face->stroke.width = 3;
    qvlib::display::newTextFixed(card.get(), "slot", 0, 0, std::nullopt, std::nullopt, "", 16, "center");
    return card;
}

}  // namespace

std::shared_ptr<AnimationScreen> AnimationScreen::create() {
    auto screen = std::make_shared<AnimationScreen>();
    screen->build();
    return screen;
}

void AnimationScreen::build() {
    const auto& view = getView();
    auto background = platform::display::newRect(view.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.12f, 0.12f, 0.16f);
    // An empty record selects the shipped document; the caption, the player's source and the
    // binding name below must all follow this same choice.
    const auto record = server::MetadataManager::getInstance().getNamedAnimation(modelAnimation);
    const std::string source = record ? std::string("model: ") + modelAnimation : shippedAnimation;
    qvlib::display::newTextFixed(view.get(), "Animation " + source, 0, -220, std::nullopt, std::nullopt,
                                              "", 12, "center");
    player_ = components::CompAnimPlayer::create({{"anim_src", record ? *record : Value(shippedAnimation)}, {"speed", 1}},
                                                 view.get());
    player_->getViewObject()->y = -40;
    player_->load();
    // Hidden until the player takes it over, since it would otherwise stand in the middle of the
    // view from the start.
    card_ = standInCard(*view);
    card_->isVisible = false;
    // The key has to be the slot name the chosen document uses: "slot" in the model's, "card" in
    // the shipped one.
    bindings_ = {{record ? "slot" : "card", card_}};
    elements_ = common::ViewFactory::getInstance().createFromData(viewDefinition(), view);
    // The scale is set on the outer box, so the animation nested in it shrinks along with it.
    if (const auto box = elements_["animBox"].getView()) box->xScale = box->yScale = animBoxScale;
    slider_ = components::slider::SliderComp::create({{"layout", {{"x", 0}, {"y", 180}, {"width", 280}, {"height", 40}, {"alignment", "center"}}},
                                                      {"presets", {0, 0.5, 1}}, {"value", 0.5}},
                                                     view);
}

void AnimationScreen::enter() {
    player_->start(nullptr, bindings_, true);
    if (slider_) slider_->enter();
}

void AnimationScreen::exit() {
    player_->exit();
    if (slider_) slider_->exit();
}

}  // namespace ui::screens::dev
