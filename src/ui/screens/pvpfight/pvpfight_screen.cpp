/*
 * Runs one fight as a chain of callbacks: enter sends the command, onAnswer takes the first fight
 * event, showFight charges the mana and fills the view, and after the playback applyOutcome books
 * the result and opens the next screen. The flags sent_, started_ and entered_ decide which events
 * still count, so a fight that arrives after exit or after another answer is dropped. answer_
 * carries the backend's message through the asynchronous steps, and lifetime_ guards their
 * callbacks until exit cancels them. The static helpers use no screen state and take the view,
 * banners and lifetime from their caller.
 */
#include "ui/screens/pvpfight/pvpfight_screen.h"

#include <string>
#include <vector>

#include "game/cardmanager.h"
#include "game/fight/visualization.h"
#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::pvpfight {

namespace {

using qvlib::member;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("PVPFIGHT"); }
game::HudManager& hud() { return game::HudManager::getInstance(); }
common::BackButtonManager& backKey() { return common::BackButtonManager::getInstance(); }
using server::backend;

constexpr const char* bannerNames[] = {"victory", "defeat", "draw"};

// Entry i (1-based) of a list, or of a record keyed "1" to "5".
Value slotEntry(const Value& cards, int slot) {
    // Slot 1 is index 0, and a slot past the end gives a null value. The slot must be at least 1,
    // because 0 would pass this size check.
    if (cards.is_array()) return static_cast<std::size_t>(slot) <= cards.size() ? cards[slot - 1] : Value();
    return member(cards, std::to_string(slot));
}

// The ids of the player's cards, slot 1 to 5, null for an empty slot.
Value cardIds(const Value& playerCards) {
    // Empty slots keep their place, so the position still tells the slot: cards in slots 1 and 3
    // give [id, null, id, null, null].
    Value ids = Value::array();
    for (int slot = 1; slot <= game::Deck::slotCount; ++slot) ids.push_back(member(slotEntry(playerCards, slot), "id"));
    return ids;
}

std::string text(const Value& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

}  // namespace

// A result other than 1 or 2, a missing one included, is a draw. A draw has its own banner but
// shares the defeat's sound and has won = false.
PvpfightScreen::Outcome PvpfightScreen::outcomeOf(const Value& result) {
    if (result == 1) return {true, "fight_victory_msx", victory};
    if (result == 2) return {false, "fight_defeat_msx", defeat};
    return {false, "fight_defeat_msx", draw};
}

PvpfightScreen::Banners PvpfightScreen::makeBanners(const platform::display::GroupPtr& parent) {
    Banners banners{};
    // The enum value indexes both bannerNames and the array, so the names must stay in the order
    // of Banner. An entry can be null, which endWithBanner and exitBanners check for.
    for (int banner = victory; banner < bannerCount; ++banner) {
        auto options = effects::FxWonLost::optionsFor(bannerNames[banner]);
        options.parent = parent;
        banners[banner] = effects::FxWonLost::create(options);
    }
    return banners;
}

void PvpfightScreen::endWithBanner(const Banners& banners, const Outcome& outcome, platform::runtime::Lifetime& lifetime,
                                   std::function<void()> then) {
    auto& audio = qvlib::audio::AudioEngine::getInstance();
    audio.playEffect(outcome.sound);
    audio.stopMusic();
    if (const auto& banner = banners[outcome.banner]) {
        // The banner finishes after this call has returned, so its callback is guarded by the
        // lifetime. The other branch runs the callback before returning and needs no guard.
        banner->start(lifetime.guard(std::move(then)));
    } else {
        then();
    }
}

void PvpfightScreen::exitBanners(const Banners& banners) {
    for (const auto& banner : banners)
        if (banner) banner->exit();
}

