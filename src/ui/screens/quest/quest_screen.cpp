/*
 * Runs a quest from its tap waves to the boss or the victory banner. A tap that hits enemies costs
 * stamina, gives experience and coins, may draw a reward and is reported to the backend; the quest
 * then goes on at once or, when a reward was drawn, after its reveal. continueQuest is the
 * junction: `clickPhaseEnd_` decides between another wave and the end of the quest. build makes
 * the lasting components, while enter and exit start and stop them around one visit. Status
 * changes from the quest manager are compared with the state and progress last shown, so that the
 * screen's own kills are not taken for news.
 */
#include "ui/screens/quest/quest_screen.h"

#include <algorithm>
#include <cmath>

#include "game/cardmanager.h"
#include "game/gameevents.h"
#include "game/hudmanager.h"
#include "game/questmanager.h"
#include "game/regionhelper.h"
#include "game/rewardhelper.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/dragndrop.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/screens/quest/quest_rewards.h"
#include "util/gfxutil.h"
#include "util/rewardutil.h"

namespace ui::screens::quest {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using qvlib::member;
using qvlib::numberOr;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("QUESTS"); }
game::HudManager& hud() { return game::HudManager::getInstance(); }
game::QuestManager& quests() { return game::QuestManager::getInstance(); }
game::UserManager& user() { return game::UserManager::getInstance(); }
common::NavControllerV3& nav() { return common::NavControllerV3::getInstance(); }
void fireGameEvent(const std::string& name) { game::GameEvents::getInstance().fire(name); }
void evaluateTutorial() { game::tutorial::TutorialManagerV3::getInstance().process(); }

// The quest played at this screen's previous entry. It belongs to the module, not to one screen:
// a screen built anew (the player came back to the quest) starts from it when its params name no
// quest.
std::optional<std::string> previousEntryQuest;

// Ids and cids may arrive as text or as numbers; both become text here. Null, booleans, lists and
// objects give nullopt, which the callers treat as "not given".
std::optional<std::string> textOf(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return qvlib::logging::textForm(value);
    return std::nullopt;
}

WidgetPtr container(const platform::display::GroupPtr& parent, const std::string& layout) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->data = {{"layout", layout}};
    return pellux::widgets::Ui::createContainer(options);
}

// Components may be missing when their creation failed, so entering and leaving them goes through
// these null checks.
template <class Component>
void enterIf(const std::shared_ptr<Component>& component) {
    if (component) component->enter();
}

template <class Component>
void exitIf(const std::shared_ptr<Component>& component) {
    if (component) component->exit();
}

void removeView(const platform::display::ObjectPtr& view) {
    if (view) view->removeSelf();
}

}  // namespace

std::shared_ptr<QuestScreen> QuestScreen::create(const Value& params) {
    auto screen = std::make_shared<QuestScreen>();
    screen->build(params);
    return screen;
}

// Builds what lasts as long as the screen. The handlers are set here but subscribed only in enter,
// so nothing reacts to taps or status changes before a quest is chosen. If the main container
// cannot be made, build stops early and enter later sends the player back to the map.
void QuestScreen::build(const Value& params) {
    lifetime_.bindTo(*this);
    params_ = params.is_object() ? params : Value::object();
    methods["getActiveQuestCid"] = [this](const Value&) { return getActiveQuestCid(); };
    methods["getQuestClicks"] = [this](const Value&) { return Value(getQuestClicks()); };
    methods["getActiveQuestStatus"] = [this](const Value&) { return Value(getActiveQuestStatus()); };
    methods["isRewardCardDisplayed"] = [this](const Value&) { return Value(isRewardCardDisplayed()); };
    methods["needsStaminaPotion"] = [this](const Value&) { return Value(needsStaminaPotion()); };
    methods["isBossFightActive"] = [this](const Value&) { return Value(isBossFightActive()); };

    main_ = container(getView(), "default.center");
    if (!main_) return;
    background_ = container(main_, "quest.bgImage");
    if (background_) {
        // The field under the picture: taps land on it also while the picture is missing.
        const double width = util::gfxutil::getRealScreenWidth(), height = util::gfxutil::getRealScreenHeight();
        platform::display::newRect(background_.get(), -width / 2, -height / 2, width, height)
            ->setFillColor(0.05f, 0.06f, 0.08f);
    }
    const auto completed = quests().getCompletedQuestsCid();
    // The player counts as a beginner until both of these quests are completed; having finished
    // just one of them still gives the beginner's hint timeout.
    const bool beginner = std::find(completed.begin(), completed.end(), "Quest 1-1") == completed.end() ||
                          std::find(completed.begin(), completed.end(), "Quest 1-2") == completed.end();
    components::CompQuestClickable::Options tapOptions;
    // The spawn places are relative to the background's centre, where the game's view stays.
    tapOptions.layout = Value();
    tapOptions.parent = background_;
    tapOptions.timeout = beginner ? beginnerHintTimeout : hintTimeout;
    tapGame_ = components::CompQuestClickable::create(tapOptions);
    listener_.setHandler(std::string(components::CompQuestClickable::clickEvent) + "Handler",
                         [this](qvlib::EventDispatcher&, const Value& click) { onQuestClick(click); });
    listener_.setHandler("questStatusUpdatedHandler",
                         [this](qvlib::EventDispatcher&, const Value&) { onQuestStatusUpdated(); });
    bossLayer_ = container(main_, "default.center");
    buildProgressStripe();
    WidgetOptions deckOptions;
    deckOptions.parent = main_;
    deckOptions.data = {{"layout", "quest.minideck"}};
    miniDeck_ = components::CompMiniDeck::create(deckOptions);
    victory_ = effects::FxWonLost::create({.centerImg = effects::FxWonLost::victoryImage,
                                           .blurImg = effects::FxWonLost::victoryImage,
                                           .won = true,
                                           .layout = "quest.spawnCard",
                                           .parent = main_});
    // Built last, because its options take the background, the boss layer, the mini deck, the
    // progress bar and the stripe made above.
    buildBossController();
}

