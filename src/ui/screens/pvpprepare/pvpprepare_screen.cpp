/*
 * Builds the screen's widgets once from its params; `enter` then fills in the opponent, reads the
 * player's mana and decides whether "Attack!" is locked. From then on a `userDataUpdated` event
 * leads to `refreshManaBar`, which reads the deck's cost and the mana afresh. `attack` takes the
 * deck from the selection and either opens the potion popup, whose answer comes back through
 * `potionAnswered`, or pushes the fight screen with the cards as plain records. `exit` takes back
 * the event subscription and the back-button function that `enter` added, so the two calls must
 * come in pairs. Widgets that could not be created stay null, and later methods check for that.
 */
#include "ui/screens/pvpprepare/pvpprepare_screen.h"

#include "game/cardmanager.h"
#include "game/facebookmanager.h"
#include "game/gamefeaturemanager.h"
#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/facebookmai.h"
#include "qvlib/native/hasoffers.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/card_decoration.h"

namespace ui::screens::pvpprepare {

namespace {

using pellux::widgets::WidgetOptions;
using qvlib::member;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("PVPPREPARE"); }
game::HudManager& hud() { return game::HudManager::getInstance(); }
constexpr int slotCount = game::Deck::slotCount;

pellux::widgets::WidgetPtr shadowedLabel(const platform::display::GroupPtr& parent, const char* layout, const char* style,
                                         double size, const std::string& text) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->data = {{"layout", layout}, {"style", style}, {"fontSize", size}, {"txt", text}};
    options->renderer = &pellux::renderer::shadowedlabelrenderer;
    return pellux::widgets::Ui::createLabel(options);
}

// A deck of card ids for the fight: slot "1".."5" → card record.
Value deckRecord(const game::SlotCards& cards) {
    Value record = Value::object();
    // Empty slots get no key: a deck with cards in slots 1 and 3 gives a record with just "1" and
    // "3".
    for (const auto& [slot, card] : cards)
        if (card) record[std::to_string(slot)] = *card;
    return record;
}

// A null or non-string value reads as an empty string; `attack` relies on this to tell that an
// opponent has no `fbId`.
std::string text(const Value& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

}  // namespace

// The names must match exactly, so "elfen", null or a number gives none, and `fillEnemyDeck` then
// leaves that slot empty.
std::optional<std::string> PvpprepareScreen::raceImage(const Value& race) {
    static const std::pair<const char*, const char*> images[] = {
        {"Elfen", "assets/gfx/hud/deckedit/racecards/cardslotelf.png"},
        {"Orks", "assets/gfx/hud/deckedit/racecards/cardslotork.png"},
        {"Zwerge", "assets/gfx/hud/deckedit/racecards/cardslotdwarf.png"},
        {"Neutral", "assets/gfx/hud/deckedit/racecards/cardslotneutral.png"},
    };
    for (const auto& [name, image] : images)
        if (race == name) return std::string(image);
    return std::nullopt;
}

std::shared_ptr<PvpprepareScreen> PvpprepareScreen::create(const Value& params) {
    auto screen = std::make_shared<PvpprepareScreen>();
    // Building is a separate step so that it runs on a fully constructed screen already held by
    // its shared_ptr.
    screen->build(params);
    return screen;
}