void PvpfightScreen::playSkippable(const std::shared_ptr<components::CompFightV3>& fight,
                                   platform::runtime::Lifetime& lifetime, std::function<void()> done) {
    hud().abortWaitingIndicator();
    fight->enter();
    fight->play(lifetime.guard(std::move(done)));
    // The skip entry replaces the one already on the stack, here the no-op that enter pushed. The
    // depth stays the same, so the single popFn in exit still matches; a caller without an entry
    // of its own would lose a foreign one.
    backKey().popFn();
    // The weak pointer keeps the back key's entry from holding the fight view alive.
    backKey().pushCustomFn(lifetime.guard([weak = std::weak_ptr<components::CompFightV3>(fight)] {
        if (const auto shown = weak.lock()) shown->skipFight();
    }));
    fight->enableSkipBtn();
}

std::shared_ptr<PvpfightScreen> PvpfightScreen::create(const Value& params) {
    auto screen = std::make_shared<PvpfightScreen>();
    screen->build(params);
    return screen;
}

void PvpfightScreen::build(const Value& params) {
    lifetime_.bindTo(*this);
    // Params that are not an object become an empty one, so the later lookups by name work on an
    // object in any case.
    params_ = params.is_object() ? params : Value::object();
    playerCards_ = member(params_, "playerCards");
    league_ = member(params_, "isLeagueFight") == true;
    qvlib::display::newImage(getView().get(), "assets/gfx/nosheet_backgrounds/pvp_arena/arena.jpg");
    fight_ = components::CompFightV3::create({.parent = getView()});
    spinner_ = components::CompLoading::create({.layout = "default.center", .parent = getView()});
    banners_ = makeBanners(getView());
    // Both kinds of fight share one handler, which takes whichever answer comes first.
    listener_.setHandler("fightenemyReceivedHandler", [this](qvlib::EventDispatcher&, const Value& data) { onAnswer(data); });
    listener_.setHandler("leagueFightReceivedHandler", [this](qvlib::EventDispatcher&, const Value& data) { onAnswer(data); });
    listener_.setHandler("userInfoReceivedHandler", [this](qvlib::EventDispatcher&, const Value&) { onUserRecord(); });
}

void PvpfightScreen::enter() {
    // A second enter without an exit between would push another back key entry and take the HUD
    // lock again, while exit gives back only one of each.
    if (entered_) return;
    entered_ = true;
    // The older entries are dropped and a no-op takes their place, so the back key cannot leave
    // the screen while the fight is pending. playSkippable later swaps the no-op for the skip.
    backKey().clear();
    backKey().pushNopFn();
    if (spinner_) spinner_->enter();
    hud().hideHud();
    hud().lockHud();
    common::NavControllerV3::getInstance().blockOverlays();
    qvlib::audio::AudioEngine::getInstance().setAtmoState("ambient", fightAmbience);
    // The handlers are attached before the command goes out, so its answer cannot arrive unheard.
    if (!subscribed_) {
        subscribed_ = true;
        listener_.subscribeTo(backend(), "fightenemyReceived");
        listener_.subscribeTo(backend(), "leagueFightReceived");
        listener_.subscribeTo(backend(), "userInfoReceived");
    }
    sendFight();
    qvlib::audio::AudioEngine::getInstance().playMusic("music_fight_random");
}

void PvpfightScreen::refresh() {
    // Once an answer is taken, a refresh must not start a second fight. Before that, sendFight
    // itself decides whether the command may go out again.
    if (!started_) sendFight();
}

// A fight command changes the player's state: it goes out again only when the request queue
// dropped the pending one (a held command still waits for the login).
void PvpfightScreen::sendFight() {
    // The first call passes because sent_ is false. Later, a command without a sequence number
    // counts as held, and one with a number blocks while it is awaited: if 17 is still pending
    // nothing is sent, and if 17 was dropped a new command goes out and replaces the number.
    if (sent_ && (!sequence_ || backend().isAwaitingAnswer(sequence_))) {
        logger().info("the fight request", sequence_.value_or(0), "still awaits its answer; not sent again");
        return;
    }
    started_ = false;
    if (fight_) {
        fight_->update({.player1Name = text(game::UserManager::getInstance().getUserName()),
                        .player1Image = text(member(params_, "player1Image")),
                        .player2Name = text(member(params_, "enemyName")),
                        .player2Image = text(member(params_, "player2Image"))});
    }
    const Value& enemyId = member(params_, "enemyId");
    // A league fight sends just the opponent and the card ids; the autodeck flag and the card
    // piece go along only with an arena fight.
    sequence_ = league_ ? backend().sendDoLeagueFight(enemyId, cardIds(playerCards_))
                        : backend().sendDoFight(enemyId, cardIds(playerCards_), member(params_, "autodeck") == true,
                                                member(params_, "cardPieceId"));
    sent_ = true;
    // The indicator is only scheduled here. playSkippable ends it when the playback starts, and
    // onUserRecord when no fight comes.
    hud().scheduleWaitingIndicator(loadingDelayMs, _T("Loading"));
}

