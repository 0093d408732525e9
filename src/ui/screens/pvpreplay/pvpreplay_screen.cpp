/*
 * Shows a past arena fight again, without any input from the player. `enter` puts both sides on
 * stage from the params and asks the backend for the recording, which arrives as an event in
 * `onReplay`. From there control passes through the loading of resources to `startPlayback`, then
 * to `playbackDone`, whose banner ends by popping the screen. `entered_`, `playing_` and `answer_`
 * keep a stray or repeated message from starting a second run, and `exit` cancels what still waits
 * on `lifetime_`.
 */
#include "ui/screens/pvpreplay/pvpreplay_screen.h"

#include <string>

#include "game/cardmanager.h"
#include "game/fight/visualization.h"
#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::pvpreplay {

namespace {

using pvpfight::PvpfightScreen;
using qvlib::member;

constexpr int deckSlots = 5;

game::HudManager& hud() { return game::HudManager::getInstance(); }
common::BackButtonManager& backKey() { return common::BackButtonManager::getInstance(); }
using server::backend;
qvlib::audio::AudioEngine& audio() { return qvlib::audio::AudioEngine::getInstance(); }

// One side of the fight as it was: its five cards built from their records.
components::CompFightV3::DeckCards deckOf(const Value& side) {
    components::CompFightV3::DeckCards cards{};
    const Value& deck = member(side, "deck");
    auto& manager = game::CardManager::getInstance();
    // The deck may be an array or an object with the keys "1" to "5": slot 3 is `deck[2]` in the
    // first and `deck["3"]` in the second. A short array, or a record without `card_template_id`,
    // leaves the slot empty.
    for (int slot = 1; slot <= deckSlots; ++slot) {
        const Value record = deck.is_array() ? (static_cast<std::size_t>(slot) <= deck.size() ? deck[slot - 1] : Value())
                                             : member(deck, std::to_string(slot).c_str());
        if (record.is_object() && !member(record, "card_template_id").is_null())
            cards[slot - 1] = manager.createEnemyCard(record, true);
    }
    return cards;
}

}  // namespace

std::shared_ptr<PvpreplayScreen> PvpreplayScreen::create(const Value& params) {
    auto screen = std::make_shared<PvpreplayScreen>();
    screen->build(params);
    return screen;
}

void PvpreplayScreen::build(const Value& params) {
    lifetime_.bindTo(*this);
    // The params are always an object from here on, which the `erase` in `exit` needs.
    params_ = params.is_object() ? params : Value::object();
    qvlib::display::newImage(getView().get(), "assets/gfx/nosheet_backgrounds/pvp_arena/arena.jpg");
    fight_ = components::CompFightV3::create({.parent = getView()});
    banners_ = PvpfightScreen::makeBanners(getView());
    listener_.setHandler("fightReplayReceivedHandler", [this](qvlib::EventDispatcher&, const Value& data) { onReplay(data); });
    // Removing the view also runs `exit`; if it has already run, `entered_` makes this second call
    // do nothing.
    addRemovalHook([this] { exit(); });
}

void PvpreplayScreen::enter() {
    if (entered_) return;
    entered_ = true;
    // The back key is given a function that does nothing for the length of the replay; `exit` pops
    // it.
    backKey().clear();
    backKey().pushNopFn();
    hud().hideHud();
    common::NavControllerV3::getInstance().blockOverlays();
    audio().setAtmoState("ambient", replayAmbience);
    const Value& fightData = member(member(params_, "data"), "fightData");
    const Value& me = member(fightData, "me");
    const Value& enemy = member(fightData, "enemy");
    // Names, pictures, cards and health are set before the recording is requested, so the sides
    // can be seen while it loads.
    if (fight_) {
        fight_->update({.player1Deck = deckOf(me),
                        .player2Deck = deckOf(enemy),
                        .player1Name = qvlib::utils::valueText(game::UserManager::getInstance().getUserName()),
                        .player1Image = qvlib::stringField(params_, "player1Image"),
                        .player2Name = qvlib::utils::valueText(member(params_, "enemyName")),
                        .player2Image = qvlib::stringField(params_, "player2Image"),
                        .player1Health = qvlib::numberField(me, "hp"),
                        .player2Health = qvlib::numberField(enemy, "hp")});
    }
    // The subscription comes before the request so that the answer cannot be missed.
    listener_.subscribeTo(backend(), "fightReplayReceived");
    subscribed_ = true;
    backend().requestFightReplay(member(params_, "fightId"));
    hud().scheduleWaitingIndicator(loadingDelayMs, _T("Loading"));
    audio().playMusic("music_fight_random");
}

void PvpreplayScreen::onReplay(const Value& message) {
    // Messages are dropped outside `enter` and `exit`, during playback and once an answer is
    // stored, so the first one wins.
    if (!entered_ || playing_ || !answer_.is_null()) return;
    answer_ = message;
    const auto playback = game::fight::fromMessage(message);
    if (!fight_) return;
    fight_->update({.visualizationData = playback.visualization, .finalState = playback.finalState});
    // The resources are asked for after the update, when the fight view has its visualization
    // data. Playback waits for them, and the guard ties the callback to `lifetime_`.
    server::RemoteAssetManager::getInstance().prefetchFiles(fight_->getNeededResourcesForAnimations(),
                                                             lifetime_.guard([this] { startPlayback(); }));
}

void PvpreplayScreen::startPlayback() {
    playing_ = true;
    PvpfightScreen::playSkippable(fight_, lifetime_, [this] { playbackDone(); });
}

void PvpreplayScreen::playbackDone() {
    playing_ = false;
    // The result comes from the message stored in `onReplay`, not from the params.
    const PvpfightScreen::Outcome outcome = PvpfightScreen::outcomeOf(member(answer_, "fightResult"));
    shown_ = outcome.banner;
    PvpfightScreen::endWithBanner(banners_, outcome, lifetime_, [] { common::NavControllerV3::getInstance().popScreen(); });
}

void PvpreplayScreen::exit() {
    if (!entered_) return;
    // Cleared first, so that a nested or repeated call returns at once; otherwise `popFn` could
    // run twice and remove a function that is not this screen's.
    entered_ = false;
    PvpfightScreen::exitBanners(banners_);
    if (fight_) fight_->exit();
    lifetime_.cancelAll();
    if (subscribed_) listener_.unsubscribeFrom(backend(), "fightReplayReceived");
    subscribed_ = false;
    // Only the fight record is dropped; the other params, such as `fightId`, stay.
    params_.erase("data");
    hud().abortWaitingIndicator();
    audio().setAtmoState("ambient", 0);
    backKey().popFn();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        PvpreplayScreen::path, [](const Value& params, const common::ScreenCallbacks&) { return PvpreplayScreen::create(params); });
}

}  // namespace ui::screens::pvpreplay
