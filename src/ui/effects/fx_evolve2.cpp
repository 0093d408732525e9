/*
 * Feeds the two-part card sequence with two fused cards and a result card. The result card first
 * takes on the old values of the first fused card, so that its later count-up runs from old to
 * new. The fused cards leave after part one and the result card after part two.
 */
#include "ui/effects/fx_evolve2.h"

#include "game/cardmanager.h"
#include "platform/display/stage.h"
#include "qvlib/valuefields.h"

namespace ui::effects {

namespace {

// "ES2" → "2".
Value evolutionStep(const Value& record) {
    // A value without the ES prefix is returned unchanged.
    std::string step = qvlib::stringField(record, "evolutionLevel");
    if (step.rfind("ES", 0) == 0) step.erase(0, 2);
    return step;
}

}  // namespace

FxCardSequence::Script FxEvolve2::script() {
    return {"fx_evolve2", doneEvent, "assets/animations/evolve_part1.json", "assets/animations/evolve_part2.json",
            {"card1", "card2", "resultCard"}, {"resultCard"}};
}

std::shared_ptr<FxEvolve2> FxEvolve2::create(const Options& options) {
    const auto view = platform::display::Group::create(options.parent.get());
    if (!options.parent) platform::display::Stage::getInstance().root().insert(view);
    auto effect = view->own(std::make_shared<FxEvolve2>());
    adopt(effect, view, options.layout);
    // The catcher is made here and not in start, so it exists before any cards are handed over.
    effect->makeCatcher();
    return effect;
}

void FxEvolve2::start(const StartOptions& options) {
    fused1_ = options.fusionCard1;
    fused2_ = options.fusionCard2;
    result_ = options.resultCard;
    const auto view = getViewObject();
    // The cards are checked and moved one by one, so a missing third card ends the sequence with
    // the first two already in the container.
    for (const auto& card : {fused1_, fused2_, result_}) {
        if (!card || !card->getViewObject()) return skipToEnd("a card of the fusion is missing");
        card->getViewObject()->changeParent(view);
        card->getViewObject()->isVisible = true;
    }
    // Only these two records are read: the first fused card gives the old values and the result
    // card the new ones.
    if (!fused1_->getCardData() || !result_->getCardData()) return skipToEnd("a card of the fusion has no record");
    if (!makePlayers()) return skipToEnd("the animation cannot play");
    result_->fadeOutDecoration("largeDecoration", 0);
    showValues(fused1_->getCardData(), false);

    components::CompAnimPlayer::Binding card1(fused1_->getViewObject()), card2(fused2_->getViewObject());
    card1.easeIn = card2.easeIn = true;
    playPartOne("ui_decksetup_card_evolve_pt1",
                {{"card1", card1}, {"card2", card2}, {"resultCard", result_->getViewObject()}});
}

// The old values are set at once, the new ones counted slowly; the step always counts.
void FxEvolve2::showValues(const game::CardPtr& record, bool animated) {
    const Value& card = *record;
    // A value the record lacks is left as the card shows it. With attack 10 in the old record and
    // 14 in the new, the first call sets 10 at once and the second counts up to 14.
    if (card.contains("attack")) result_->setAttack(card["attack"], animated, true);
    if (card.contains("hp")) result_->setHp(card["hp"], animated, true);
    if (card.contains("manaCost")) result_->setMana(card["manaCost"], animated, true);
    const Value strength = game::CardManager::getAbilityStrength(card);
    if (!strength.is_null()) result_->setSkill(strength, animated, true);
    result_->setEvolve(evolutionStep(card), true);
}

void FxEvolve2::showNewValues() {
    showValues(result_->getCardData(), true);
    result_->fadeInDecoration("largeDecoration", 300);
    result_->startGlow("gold");
}

void FxEvolve2::leavePartOne() {
    // The templates are cleared first, so part one no longer holds the fused cards' views when
    // they are removed.
    partOne()->clearTemplates();
    removeCard(fused1_);
    removeCard(fused2_);
    result_->stopGlow();
}

components::CompAnimPlayer::Bindings FxEvolve2::partTwoBindings() { return {{"resultCard", result_->getViewObject()}}; }

void FxEvolve2::afterPartTwo() { removeCard(result_); }

}  // namespace ui::effects