// The backend answers a fight the player's mana does not cover with the player's record in place of
// the fight: no fight comes, so the player goes back to the preparation, whose attack offers the
// mana potion for the mana the record holds.
void PvpfightScreen::onUserRecord() {
    // User records count only between the sending of the command and its answer.
    if (started_ || !entered_ || !sent_) return;
    double cost = 0;
    for (int slot = 1; slot <= game::Deck::slotCount; ++slot) {
        const Value id = member(slotEntry(playerCards_, slot), "id");
        if (id.is_null()) continue;
        if (const auto card = game::CardManager::getInstance().getCard(id)) cost += qvlib::numberOr(member(*card, "manaCost"), 0);
    }
    // Card costs of 3, 4 and 5 add up to 12: a record with 10 mana sends the player back, while
    // one with 12 is ignored and the wait goes on. Empty slots and cards that are not found add
    // nothing.
    if (game::UserManager::getInstance().getMana() >= cost) return;
    logger().info("the backend holds less mana than the deck costs; back to the preparation");
    // Marks the fight as answered, so that a late fight event is ignored and a refresh does not
    // send the command again.
    started_ = true;
    hud().abortWaitingIndicator();
    common::NavControllerV3::getInstance().popScreen();
}

void PvpfightScreen::onAnswer(const Value& message) {
    if (started_ || !entered_) return;
    started_ = true;
    // The message is kept in a member because the steps after the downloads and the playback read
    // it when this handler has long returned.
    answer_ = message;
    std::vector<std::string> images;
    auto& cards = game::CardManager::getInstance();
    for (int slot = 1; slot <= game::Deck::slotCount; ++slot) {
        const Value entry = slotEntry(member(member(message, "fightresult"), "enemydeck"), slot);
        const Value& templateId = member(entry, "card_template_id");
        if (templateId.is_null()) continue;
        for (auto& image : cards.getCardImageList(templateId)) images.push_back(std::move(image));
    }
    // showFight waits for the opponent's pictures. The guard ties the callback to lifetime_, which
    // exit cancels.
    server::RemoteAssetManager::getInstance().prefetchFiles(images, lifetime_.guard([this] { showFight(answer_); }));
}

void PvpfightScreen::showFight(const Value& message) {
    if (spinner_) {
        platform::transition::Params fade;
        fade.time = spinnerFadeMs;
        fade.to = {{platform::transition::Property::alpha, 0}};
        fade.onComplete = [this] {
            if (spinner_) spinner_->exit();
        };
        // The fade runs through lifetime_, which suits its callback that uses the bare this
        // pointer.
        lifetime_.to(spinner_->getViewObject(), std::move(fade));
    }
    const Value& result = member(message, "fightresult");
    auto& cards = game::CardManager::getInstance();
    components::CompFightV3::DeckCards enemyCards{}, playerCards{};
    double mana = 0;
    for (int slot = 1; slot <= game::Deck::slotCount; ++slot) {
        // The two decks come in different forms: the opponent's entries are records from which
        // cards are built, while the player's are ids looked up among the own cards. Slot 1 goes
        // to index 0, and an empty slot leaves a null card.
        const Value enemy = slotEntry(member(result, "enemydeck"), slot);
        if (enemy.is_object()) enemyCards[slot - 1] = cards.createEnemyCard(enemy, true);
        const Value id = slotEntry(member(result, "mydeck"), slot);
        if (!id.is_null()) playerCards[slot - 1] = cards.getCard(id);
        if (const auto& card = playerCards[slot - 1]) mana += qvlib::numberOr(member(*card, "manaCost"), 0);
    }
    // The charge follows the deck in the answer, not the one that was sent: found cards costing 3
    // and 5 take 8 mana. It is booked before the check for the view, so it does not depend on the
    // display.
    game::UserManager::getInstance().addMana(-mana);
    if (!fight_) return;
    const auto playback = game::fight::fromMessage(message);
    components::CompFightV3::Params update{.player1Deck = playerCards,
                                           .player2Deck = enemyCards,
                                           .player1Health = qvlib::numberField(result, "myhp"),
                                           .player2Health = qvlib::numberField(result, "enemyhp"),
                                           .visualizationData = playback.visualization,
                                           .finalState = playback.finalState};
    fight_->update(update);
    // The view is asked for its animation images only after the update has given it the decks and
    // the visualization.
    server::RemoteAssetManager::getInstance().prefetchFiles(fight_->getNeededResourcesForAnimations(),
                                                             lifetime_.guard([this] { startPlayback(); }));
}