// Makes the stripe and the progress bar that sits on it. The y axis runs downwards from the
// screen's centre: with a height of 800, a status bar of 50 and a stripe of 40, y is -400 + 50 -
// 24 + 20 = -354, so the stripe's centre lies 4 above the status bar's lower edge. The bar starts
// with the range 0 to 1, which enter replaces by the quest's real one.
void QuestScreen::buildProgressStripe() {
    stripe_ = container(main_, "default.center");
    if (!stripe_) return;
    const double width = util::gfxutil::getRealScreenWidth();
    const auto separator = qvlib::display::newImage(stripe_.get(), stripeImg);
    if (separator) {
        separator->setSize(width, stripeHeight);
    }
    // Top centre at the status bar's lower edge, then raised by 0.6 of its height.
    stripe_->y = -util::gfxutil::getRealScreenHeight() / 2 + hud().getStatusBarHeight() - 0.6 * stripeHeight +
                 stripeHeight / 2;
    WidgetOptions barOptions;
    barOptions.parent = stripe_;
    barOptions.data = {{"layout", "default.centerPoint"}, {"img", progressImg}, {"helpId", "quest_progress"},
                       {"min", 0}, {"max", 1}, {"current", 0}};
    progressBar_ = components::CompProgressBar::create(barOptions);
    if (!progressBar_) return;
    progressBar_->setPercentageLabel(true);
    progressBar_->setTextColor({229, 229, 229});
}

// Also called when a quest falls back from its boss to the tap phase, hence the removal of the
// former view. A controller built then has to be entered by the caller, since the screen's own
// enter has already run.
void QuestScreen::buildBossController() {
    if (boss_) removeView(boss_->getViewObject());
    controls::CtrlBossQuest::Options options;
    options.parent = bossLayer_;
    options.bgImageContainer = background_;
    options.miniDeck = miniDeck_;
    options.progressBar = progressBar_;
    options.fightStripe = stripe_;
    options.eventMapId = textOf(member(params_, "eventMapId"));
    boss_ = controls::CtrlBossQuest::create(options);
}

// Keeps the cid for the next enter and does not touch `params_`. Params without a usable cid clear
// one remembered earlier.
void QuestScreen::updateParams(const Value& params) { rememberedCid_ = textOf(member(params, "cid")); }

// Tries the sources from the most specific to the most general: the cid from updateParams, the cid
// and then the id of the build params, the quest of the previous entry, and finally the first
// quest of the default region. A cid that no quest has does not end the search. The id from the
// params is returned unchecked; enter finds out whether a quest belongs to it.
std::optional<std::string> QuestScreen::chooseQuest() {
    // The exchange uses the remembered cid up, so it steers one entry and a later one falls back
    // to the other sources.
    const auto remembered = std::exchange(rememberedCid_, std::nullopt);
    if (remembered)
        if (const auto id = quests().getQuestIdByCid(*remembered)) return id;
    if (const auto cid = textOf(member(params_, "cid"))) {
        if (const auto id = quests().getQuestIdByCid(*cid)) return id;
        logger().warn("No quest has the cid", *cid);
    }
    if (const auto id = textOf(member(params_, "id"))) return id;
    if (previousEntryQuest) return previousEntryQuest;
    const auto region = quests().getRegionData(std::string(defaultRegion));
    if (region) {
        const Value& first = qvlib::element(member(*region, "quests"), 0);
        if (const auto id = textOf(member(first, "quest"))) return id;
    }
    return std::nullopt;
}