void PvpprepareScreen::build(const Value& params) {
    lifetime_.bindTo(*this);
    enemy_ = member(params, "data");
    // A missing record passes without a log entry and one of the wrong type is logged, but both
    // leave `enemy_` null, which `enter` takes as having no opponent.
    if (!enemy_.is_null() && !enemy_.is_object()) {
        logger().error("the opponent record is not an object; no opponent is shown");
        enemy_ = Value();
    }
    cardPieceId_ = member(params, "cardPieceId");
    // Only the boolean true counts; a missing param or the string "true" means no league fight.
    league_ = member(params, "isLeagueFight") == true;
    dragndrop_ = common::DragNDrop::getInstance(std::string(path));

    container_ = components::card_parts::container(getView(), "pvpPrepare.container",
                                                   std::string("assets/gfx/nosheet_backgrounds/fullscreen_background.jpg"), 1.25);
    const auto manaContainer = components::card_parts::container(container_, "pvpPrepare.container");
    components::card_parts::container(container_, "pvpPrepare.ornament", std::string("assets/gfx/hud/commons/ornaments/ornament01.png"));
    components::card_parts::container(container_, "pvpPrepare.ornament2", std::string("assets/gfx/hud/commons/ornaments/ornament02.png"));
    enemyName_ = shadowedLabel(container_, "pvpPrepare.enemyName", "defaultBold", 15, "");

    enemyDeck_ = components::CompCarddeck::create({.parent = container_, .layout = "pvpPrepare.enemyDeck", .nodnd = true});
    if (enemyDeck_)
        if (const auto view = enemyDeck_->getViewObject()) view->xScale = view->yScale = deckScale;
    buildAttackButton();
    shadowedLabel(container_, "pvpPrepare.playerDeckLabel", "defaultCenterBold", 20,
                  text(game::UserManager::getInstance().getUserName()));

    components::CompCarddeck::Flags locks{};
    auto& features = game::GameFeatureManager::getInstance();
    // Slots count from 1 but the flags from 0: the feature "cardslot1" decides `locks[0]`, and
    // "cardslot5" decides `locks[4]`.
    for (int slot = 1; slot <= slotCount; ++slot) locks[slot - 1] = !features.isGameFeatureUnlocked("cardslot" + std::to_string(slot));
    selection_ = components::pvp::CompDeckSelectionPvp::create(
        {.parent = container_, .layout = "pvpPrepare.playerDeck", .playerDeckCount = 1, .lockedCardSlots = locks});

    // The bar starts with an empty range of 0 to 0; `enter` gives it the real maximum, and
    // `refreshManaBar` the cost and the current mana.
    WidgetOptions bar;
    bar.parent = manaContainer;
    bar.data = {{"layout", "pvpPrepare.manabar"}, {"img", "assets/gfx/hud/progressbar/hud_progressbarblue02.png"},
                {"min", 0}, {"max", 0}, {"current", 0}};
    manaBar_ = components::CompProgressBar::create(bar);
    if (manaBar_) {
        manaBar_->setLabelVisible(true);
        manaBar_->setMarkerVisible(true);
        manaBar_->setTextColor(barText);
    }
    components::card_parts::container(manaContainer, "pvpPrepare.manaIcon", std::string("assets/gfx/hud/icons/hud_manaicon01.png"));
    // The drag layer goes in last and is moved to the front, so that it lies above the decks and
    // the button built before it.
    if (dragndrop_)
        if (const auto layer = dragndrop_->getViewObject()) {
            getView()->insert(layer);
            layer->toFront();
        }
    // The hook holds the drag controller weakly, so it does not prolong its life and skips
    // `destroy` if it is already gone.
    addRemovalHook([weak = std::weak_ptr(dragndrop_)] {
        if (const auto controller = weak.lock()) controller->destroy();
    });
    // The handler is set once here but gets events only between `enter` and `exit`, which
    // subscribe and unsubscribe. It may capture a plain `this` because the listener is a member of
    // the same screen.
    listener_.setHandler("userDataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) { refreshManaBar(); });
}

// Without the stripe there is no button and `attack_` stays null. The ornament and the button
// share one layout entry, and the ornament is created first so that the button comes after it. The
// press callback is not set here but in `enter`.
void PvpprepareScreen::buildAttackButton() {
    const auto stripe = components::card_parts::container(container_, "pvpPrepare.startQuestBtnStripe",
                                                          std::string("assets/gfx/hud/commons/seperator_big.png"));
    if (!stripe) return;
    components::card_parts::container(stripe, "pvpPrepare.fightBossBtn",
                                      std::string("assets/gfx/hud/fight/attackbuttonornament01.png"));
    WidgetOptions options;
    options.parent = stripe;
    options.data = {{"layout", "pvpPrepare.fightBossBtn"},
                    {"eventid", "scene_pvpprepare_start_fight_button"},
                    {"tutorialId", "pvpprepare_start_fight_button"},
                    {"style", "defaultCenterBold"},
                    {"borderImg", "assets/gfx/hud/commons/hud_bigbutton03_frame.png"},
                    {"fillImg", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
                    {"lockImg", "assets/gfx/hud/commons/hud_bigbutton03_fill_inactive.png"},
                    {"beganSound", "ui_button_attack"},
                    {"pressedScale", 0.95},
                    {"txt", _T("Attack!")}};
    attack_ = widgets::DefaultButton::create(options);
}

void PvpprepareScreen::enter() {
    if (dragndrop_) dragndrop_->enter();
    hud().showHud();
    hud().unlockHud();
    // The selection has to be entered and updated before its deck is read below for the mana bar
    // and the lock.
    if (selection_) {
        selection_->enter();
        selection_->update();
    }
    if (enemyDeck_) enemyDeck_->enter();
    if (manaBar_) manaBar_->enter();
    // Only an opponent record gives the button its callback and fills the name and the enemy deck.
    if (enemy_.is_object()) {
        if (attack_) attack_->setCallback(lifetime_.guard([this](WidgetOptions&) { attack(); }));
        if (enemyName_ && member(enemy_, "name").is_string())
            components::card_parts::setText(enemyName_, text(member(enemy_, "name")));
        fillEnemyDeck();
    }
    auto& user = game::UserManager::getInstance();
    // The range comes before the values, since the bar was built with a maximum of 0.
    if (manaBar_) manaBar_->setRange(0, user.getMaxMana());
    refreshManaBar();
    // The lock depends on the cost alone, not on the player's mana. With a cost of 12 and 5 mana
    // the button stays unlocked, and a press leads to the potion offer in `attack`; an empty deck
    // or a missing selection costs 0 and locks it.
    const double cost = selection_ ? game::CardManager::getDeckMana(selection_->getPlayerDeck()) : 0;
    attackLocked_ = cost <= 0;
    if (attack_) {
        if (attackLocked_) {
            attack_->lock();
            attack_->pulsingOff();
        } else {
            attack_->unlock();
            attack_->pulsingOn();
        }
    }
    // Back leaves the screen while it is entered; `exit` pops this function again, so an unpaired
    // `exit` would take away another owner's entry.
    common::BackButtonManager::getInstance().pushCustomFn(
        lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    common::NavControllerV3::getInstance().allowOverlays();
    listener_.subscribeTo(user, "userDataUpdated");
}

// The opponent's card i shows its race in slot 6 − i, facing the player.
void PvpprepareScreen::fillEnemyDeck() {
    if (!enemyDeck_) return;
    const Value& races = member(member(enemy_, "pvp"), "deckInfo");
    components::CompCarddeck::Cards cards;
    for (int i = 1; i <= slotCount; ++i) {
        // A list shorter than five is allowed: with three races, i = 4 is past the end and gives
        // null, which has no image. The size is checked before the index is used.
        const Value race = races.is_array() && static_cast<std::size_t>(i) <= races.size() ? races[i - 1] : Value();
        const auto image = raceImage(race);
        if (!image) continue;
        const auto card = components::CompCardV3::create({{"highRes", true}, {"xpBar", false}, {"showMana", false}}, container_);
        if (!card) continue;
        card->update(game::CardManager::getInstance().createImageCard(*image));
        card->enter();
        // Counting backwards mirrors the deck: card 1 lands in slot 5, card 3 stays in slot 3 and
        // card 5 lands in slot 1.
        cards[slotCount + 1 - i] = card;
    }
    // The update runs even if no race had a picture; the deck is then handed an empty set.
    enemyDeck_->update({.cards = std::move(cards)});
}

// The second number is the player's maximum mana, not the current one: a cost of 30 with 12 of 100
// mana fills in 30 and 100. The current mana shows only in the bar's value and colour.
std::string PvpprepareScreen::manaBarText() const {
    const double cost = selection_ ? selection_->getDeckManaCosts() : 0;
    return _T(manaText, {{"manaCosts", cost}, {"maxMana", game::UserManager::getInstance().getMaxMana()}});
}

void PvpprepareScreen::refreshManaBar() {
    if (!manaBar_) return;
    const double cost = selection_ ? selection_->getDeckManaCosts() : 0;
    const double mana = game::UserManager::getInstance().getMana();
    manaBar_->setMarkerValue(cost);
    manaBar_->setCurrentValue(mana);
    // The text turns red only below the cost; 20 mana for a cost of 20 keeps the normal colour,
    // just as `attack` lets that fight start.
    manaBar_->setTextColor(mana < cost ? shortText : barText);
    manaBar_->setCustomText(manaBarText());
}

void PvpprepareScreen::refresh() {
    hud().showHud();
    hud().setHighlightButton({"arena"});
}

void PvpprepareScreen::attack() {
    if (!selection_) return;
    // One copy of the deck serves both the mana check and the fight's params, so the cards paid
    // for are the cards sent.
    const game::SlotCards deck = selection_->getPlayerDeck();
    auto& user = game::UserManager::getInstance();
    if (user.getMana() < game::CardManager::getDeckMana(deck)) {
        // While a popup is open a further press does nothing; `potionAnswered` clears `potion_`
        // and so allows the next one.
        if (potion_) return;
        potion_ = controls::CtrlPotionPopup::create({.parent = container_,
                                                     .resourceItem = "mana_potion",
                                                     .callback = lifetime_.guard([this](const Value& answer) { potionAnswered(answer); })});
        if (potion_) potion_->enter();
        // The fight does not start by itself after the potion; the player has to press "Attack!"
        // again, which checks the mana anew.
        return;
    }
    auto& facebook = game::FacebookManager::getInstance();
    // The player's own picture needs a login, the opponent's only an `fbId`; otherwise the default
    // picture is used.
    const std::string ownPicture = facebook.isLoggedIn() ? facebook.getProfilePictureRemoteAssetForId("me") : defaultPicture;
    const std::string fbId = text(member(enemy_, "fbId"));
    const std::string enemyPicture = fbId.empty() ? defaultPicture : facebook.getProfilePictureRemoteAssetForId(fbId);
    // Fights against the opponent with the id "npc" are not reported to tracking.
    if (member(enemy_, "id") != "npc") {
        qvlib::native::facebookmai().fbtrack("pvp_fight");
        qvlib::native::hasoffers().mattrack("pvp_fight");
    }
    common::NavControllerV3::getInstance().pushScreen(fightPath, {{"notStackableScreen", true},
                                                                  {"playerCards", deckRecord(deck)},
                                                                  {"enemyId", member(enemy_, "id")},
                                                                  {"enemyName", member(enemy_, "name")},
                                                                  {"player1Image", ownPicture},
                                                                  {"player2Image", enemyPicture},
                                                                  {"autodeck", selection_->isAutoDeck()},
                                                                  {"cardPieceId", cardPieceId_},
                                                                  {"isLeagueFight", league_}});
}

void PvpprepareScreen::potionAnswered(const Value& answer) {
    refreshManaBar();
    if (member(answer, "shop") == true) common::NavControllerV3::getInstance().pushOverlay("ui.screens.overlays.premiumshop", true);
    // Moving the pointer out empties `potion_` at once, while the local copy keeps the popup alive
    // until its view has been removed.
    const auto popup = std::move(potion_);
    if (popup)
        if (const auto view = popup->getViewObject()) view->removeSelf();
}

// The widgets are kept, so a later `enter` can use them again; only what `enter` started is
// stopped.
void PvpprepareScreen::exit() {
    if (dragndrop_) dragndrop_->exit();
    if (selection_) selection_->exit();
    if (enemyDeck_) enemyDeck_->exit();
    if (manaBar_) manaBar_->exit();
    listener_.unsubscribeFrom(game::UserManager::getInstance(), "userDataUpdated");
    if (attack_) attack_->pulsingOff();
    common::BackButtonManager::getInstance().popFn();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(PvpprepareScreen::path, [](const Value& params, const common::ScreenCallbacks&) {
        return PvpprepareScreen::create(params);
    });
}

}  // namespace ui::screens::pvpprepare