void PvpfightScreen::startPlayback() { playSkippable(fight_, lifetime_, [this] { playbackDone(); }); }

void PvpfightScreen::playbackDone() {
    Value payload = member(answer_, "trackingPayload");
    // The two skip fields are set by key, so a missing or odd payload is first replaced by an
    // empty object.
    if (!payload.is_object()) payload = Value::object();
    payload["skip_fight"] = fight_ && fight_->wasFightSkipped();
    payload["skip_duration"] = fight_ ? fight_->getSkipDuration() : -1;
    backend().sendTrackingEvent("pvp_fight", payload);
    applyOutcome(member(answer_, "fightresult"));
}

void PvpfightScreen::applyOutcome(const Value& fightresult) {
    auto& user = game::UserManager::getInstance();
    // Experience is added locally only if the command does not lie before the last sync. A missing
    // playerXp counts as 0.
    if (backend().wasBeforeLastSync(sequence_) == false) user.addXp(qvlib::numberOr(member(fightresult, "playerXp"), 0));
    // The names shift on the way to the result screen: its reward is the experience per card from
    // cardXp, and its rewardCardInfo is the fight's reward. Without a sequence number the first
    // field is null.
    const Value data = {{"startedFightSequenceNumber", sequence_ ? Value(*sequence_) : Value()},
                        {"result", member(fightresult, "result")},
                        {"reward", member(fightresult, "cardXp")},
                        {"rewardCardInfo", member(fightresult, "reward")},
                        {"playerCards", playerCards_},
                        {"isLeagueFight", league_}};
    const Outcome outcome = outcomeOf(member(fightresult, "result"));
    // A draw takes the second branch and counts as a lost match.
    if (outcome.won) {
        user.addPvPMatchWon();
    } else {
        user.addPvPMatchLost();
    }
    // The data is captured by value because the banner may end long after this method has
    // returned.
    endWithBanner(banners_, outcome, lifetime_, [data] {
        common::NavControllerV3::getInstance().pushScreen(resultPath, {{"notStackableScreen", true}, {"data", data}});
    });
}

void PvpfightScreen::exit() {
    if (!entered_) return;
    entered_ = false;
    exitBanners(banners_);
    if (fight_) fight_->exit();
    hud().unlockHud();
    // Drops the pending downloads, fades and playback callbacks, so that none of them opens the
    // result screen after the player has left.
    lifetime_.cancelAll();
    if (subscribed_) {
        subscribed_ = false;
        listener_.unsubscribeFrom(backend(), "fightenemyReceived");
        listener_.unsubscribeFrom(backend(), "leagueFightReceived");
        listener_.unsubscribeFrom(backend(), "userInfoReceived");
    }
    if (spinner_) spinner_->exit();
    qvlib::audio::AudioEngine::getInstance().setAtmoState("ambient", 0);
    // Removes the one entry this screen holds at this point, either the no-op from enter or the
    // skip from playSkippable.
    backKey().popFn();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        PvpfightScreen::path, [](const Value& params, const common::ScreenCallbacks&) { return PvpfightScreen::create(params); });
}

}  // namespace ui::screens::pvpfight
