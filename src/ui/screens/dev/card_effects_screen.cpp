/*
 * Plays card effects one at a time in a shared group under a row of buttons. Each play method
 * creates its effect, passes the view to replaceEffect(), which clears the previous effect and
 * halts the reveal, and then starts it with sample cards. The enhance, evolve and booster effects
 * report back through events whose handlers build() sets once on the shared listener. The reveal
 * is a single object reused in a loop of startReveal(), revealed() and closeReveal(), joined by
 * delays whose id is kept so that stopReveal() can break the loop at either pause.
 */
#include "ui/screens/dev/card_effects_screen.h"

#include "game/cardmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "server/metadatamanager.h"
#include "ui/effects/fx_card_enhance_shine.h"
#include "ui/effects/fx_drawcards2.h"
#include "ui/effects/fx_enhance2.h"
#include "ui/effects/fx_evolve2.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using platform::display::Group;
using platform::display::Stage;


void logEffectEnd(const std::string& what) { devScreenLogger().info("card effects: " + what); }

}  // namespace

std::shared_ptr<CardEffectsScreen> CardEffectsScreen::create() {
    auto screen = std::make_shared<CardEffectsScreen>();
    screen->build();
    return screen;
}

void CardEffectsScreen::build() {
    const auto& view = getView();
    auto background = platform::display::newRect(view.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.1f, 0.1f, 0.14f);
    qvlib::display::newTextFixed(view.get(), "Card effects", 0, -Stage::contentHeight / 2 + 20, std::nullopt,
                                 std::nullopt, "", 16, "center");
    stage_ = Group::create(view.get());
    reveal_ = effects::FxCardSpawn::create({.parent = stage_});
    reveal_->getViewObject()->y = -30;
    // Button centres lie one fifth of the width apart around the middle. With a width of 320 the
    // step is 64 and the centres are -128, -64, 0, 64 and 128; each face is 58 wide, which leaves
    // a gap of 6.
    const double step = Stage::contentWidth / 5;
    addButton("Shine", -2 * step, &CardEffectsScreen::playShine);
    addButton("Enhance", -step, &CardEffectsScreen::playEnhance);
    addButton("Evolve", 0, &CardEffectsScreen::playEvolve);
    addButton("Booster", step, &CardEffectsScreen::playBooster);
    addButton("Reveal", 2 * step, &CardEffectsScreen::startReveal);

    // A handler is named after its event plus "Handler", as readyForCardHandler serves
    // readyForCard. The handlers are set once here, while each play method subscribes the listener
    // to the effect it has just made.
    listener_.setHandler("enhanceAnimDoneHandler", [this](qvlib::EventDispatcher&, const Value&) {
        logEffectEnd(effects::FxEnhance2::doneEvent);
        replaceEffect(nullptr);
    });
    listener_.setHandler("evolveAnimDoneHandler", [this](qvlib::EventDispatcher&, const Value&) {
        logEffectEnd(effects::FxEvolve2::doneEvent);
        replaceEffect(nullptr);
    });
    listener_.setHandler("readyForCardHandler",
                         [this](qvlib::EventDispatcher& sender, const Value&) { nextBoosterCard(sender); });
    listener_.setHandler("drawCardsDoneHandler", [this](qvlib::EventDispatcher&, const Value&) {
        logEffectEnd("drawCardsDone");
        replaceEffect(nullptr);
    });
    lifetime_.bindTo(*view);
}

// The caption, the face and the touch listener share one group, so moving the group places the
// whole button. The action is a member function pointer and is called on this screen.
void CardEffectsScreen::addButton(const std::string& caption, double x, void (CardEffectsScreen::*action)()) {
    const auto button = Group::create(getView().get());
    const double width = Stage::contentWidth / 5 - 6;
    auto face = platform::display::newRect(button.get(), -width / 2, -16, width, 32);
    face->setFillColor(0.3f, 0.32f, 0.45f);
    face->isHitTestable = true;
    qvlib::display::newTextFixed(button.get(), caption, 0, 0, std::nullopt, std::nullopt, "", 12, "center");
    button->x = x;
    button->y = Stage::contentHeight / 2 - 30;
    const auto press = lifetime_.guard([this, action] { (this->*action)(); });
    // The action runs in the ended phase alone, so one tap starts an effect once; every phase
    // returns true.
    face->addTouchListener([press](const platform::display::TouchEvent& event) {
        if (event.phase == platform::display::TouchPhase::ended) press();
        return true;
    });
}

game::CardPtr CardEffectsScreen::sampleCard(std::size_t index, int level) const {
    return game::CardManager::getInstance().createEnemyCard(
        {{"card_template_id", cardTemplateId(index)}, {"level", level}});
}

// Returns null when the widget cannot be made. The position is relative to the effects' group,
// whose middle is 0, 0.
std::shared_ptr<components::CompCardV3> CardEffectsScreen::makeCard(const game::CardPtr& record, double x, double y) {
    const auto card = components::CompCardV3::create({{"stats", true}, {"showArrows", true}}, stage_);
    if (!card) return nullptr;
    card->update(record);
    card->enter();
    card->getViewObject()->x = x;
    card->getViewObject()->y = y;
    return card;
}

// The view is held weakly because an effect may take itself off the display first; a view that is
// gone or already removed is left alone. A null view only clears the stage and does not touch the
// reveal, so after a finished enhance the stage stays without a reveal until its button is
// pressed.
void CardEffectsScreen::replaceEffect(const platform::display::GroupPtr& view) {
    if (const auto shown = effect_.lock(); shown && !shown->_quorvel_object_removed()) shown->removeSelf();
    effect_ = view;
    if (view) stopReveal();
}

