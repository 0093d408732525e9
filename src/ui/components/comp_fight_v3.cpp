/*
 * Builds the fight board and plays a fight on it round by round. `update` fills slots, names and
 * health and stores the rounds and the final state. `play` starts the first round; its
 * instructions go to the interpreter at once or after a delay, and a timer leads to the next
 * round. Playback finishes through `endPlayback` or `skipFight`, or is dropped by `exit`;
 * `pending_`, `playing_` and `skipped_` keep these paths from completing it twice. The board's own
 * timers and fades share one lifetime handle, so a single cancel stops them together.
 */
#include "ui/components/comp_fight_v3.h"

#include <set>

#include "game/gamefeaturemanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/tutorial/tutorialstate.h"
#include "platform/runtime/runtime.h"
#include "platform/transition/easing.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/components/card_decoration.h"
#include "ui/components/fightlogger.h"
#include "util/util.h"

namespace ui::components {

namespace {

using game::fight::Instruction;
using pellux::widgets::WidgetOptions;
using platform::runtime::Runtime;
using platform::transition::Property;


std::string rowName(int row) { return "Player" + std::to_string(row); }

platform::transition::Params tween(double time, std::vector<std::pair<Property, double>> to,
                                   platform::transition::easing::Easing easing = platform::transition::easing::linear) {
    platform::transition::Params params;
    params.time = time;
    params.to = std::move(to);
    params.easing = easing;
    return params;
}

// Makes an attribute change that takes effect with duration 0. With an id it targets that player's
// card, without one the player: (1, 3, "setHp", 12) sets card 3 of player 1 to 12 hp. `source`
// carries the same target, setter and value as a generic record.
Instruction change(int pid, std::optional<int> id, const char* setter, double value) {
    Instruction record;
    record.type = "attribChange";
    record.cardId = game::fight::TargetRef{pid, id};
    record.attribSetter = setter;
    record.newAttrib = value;
    record.duration = 0;
    record.source = {{"cardId", id ? Value{{"pid", pid}, {"id", *id}} : Value{{"pid", pid}}},
                     {"attribSetter", setter},
                     {"newAttrib", value}};
    return record;
}

}  // namespace

std::shared_ptr<CompFightV3> CompFightV3::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    const auto fight = view->own(std::shared_ptr<CompFightV3>(new CompFightV3()));
    // Must be set before `build`, where the skip button's callback copies it; an empty weak
    // pointer would never lock, and the button would do nothing.
    fight->self_ = fight;
    fight->board_.view = view;
    fight->lifetime_.bindTo(*view);
    fight->build();
    util::destroyOnRemoval(*view, fight);
    return fight;
}

// The players come first because the counter and the skip button are placed inside their stripes.
void CompFightV3::build() {
    buildPlayer(1);
    buildPlayer(2);
    buildSlots();
    buildCounterAndSkip();
}

void CompFightV3::buildPlayer(int player) {
    const auto view = getViewObject();
    const auto index = static_cast<std::size_t>(player - 1);
    board_.stripes[index] = CompFightStripe::create({view, "fight." + rowName(player) + "Hud", player == 2});
    WidgetOptions bar;
    bar.parent = view;
    bar.data = {{"layout", "fight." + rowName(player) + "HealthBar"},
                {"img", healthBarImg},
                {"current", 0},
                {"unrestrictedValue", true},
                {"textVisible", true}};
    const auto made = CompProgressBar::create(bar);
    board_.healthBars[index] = made;
    if (!made) return;
    made->setLabelVisible(true);
    made->setTextColor1({229, 229, 229});
    made->setTextColor2({255, 0, 20});
    card_parts::container(made->getViewObject(), "fight.hpIcon1", std::string(heartImg));
}

void CompFightV3::buildSlots() {
    const auto view = getViewObject();
    for (int row = 1; row <= 2; ++row) {
        for (int position = 1; position <= 5; ++position) {
            // Rows and positions count from 1, the arrays from 0: row 2, position 3 is
            // `slots[1][2]`.
            auto& slot = board_.slots[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(position - 1)];
            const auto made = CompCardslot::create({.parent = view,
                                                    .layout = "fight." + rowName(row) + "cardSlot" + std::to_string(position),
                                                    .nodnd = true,
                                                    .withoutBackground = true});
            // A slot that cannot be made stays empty in the board, so users of a slot check its
            // view first.
            if (!made) continue;
            slot.view = made->getViewObject();
            slot.slot = made;
        }
    }
}

