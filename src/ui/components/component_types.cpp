/*
 * Ties type names to builder functions, so that a factory holding only a string and a bag of
 * options can make a component. Each builder takes its settings from `options.data`, creates the
 * component for `options.parent` and wraps it with `factory::built`. A second registry gets two
 * layout definitions by name. Nothing is built during registration: both registries are only
 * handed functions to call later.
 */
#include "ui/components/component_types.h"

#include "factory/component_registry.h"
#include "game/cardmanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/view_factory.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_button_badge.h"
#include "ui/components/card_viewer_on_tap.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/comp_nineslice_info.h"
#include "ui/components/comp_progress_bar_v2.h"
#include "ui/components/hud/hud_def.h"
#include "ui/components/slider/slider_comp.h"
#include "ui/components/slider/slider_def.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {

namespace {

using pellux::widgets::WidgetOptions;

// A player built by name is loaded; with `autoStart` true it loops from the start, without
// callback or bindings.
factory::Built animPlayer(const WidgetOptions& options) {
    // The locked parent is a temporary that lives until this statement ends, so the raw pointer
    // holds for the call; an expired parent is passed as nullptr.
    const auto player = CompAnimPlayer::create(options.data, options.parent.lock().get());
    if (!player) return {};
    player->load();
    // Only a real boolean starts the player: a 1 or the text "true" leaves it loaded but not
    // started.
    if (const Value& autoStart = qvlib::member(options.data, "autoStart"); autoStart.is_boolean() && autoStart.get<bool>()) {
        player->start(nullptr, {}, true);
    }
    return factory::built(player);
}

// The card widget inside the parent; with a `card_template_id` it shows that template's card as
// an enemy card, and with `opensViewerOnTap` a tap opens the fullscreen viewer over it.
factory::Built card(const WidgetOptions& options) {
    const auto widget = CompCardV3::create(options.data);
    // Without a living parent the card is still built and returned, just not placed in a group.
    if (const auto parent = options.parent.lock()) parent->insert(widget->getViewObject());
    // With {"card_template_id": 7} the card manager is asked for an enemy card from a record
    // holding just that id; without an id the card stays as `create` left it.
    if (const Value& id = qvlib::member(options.data, "card_template_id"); !id.is_null()) {
        widget->update(game::CardManager::getInstance().createEnemyCard({{"card_template_id", id}}));
    }
    if (qvlib::member(options.data, "opensViewerOnTap") == true) {
        // The view owns the tap handler, since nothing here keeps it once this function returns.
        if (const auto view = widget->getViewObject()) view->own(std::make_shared<CardViewerOnTap>())->wire(widget, {});
    }
    return factory::built(widget);
}

factory::Built buttonBadge(const WidgetOptions& options) {
    CompButtonBadge::Options made;
    made.layout = qvlib::member(options.data, "layout");
    made.parent = options.parent;
    // Image and text are set only when given, so a missing field or an empty image name keeps the
    // default of the options instead of blanking it.
    if (const std::string image = qvlib::stringField(options.data, "badgeImg"); !image.empty()) made.badgeImg = image;
    if (const Value& txt = qvlib::member(options.data, "txt"); !txt.is_null()) made.txt = txt;
    return factory::built(CompButtonBadge::create(made));
}

factory::Built clickCatcher(const WidgetOptions& options) {
    CompClickCatcher::Options made;
    // A missing layout keeps the default of the options, while the colour is passed on as found.
    if (const Value& layout = qvlib::member(options.data, "layout"); !layout.is_null()) made.layout = layout;
    made.color = qvlib::member(options.data, "color");
    made.parent = options.parent;
    return factory::built(CompClickCatcher::create(made));
}

}  // namespace

void registerComponentTypes() {
    auto& registry = factory::ComponentRegistry::getInstance();
    registry.add("ui.widgets.defaultbutton",
                 [](const WidgetOptions& options) { return factory::built(ui::widgets::DefaultButton::create(options)); });
    registry.add("ui.components.comp_nineslice_info",
                 [](const WidgetOptions& options) { return factory::built(CompNinesliceInfo::create(options)); });
    registry.add("ui.components.comp_progress_bar_v2",
                 [](const WidgetOptions& options) { return factory::built(CompProgressBarV2::create(options)); });
    registry.add("ui.components.comp_anim_player", &animPlayer);
    registry.add("ui.components.comp_card_v3", &card);
    registry.add("ui.components.comp_button_badge", &buttonBadge);
    // Server-driven layouts put click catchers under their content.
    registry.add("ui.components.comp_clickcatcher", &clickCatcher, true);
    registry.add("ui.components.slider.slider_comp", [](const WidgetOptions& options) {
        return factory::built(slider::SliderComp::create(options.data, options.parent));
    });

    auto& definitions = ui::common::DefinitionRegistry::getInstance();
    // The lambda puts off making the definition until it is called.
    definitions.add("ui.components.slider.slider_def", [] { return slider::sliderDef(); });
    definitions.add("ui.components.hud.hud_def", [] { return hud::hudDef(); });
}

}  // namespace ui::components
