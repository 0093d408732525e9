/*
 * Runs two fights in a row through one fight view and records the progress in phase_. enter()
 * subscribes to the server's boss events and calls playIntro(), whose playback ends in
 * requestBossFight(). From there the server's messages lead: onBossDeck() keeps the deck and
 * message and sends the fight, and onBossResult() combines what was kept with the result into a
 * playback. questId_ is set once a boss has been asked for; while it is null, both handlers ignore
 * their message.
 */
#include "ui/screens/dev/fight_screen.h"

#include "game/cardmanager.h"
#include "game/fight/visualization.h"
#include "game/questhelper.h"
#include "game/questmanager.h"
#include "game/usermanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using components::CompFightV3;
using platform::display::Stage;


// Enemy card records of deck entries {card_template_id, level}; nullptr where a slot is empty.
CompFightV3::DeckCards enemyCards(const Value& entries) {
    CompFightV3::DeckCards cards{};
    if (!entries.is_array()) return cards;
    // The loop stops at the shorter of the two sizes: surplus entries are dropped, and a short
    // list leaves the remaining cards null. Positions are kept, so a list of card, null, card
    // fills indexes 0 and 2 and leaves index 1 empty.
    for (std::size_t i = 0; i < entries.size() && i < cards.size(); ++i) {
        if (entries[i].is_object()) cards[i] = game::CardManager::getInstance().createEnemyCard(entries[i]);
    }
    return cards;
}

// The first five card templates of the game data, at level 1.
Value modelDeck() {
    Value deck = Value::array();
    const auto model = server::MetadataManager::getInstance().getMetadata();
    // The conditional yields a temporary Value, and binding it to a const reference keeps it alive
    // until the function returns.
    const Value& templates = model ? qvlib::member(*model, "card_templates") : Value();
    if (!templates.is_array()) return deck;
    for (const Value& entry : templates) {
        // With fewer than five templates the deck is simply shorter, and enemyCards() leaves the
        // other slots empty.
        if (deck.size() == 5) break;
        deck.push_back({{"card_template_id", qvlib::member(entry, "id")}, {"level", 1}});
    }
    return deck;
}

}  // namespace

std::shared_ptr<FightScreen> FightScreen::create() {
    auto screen = std::make_shared<FightScreen>();
    screen->build();
    return screen;
}

void FightScreen::build() {
    const auto& view = getView();
    auto background = platform::display::newRect(view.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.1f, 0.14f, 0.12f);
    fight_ = CompFightV3::create({view, "fight.screen"});
    serverListener_.setHandler("bossDeckReceivedHandler",
                               [this](qvlib::EventDispatcher&, const Value& message) { onBossDeck(message); });
    serverListener_.setHandler("bossResultReceivedHandler",
                               [this](qvlib::EventDispatcher&, const Value& message) { onBossResult(message); });
}

// Subscribing comes before playIntro(), because without an intro script that call asks for the
// boss deck straight away.
void FightScreen::enter() {
    auto& server = server::ServerInterface::getInstance();
    serverListener_.subscribeTo(server, "bossDeckReceived");
    serverListener_.subscribeTo(server, "bossResultReceived");
    if (fight_) fight_->enter();
    playIntro();
}

// The server events are dropped before the view exits, so a late boss result cannot start a
// playback on a view that has been left.
void FightScreen::exit() {
    serverListener_.unsubscribeFrom(server::ServerInterface::getInstance());
    if (fight_) fight_->exit();
}

void FightScreen::setPhase(const std::string& phase) {
    phase_ = phase;
    devScreenLogger().info("fight screen:", phase);
}

// Uses fight_ without a check; playIntro() and onBossResult() both return early when there is no
// view.
void FightScreen::showFight(const CompFightV3::Params& params) {
    fight_->update(params);
    fight_->fadeInHud();
    fight_->enableSkipBtn();
}

void FightScreen::playIntro() {
    if (!fight_) return;
    const auto script = game::fight::readIntroScript();
    // Without a script there is no intro to wait for, so the boss fight is requested directly and
    // the phase never becomes "intro".
    if (!script) {
        requestBossFight();
        return;
    }
    const auto playback = game::fight::fromIntroScript(*script);
    const Value& deck1 = qvlib::member(*script, "player1Deck");
    const Value& deck2 = qvlib::member(*script, "player2Deck");
    CompFightV3::Params params;
    // Each side falls back to the model deck on its own, so a script may name one deck and leave
    // out the other. Both sides are built as enemy cards, unlike the boss fight, where player 1
    // uses cards the player owns.
    params.player1Deck = enemyCards(deck1.is_array() ? deck1 : modelDeck());
    params.player2Deck = enemyCards(deck2.is_array() ? deck2 : modelDeck());
    params.player1Name = "Player";
    params.player2Name = "Intro foe";
    params.player1Health = qvlib::numberField(*script, "player1Health").value_or(100);
    params.player2Health = qvlib::numberField(*script, "player2Health").value_or(100);
    params.visualizationData = playback.visualization;
    params.finalState = playback.finalState;
    showFight(params);
    setPhase("intro");
    fight_->play([this] { requestBossFight(); });
}

