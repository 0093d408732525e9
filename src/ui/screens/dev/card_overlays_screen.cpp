/*
 * Opens one card overlay, chosen by name, with sample cards made in this screen's own view.
 * create() settles the name, enter() schedules open() a moment later, and open() builds the cards
 * that the chosen overlay needs and pushes it.
 */
#include "ui/screens/dev/card_overlays_screen.h"

#include "game/cardmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/screens/overlays/cardspawn.h"
#include "ui/screens/overlays/enhanceanim2.h"
#include "ui/screens/dev/dev_support.h"
#include "ui/screens/overlays/evolveanim.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;

void logOverlayEnd(const std::string& what) { devScreenLogger().info("card overlays: " + what); }

}  // namespace

std::shared_ptr<CardOverlaysScreen> CardOverlaysScreen::create(const Value& params) {
    auto screen = std::make_shared<CardOverlaysScreen>();
    const std::string named = qvlib::stringField(params, "overlay");
    // A missing or empty name becomes "cardspawn" here. An unknown name is kept as it is and ends
    // in the last branch of open(), which pushes the same overlay.
    screen->overlay_ = named.empty() ? "cardspawn" : named;
    auto background = platform::display::newRect(screen->getView().get(), -Stage::contentWidth / 2,
                                                 -Stage::contentHeight / 2, Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.1f, 0.1f, 0.14f);
    screen->lifetime_.bindTo(*screen->getView());
    return screen;
}

// The delay lets enter() return before the overlay is pushed on top of this screen.
void CardOverlaysScreen::enter() { lifetime_.performWithDelay(1, *this, &CardOverlaysScreen::open); }

// Returns null when the widget cannot be made. Options passed by a caller replace the default as a
// whole, so they must name "stats" again to keep it.
std::shared_ptr<components::CompCardV3> CardOverlaysScreen::makeCard(std::size_t templateIndex, int level, double x,
                                                                     double y, const Value& options) {
    const auto card = components::CompCardV3::create(options, getView());
    if (!card) return nullptr;
    card->update(game::CardManager::getInstance().createEnemyCard(
        {{"card_template_id", cardTemplateId(templateIndex)}, {"level", level}}));
    card->enter();
    card->getViewObject()->x = x;
    card->getViewObject()->y = y;
    return card;
}

void CardOverlaysScreen::open() {
    if (overlay_ == "enhanceanim2") {
        effects::FxEnhance2::StartOptions options;
        options.enhanceCard = makeCard(0, 2, 0, 60);
        // Gives x -100, 0 and 100 for templates 1 to 3; template 0 is the card being enhanced.
        for (std::size_t i = 0; i < 3; ++i) options.sacrificeCards.push_back(makeCard(i + 1, 1, -100.0 + 100 * i, 170));
        // Only a record, not a widget. Its level 4 and the shown card's level 2 give the
        // difference of 2 below.
        options.newEnhanceData = game::CardManager::getInstance().createEnemyCard(
            {{"card_template_id", cardTemplateId(0)}, {"level", 4}});
        options.levelDiff = 2;
        options.callback = [] { logOverlayEnd("enhance callback"); };
        overlays::enhanceanim2::push(std::move(options));
    } else if (overlay_ == "evolveanim") {
        const auto result = makeCard(2, 1, 0, 0, {{"stats", true}, {"largeDecoration", true}, {"txt", "FUSED"}});
        // Hidden, as it would otherwise lie between the two fusing cards from the start.
        if (result) result->getViewObject()->isVisible = false;
        // Takes no callback, so this branch logs no end.
        overlays::evolveanim::push({makeCard(2, 5, -80, 0), makeCard(2, 5, 80, 0), result});
    } else {
        // The callbacks capture nothing and so do not depend on the screen still being there.
        overlays::cardspawn::push({.card = makeCard(0, 3, 0, 0),
                                   .cb = [](const std::shared_ptr<components::CompCardV3>&) { logOverlayEnd("cb"); },
                                   .cancelCb = [] { logOverlayEnd("cancelCb"); }});
    }
}

}  // namespace ui::screens::dev