Value QuestScreen::getActiveQuestCid() const { return helper_ ? Value(helper_->getQuestCid()) : Value(); }

double QuestScreen::getQuestClicks() const { return helper_ ? helper_->getProgress() : 0; }

std::string QuestScreen::getActiveQuestStatus() const { return helper_ ? helper_->getStatus().getState() : ""; }

// Compares with the cost of a single enemy; a tap that hits several needs a multiple of it and can
// still fall short when this returns false. Without a quest, or without a cost in its data, the
// cost gives no reason for a potion.
bool QuestScreen::needsStaminaPotion() const {
    return helper_ && user().getStamina() < numberOr(member(helper_->getQuestData(), "staminaCost"), 0);
}

// Starts a visit. The quest and its helper come first because the reveals, the background, the
// progress range and the boss deck are all read from them; continueQuest runs only once the
// components are entered, as it puts enemies, the boss or the banner into them.
void QuestScreen::enter() {
    auto& backKey = common::BackButtonManager::getInstance();
    backKey.clear();
    backKey.pushCustomFn(lifetime_.guard([] { nav().popScreen(); }));
    entered_ = true;
    questId_ = chooseQuest();
    helper_ = questId_ ? quests().getQuestHelper(*questId_) : nullptr;
    if (!helper_ || !main_) {
        logger().error("The quest screen has no known quest to play; back to the quest map",
                       questId_.value_or("(none)"));
        // Leaving waits for the next step, so that the change of screen does not begin while this
        // screen is still being entered.
        lifetime_.performWithDelay(0, *this, &QuestScreen::leaveForMap);
        return;
    }
    // Stored only after the helper was found, so a quest that cannot be played does not become the
    // default of a later entry.
    previousEntryQuest = questId_;
    prepareReveals();
    // A player may come back with the taps already done. The flag is then true from the start, and
    // continueQuest goes straight to the boss or the victory.
    clickPhaseEnd_ = helper_->maxClicksReached();
    if (helper_->getProgress() == 0) fireGameEvent("game.click_quest_started");
    setBackground(qvlib::stringField(helper_->getQuestData(), "background"));
    // Settles the stacking: the background lowest, the tap field above it and the mini deck on
    // top, where the field does not cover it.
    if (background_) background_->toBack();
    if (tapGame_) tapGame_->getViewObject()->toFront();
    if (miniDeck_) miniDeck_->getViewObject()->toFront();
    hud().showHud();
    hud().unlockHud();
    hud().updateBackBtn();
    hud().setHighlightButton({"map"});
    if (tapGame_) listener_.subscribeTo(*tapGame_, components::CompQuestClickable::clickEvent);

    const double total = helper_->getMaxEnemies();
    const std::string state = helper_->getStatus().getState();
    double progress = helper_->getProgress();
    // A full count in the "click" state is shown as a new run: 10 of 10 puts the bar at 0. In the
    // "boss" state the same count stays and the bar is full.
    if (progress == total && state == "click") progress = 0;
    if (progressBar_) progressBar_->update({{"current", progress}, {"min", 0}, {"max", total}});
    shownState_ = state;
    shownProgress_ = progress;

    // Subscribed after `shownState_` and `shownProgress_` are set, because the handler compares
    // each update with them.
    listener_.subscribeTo(quests(), "questStatusUpdated");
    enterIf(tapGame_);
    enterIf(progressBar_);
    enterIf(miniDeck_);
    dragndrop_ = common::DragNDrop::getInstance(path);
    if (dragndrop_ && dragndrop_->getViewObject()) {
        getView()->insert(dragndrop_->getViewObject());  // above the main layer, gone with the screen
        dragndrop_->getViewObject()->x = dragndrop_->getViewObject()->y = 0;
        dragndrop_->enter();
    }
    enterIf(victory_);
    enterIf(boss_);
    // Requested on entry, even while waves are still to come, and before continueQuest, which may
    // spawn the boss right away.
    if (helper_->hasBoss() && boss_) boss_->requestBossDeck(*questId_);
    continueQuest();
    prefetchNextQuest();
    auto& audio = qvlib::audio::AudioEngine::getInstance();
    audio.setAtmoState("ambient", 0.7);
    audio.playMusic("music_ambient");
    nav().allowOverlays();
    slideInMiniDeck();
    revealShowing_ = false;
}