void CompFightV3::buildCounterAndSkip() {
    if (const auto& stripe = board_.stripes[1]) {
        counter_ = CompCounter::create({stripe->getViewObject(), "fight.roundLabel", counterMs, _T("ROUND"), "roundLabel"});
        // Stays hidden until `play` shows it.
        if (counter_) counter_->getViewObject()->isVisible = false;
    }
    const auto& stripe = board_.stripes[0];
    if (!stripe) return;
    WidgetOptions button;
    button.parent = stripe->getViewObject();
    button.data = {{"layout", "fight.skipBtn"},
                   {"eventid", skipEventId},
                   {"borderImg", "assets/gfx/hud/commons/hud_bigbutton03_frame.png"},
                   {"fillImg", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
                   {"lockImg", "assets/gfx/hud/commons/hud_bigbutton03_fill_inactive.png"},
                   {"pressedScale", 0.95},
                   {"txt", _T("Skip fight")}};
    skipButton_ = widgets::DefaultButton::create(button);
    if (!skipButton_) return;
    // The fight holds the button and the button holds this callback, so a strong capture would
    // keep the fight alive.
    skipButton_->setCallback([weak = self_](WidgetOptions&) {
        if (const auto self = weak.lock()) self->skipFight();
    });
    // Only `enableSkipBtn` makes the button visible.
    skipButton_->getViewObject()->isVisible = false;
}

// Replaces the content of one slot. The old card and bar leave the display and the holder before
// the references are dropped, so a refill does not stack a second card on the first. A null card
// stops there and leaves the slot empty.
void CompFightV3::fill(int row, int position, const game::CardPtr& card) {
    auto& slot = board_.slots[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(position - 1)];
    const auto slotView = slot.getViewObject();
    if (!slotView) return;
    const auto holder = slot.slot.lock();
    if (slot.card) util::safeRemoveObject(slot.card->getViewObject());
    if (slot.hpbar) util::safeRemoveObject(slot.hpbar->getViewObject());
    if (holder) holder->setCard(nullptr);
    slot.card = nullptr;
    slot.hpbar = nullptr;
    // `fadeSlots` may have faded this slot out in an earlier playback.
    slotView->alpha = 1;
    if (!card) return;
    slot.card = CompCardV3::create(
        {{"stats", true}, {"showArrows", true}, {"xpBar", false}, {"showLevel", true}, {"enemyMode", row == 2}}, getViewObject());
    if (slot.card) {
        slot.card->update(card);
        slot.card->setEmitClickEvent(false);
        if (holder) holder->setCard(slot.card);
        slot.card->enter();
    }
    // The hp at this moment becomes the bar's maximum, so the bar starts full: 30 hp gives the
    // range 0 to 30 with 30 shown. A card without a numeric hp counts as 0.
    addCardHealthBar(slot, row, slotView, qvlib::numberField(*card, "hp").value_or(0));
    if (slot.hpbar) slot.hpbar->setAlphaHelper(slotView);
}

void CompFightV3::addCardHealthBar(FightSlot& slot, int row, const pellux::widgets::WidgetPtr& slotView, double hp) {
    WidgetOptions bar;
    bar.parent = slotView;
    bar.data = {{"layout", "fight.player" + std::to_string(row) + "cardHealthBar"},
                {"img", cardBarImg},
                {"leftImg", cardBarLeftImg},
                {"rightImg", cardBarRightImg},
                {"min", 0},
                {"max", hp},
                {"current", hp}};
    slot.hpbar = CompProgressBar::create(bar);
    if (!slot.hpbar) return;
    const auto barView = slot.hpbar->getViewObject();
    barView->xScale = cardBarXScale;
    barView->yScale = cardBarYScale;
    slot.hpbar->setLabelVisible(false);
    slot.hpbar->enter();
}

// Takes over a slot that was made elsewhere, together with the card in it, instead of building a
// new card. Without a handed slot or its view the board's slot stays unchanged.
void CompFightV3::adopt(int row, int position, const std::shared_ptr<CompCardslot>& handed) {
    auto& slot = board_.slots[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(position - 1)];
    const auto view = getViewObject();
    const auto slotView = handed ? handed->getViewObject() : nullptr;
    if (!view || !slotView) return;
    const auto own = slot.getViewObject();
    // A foreign slot replaces the board's own one, whose health bar goes with it as its child. If
    // the same slot is handed over again, only its bar is removed, since a new one is added below.
    if (own != slotView) {
        if (own) util::safeRemoveObject(own);
        slotView->changeParent(view);
        // The slot arrives as the newest child of the view; sending it back keeps it from covering
        // the HUD.
        slotView->toBack();
    } else if (slot.hpbar) {
        util::safeRemoveObject(slot.hpbar->getViewObject());
    }
    slot.view = slotView;
    slot.slot = handed;
    slot.card = handed->getCard();
    const auto& card = slot.card ? slot.card->getCardData() : nullptr;
    addCardHealthBar(slot, row, slotView, card ? qvlib::numberField(*card, "hp").value_or(0) : 0);
    slotView->alpha = 1;
    if (!slot.hpbar) return;
    const auto barView = slot.hpbar->getViewObject();
    // The card is already on screen, so only the new bar fades in. An empty slot keeps its bar
    // transparent.
    barView->alpha = 0;
    if (slot.card) lifetime_.to(barView, tween(handedOverBarFadeMs, {{Property::alpha, 1}}));
}

// Applies only the fields that are present. Handed slots come after decks at the same position, so
// they win if both are given.
void CompFightV3::update(const Params& params) {
    for (int position = 1; position <= 5; ++position) {
        const auto index = static_cast<std::size_t>(position - 1);
        if (params.player1Deck) fill(1, position, (*params.player1Deck)[index]);
        // Player 2's row is mirrored: the first deck entry goes to position 5, the last to
        // position 1.
        if (params.player2Deck) fill(2, 6 - position, (*params.player2Deck)[index]);
        if (params.player1Slots) adopt(1, position, (*params.player1Slots)[index]);
        if (params.player2Slots) adopt(2, 6 - position, (*params.player2Slots)[index]);
    }
    const auto stripeUpdate = [this](std::size_t index, const auto& name, const auto& image) {
        if ((name || image) && board_.stripes[index]) board_.stripes[index]->update({name, image});
    };
    stripeUpdate(0, params.player1Name, params.player1Image);
    stripeUpdate(1, params.player2Name, params.player2Image);
    const auto health = [this](std::size_t index, std::optional<double> value) {
        if (!value || !board_.healthBars[index]) return;
        // The given health is both maximum and current value, so 500 yields a full bar from 0 to
        // 500.
        board_.healthBars[index]->setRange(0, *value);
        board_.healthBars[index]->setCurrentValue(*value);
    };
    health(0, params.player1Health);
    health(1, params.player2Health);
    if (params.visualizationData) visualization_ = *params.visualizationData;
    if (params.finalState) finalState_ = params.finalState;
}

// Grows the health bars from almost nothing and slides the stripes in from their outer edges. With
// a height of 40, player 1's stripe at y = 460 starts from 500, and player 2's at y = 20 starts
// from -20.
void CompFightV3::fadeInHud(std::function<void()> onDone) {
    for (const auto& bar : board_.healthBars) {
        const auto view = bar ? bar->getViewObject() : nullptr;
        if (!view) continue;
        view->xScale = view->yScale = 0.001;
        lifetime_.to(view, tween(hudFadeMs, {{Property::xScale, 1}, {Property::yScale, 1}},
                                 platform::transition::easing::outExpo));
    }
    for (std::size_t index = 0; index < board_.stripes.size(); ++index) {
        const auto view = board_.stripes[index] ? board_.stripes[index]->getViewObject() : nullptr;
        if (!view) continue;
        const double home = view->y;
        view->y += index == 0 ? view->height() : -view->height();
        auto params = tween(hudFadeMs, {{Property::y, home}}, platform::transition::easing::outExpo);
        // The tweens run equally long, so the completion hangs on player 2's stripe alone and is
        // called once.
        if (index == 1) params.onComplete = [onDone] {
            if (onDone) onDone();
        };
        lifetime_.to(view, std::move(params));
    }
}

void CompFightV3::enableSkipBtn() {
    if (!skipButton_ || !game::GameFeatureManager::getInstance().isGameFeatureUnlocked("skip_fight")) return;
    const auto view = skipButton_->getViewObject();
    view->isVisible = true;
    // Made visible at alpha 0 first, so the button fades in instead of popping up.
    view->alpha = 0;
    lifetime_.to(view, tween(skipFadeMs, {{Property::alpha, 1}}));
}

// In seconds: a start at 100 and a skip at 112 give 12. The result is -1 until both times have
// been recorded.
std::int64_t CompFightV3::getSkipDuration() const {
    if (playStart_ == 0 || skipTime_ == 0) return -1;
    return skipTime_ - playStart_;
}

std::vector<std::string> CompFightV3::getAnimationIds() const {
    // The set drops repeated ids and returns the rest in sorted order.
    std::set<std::string> ids;
    for (const auto& round : visualization_) {
        for (const auto& instruction : round.instructions) {
            if (instruction.type == "animation" && !instruction.animationId.empty()) ids.insert(instruction.animationId);
        }
    }
    return {ids.begin(), ids.end()};
}

// Builds a temporary player for each named animation, because the player itself knows its image
// list. Ids without metadata are skipped. The players join the fight's view for this time, so they
// are removed again before the paths are returned.
std::vector<std::string> CompFightV3::getNeededResourcesForAnimations() {
    const auto view = getViewObject();
    std::set<std::string> paths;
    std::vector<std::shared_ptr<CompAnimPlayer>> built;
    for (const auto& id : getAnimationIds()) {
        const auto document = server::MetadataManager::getInstance().getNamedAnimation(id);
        if (!document || !view) continue;
        const auto player = CompAnimPlayer::create({{"layout", "default.center"}, {"anim_src", *document}}, view.get());
        if (!player) continue;
        for (auto& path : player->getImageList()) paths.insert(std::move(path));
        built.push_back(player);
    }
    for (auto it = built.rbegin(); it != built.rend(); ++it) util::safeRemoveObject((*it)->getViewObject());
    return {paths.begin(), paths.end()};
}

void CompFightV3::setIdleTimer(bool enabled) {
    Runtime::getInstance().setIdleTimer(enabled);
    // Remembers that this fight switched the timer off, so `exit` knows whether to switch it back
    // on.
    idleTimerHeld_ = !enabled;
}

// Called on a skip and on exit. A playback that runs to its end leaves both keys set until `exit`.
void CompFightV3::clearTutorialKeys() {
    auto& state = game::tutorial::TutorialState::getInstance();
    state.setState("fight_round");
    state.setState("last_fight_animation");
}

void CompFightV3::fadeSlots() {
    for (auto& row : board_.slots) {
        for (auto& slot : row) {
            const auto view = slot.getViewObject();
            if (!view) continue;
            if (slot.card && slot.card->getCardData()) {
                // An earlier fade or a final state may have hidden the slot, and alpha alone would
                // not bring it back.
                view->isVisible = true;
                lifetime_.to(view, tween(slotFadeMs, {{Property::alpha, 1}}));
            } else {
                auto params = tween(slotFadeMs, {{Property::alpha, 0}});
                params.onComplete = [weak = std::weak_ptr(view)] {
                    if (const auto hidden = weak.lock()) hidden->isVisible = false;
                };
                lifetime_.to(view, std::move(params));
            }
        }
    }
}

void CompFightV3::play(std::function<void()> onDone) {
    playStart_ = Runtime::getInstance().wallClockSeconds();
    setIdleTimer(false);
    fadeSlots();
    if (counter_) {
        // A fade-out of an earlier playback may still run.
        counter_->exit();
        const auto view = counter_->getViewObject();
        // `fadeOut` leaves the counter's view transparent, and the counter's `enter` restores only
        // its labels.
        view->isVisible = true;
        view->alpha = 1;
        counter_->enter();
    }
    // These flags are set before the check for an empty fight: a `skipped_` left over from an
    // earlier playback would make `endPlayback` return without calling the completion.
    skipped_ = false;
    skipUsed_ = false;
    pending_ = true;
    playing_ = true;
    onDone_ = std::move(onDone);
    // A fight without rounds completes at once, so `onDone` can run before `play` returns.
    if (visualization_.empty()) {
        fightLogger().warn("Fight played without rounds");
        endPlayback();
        return;
    }
    startRound(0);
}

// `round` counts from 0, while the tutorial state receives it counted from 1. The state is written
// before `process()`, so the tutorial sees the new round.
void CompFightV3::startRound(std::size_t round) {
    auto& state = game::tutorial::TutorialState::getInstance();
    state.setState("fight_round", round + 1);
    state.setState("last_fight_animation", "round_start");
    game::tutorial::TutorialManagerV3::getInstance().process();
    qvlib::audio::AudioEngine::getInstance().playEffect("fight_nextround");
    // The instructions may end the playback's owner; the round's timer goes first.
    const auto& instructions = visualization_[round].instructions;
    // If an instruction leads to `exit`, the cancel there also catches this timer; started after
    // the loop, it would still fire on an ended playback.
    lifetime_.performWithDelay(visualization_[round].time, *this, &CompFightV3::roundEnded, round);
    for (std::size_t index = 0; index < instructions.size(); ++index) {
        // The end of a round does not cancel its delayed instructions: a delay of 1200 in a round
        // of 1000 runs 200 into the next one.
        if (const auto delay = instructions[index].delay)
            lifetime_.performWithDelay(*delay, *this, &CompFightV3::runDelayed, round, index);
        else
            interpreter_.runInstruction(instructions[index]);
    }
}

// Looks the instruction up by index when the timer fires, because `update` may have replaced the
// rounds meanwhile. The bounds check covers shorter new data.
void CompFightV3::runDelayed(std::size_t round, std::size_t index) {
    if (round >= visualization_.size() || index >= visualization_[round].instructions.size()) return;
    interpreter_.runInstruction(visualization_[round].instructions[index]);
}

void CompFightV3::roundEnded(std::size_t round) {
    if (round + 1 < visualization_.size()) {
        // The counter entered at 1, so it turns to 2 as the round with index 1 starts. With three
        // rounds, the end of index 2 goes to `endPlayback` without another turn.
        if (counter_) counter_->update();
        startRound(round + 1);
        return;
    }
    endPlayback();
}

void CompFightV3::endPlayback() {
    playing_ = false;
    // After a skip, `skipFight` finishes the playback itself.
    if (skipped_) return;
    setIdleTimer(true);
    if (counter_) counter_->fadeOut();
    pending_ = false;
    // The completion may remove the view: it runs last.
    const auto onDone = std::move(onDone_);
    // Cleared before the call, so a completion that starts a new playback can store its own
    // callback without losing it here.
    onDone_ = nullptr;
    if (onDone) onDone();
}

// Jumps to the result, once per playback. The timers are cancelled and the running effects hidden
// before the final state is applied, so that no late instruction overwrites the final values.
void CompFightV3::skipFight() {
    if (skipUsed_) return;
    skipUsed_ = true;
    skipTime_ = Runtime::getInstance().wallClockSeconds();
    skipped_ = true;
    if (skipButton_) skipButton_->lock();
    lifetime_.cancelAll();
    interpreter_.hideShown();
    applyFinalState();
    // Without a running playback, the skip only puts the board into its final state; there is no
    // completion left to call.
    if (!playing_) return;
    playing_ = false;
    setIdleTimer(true);
    if (!pending_) return;
    // The playback is marked as finished before the callback runs, so a call back into the fight
    // does not complete it again.
    pending_ = false;
    clearTutorialKeys();
    const auto onDone = std::move(onDone_);
    onDone_ = nullptr;
    if (onDone) onDone();
}

void CompFightV3::applyFinalState() {
    if (!finalState_) {
        fightLogger().warn("Fight skipped without a final state");
        return;
    }
    if (counter_) {
        // Turns straight to the last round: with seven rounds stored, the counter shows 7 and
        // fades away.
        counter_->update(static_cast<int>(visualization_.size()));
        counter_->fadeOut();
    }
    for (int pid = 1; pid <= 2; ++pid) {
        const auto& player = (*finalState_)[static_cast<std::size_t>(pid - 1)];
        interpreter_.applyAttributeChange(change(pid, std::nullopt, "setHp", player.hp));
        // The bar is also set directly, in addition to the change sent through the interpreter.
        if (const auto& bar = board_.healthBars[static_cast<std::size_t>(pid - 1)]) bar->setCurrentValue(player.hp);
        for (int id = 1; id <= 5; ++id) {
            const auto& card = player.cards[static_cast<std::size_t>(id - 1)];
            if (card) {
                interpreter_.applyAttributeChange(change(pid, id, "setHp", card->hp));
                // A card without an entry in the final state is no longer on the board, so its
                // slot is hidden.
                interpreter_.applyAttributeChange(change(pid, id, "setAttack", card->attack));
            } else if (const auto* slot = board_.slotOf(pid, id); slot && slot->getViewObject()) {
                slot->getViewObject()->isVisible = false;
            }
        }
    }
}

void CompFightV3::enter() {
    for (const auto& bar : board_.healthBars) {
        if (bar) bar->enter();
    }
}

// Abandons a running playback: the timers are cancelled and the completion is dropped without
// being called.
void CompFightV3::exit() {
    clearTutorialKeys();
    for (const auto& bar : board_.healthBars) {
        if (bar) bar->exit();
    }
    lifetime_.cancelAll();
    // A playback ended by the exit gives the device's idle timer back.
    if (idleTimerHeld_) setIdleTimer(true);
    playing_ = false;
    pending_ = false;
    onDone_ = nullptr;
}

}  // namespace ui::components