// Sets the phase to "boss" first; it turns to "failed" when the region has no quest list or when
// no quest in it has a boss.
void FightScreen::requestBossFight() {
    setPhase("boss");
    const auto region = game::QuestManager::getInstance().getRegionData();
    const Value& quests = region ? qvlib::member(*region, "quests") : Value();
    if (!quests.is_array()) {
        setPhase("failed");
        return;
    }
    auto& server = server::ServerInterface::getInstance();
    auto& manager = game::QuestManager::getInstance();
    for (const Value& entry : quests) {
        const Value& id = qvlib::member(entry, "quest");
        const auto helper = manager.getQuestHelper(id);
        if (!helper) continue;
        // Taps every enemy of the quest at once; one with a boss then waits for its fight.
        const auto missing = static_cast<long long>(helper->getMaxEnemies() - helper->getProgress());
        // A quest with 10 enemies and a progress of 7 gets one click message for the missing 3.
        // One with a progress of 10 gets none, but is still checked for a boss.
        if (missing > 0) server.sendQuestClick(id, missing, 0, 0, 0, Value());
        if (helper->hasBoss()) {
            // The id is stored before the request goes out, since onBossDeck() discards a deck
            // that arrives while questId_ is null.
            questId_ = id;
            server.requestBossDeck(id);
            return;
        }
    }
    setPhase("failed");
}

void FightScreen::onBossDeck(const Value& message) {
    if (questId_.is_null()) return;
    bossDeck_ = qvlib::member(message, "deck");
    Value bossCards = Value::array();
    // Copies the entries into a fresh array, so a deck that is missing or not an array is sent as
    // an empty list.
    for (const Value& entry : bossDeck_.is_array() ? bossDeck_ : Value::array()) bossCards.push_back(entry);
    Value playerIds = Value::array();
    // Emptied first, so that no card from an earlier run stays in a slot that the current deck
    // leaves open.
    playerCards_ = {};
    const auto decks = game::CardManager::getInstance().getDecks();
    if (!decks.empty()) {
        for (const auto& [slot, card] : decks.front().getCards()) {
            // Deck slots count from 1 and the array from 0: the card of slot 3 goes to index 2.
            // Slots outside 1 to 5 and null cards are skipped, which keeps the index in range.
            if (slot < 1 || slot > 5 || !card) continue;
            playerCards_[static_cast<std::size_t>(slot - 1)] = card;
        }
    }
    // An empty slot contributes a null, so the ids keep their positions: cards in slots 1 and 3
    // give a list that begins id, null, id.
    for (const auto& card : playerCards_) playerIds.push_back(card ? qvlib::member(*card, "id") : Value());
    // Kept for onBossResult(), which takes the boss's name and health from this message and not
    // from the result.
    bossMessage_ = message;
    server::ServerInterface::getInstance().sendQuestFight(questId_, bossCards, playerIds);
}

void FightScreen::onBossResult(const Value& message) {
    if (!fight_ || questId_.is_null()) return;
    const auto playback = game::fight::fromMessage(message);
    CompFightV3::Params params;
    params.player1Deck = playerCards_;
    // The boss's cards are built from the deck kept by onBossDeck(), so the deck message has to be
    // handled before the result.
    params.player2Deck = enemyCards(bossDeck_);
    const Value name = game::UserManager::getInstance().getUserName();
    params.player1Name = name.is_string() ? name.get<std::string>() : "Player";
    params.player2Name = qvlib::stringField(bossMessage_, "bossName");
    params.player1Health = game::UserManager::getInstance().getHealth();
    params.player2Health = qvlib::numberField(bossMessage_, "hp").value_or(0);
    params.visualizationData = playback.visualization;
    params.finalState = playback.finalState;
    showFight(params);
    // The phase becomes "done" when the playback reports its end, not when the result arrives.
    fight_->play([this] { setPhase("done"); });
}

}  // namespace ui::screens::dev