void QuestScreen::leaveForMap() { nav().pushScreen(mapPath, Value::object()); }

// Unlike leaveForMap, this takes the event map into account: the boss controller picks the screen
// and its params from the `eventMapId` the screen was built with.
void QuestScreen::leaveForQuestsMap() {
    const auto [screen, params] = controls::CtrlBossQuest::returnScreenFor(textOf(member(params_, "eventMapId")));
    nav().pushScreen(screen, params);
}

// Replaces the picture and scales it evenly until it covers the screen. The larger of the two
// ratios is used: for a screen of 1000 x 600 and a picture of 500 x 400 they are 2 and 1.5, so 2
// is taken, times `backgroundCover`. The smaller one would leave a strip of the field uncovered.
void QuestScreen::setBackground(const std::string& image) {
    removeView(backgroundImage_);
    backgroundImage_ = nullptr;
    if (!background_) return;
    // The background is a remote picture of the quest: the asset facade hands it to its loader.
    const auto picture = image.empty() ? nullptr : pellux::common::Assets::getInstance().getImage(image);
    if (picture) background_->insert(picture);
    // A picture without a size is treated like a missing one, because the scale divides by its
    // width and height.
    if (!picture || picture->width() <= 0 || picture->height() <= 0) {
        logger().warn("The quest's background image is missing; the field stays dark", image);
        removeView(picture);
        return;
    }
    picture->xScale = picture->yScale =
        backgroundCover * std::max(util::gfxutil::getRealScreenWidth() / picture->width(),
                                   util::gfxutil::getRealScreenHeight() / picture->height());
    backgroundImage_ = picture;
}

// Builds hidden reveals ahead of the first draw, using the first "Money" and the first "Card" of
// the quest's reward list. They are placeholders: revealReward gives them the reward that was
// really drawn. A type the list lacks leaves its field null, and revealReward then builds a reveal
// when it needs one.
void QuestScreen::prepareReveals() {
    removeReveals();
    const auto firstOf = [this](const char* type) {
        for (const Value& reward : helper_->getRewardList())
            if (qvlib::stringField(reward, "type") == type) return reward;
        return Value();
    };
    const auto reveal = [this](const Value& reward) -> std::shared_ptr<components::RewardComp> {
        if (reward.is_null()) return nullptr;
        auto made = components::RewardComp::create({.parent = getView(), .reward = reward});
        if (made && made->getViewObject()) made->getViewObject()->isVisible = false;
        return made;
    };
    reveals_.money = reveal(firstOf("Money"));
    const Value card = firstOf("Card");
    reveals_.card = reveal(card);
    // Whether a card will be sold is known only at the draw, so the same card is prepared a second
    // time with the mark set.
    if (!card.is_null()) {
        Value sold = card;
        sold["autosell"] = true;
        reveals_.autosold = reveal(sold);
    }
}

void QuestScreen::removeReveals() {
    // Walks over the addresses of the fields, not over copies, so that the reset empties the
    // members themselves.
    for (auto* reveal : {&reveals_.money, &reveals_.card, &reveals_.autosold, &reveal_}) {
        if (*reveal) {
            (*reveal)->exit();
            removeView((*reveal)->getViewObject());
        }
        reveal->reset();
    }
}

// The layout's place is read before the deck is moved, as it is the target of the slide. With a
// place of 300 and a height of 80 the deck starts at 460 and moves up to 300.
void QuestScreen::slideInMiniDeck() {
    const auto deck = miniDeck_ ? miniDeck_->getViewObject() : nullptr;
    if (!deck) return;
    const double place = deck->y;
    deck->y = place + 2 * deck->height();
    platform::transition::Params slide;
    slide.time = miniDeckSlideMs;
    slide.to = {{platform::transition::Property::y, place}};
    lifetime_.to(deck, std::move(slide));
}

// Loads the next quest's pictures ahead of time. Needs `questId_` to be set; after the last quest
// there is nothing to fetch.
void QuestScreen::prefetchNextQuest() const {
    const auto next = game::regionhelper::getNextQuest(*questId_);
    if (!next) return;
    server::RemoteAssetManager::getInstance().prefetchFiles(quests().getImageListForQuest(*next));
}

