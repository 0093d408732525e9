/*
 * Feeds the two-part card sequence with the enhanced card, its sacrifices and its new record.
 * start prepares the cards and launches part one, and the overrides then supply the count-up, the
 * clean-up after part one and the bindings of part two. The card's place, saved before anything
 * moves, links the two parts: part two eases out to it.
 */
#include "ui/effects/fx_enhance2.h"

#include "game/gameevents.h"
#include "game/hudmanager.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "platform/display/stage.h"
#include "qvlib/loca/localizationmanager.h"

namespace ui::effects {

namespace {

constexpr const char* banner = "largeDecoration";

}  // namespace

FxCardSequence::Script FxEnhance2::script() {
    return {"fx_enhance2", doneEvent, "assets/animations/enhance_part1.json", "assets/animations/enhance_part2.json",
            {"bigCard"}, {"bigCard"}};
}

std::shared_ptr<FxEnhance2> FxEnhance2::create(const Options& options) {
    const auto view = platform::display::Group::create(options.parent.get());
    if (!options.parent) platform::display::Stage::getInstance().root().insert(view);
    auto effect = view->own(std::make_shared<FxEnhance2>());
    adopt(effect, view, "default.center");
    return effect;
}

void FxEnhance2::start(StartOptions options) {
    // The callback is stored before the first check, so exit can still run it when the sequence is
    // skipped.
    callback_ = std::move(options.callback);
    makeCatcher();
    card_ = std::move(options.enhanceCard);
    sacrifices_ = std::move(options.sacrificeCards);
    newData_ = std::move(options.newEnhanceData);
    if (!card_ || !card_->getViewObject()) return skipToEnd("no card to enhance");
    if (!newData_) return skipToEnd("no new record of the enhanced card");
    if (options.levelDiff > 0) {
        card_->addDecoration({{"largeDecoration", true}, {"txt", _T("LEVEL UP")}});
        // The banner is faded out in 0 ms, so it exists but stays unseen until showNewValues fades
        // it in. banner_ remembers that there is one to show and later remove.
        card_->fadeOutDecoration(banner, 0);
        banner_ = true;
    }
    if (!makePlayers()) return skipToEnd("the animation cannot play");
    // Read before part one starts, while the card still stands at its own place.
    home_ = card_->getContentArea();

    components::CompAnimPlayer::Bindings bindings;
    components::CompAnimPlayer::Binding big(card_->getViewObject());
    big.easeIn = true;
    bindings["bigCard"] = big;
    // smallCard1 takes the last card of the stack.
    for (std::size_t i = 0; i < sacrifices_.size(); ++i) {
        // With three sacrifices, smallCard1 takes index 2 and smallCard3 index 0. A null entry is
        // skipped but keeps its number, so the others do not shift.
        const auto& sacrifice = sacrifices_[sacrifices_.size() - 1 - i];
        if (!sacrifice) continue;
        components::CompAnimPlayer::Binding small(sacrifice->getViewObject());
        small.easeIn = true;
        bindings["smallCard" + std::to_string(i + 1)] = small;
    }
    playPartOne("ui_decksetup_card_enhance_pt1", bindings);
}

void FxEnhance2::showNewValues() {
    components::CardParams params;
    params.cardData = newData_;
    params.animatedLabel = true;
    params.slowAnimatedLabel = true;
    card_->update(std::move(params));
    if (banner_) card_->fadeInDecoration(banner, 100);
    card_->startGlow("gold");
    game::GameEvents::getInstance().fire("game.card_enhanced");
}

void FxEnhance2::leavePartOne() {
    pellux::widgets::UiEvent pressed;
    pressed.type = "pressed";
    pressed.sourceRecord = {{"eventid", closedEventId}};
    pellux::widgets::UiEvents::getInstance().fire(pressed);
    // Part one lets go of its bound views before the sacrifice cards are removed.
    partOne()->clearTemplates();
    for (const auto& sacrifice : sacrifices_) removeCard(sacrifice);
    sacrifices_.clear();
    card_->stopGlow();
    if (banner_) {
        banner_ = false;
        // The weak pointer keeps the pending fade from prolonging the card's life; if the card is
        // gone by then, nothing is left to remove.
        card_->fadeOutDecoration(banner, 500, [weak = std::weak_ptr(card_)] {
            if (const auto card = weak.lock()) card->removeDecoration(banner);
        });
    }
}

components::CompAnimPlayer::Bindings FxEnhance2::partTwoBindings() {
    components::CompAnimPlayer::Binding big(card_->getViewObject());
    big.easeOut = home_;
    return {{"bigCard", big}};
}

void FxEnhance2::enter() { game::HudManager::getInstance().lockHud(); }

void FxEnhance2::exit() {
    game::HudManager::getInstance().unlockHud();
    FxCardSequence::exit();
    // The callback is taken out before it runs, so a second exit, even from inside the callback,
    // does not run it again. It comes last, after the HUD is unlocked and the base has exited.
    if (const auto callback = std::exchange(callback_, nullptr)) callback();
}

}  // namespace ui::effects