void CardEffectsScreen::stopReveal() {
    // Cancelled first, so that no pending pause can close or restart the reveal after its card is
    // gone.
    lifetime_.cancel(revealStep_);
    reveal_->exit();
    if (revealCard_) revealCard_->getViewObject()->removeSelf();
    revealCard_.reset();
}

// Serves both the button and the loop's own restart, so the card of the previous round has to be
// removed before a new one is made.
void CardEffectsScreen::startReveal() {
    replaceEffect(nullptr);
    stopReveal();
    revealCard_ = makeCard(sampleCard(0, 3), 0, 0);
    reveal_->start(revealCard_, lifetime_.guard([this] { revealed(); }));
}

void CardEffectsScreen::revealed() {
    logEffectEnd("revealed");
    revealStep_ = lifetime_.performWithDelay(revealPauseMs, *this, &CardEffectsScreen::closeReveal);
}

// The id of the 500 ms gap replaces that of the pause before it. The two delays follow each other
// and never wait together, so one field is enough to cancel either.
void CardEffectsScreen::closeReveal() {
    reveal_->close(lifetime_.guard(
        [this] { revealStep_ = lifetime_.performWithDelay(500, *this, &CardEffectsScreen::startReveal); }));
}

void CardEffectsScreen::playShine() {
    const auto shine = effects::FxCardEnhanceShine::create({.parent = stage_});
    replaceEffect(shine->getViewObject());
    shine->start(lifetime_.guard([] { logEffectEnd("shine at full size"); }));
    // replaceEffect() does not cancel this delay. The weak pointer covers the case: if another
    // effect has taken over and the shine is gone after 2500 ms, nothing is stopped.
    lifetime_.performWithDelay(2500, lifetime_.guard([weak = std::weak_ptr(shine)] {
        if (const auto shown = weak.lock()) shown->stop();
    }));
}

void CardEffectsScreen::playEnhance() {
    const auto effect = effects::FxEnhance2::create({.parent = stage_});
    replaceEffect(effect->getViewObject());
    effects::FxEnhance2::StartOptions options;
    options.enhanceCard = makeCard(sampleCard(0, 2), 0, 60);
    // The sacrifices stand in a row at x -100, 0 and 100. The double -100.0 matters: with an
    // integer the sum would be unsigned, and the first x would wrap to a huge number.
    for (std::size_t i = 0; i < 3; ++i)
        options.sacrificeCards.push_back(makeCard(sampleCard(i + 1, 1), -100.0 + 100 * i, 170));
    options.newEnhanceData = sampleCard(0, 4);
    // Must match the records: level 4 after the enhance minus level 2 before it.
    options.levelDiff = 2;
    options.callback = [] { logEffectEnd("enhance callback"); };
    // Subscribed before the start, so that the done event cannot be missed.
    effect->addEventListener(effects::FxEnhance2::doneEvent, listener_);
    effect->enter();
    effect->start(std::move(options));
}

void CardEffectsScreen::playEvolve() {
    const auto effect = effects::FxEvolve2::create({.parent = stage_});
    replaceEffect(effect->getViewObject());
    effects::FxEvolve2::StartOptions options;
    options.fusionCard1 = makeCard(sampleCard(2, 5), -80, 0);
    options.fusionCard2 = makeCard(sampleCard(2, 5), 80, 0);
    // Built without makeCard() because it needs other options, and it is not entered here.
    options.resultCard = components::CompCardV3::create(
        {{"stats", true}, {"showEvolve", true}, {"largeDecoration", true}, {"txt", "FUSED"}}, stage_);
    auto result = sampleCard(2, 1);
    // Written before update(), so that the widget is given the record with its evolution level
    // set.
    if (result) (*result)["evolutionLevel"] = "ES2";
    options.resultCard->update(result);
    options.resultCard->getViewObject()->isVisible = false;
    effect->addEventListener(effects::FxEvolve2::doneEvent, listener_);
    effect->start(options);
}

void CardEffectsScreen::playBooster() {
    const auto effect = effects::FxDrawCards2::create({.parent = stage_});
    replaceEffect(effect->getViewObject());
    // Drawn from the front, one card for each readyForCard event.
    booster_ = {sampleCard(3, 2), sampleCard(4, 1), sampleCard(5, 3)};
    effect->addEventListener("readyForCard", listener_);
    effect->addEventListener("drawCardsDone", listener_);
    effect->update(util::gfxutil::ContentArea{Stage::contentWidth / 2, Stage::contentHeight / 2 + 120, 60, 84});
}

// The last card goes to drawingFinished() instead of drawCard(): of the three, levels 2 and 1 are
// drawn and level 3 finishes. Further events find the queue empty and are ignored.
void CardEffectsScreen::nextBoosterCard(qvlib::EventDispatcher& sender) {
    auto* effect = dynamic_cast<effects::FxDrawCards2*>(&sender);
    if (!effect || booster_.empty()) return;
    const auto next = booster_.front();
    booster_.erase(booster_.begin());
    booster_.empty() ? effect->drawingFinished(next) : effect->drawCard(next);
}

void CardEffectsScreen::enter() { startReveal(); }

void CardEffectsScreen::exit() {
    // With a null view this leaves the reveal running, hence the separate stop after it.
    replaceEffect(nullptr);
    stopReveal();
}

}  // namespace ui::screens::dev