// Bar and `shownProgress_` move together. If only the bar moved, the status update that follows a
// kill would look like a change from elsewhere and continue the quest a second time.
void QuestScreen::setProgress(double progress) {
    if (progressBar_) progressBar_->setCurrentValue(progress);
    shownProgress_ = progress;
}

// --- the kill handler ---

void QuestScreen::onQuestClick(const Value& click) {
    if (!helper_ || !tapGame_) return;
    // The tap field is told about each tap, including one that hit no enemy and ends two lines
    // further down.
    tapGame_->receivedClick();
    const Value& enemies = member(click, "enemies");
    const double count = enemies.is_array() ? static_cast<double>(enemies.size()) : 0;
    if (count == 0) return;
    // The whole tap is paid for or nothing happens: 3 enemies at a cost of 2 need 6 stamina, and
    // with 5 no enemy dies and the potion is offered instead.
    const double cost = count * helper_->getStaminaCosts();
    const double xp = count * numberOr(helper_->getXPGain(), 0);
    if (user().getStamina() < cost) {
        offerStaminaPotion();
        return;
    }
    if (miniDeck_) miniDeck_->fire();
    user().addStamina(-cost);
    user().addXp(xp);
    qvlib::audio::AudioEngine::getInstance().playEffect("quest_enemy_destroy");
    const double rating = numberOr(member(click, "tapRating"), 0);
    const double coins = helper_->getCoinsFromTapRating(rating);
    for (const Value& enemy : enemies) {
        if (const auto sound = helper_->resolveEnemySound(qvlib::stringField(enemy, "image")))
            qvlib::audio::AudioEngine::getInstance().playEffect(*sound);
        tapGame_->killEnemy(enemy.value("id", util::Id{0}), rating);
        // Each enemy sends its own coins flying, and they are added to the user by the callback: 3
        // enemies at 4 coins make 12 in all. The callback holds only the number, so it does not
        // depend on this screen still being there.
        tapGame_->showMoneyFlying(qvlib::logging::textForm(Value(coins)),
                                  {numberOr(member(enemy, "x"), 0), numberOr(member(enemy, "y"), 0)},
                                  [coins] { user().addCoins(coins); }, "coins");
    }
    // A random number is used up only if this wave can bring a reward at all.
    const Value reward = helper_->isRewardAvailable(count) ? drawReward() : Value();
    fireGameEvent("quest_click");
    clickPhaseEnd_ = helper_->isClickQuestEnd(count);
    if (clickPhaseEnd_) fireGameEvent("game.click_quest_completed");
    Value marked;
    if (!reward.is_null()) {
        marked = markReward(reward);
        if (miniDeck_) miniDeck_->getViewObject()->toFront();
    }
    if (!marked.is_null()) {
        // Stays set until exit. From here on a status update no longer continues the quest by
        // itself, as that could spawn enemies under a running reveal.
        rewardDrawn_ = true;
        revealReward(marked);
        tapGame_->disableTouch(false);
    }
    // Reported once the reveal has started; the reveal ends on a later step, after the report.
    const auto sequence = helper_->sendClickToServer(count, cost, xp, coins, marked);
    // Kept for the kill that drew the reward and not overwritten by kills without one, so
    // rewardRevealed asks about the report that carried this reward.
    if (!marked.is_null()) rewardSequence_ = sequence;
    const double kills = helper_->getProgress();
    // The progress can be lower than the bar when the count starts again. With the bar at 9 of 10
    // and a progress back at 0, the bar is filled to 10 instead of dropping to empty at the last
    // kill.
    if (progressBar_ && progressBar_->getCurrentValue().value_or(0) <= kills) {
        setProgress(kills);
    } else if (progressBar_) {
        setProgress(progressBar_->getRange().second);
    }
    // Goes on only when the wave is dead and no reward was drawn. With a reward, the end of its
    // reveal calls continueQuest; doing it here too would spawn a second time.
    if (member(click, "allDead") == true && marked.is_null()) {
        if (clickPhaseEnd_) {
            continueQuest();
        } else {
            spawnNextEnemies();
        }
    }
    evaluateTutorial();
}

// The next number of the backend's list decides the draw; with none left there is no draw, and
// the refill asked for below serves the next wave.
Value QuestScreen::drawReward() {
    const auto dice = user().getNextDice();
    Value reward;
    if (dice) {
        reward = game::rewardhelper::chooseReward(helper_->getRewardList(), helper_->getStatus().getCurrentRewardCounts(),
                                                  *dice);
    } else {
        logger().warn("No random number left for the reward draw; this wave draws none", *questId_);
    }
    user().checkDices();
    return reward;
}

// One popup at a time: further taps without enough stamina leave the open one alone.
void QuestScreen::offerStaminaPotion() {
    if (potionPopup_) return;
    potionPopup_ = controls::CtrlPotionPopup::create(
        {.parent = main_, .resourceItem = "stamina_potion", .callback = lifetime_.guard([this](const Value& answer) {
             if (member(answer, "shop") == true) nav().pushOverlay(premiumShopPath);
             // The field is emptied first, so a new popup can be offered later, while the local
             // pointer keeps this one alive until its view is removed.
             const auto popup = std::exchange(potionPopup_, nullptr);
             if (popup) removeView(popup->getViewObject());
         })});
    if (!potionPopup_) return;
    potionPopup_->enter();
    if (const auto view = potionPopup_->getViewObject()) view->toFront();
}

// --- after a reward, at the start and after a status change ---

void QuestScreen::continueQuest(bool afterCardReward) {
    revealShowing_ = false;
    evaluateTutorial();
    if (afterCardReward) fireGameEvent("game.card_taken");
    // Records the state the quest goes on from, so that an update naming the same state is not
    // taken for a change.
    shownState_ = helper_->getStatus().getState();
    if (tapGame_) tapGame_->resetEnemies();
    // While waves remain the next one is spawned, whatever the quest ends with. Only after them
    // does it matter whether there is a boss; a quest without one is won at this point.
    if (!clickPhaseEnd_) {
        spawnNextEnemies();
    } else if (helper_->hasBoss()) {
        fireGameEvent("game.quest_before_boss");
        if (boss_) boss_->spawnBoss(*questId_);
    } else {
        winWithoutBoss();
    }
}

void QuestScreen::spawnNextEnemies() {
    auto enemies = helper_->getNextEnemies();
    if (enemies.empty()) {
        // Without an enemy to tap the quest could not go on: the player goes back to its map.
        logger().error("Quest", *questId_, "draws no enemy to show; back to the quest's map");
        leaveForQuestsMap();
        return;
    }
    if (tapGame_) tapGame_->spawnEnemies(std::move(enemies));
}

// Marks the quest's end in its status before the banner plays. Without a banner the map follows at
// once. The event for the victory is fired in exit, not here, so it does not depend on the banner
// playing to its end.
void QuestScreen::winWithoutBoss() {
    logger().info("Quest", *questId_, "won without a boss; the quest map follows");
    helper_->getStatus().markBossFight(true);
    auto& audio = qvlib::audio::AudioEngine::getInstance();
    audio.stopMusic();
    audio.playEffect("fight_victory_msx");
    audio.playEffect("quest_victory");
    if (!victory_) {
        leaveForMap();
        return;
    }
    victory_->getViewObject()->toFront();
    victory_->start(lifetime_.guard([this] { leaveForMap(); }));
}

// Shows a drawn reward and makes sure rewardRevealed follows on each path, since that is where the
// reward is credited and the quest continued.
void QuestScreen::revealReward(const Value& reward) {
    std::shared_ptr<components::RewardComp> reveal;
    const std::string type = qvlib::stringField(reward, "type");
    // Tested before the type, because a card to be sold still has the type "Card" and would
    // otherwise get the reveal of a kept one.
    if (member(reward, "autosell") == true) {
        reveal = reveals_.autosold;
    } else if (type == "Money") {
        reveal = reveals_.money;
    } else if (type == "Card") {
        reveal = reveals_.card;
    }
    if (reveal) {
        reveal->updateRewardData(reward);
    } else {
        // No prepared reveal for this type: one built now shows it.
        reveal = components::RewardComp::create({.parent = getView(), .reward = reward});
    }
    if (!reveal) {
        // With nothing to show, the reward still takes the usual way with a null card; skipping it
        // would lose the reward and stop the quest.
        revealEndedEarly(nullptr, reward);
        return;
    }
    reveal_ = reveal;
    reveal->enter();
    if (const auto view = reveal->getViewObject()) {
        view->toFront();
        view->isVisible = true;
    }
    revealShowing_ = true;
    // True only while start runs. If the callback comes within that call, the kill is not reported
    // yet and `rewardSequence_` is not set for it, so the end is put off; a callback that comes
    // later goes on directly.
    revealStarting_ = true;
    reveal->start(lifetime_.guard([this, reward](const std::shared_ptr<components::CompCardV3>& card) {
        if (revealStarting_) revealEndedEarly(card, reward);
        else rewardRevealed(card, reward);
    }));
    revealStarting_ = false;
    evaluateTutorial();
}

// A reveal that ends as it starts goes on at the next step, once the kill that drew it is reported.
void QuestScreen::revealEndedEarly(const std::shared_ptr<components::CompCardV3>& card, const Value& reward) {
    util::onNextTick(lifetime_, [this, card, reward] { rewardRevealed(card, reward); });
}

// Credits the reward, then decides what becomes of the card widget and when the quest goes on. The
// reveal is hidden and exited last, after the card's view has been moved to the screen or removed.
void QuestScreen::rewardRevealed(const std::shared_ptr<components::CompCardV3>& card, const Value& reward) {
    const auto done = std::exchange(reveal_, nullptr);
    const bool kept = isKeptCard(reward);
    // Only a plain false means that the report is still waiting for a synchronisation. Without a
    // sequence, or with no definite answer, the reward counts as synchronised and is not added
    // locally, which avoids crediting it twice.
    const bool synchronisedSince = !rewardSequence_ ||
                                   server::ServerInterface::getInstance().wasBeforeLastSync(*rewardSequence_) != false;
    // A kept card is left out because markReward already created it when it was drawn. The copy
    // keeps the reward used below as it was.
    if (!synchronisedSince && !kept) {
        Value granted = reward;
        util::rewardutil::addRewardToUser(granted);
    }
    const bool isCard = member(reward, "isCard") == true;
    const auto cardView = card ? card->getViewObject() : nullptr;
    // Four ways on: a reward without a card widget, such as money, just continues; a sold card or
    // a piece of a known card has its widget removed; a new card or the first piece of one opens
    // the viewer; a kept card that is already known goes to the deck.
    if (!cardView) {
        continueQuest(isCard);
    } else if (!kept && !(member(reward, "isNewCard") == true && qvlib::stringField(reward, "type") == "Cardpiece")) {
        // Sold at once, or nothing that goes into the deck.
        cardView->removeSelf();
        continueQuest(isCard);
    } else {
        getView()->insert(cardView);
        // The widget shows the won card as the player now owns it (its temporary id).
        const auto owned = kept ? game::CardManager::getInstance().getCard(member(reward, "tmpId")) : nullptr;
        if (owned) card->update(owned);
        // A new card holds the quest until the player closes the viewer, which then continues it.
        // A known card is placed and the quest goes on at once.
        if (member(reward, "isNewCard") == true) {
            showNewCard(card, reward, static_cast<bool>(owned));
        } else {
            placeWonCard(card, static_cast<bool>(owned));
            continueQuest(true);
        }
    }
    if (done) {
        if (const auto view = done->getViewObject()) view->isVisible = false;
        done->exit();
    }
}

// Opens the full view of a card the player did not know. The close callback has to exist before
// the viewer does, so it shares a holder that is filled once the viewer is made. Holder and card
// are kept as weak pointers, so the callback keeps neither widget alive.
void QuestScreen::showNewCard(const std::shared_ptr<components::CompCardV3>& card, const Value& reward, bool owned) {
    components::FullCardParams params;
    params.options.cardPiece = qvlib::stringField(reward, "type") == "Cardpiece";
    params.options.onlyZoomButton = !params.options.cardPiece;
    // The viewer is removed once the player closed it; an owned card then goes to the deck.
    auto viewer = std::make_shared<std::weak_ptr<components::CompCardfullscreenV3>>();
    *viewer = components::createFullCardWithDefaultScaleBehaviour(
        params, card->getCardData(), card, lifetime_.guard([this, viewer, owned, weakCard = std::weak_ptr(card)] {
            if (const auto won = weakCard.lock()) {
                // An owned card moves on to the deck. For a first piece there is no card to place,
                // so its widget is removed.
                if (owned) {
                    placeWonCard(won, true);
                } else {
                    removeView(won->getViewObject());
                }
            }
            if (const auto shown = viewer->lock()) removeView(shown->getViewObject());
            continueQuest(true);
        }));
}

// Finds a place for the won card's widget. If slot and mana pool allow, the card is first stored
// in the deck; then the mini deck may take the widget over. If it does not, or the card is not
// owned, the widget goes to the HUD's deck entry and is removed on arrival.
void QuestScreen::placeWonCard(const std::shared_ptr<components::CompCardV3>& card, bool owned) {
    const auto cardView = card->getViewObject();
    if (owned && miniDeck_ && miniDeck_->checkSlotAndManaPool(*card)) miniDeck_->persistNewCard(*card);
    if (owned && miniDeck_ && miniDeck_->receiveCard(card)) return;
    if (cardView) hud().receiveObject("deck", cardView, [weak = std::weak_ptr(cardView)] {
        if (const auto view = weak.lock()) view->removeSelf();
    });
}

// Tells the backend's news from echoes of this screen's own play. During a boss fight updates are
// ignored, so they cannot restart the quest in the middle of it.
void QuestScreen::onQuestStatusUpdated() {
    if (!helper_ || isBossFightActive()) return;
    const game::QuestStatus status = quests().getQuestStatus(*questId_);
    const std::string state = status.getState();
    double progress = status.getProgress();
    const double total = helper_->getMaxEnemies();
    // The backend's answer to the last kill of a quest without a boss holds its kills at the total
    // or back at 0: that run is over and the victory banner leads to the map. Any other change is
    // taken, and the run goes on from it.
    const bool runEnded = clickPhaseEnd_ && !helper_->hasBoss();
    // With a total of 10, a finished run without a boss ends here at 0 or at 10. A progress of 4
    // passes, because it belongs to a run that is still open.
    if (runEnded && state == "click" && (progress == 0 || progress >= total)) {
        shownState_ = state;
        shownProgress_ = progress;
        return;
    }
    // After a kill has set the shown progress to 7, an update with "click" and 7 stops here, while
    // 8 goes on. In the "boss" state the progress does not matter, as the bar is full anyway.
    if (state == shownState_ && (state == "boss" || progress == shownProgress_)) return;
    // The quest went from its boss back to the waves, so the used controller is replaced by a new
    // one, ready for the next boss.
    if (state == "click" && shownState_ == "boss") {
        buildBossController();
        enterIf(boss_);
    }
    if (state == "boss") progress = total;
    if (!rewardDrawn_) {
        // Read again from the helper, because the flag still describes the run before this change
        // and would send continueQuest the wrong way.
        clickPhaseEnd_ = helper_->maxClicksReached();
        if (helper_->hasBoss() && boss_) boss_->requestBossDeck(*questId_);
        continueQuest();
    }
    if (progressBar_) progressBar_->update({{"current", progress}, {"min", 0}, {"max", total}});
    shownState_ = state;
    shownProgress_ = progress;
}

void QuestScreen::refresh() {
    if (isBossFightActive()) boss_->bossFightResumed();
    hud().setHighlightButton({"map"});
}

// Ends a visit and leaves the built components for the next one. The check of `entered_` matters
// for the back key: a second exit would otherwise take away a function that another screen has
// pushed.
void QuestScreen::exit() {
    if (!entered_) return;
    exitIf(tapGame_);
    exitIf(progressBar_);
    exitIf(miniDeck_);
    if (dragndrop_) dragndrop_->exit();
    exitIf(victory_);
    exitIf(boss_);
    if (potionPopup_) removeView(std::exchange(potionPopup_, nullptr)->getViewObject());
    rewardDrawn_ = false;
    if (tapGame_) listener_.unsubscribeFrom(*tapGame_);
    listener_.unsubscribeFrom(quests());
    // Steps still waiting are dropped before the reveals and `questId_` go. A rewardRevealed left
    // for the next step would otherwise continue the quest and read an id that is no longer set.
    lifetime_.cancelAll();
    qvlib::audio::AudioEngine::getInstance().setAtmoState("ambient", 0);
    removeReveals();
    // A quest without a boss is completed here as well, whether the banner played to its end or
    // the player left during it. This must come before `questId_` is emptied and needs the flag as
    // the last kill left it.
    if (helper_ && clickPhaseEnd_ && !helper_->hasBoss()) {
        helper_->getStatus().markBossFight(true);
        fireGameEvent("game.quest_victory");
    }
    questId_.reset();
    entered_ = false;
    common::BackButtonManager::getInstance().popFn();
    rememberedCid_.reset();
}

// Registers a factory under the screen's path, so the screen is built with the params of the
// navigation that asks for it. The callbacks offered by the registry are not used.
void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        QuestScreen::path, [](const Value& params, const common::ScreenCallbacks&) { return QuestScreen::create(params); });
}

}  // namespace ui::screens::quest
