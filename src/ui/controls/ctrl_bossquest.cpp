/*
 * Runs a boss quest from the entrance to the screen after the fight. spawnBoss chains steps that
 * wait for the boss deck, load its images and bring in the views, which coroutines build while the
 * animations run; the attack button then starts a second chain that hands the card slots over and
 * sends the fight. The server's answer drives playback, banner and navigation. A step continues
 * the chain by calling next, so a path that drops next stalls it. enter must come before
 * spawnBoss, as it subscribes to the server and hides the view.
 */
#include "ui/controls/ctrl_bossquest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "game/cardmanager.h"
#include "game/facebookmanager.h"
#include "game/fight/visualization.h"
#include "game/gameevents.h"
#include "game/gamefeaturemanager.h"
#include "game/hudmanager.h"
#include "game/lifecyclemanager.h"
#include "game/questmanager.h"
#include "game/setsmanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/tutorial/tutorialstate.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "platform/runtime/runtime.h"
#include "platform/transition/easing.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/random.h"
#include "qvlib/utils/successive.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/card_decoration.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using components::CompCardV3;
using platform::transition::Property;
using qvlib::member;
namespace card_parts = components::card_parts;
namespace easing = platform::transition::easing;

qvlib::logging::Logger& bossQuestLogger() { return qvlib::logging::getLogger("BOSSQUEST"); }

// Targets are absolute property values; a caller that wants a relative move adds the current value
// itself, as in stripe->y - 2 * stripe->height().
platform::transition::Params tween(double time, std::vector<std::pair<Property, double>> to,
                                   easing::Easing curve = easing::linear, std::function<void()> onComplete = nullptr) {
    platform::transition::Params params;
    params.time = time;
    params.to = std::move(to);
    params.easing = curve;
    params.onComplete = std::move(onComplete);
    return params;
}

// Called without a value, it sets the key to a null Value; exit and finishBossFight use this form
// to take a state back.
void setTutorialState(const std::string& key, const Value& value = Value()) {
    game::tutorial::TutorialState::getInstance().setState(key, value);
}

double numberAt(const Value& record, const char* key, double fallback) {
    return qvlib::numberField(record, key).value_or(fallback);
}

void playEffect(const std::string& name) { qvlib::audio::AudioEngine::getInstance().playEffect(name); }

double screenHeight() { return pellux::layouts::LayoutManager::getInstance().screenHeight(); }

// A deck entry {card_template_id, level} as an enemy card record; level 1 when absent.
game::CardPtr enemyCard(const Value& entry) {
    // A null result stands for an empty place in the deck. Because deckEntry answers an index out
    // of range with a null Value, enemyCard(deckEntry(...)) needs no check in between.
    if (!entry.is_object() || member(entry, "card_template_id").is_null()) return nullptr;
    return game::CardManager::getInstance().createEnemyCard(
        {{"card_template_id", member(entry, "card_template_id")}, {"level", numberAt(entry, "level", 1)}});
}

// Entry i (1 to 5) of the boss deck record's `deck`.
const Value& deckEntry(const Value& record, int i) {
    const Value& deck = member(record, "deck");
    // The function returns a reference, so the empty result has to be static to outlive the call.
    // A found entry refers into the record and must not be kept longer than it.
    static const Value none;
    return deck.is_array() && i >= 1 && static_cast<std::size_t>(i) <= deck.size() ? deck[static_cast<std::size_t>(i - 1)]
                                                                                   : none;
}

int bossIndex(const Value& record) {
    // The boss's place in the deck counts from 1. A missing number gives 1, and so does one
    // outside 1 to 5: 0 and 7 both end as 1.
    const int boss = static_cast<int>(numberAt(record, "boss", 1));
    return boss >= 1 && boss <= 5 ? boss : 1;
}

// The boss's title or introduction: the text centred both ways and fitted into the layout's box.
pellux::widgets::WidgetPtr bossText(const pellux::widgets::WidgetPtr& parent, const char* layout, const char* style,
                                    const std::string& text) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->data = {{"layout", layout},           {"style", style},
                     {"txt", text},                {"fitText", true},
                     {"lineSpacing", 0},           {"txtAlignHorizontal", "center"},
                     {"txtAlignVertical", "center"}};
    options->parent = parent;
    options->renderer = &pellux::renderer::textfieldlabelrenderer2;
    return pellux::widgets::Ui::createLabel(options);
}

// Boss and player cards look the same apart from enemyMode, which is true for the boss's side.
Value cardOptions(bool enemy) {
    return {{"stats", true},     {"enemyMode", enemy}, {"xpBar", false},
            {"showMana", false}, {"showLevel", true},  {"showArrows", true}};
}

}  // namespace

std::shared_ptr<CtrlBossQuest> CtrlBossQuest::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout);
    if (!view) {
        bossQuestLogger().error("The boss quest controller needs a parent");
        return nullptr;
    }
    // The view owns the controller, so the controller lives no longer than the view unless a
    // caller holds on to the returned handle.
    const auto controller = view->own(std::shared_ptr<CtrlBossQuest>(new CtrlBossQuest()));
    controller->self_ = controller;
    controller->view_ = view;
    controller->options_ = options;
    controller->lifetime_.bindTo(*view);
    controller->build();
    util::destroyOnRemoval(*view, controller);
    return controller;
}

void CtrlBossQuest::build() {
    const auto view = getViewObject();
    // Without a background container there is no lightning effect, so every later use of
    // lightning_ checks it first.
    if (options_.bgImageContainer) lightning_ = effects::FxLightning::create({options_.bgImageContainer});
    const std::array<std::pair<Banner, const char*>, 3> kinds{{{victory, "victory"}, {defeat, "defeat"}, {draw, "draw"}}};
    for (const auto& [kind, result] : kinds) {
        auto options = effects::FxWonLost::optionsFor(result);
        options.layout = "quest.spawnCard";
        options.parent = view;
        banners_[kind] = effects::FxWonLost::create(options);
    }
    threads_ = qvlib::utils::ThreadManager::create();
    catcher_ = components::CompClickCatcher::create({.parent = view});
    // The handlers are only set here. The server events are subscribed in enter, and a card's tap
    // in openViewerOnTap, once that card exists.
    serverListener_.setHandler("bossDeckReceivedHandler",
                               [this](qvlib::EventDispatcher&, const Value& record) { onBossDeck(record); });
    serverListener_.setHandler("bossResultReceivedHandler",
                               [this](qvlib::EventDispatcher&, const Value& answer) { onBossResult(answer); });
    cardListener_.setHandler("cardClickedHandler",
                             [this](qvlib::EventDispatcher& sender, const Value&) { openBigCard(sender); });
}

const std::shared_ptr<effects::FxWonLost>& CtrlBossQuest::banner(int result) const {
    // Result 1 is a victory, 2 a defeat, and any other value, such as the fallback 0, a draw. The
    // banner returned may be null if it could not be made.
    return banners_[result == 1 ? victory : result == 2 ? defeat : draw];
}

void CtrlBossQuest::enter() {
    // The status is reset even on a repeated enter; the rest runs once until the next exit.
    setTutorialState("fight_screen_status", "");
    if (entered_) return;
    entered_ = true;
    if (lightning_) lightning_->enter();
    for (const auto& banner : banners_) {
        if (banner) banner->enter();
    }
    threads_->enter();
    if (catcher_) catcher_->enter();
    if (!subscribed_) {
        auto& server = server::ServerInterface::getInstance();
        serverListener_.subscribeTo(server, "bossDeckReceived");
        serverListener_.subscribeTo(server, "bossResultReceived");
        subscribed_ = true;
    }
    // The view stays hidden until spawnBoss shows it.
    if (const auto view = getViewObject()) view->isVisible = false;
}

void CtrlBossQuest::exit() {
    if (!entered_) return;
    // The flag is cleared first, so a second call, for instance from destroy after an explicit
    // exit, returns at once.
    entered_ = false;
    setTutorialState("fight_screen_status");
    setTutorialState("fight_result");
    setTutorialState("forecast_fight_result");
    // Pending timers and tweens go before the members they work on are released, so none of them
    // resumes a step halfway through the teardown.
    lifetime_.cancelAll();
    answerTimer_ = 0;
    fightDone_ = false;
    auto& hud = game::HudManager::getInstance();
    hud.unlockHud();
    hud.abortWaitingIndicator();
    removeBigCard();
    // The handed-over slots are shared handles; emptying the arrays gives up the controller's
    // share in them.
    playerSlots_ = {};
    bossSlots_ = {};
    if (subscribed_) {
        serverListener_.unsubscribeFrom(server::ServerInterface::getInstance());
        subscribed_ = false;
    }
    // Dropping both callbacks keeps a fight answer or boss deck that still comes in from resuming
    // this run.
    resultCallback_ = nullptr;
    parkedForDeck_ = nullptr;
    // The member is emptied before the cancel function runs, so the chain cannot be cancelled
    // twice.
    if (cancelSteps_) std::exchange(cancelSteps_, nullptr)();
    if (lightning_) lightning_->exit();
    for (const auto& banner : banners_) {
        if (banner) banner->exit();
    }
    threads_->exit();
    if (catcher_) catcher_->exit();
    if (fight_) fight_->exit();
    // A back handler of the fight goes with the controller, so the key works again.
    if (backHandlerPushed_) {
        common::BackButtonManager::getInstance().popFn();
        backHandlerPushed_ = false;
    }
}

void CtrlBossQuest::destroy() { exit(); }

// The answer comes through the "bossDeckReceived" subscription made in enter, not as a return
// value. It may arrive before or after spawnBoss, since onBossDeck keeps the record until the
// entrance asks for it.
void CtrlBossQuest::requestBossDeck(const Value& questId) { server::ServerInterface::getInstance().requestBossDeck(questId); }

// Keeps the record and starts loading its images at once, ahead of stepLoadImages, which asks for
// the card images again and waits for them.
void CtrlBossQuest::onBossDeck(const Value& record) {
    bossDeckRecord_ = record;
    std::vector<std::string> images;
    const std::string bossImage = qvlib::stringField(record, "bossImage");
    if (!bossImage.empty()) images.push_back(bossImage);
    for (int i = 1; i <= 5; ++i) {
        const Value& id = member(deckEntry(record, i), "card_template_id");
        if (id.is_null()) continue;
        for (auto& image : game::CardManager::getInstance().getCardImageList(id)) images.push_back(std::move(image));
    }
    server::RemoteAssetManager::getInstance().prefetchFiles(images);
    if (parkedForDeck_) {
        bossQuestLogger().info("The boss deck came after its wait was given up; the entrance goes on");
        game::HudManager::getInstance().abortWaitingIndicator();
        // The parked step is taken out before it resumes, so a further deck record does not run
        // the entrance a second time. As bossDeckRecord_ is set by now, awaitBossDeck goes
        // straight on without looking at the timeout.
        awaitBossDeck(std::exchange(parkedForDeck_, nullptr));
    }
}

void CtrlBossQuest::onBossResult(const Value& answer) {
    if (!resultCallback_) return;  // a second answer after a re-send, or none awaited
    // The callback is taken out before it runs, so one request leads to one playback;
    // sendBossFight sets a new one for each request.
    std::exchange(resultCallback_, nullptr)(answer);
}

// --- the entrance ---

void CtrlBossQuest::spawnBoss(const Value& questId) {
    questId_ = questId;
    quest_ = game::QuestManager::getInstance().getQuestHelper(questId);
    // Without the quest the view stays hidden and no step starts.
    if (!quest_) {
        bossQuestLogger().error("spawnBoss: the game data has no quest", questId.dump());
        return;
    }
    const auto view = getViewObject();
    if (!view) return;
    view->isVisible = true;
    qvlib::audio::AudioEngine::getInstance().stopMusic();
    playEffect("fx_lightning_long");
    auto& layout = pellux::layouts::LayoutManager::getInstance();
    // The rectangle reaches dimMargin past the screen on either side. Starting at minus half its
    // size centres it on the view's origin.
    const double width = layout.screenWidth() + 2 * dimMargin;
    const double height = layout.screenHeight() + 2 * dimMargin;
    auto dim = platform::display::newRect(view.get(), -width / 2, -height / 2, width, height);
    dim->setFillColor(0.0f, 0.0f, 0.0f);
    // It starts transparent, and the tween below darkens it to dimAlpha.
    dim->alpha = 0;
    dim_ = dim;
    lifetime_.to(dim_, tween(dimMs, {{Property::alpha, dimAlpha}}));
    // The steps run in this order, each starting when the one before calls next, and entranceDone
    // follows the last. The returned function cancels the chain and is kept for exit.
    cancelSteps_ = qvlib::utils::succ({[this](const Next& next) { stepAwaitDeck(next); },
                                       [this](const Next& next) { stepLoadImages(next); },
                                       [this](const Next& next) { stepThunder(next); },
                                       [this](const Next& next) { stepBossCard(next); },
                                       [this](const Next& next) { stepDecks(next); },
                                       [this](const Next& next) { stepAttackButton(next); }},
                                      [this] { entranceDone(); });
}

void CtrlBossQuest::strikeLightning(int strikes, bool damped, Next done) {
    // The function calls itself with one strike fewer per beat and reports at zero: with 5
    // strikes, done comes after the fifth has lasted its full time.
    if (strikes <= 0) {
        if (done) done();
        return;
    }
    if (lightning_) {
        // The bolt comes to the front with a random height and tilt, so that strikes in a row do
        // not look alike.
        if (const auto bolt = lightning_->getViewObject()) {
            bolt->toFront();
            bolt->y = static_cast<double>(qvlib::utils::randomInt(-79, 80));
            bolt->rotation = static_cast<double>(qvlib::utils::randomInt(-29, 30));
        }
        lightning_->start();
    }
    // The shake gets no callback, because the timer below carries the sequence. The beat therefore
    // also holds when there is no background to shake, and the loops that wait by striking keep
    // their pace.
    shakeBackground(shakeSteps, shakeAmplitude, damped, nullptr);
    // The strike lasts as long as its shake; a timer keeps the beat exact whatever the frames do.
    lifetime_.performWithDelay(damped ? dampedStrikeMs : strikeMs, *this, &CtrlBossQuest::strikeLightning, strikes - 1,
                               damped, std::move(done));
}

// Each call moves the background to one random place near its rest position and, when that tween
// ends, calls itself with one step fewer; the last call brings it back to rest.
void CtrlBossQuest::shakeBackground(int steps, double amplitude, bool damped, Next done) {
    const auto& background = options_.bgImageContainer;
    if (!background) {
        if (done) done();
        return;
    }
    // A new shake takes over from one still running.
    if (shakeTween_) lifetime_.cancel(shakeTween_);
    // The rest position is taken once, before the first shake. Reading it again when one shake
    // interrupts another would take a displaced position as rest, and the background would drift.
    if (!backgroundRest_) backgroundRest_ = platform::display::Point{background->x, background->y};
    const auto rest = *backgroundRest_;
    if (steps <= 0) {
        shakeTween_ = lifetime_.to(background, tween(damped ? dampedShakeReturnMs : shakeReturnMs,
                                                     {{Property::x, rest.x}, {Property::y, rest.y}}, easing::linear,
                                                     [done = std::move(done)] {
                                                         if (done) done();
                                                     }));
        return;
    }
    // The vertical shake is about a third of the horizontal one.
    const double vertical = 0.33 * amplitude;
    const auto draw = [](double span) {
        // The draw is shifted by half the span to lie around zero: an amplitude of 30 gives x
        // offsets from -14 to 15. The lower bound of 1 keeps the range valid for small spans, such
        // as a vertical span of 0.66, whose floor is 0.
        return static_cast<double>(qvlib::utils::randomInt(1, std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(span))))) -
               span / 2;
    };
    const double dx = draw(amplitude);
    const double dy = draw(vertical);
    shakeTween_ = lifetime_.to(background, tween(shakeStepMs, {{Property::x, rest.x + dx}, {Property::y, rest.y + dy}}, easing::linear,
                                                 [this, steps, amplitude, damped, done = std::move(done)] {
                                                     // A damped shake loses a tenth of its amplitude per
                                                     // step, for instance 30, 27, 24.3; an undamped one
                                                     // keeps it.
                                                     shakeBackground(steps - 1, damped ? amplitude * 0.9 : amplitude, damped, done);
                                                 }));
}

void CtrlBossQuest::waitWithLightning(std::function<bool()> condition, Next done) {
    // The condition is tested first and then once after every strike. If it already holds, done
    // runs at once and no lightning shows.
    if (condition()) {
        done();
        return;
    }
    strikeLightning(1, false, [this, condition = std::move(condition), done = std::move(done)] {
        waitWithLightning(condition, done);
    });
}

void CtrlBossQuest::stepAwaitDeck(const Next& next) {
    // The timeout counts from here, across all the strikes of the wait.
    deckWaitStart_ = platform::runtime::Runtime::getInstance().getTimer();
    if (!bossDeckRecord_) game::HudManager::getInstance().scheduleWaitingIndicator(loadingDelayMs, _T("Loading"));
    // One strike comes before the first check, so the entrance opens with lightning even when the
    // deck is already there.
    strikeLightning(1, false, [this, next] { awaitBossDeck(next); });
}

void CtrlBossQuest::awaitBossDeck(Next next) {
    if (bossDeckRecord_) {
        // The entrance works on its own copy. A record that arrives later replaces bossDeckRecord_
        // but does not change the cards or texts of an entrance under way.
        entranceDeck_ = *bossDeckRecord_;
        next();
        return;
    }
    if (platform::runtime::Runtime::getInstance().getTimer() - deckWaitStart_ >= bossDeckTimeoutMs) {
        bossQuestLogger().error("No boss deck for quest", questId_.dump(), "after", bossDeckTimeoutMs, "ms");
        // Giving up does not end the chain: the continuation is parked, the strikes stop, and
        // onBossDeck picks it up if the deck comes after all.
        parkedForDeck_ = std::move(next);
        return;
    }
    strikeLightning(1, false, [this, next = std::move(next)] { awaitBossDeck(next); });
}

void CtrlBossQuest::stepLoadImages(const Next& next) {
    auto& hud = game::HudManager::getInstance();
    // The indicator from the deck wait is ended and scheduled anew, so its delay starts again for
    // the images.
    hud.abortWaitingIndicator();
    hud.scheduleWaitingIndicator(loadingDelayMs, _T("Loading"));
    std::vector<std::string> images;
    for (int i = 1; i <= 5; ++i) {
        const Value& id = member(deckEntry(entranceDeck_, i), "card_template_id");
        if (id.is_null()) continue;
        for (auto& image : game::CardManager::getInstance().getCardImageList(id)) images.push_back(std::move(image));
    }
    // Cleared before the request goes out, so a completion that came immediately would not be
    // overwritten.
    imagesLoaded_ = false;
    server::RemoteAssetManager::getInstance().prefetchFiles(images, lifetime_.guard([this] { imagesLoaded_ = true; }));
    // Lightning fills the wait; the chain moves on at the first beat after the completion has set
    // imagesLoaded_.
    waitWithLightning([this] { return imagesLoaded_; }, [next] {
        game::HudManager::getInstance().abortWaitingIndicator();
        next();
    });
}

void CtrlBossQuest::stepThunder(const Next& next) {
    // The boss card's views are built while the thunder plays; the next step waits for this job.
    bossCardJob_ = run(buildBossCard());
    // Five full strikes and a damped one run beside the chain, which goes on without waiting for
    // them.
    strikeLightning(5, false, [this] { strikeLightning(1, true, nullptr); });
    next();
}

void CtrlBossQuest::stepBossCard(const Next& next) {
    // The job must be finished first, because the lines below read the light, texts and thumbnail
    // it creates.
    threads_->waitTillFinished(bossCardJob_, [this, next] {
        // The boss deck is built during the card's entrance, so that stepDecks has less to wait
        // for.
        bossDeckJob_ = run(buildBossDeck());
        if (const auto& stripe = options_.fightStripe) {
            // The stripe moves up by twice its height: at y 100 with a height of 40 it ends at 20.
            // The weak handle in the callback does not keep it alive.
            lifetime_.to(stripe, tween(400, {{Property::y, stripe->y - 2 * stripe->height()}}, easing::linear,
                                       [weak = std::weak_ptr(stripe)] {
                                           if (const auto hidden = weak.lock()) hidden->isVisible = false;
                                       }));
            stripe->toFront();
        }
        if (bossLight_) {
            bossLight_->isVisible = true;
            lifetime_.to(bossLight_, tween(400, {{Property::alpha, 1}}));
        }
        playEffect("fx_bosscard_slidein");
        for (const auto& text : {title_, intro_}) {
            if (!text) continue;
            text->isVisible = true;
            lifetime_.to(text, tween(400, {{Property::alpha, 1}}));
        }
        // The chain hangs on the thumbnail's tween; without a thumbnail it has to be continued by
        // hand.
        if (!thumbnail_) {
            next();
            return;
        }
        // The thumbnail shrinks from the scale of 3 set in buildBossCard to 1.25 while it fades
        // in, as if it came down onto the screen.
        lifetime_.to(thumbnail_, tween(800, {{Property::xScale, 1.25}, {Property::yScale, 1.25}, {Property::alpha, 1}},
                                       easing::outExpo, next));
    });
}

void CtrlBossQuest::stepDecks(const Next& next) {
    // The waits are nested, so the player's deck is begun only after the boss's is built, and the
    // attack button after both.
    threads_->waitTillFinished(bossDeckJob_, [this, next] {
        playerDeckJob_ = run(buildPlayerDeck());
        threads_->waitTillFinished(playerDeckJob_, [this, next] {
            attackJob_ = run(buildAttackButton());
            if (const auto mini = options_.miniDeck ? options_.miniDeck->getViewObject() : nullptr)
                lifetime_.to(mini, tween(600, {{Property::y, mini->y + 2 * mini->height()}}));
            // Objects created meanwhile may cover the older ones, so these are raised again. The
            // last one raised lies on top, which puts the boss's thumbnail above the decks and
            // texts.
            for (const auto& object : std::initializer_list<platform::display::ObjectPtr>{
                     options_.fightStripe, bossLight_, intro_, title_, thumbnail_}) {
                if (object) object->toFront();
            }
            // The deck still stands half a screen above the centre, where buildBossDeck put it, so
            // showing it now prepares its slide.
            if (const auto deck = bossDeck_ ? bossDeck_->getViewObject() : nullptr) deck->isVisible = true;
            for (const auto& text : {title_, intro_}) {
                if (text)
                    lifetime_.to(text, tween(400, {{Property::alpha, 0}}, easing::linear, [weak = std::weak_ptr(text)] {
                        if (const auto hidden = weak.lock()) hidden->isVisible = false;
                    }));
            }
            if (bossLight_) {
                // The decks slide in when the light has faded; if there is no light, the other
                // branch starts them directly.
                lifetime_.to(bossLight_, tween(400, {{Property::alpha, 0}, {Property::rotation, 0}}, easing::linear,
                                               [this, next] { slideDecksIn(next); }));
            } else {
                slideDecksIn(next);
            }
        });
    });
}

void CtrlBossQuest::slideDecksIn(const Next& next) {
    const auto bossView = bossDeck_ ? bossDeck_->getViewObject() : nullptr;
    const auto playerView = playerDeck_ ? playerDeck_->getViewObject() : nullptr;
    // The player's deck slides alongside and reports nothing; the boss deck's tween below carries
    // the chain.
    if (playerView) lifetime_.to(playerView, tween(deckSlideMs, {{Property::y, playerDeckHome_}}, easing::outExpo));
    // With no boss deck there is no slot to land in, so the flight of the boss card is left out.
    if (!bossView) {
        next();
        return;
    }
    lifetime_.to(bossView, tween(deckSlideMs, {{Property::y, bossDeckHome_}}, easing::outExpo, [this, next] { landBossCard(next); }));
}

void CtrlBossQuest::landBossCard(const Next& next) {
    playEffect("quest_reward_collect");
    // The boss's side mirrors the deck record: entry 1 belongs in slot 5, entry 3 in slot 3, entry
    // 5 in slot 1. buildBossDeck uses the same formula and leaves this slot free.
    const int slotNumber = 6 - bossIndex(entranceDeck_);
    const auto slot = bossDeck_->getCardSlotComponent(slotNumber);
    const auto view = getViewObject();
    if (!slot || !thumbnail_ || !view) {
        next();
        return;
    }
    const auto size = slot->getCardSize();
    // The slot's position is in content coordinates and is converted to those of the view, the
    // thumbnail's parent.
    const auto target = view->contentToLocal({size.x, size.y});
    const double width = thumbnail_->width();
    // The thumbnail shrinks to the slot's width: 120 wide over a slot of 60 gives 0.5. A width of
    // 0 gives 1 rather than a division by zero.
    const double scale = width > 0 ? size.w / width : 1;
    lifetime_.to(thumbnail_, tween(bossFlightMs, {{Property::x, target.x}, {Property::y, target.y},
                                                  {Property::xScale, scale}, {Property::yScale, scale}},
                                   easing::linear, [this, slotNumber, next] {
                                       if (bossCard_) {
                                           // The real card enters the slot only when the thumbnail
                                           // has arrived above it. The thumbnail then fades out,
                                           // which hides the exchange.
                                           bossDeck_->setCard(slotNumber, bossCard_);
                                           bossCard_->enter();
                                           bossCard_->getViewObject()->isVisible = true;
                                       }
                                       lifetime_.to(thumbnail_, tween(bossFlightMs, {{Property::alpha, 0}}, easing::linear,
                                                                      [this, next] {
                                                                          thumbnail_->isVisible = false;
                                                                          next();
                                                                      }));
                                   }));
}

void CtrlBossQuest::stepAttackButton(const Next& next) {
    threads_->waitTillFinished(attackJob_, [this, next] {
        if (const auto deck = playerDeck_ ? playerDeck_->getViewObject() : nullptr) deck->toFront();
        playEffect("fx_metallic_transition");
        // If the bar or the button could not be built, the entrance still completes, and
        // entranceDone copes with a missing button.
        if (!attackBar_ || !attackButton_) {
            next();
            return;
        }
        attackBar_->isVisible = true;
        lifetime_.to(attackBar_, tween(200, {{Property::alpha, 1}}, easing::linear, [this, next] {
            if (ornament_) {
                ornament_->isVisible = true;
                lifetime_.to(ornament_, tween(300, {{Property::xScale, 1}, {Property::yScale, 1}}, easing::outExpo));
            }
            // The parts come one after another: the bar fades in for 200 ms, the ornament starts
            // to grow, and 200 ms later the button follows. The button's tween calls next.
            lifetime_.performWithDelay(200, *this, &CtrlBossQuest::growAttackButton, next);
        }));
    });
}

void CtrlBossQuest::growAttackButton(const Next& next) {
    // attackButton_ must be set; stepAttackButton has checked it before it schedules this call.
    const auto button = attackButton_->getViewObject();
    button->isVisible = true;
    lifetime_.to(button, tween(500, {{Property::xScale, 1}, {Property::yScale, 1}}, easing::outExpo, next));
}

void CtrlBossQuest::entranceDone() {
    // The chain has finished, so exit has nothing left to cancel.
    cancelSteps_ = nullptr;
    // Set before process, so that the tutorial manager finds the new status when it runs.
    setTutorialState("fight_screen_status", "prepare");
    game::tutorial::TutorialManagerV3::getInstance().process();
    if (!attackButton_) return;
    // The button was built locked and opens only now, when the slots and cards that the fight
    // needs are in place.
    attackButton_->unlock();
    attackButton_->pulsingOn();
    attackButton_->setCallback(lifetime_.guard([this](widgets::WidgetOptions&) { startBossFight(); }));
    // startBossFight refuses to run until this is set and clears it again.
    attackReady_ = true;
}

// Hands a coroutine to the thread manager and returns the handle that waitTillFinished needs to
// wait for that one job.
std::shared_ptr<qvlib::utils::Coroutine> CtrlBossQuest::run(qvlib::utils::Coroutine coroutine) {
    auto job = std::make_shared<qvlib::utils::Coroutine>(std::move(coroutine));
    threads_->addCoroutine(job);
    return job;
}

std::shared_ptr<CompCardV3> CtrlBossQuest::makeCard(const Value& options, const game::CardPtr& record) {
    const auto view = getViewObject();
    auto card = CompCardV3::create(options, view);
    if (!card) return nullptr;
    // New cards are hidden, as they first stand in the controller's own view. The caller shows a
    // card after putting it into its slot.
    card->getViewObject()->isVisible = false;
    card->update(record);
    return card;
}

void CtrlBossQuest::openViewerOnTap(const std::shared_ptr<CompCardV3>& card) {
    // A null card is accepted, so results of makeCard can be passed on unchecked. handOverSlots
    // ends the subscription for cards in the slots.
    if (card) cardListener_.subscribeTo(*card, "cardClicked");
}

void CtrlBossQuest::openBigCard(qvlib::EventDispatcher& sender) {
    // The event brings just a reference to its sender, while the viewer needs a shared handle. The
    // handle is found by comparing addresses with the boss card and the cards in both decks.
    auto* tapped = dynamic_cast<CompCardV3*>(&sender);
    const auto view = getViewObject();
    if (!tapped || !view) return;
    // The widget's own handle: its view owns it.
    std::shared_ptr<CompCardV3> source;
    for (const auto& known : {bossCard_}) {
        if (known.get() == tapped) source = known;
    }
    for (const auto& deck : {bossDeck_, playerDeck_}) {
        if (!deck || source) continue;
        for (const auto& [slot, card] : deck->getCards()) {
            if (card.get() == tapped) source = card;
        }
    }
    // A card that is in none of these places opens nothing.
    if (!source) return;
    // At most one enlarged card is open; a new one replaces it.
    removeBigCard();
    components::FullCardParams params;
    params.options.parent = view;
    params.options.onlyZoomButton = true;
    bigCard_ = components::createFullCardWithDefaultScaleBehaviour(params, source->getCardData(), source,
                                                                   lifetime_.guard([this] { removeBigCard(); }));
}

void CtrlBossQuest::removeBigCard() {
    // The handle is weak, so the call does nothing when no card is open or its view has already
    // gone.
    if (const auto open = bigCard_.lock()) util::safeRemoveObject(open->getViewObject());
    bigCard_.reset();
}

// The coroutines yield after every numbered step. They run only under the controller's own thread
// manager, which dies with the controller, so `this` outlives every resumption.

qvlib::utils::Coroutine CtrlBossQuest::buildBossCard() {
    const auto view = getViewObject();
    if (!view) co_return;
    playEffect("fight_bossannounce_msx");
    bossLight_ = card_parts::container(view, "quest.bossCard", std::string(bossLightImg), 1.5);
    // The objects are made invisible right after creation, before the first yield, so that none
    // shows unfinished between two resumptions.
    if (bossLight_) bossLight_->isVisible = false;
    co_yield {};
    if (bossLight_) bossLight_->alpha = 0;
    co_yield {};
    const Value& bossEntry = deckEntry(entranceDeck_, bossIndex(entranceDeck_));
    bossRecord_ = enemyCard(bossEntry);
    if (!bossRecord_) bossQuestLogger().warn("The boss deck has no boss card at", bossIndex(entranceDeck_));
    co_yield {};
    // Without a boss card or a thumbnail image the container is made without a picture, and the
    // animation runs on it all the same.
    const std::string thumb = bossRecord_ ? game::CardManager::getThumbImageOfCard(*bossRecord_) : "";
    thumbnail_ = card_parts::container(view, "quest.bossCard", thumb.empty() ? std::nullopt : std::optional(thumb));
    if (thumbnail_) thumbnail_->isVisible = false;
    co_yield {};
    if (thumbnail_) {
        // This is the start of the slide-in: three times the size, fully transparent, yet already
        // visible, so that stepBossCard has only to tween it.
        thumbnail_->xScale = thumbnail_->yScale = 3;
        thumbnail_->alpha = 0;
        thumbnail_->isVisible = true;
    }
    co_yield {};
    // The full card is made early but stays hidden until landBossCard puts it into the deck.
    if (bossRecord_) bossCard_ = makeCard(cardOptions(true), bossRecord_);
    co_yield {};
    openViewerOnTap(bossCard_);
    co_yield {};
    title_ = bossText(view, "quest.bossTitle", "questBossTitle", qvlib::stringField(entranceDeck_, "title"));
    if (title_) {
        title_->isVisible = false;
        title_->alpha = 0;
    }
    co_yield {};
    intro_ = bossText(view, "quest.bossText", "questBossText", qvlib::stringField(entranceDeck_, "text"));
    if (intro_) {
        intro_->isVisible = false;
        intro_->alpha = 0;
    }
}

qvlib::utils::Coroutine CtrlBossQuest::buildBossDeck() {
    const auto view = getViewObject();
    if (!view) co_return;
    bossDeck_ = components::CompCarddeck::create({.parent = view, .layout = "quest.bossDeck", .nodnd = true});
    if (!bossDeck_) co_return;
    const auto deckView = bossDeck_->getViewObject();
    deckView->isVisible = false;
    // The layout's position is noted before the deck moves away, because slideDecksIn brings it
    // back there. With a screen height of 480 the deck waits at y -240.
    bossDeckHome_ = deckView->y;
    deckView->y = -screenHeight() / 2;
    co_yield {};
    const int boss = bossIndex(entranceDeck_);
    for (int i = 1; i <= 5; ++i) {
        // The boss's own place stays empty until its thumbnail lands.
        if (i == boss) continue;
        const auto record = enemyCard(deckEntry(entranceDeck_, i));
        if (!record) continue;
        const auto card = makeCard(cardOptions(true), record);
        if (!card) continue;
        bossDeck_->setCard(6 - i, card);
        card->getViewObject()->isVisible = true;
        openViewerOnTap(card);
        card->enter();
        // One card is built per resumption, which spreads the work over several turns.
        co_yield {};
    }
    bossDeck_->enter();
}

qvlib::utils::Coroutine CtrlBossQuest::buildPlayerDeck() {
    const auto view = getViewObject();
    if (!view) co_return;
    components::CompCarddeck::Options options{.parent = view, .layout = "quest.playerDeck"};
    const auto& features = game::GameFeatureManager::getInstance();
    // Features count from 1 and the array from 0: while "cardslot3" is locked, element 2 is true.
    for (int i = 1; i <= 5; ++i) options.lockedCardSlots[static_cast<std::size_t>(i - 1)] = !features.isGameFeatureUnlocked("cardslot" + std::to_string(i));
    playerDeck_ = components::CompCarddeck::create(options);
    if (!playerDeck_) co_return;
    const auto deckView = playerDeck_->getViewObject();
    deckView->isVisible = false;
    playerDeck_->enter();
    co_yield {};
    const auto decks = game::CardManager::getInstance().getDecks();
    // The player's first deck is the one that fights. With no deck at all the slots stay empty and
    // the entrance goes on.
    const auto cards = decks.empty() ? game::SlotCards{} : decks.front().getCards();
    if (decks.empty()) bossQuestLogger().warn("The player has no deck for the boss fight");
    co_yield {};
    for (const auto& [i, record] : cards) {
        // Entries outside the five slots, or without a card, are skipped.
        if (i < 1 || i > 5 || !record) continue;
        const auto card = makeCard(cardOptions(false), record);
        if (!card) continue;
        playerDeck_->setCard(i, card);
        card->getViewObject()->isVisible = true;
        openViewerOnTap(card);
        card->enter();
        co_yield {};
    }
    // As with the boss's deck, the home position is saved before the deck moves, here half a
    // screen down.
    playerDeckHome_ = deckView->y;
    deckView->y = screenHeight() / 2;
    // Shown only after the move, so the deck never appears at its final place before the slide.
    deckView->isVisible = true;
}

qvlib::utils::Coroutine CtrlBossQuest::buildAttackButton() {
    const auto view = getViewObject();
    if (!view) co_return;
    attackBar_ = card_parts::container(view, "quest.startFightBtn", std::string(attackBarImg));
    // Without the bar there is no button either; attackButton_ stays empty and stepAttackButton
    // passes on.
    if (!attackBar_) co_return;
    attackBar_->isVisible = false;
    co_yield {};
    ornament_ = card_parts::container(attackBar_, "default.center", std::string(ornamentImg));
    if (ornament_) ornament_->isVisible = false;
    co_yield {};
    widgets::WidgetOptions button;
    // The button, like the ornament, is a child of the bar, so fading or shrinking the bar takes
    // both along.
    button.parent = attackBar_;
    button.data = {{"layout", "default.center"},
                   {"eventid", attackEventId},
                   {"tutorialId", attackEventId},
                   {"style", "defaultCenterBold"},
                   {"borderImg", "assets/gfx/hud/commons/hud_bigbutton03_frame.png"},
                   {"fillImg", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
                   {"lockImg", "assets/gfx/hud/commons/hud_bigbutton03_fill_inactive.png"},
                   {"beganSound", "ui_button_attack"},
                   {"pressedScale", 0.95},
                   {"txt", _T("Attack!")}};
    attackButton_ = widgets::DefaultButton::create(button);
    if (attackButton_) attackButton_->getViewObject()->isVisible = false;
    co_yield {};
    if (attackButton_) {
        // Locked until entranceDone, so that a tap during the entrance starts nothing.
        attackButton_->lock();
        const auto shown = attackButton_->getViewObject();
        // The small scale is where the growth in growAttackButton begins.
        shown->xScale = shown->yScale = 0.01;
    }
    attackBar_->alpha = 0;
    if (ornament_) ornament_->xScale = ornament_->yScale = 0.01;
}

// --- the fight ---

void CtrlBossQuest::startBossFight() {
    // Both flags are checked so that a second tap cannot start the fight again.
    if (!attackReady_ || fightActive_) return;
    attackReady_ = false;
    game::SetsManager::getInstance().blockNewCardNotifications();
    setTutorialState("fight_screen_status", "fight");
    fightActive_ = true;
    game::tutorial::TutorialManagerV3::getInstance().process();
    // The empty handler swallows the back key until startPlayback or the timeout replaces it.
    pushBackHandler([] {});
    common::NavControllerV3::getInstance().blockOverlays();
    if (attackButton_) attackButton_->lock();
    game::HudManager::getInstance().hideHud();
    if (catcher_) {
        // The catcher goes above all else in the view and takes the touches until playback starts.
        if (const auto view = catcher_->getViewObject()) view->toFront();
        catcher_->update({.callback = std::function<void()>([] {}), .active = true});
    }
    qvlib::audio::AudioEngine::getInstance().playMusic("music_fight_random");
    // The order matters: sendBossFight reads the slots that stepHandOverSlots has taken out of the
    // decks.
    cancelSteps_ = qvlib::utils::succ({[this](const Next& next) { stepPrepareFight(next); },
                                       [this](const Next& next) { stepHandOverSlots(next); },
                                       [this](const Next& next) {
                                           sendBossFight();
                                           next();
                                       }});
}

void CtrlBossQuest::stepPrepareFight(const Next& next) {
    fightJob_ = run(buildFightView());
    // Drag and drop is switched off, so that the player's cards stay where they are while the
    // fight is prepared.
    if (playerDeck_) playerDeck_->update({.nodnd = true});
    if (!attackBar_) {
        next();
        return;
    }
    lifetime_.to(attackBar_, tween(300, {{Property::xScale, 0.01}, {Property::yScale, 0.01}}, easing::outExpo,
                                   [weak = std::weak_ptr(attackBar_)] {
                                       if (const auto bar = weak.lock()) bar->isVisible = false;
                                   }));
    // The step does not wait for the bar to shrink or for the fight view; the next step waits for
    // the view.
    next();
}

void CtrlBossQuest::stepHandOverSlots(const Next& next) {
    threads_->waitTillFinished(fightJob_, [this, next] {
        // The delay of 400 ms outlasts the 300 ms in which the bar shrinks, so the bar is gone
        // before the decks move.
        lifetime_.performWithDelay(400, *this, &CtrlBossQuest::layDecksForFight, next);
    });
}

// The decks close in on the fight view as it fades in; then the slots change hands under a
// lightning strike.
void CtrlBossQuest::layDecksForFight(const Next& next) {
    const auto lay = [this](const std::shared_ptr<components::CompCarddeck>& deck, double dy, Next done) {
        const auto view = deck ? deck->getViewObject() : nullptr;
        // A missing deck counts as laid at once; otherwise the chain would stop for lack of a
        // tween to end.
        if (!view) {
            if (done) done();
            return;
        }
        lifetime_.to(view, tween(deckSlideMs, {{Property::y, view->y + dy}}, easing::outExpo, std::move(done)));
    };
    // The boss's deck moves 30 down and the player's 30 up. Both take equally long, so only the
    // second one carries the chain.
    lay(bossDeck_, 30, nullptr);
    if (fight_) {
        fight_->getViewObject()->isVisible = true;
        fight_->fadeInHud();
    }
    lay(playerDeck_, -30, [this, next] {
        handOverSlots();
        if (!lightning_) {
            next();
            return;
        }
        const auto bolt = lightning_->getViewObject();
        bolt->toFront();
        // The earlier strikes left a random height and tilt, which are reset for this one.
        bolt->y = 0;
        bolt->rotation = 0;
        playEffect("fx_lightning_short");
        lightning_->start(next);
    });
}

void CtrlBossQuest::handOverSlots() {
    const auto view = getViewObject();
    for (int i = 1; i <= 5; ++i) {
        if (const auto slot = bossDeck_ ? bossDeck_->removeCardSlotComponent(i) : nullptr) {
            // The slots move into the controller's view, because the deck frames fade out below
            // and would take them along.
            slot->getViewObject()->changeParent(view);
            // From here on a tap on the card no longer opens the enlarged view.
            if (slot->getCard()) cardListener_.unsubscribeFrom(*slot->getCard(), "cardClicked");
            // The mirroring is undone: slot 5 goes to index 1, so bossSlots_ again follows the
            // deck record. Both arrays are used from 1 to 5.
            bossSlots_[static_cast<std::size_t>(6 - i)] = slot;
        }
        if (const auto slot = playerDeck_ ? playerDeck_->removeCardSlotComponent(i) : nullptr) {
            slot->getViewObject()->changeParent(view);
            if (slot->getCard()) cardListener_.unsubscribeFrom(*slot->getCard(), "cardClicked");
            playerSlots_[static_cast<std::size_t>(i)] = slot;
        }
    }
    for (const auto& deck : {bossDeck_, playerDeck_}) {
        if (const auto frame = deck ? deck->getViewObject() : nullptr) lifetime_.to(frame, tween(500, {{Property::alpha, 0}}));
    }
}

qvlib::utils::Coroutine CtrlBossQuest::buildFightView() {
    const auto view = getViewObject();
    if (!view) co_return;
    fight_ = components::CompFightV3::create({view, "fight.screen"});
    // On failure fight_ stays empty. The request still goes out, and startPlayback then goes
    // straight to the result.
    if (!fight_) {
        bossQuestLogger().error("The boss fight's view could not be built");
        co_return;
    }
    // Hidden until layDecksForFight shows it and fades in its display.
    fight_->getViewObject()->isVisible = false;
    co_yield {};
    components::CompFightV3::Params params;
    const Value name = game::UserManager::getInstance().getUserName();
    params.player1Name = name.is_string() ? name.get<std::string>() : "";
    fight_->update(params);
    co_yield {};
    fight_->update({.player1Health = game::UserManager::getInstance().getHealth()});
    co_yield {};
    auto& facebook = game::FacebookManager::getInstance();
    fight_->update({.player1Image = facebook.isLoggedIn() ? facebook.getProfilePictureRemoteAsset() : std::string(defaultPlayerImg)});
    co_yield {};
    fight_->update({.player2Name = qvlib::stringField(entranceDeck_, "bossName")});
    co_yield {};
    fight_->update({.player2Health = numberAt(entranceDeck_, "hp", 0)});
    co_yield {};
    // The boss's own picture comes first; the thumbnail of its card stands in when the record
    // names none and the card has an image.
    std::string picture = qvlib::stringField(entranceDeck_, "bossImage");
    if (picture.empty() && bossRecord_) {
        const auto record = enemyCard(deckEntry(entranceDeck_, bossIndex(entranceDeck_)));
        if (record && !qvlib::stringField(*record, "image").empty()) picture = game::CardManager::getThumbImageOfCard(*record);
    }
    if (!picture.empty()) fight_->update({.player2Image = picture});
}

// Builds both decks for the server from the handed-over slots, gives the same slots to the fight
// view and starts the answer timer. bossFightResumed calls it again for a request that was
// dropped.
void CtrlBossQuest::sendBossFight() {
    answerReceived_ = false;
    Value playerDeck = Value::array();
    Value bossDeck = Value::array();
    components::CompFightV3::DeckSlots playerSlots{}, bossSlots{};
    for (int i = 1; i <= 5; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const auto collect = [](const std::shared_ptr<components::CompCardslot>& slot) -> game::CardPtr {
            const auto& card = slot ? slot->getCard() : nullptr;
            if (!card) return nullptr;
            // Collecting a card also stops its click events for the fight.
            card->setEmitClickEvent(false);
            return card->getCardData();
        };
        const auto player = collect(playerSlots_[index]);
        // Empty slots are sent as null so that positions hold: a single card in slot 2 gives null,
        // its id, null, null, null.
        playerDeck.push_back(player ? member(*player, "id") : Value());
        const auto boss = collect(bossSlots_[index]);
        // A boss card goes by template and level, a player's card by its own id.
        bossDeck.push_back(boss ? Value{{"card_template_id", member(*boss, "card_template_id")},
                                        {"level", numberAt(*boss, "level", 1)}}
                                : Value());
        // The controller's arrays start at 1 and the fight view's at 0, so slot 1 goes to element
        // 0.
        playerSlots[index - 1] = playerSlots_[index];
        bossSlots[index - 1] = bossSlots_[index];
    }
    // Set before the request is sent, because onBossResult ignores an answer for which no callback
    // waits.
    resultCallback_ = [this](const Value& answer) { handleBossResult(answer); };
    if (fight_) {
        fight_->update({.player1Slots = playerSlots});
        fight_->update({.player2Slots = bossSlots});
    }
    sequence_ = server::ServerInterface::getInstance().sendQuestFight(questId_, bossDeck, playerDeck);
    requestSent_ = true;
    game::HudManager::getInstance().scheduleWaitingIndicator(loadingDelayMs, _T("Loading"));
    // A repeated request restarts the timeout instead of leaving two timers running.
    if (answerTimer_) lifetime_.cancel(answerTimer_);
    answerTimer_ = lifetime_.performWithDelay(fightAnswerTimeoutMs, *this, &CtrlBossQuest::fightAnswerTimedOut);
}

void CtrlBossQuest::fightAnswerTimedOut() {
    // The timer has fired, so its id is cleared and nobody tries to cancel it later.
    answerTimer_ = 0;
    if (answerReceived_)
        bossQuestLogger().error("The boss fight of quest", questId_.dump(), "waits for its images after", fightAnswerTimeoutMs, "ms");
    else
        bossQuestLogger().error("No boss fight answer for quest", questId_.dump(), "after", fightAnswerTimeoutMs, "ms");
    // The answer may still come and is then played; until then the back key leads back to the map.
    pushBackHandler([this] { leaveForReturnScreen(); });
}

void CtrlBossQuest::leaveForReturnScreen() {
    // An answer that comes after leaving must not start a playback, so its callback is dropped
    // first.
    resultCallback_ = nullptr;
    if (backHandlerPushed_) {
        common::BackButtonManager::getInstance().popFn();
        backHandlerPushed_ = false;
    }
    auto& nav = common::NavControllerV3::getInstance();
    // This line and the next take back the blocks that startBossFight set on overlays and card
    // notifications.
    nav.allowOverlays();
    game::SetsManager::getInstance().allowNewCardNotifications();
    game::HudManager::getInstance().abortWaitingIndicator();
    const auto [screen, params] = returnScreen();
    nav.pushScreen(screen, params);
}

// The fight changes the player's state: it goes out again only when the request queue dropped the
// pending one, so the answer is always judged against the request it answers.
void CtrlBossQuest::bossFightResumed() {
    if (!requestSent_ || answerReceived_) return;
    // Without a sequence number the state of the request cannot be asked for, so it counts as
    // still pending.
    if (!sequence_ || server::ServerInterface::getInstance().isAwaitingAnswer(sequence_)) {
        bossQuestLogger().info("The boss fight request of quest", questId_.dump(), "still awaits its answer; not sent again");
        return;
    }
    bossQuestLogger().info("The boss fight of quest", questId_.dump(), "is sent again");
    sendBossFight();
}

void CtrlBossQuest::pushBackHandler(std::function<void()> handler) {
    auto& keys = common::BackButtonManager::getInstance();
    // The controller keeps one handler on the stack at most: its previous one is popped before the
    // new one is pushed, and exit has one to remove.
    if (backHandlerPushed_) keys.popFn();
    keys.pushCustomFn(lifetime_.guard(std::move(handler)));
    backHandlerPushed_ = true;
}

std::pair<std::string, Value> CtrlBossQuest::returnScreenFor(const std::optional<std::string>& eventMapId) {
    // A quest of an event map leads back to that map with its id as parameter; any other leads to
    // the general map with none.
    if (eventMapId) return {eventMapScreen, {{"id", *eventMapId}}};
    return {mapScreen, Value::object()};
}

void CtrlBossQuest::handleBossResult(const Value& answer) {
    answerReceived_ = true;
    answer_ = answer;
    trackingPayload_ = member(answer, "trackingPayload");
    game::GameEvents::getInstance().fire("game.boss_fight_started_" + (quest_ ? quest_->getQuestCid() : std::string()));
    std::vector<std::string> images;
    const Value& rewardCard = member(member(answer, "reward"), "card");
    if (!rewardCard.is_null()) {
        // The reward's card is either a record with a template id or the id itself: both
        // {"card_template_id": 12} and 12 give 12.
        const Value& templateId = rewardCard.is_object() ? member(rewardCard, "card_template_id") : rewardCard;
        images = game::CardManager::getInstance().getCardImageList(templateId);
    }
    // Playback begins when the reward's images have been dealt with, so the answer timer runs on
    // until then.
    server::RemoteAssetManager::getInstance().prefetchFiles(images, lifetime_.guard([this] { startPlayback(); }));
}

void CtrlBossQuest::startPlayback() {
    if (!fight_) {
        bossQuestLogger().error("A boss fight answer came without a fight view");
        finishBossFight();
        return;
    }
    fight_->enableSkipBtn();
    skipUnlocked_ = game::GameFeatureManager::getInstance().isGameFeatureUnlocked("skip_fight");
    // The catcher gives the touches back, so that the fight view with its skip button can be used.
    if (catcher_) catcher_->setActive(false);
    // An answer without a result counts as 0, which is treated as a draw from here on.
    result_ = static_cast<int>(numberAt(answer_, "fightResult", 0));
    game::QuestManager::getInstance().setLastBossFight(questId_, result_);
    const auto playback = game::fight::fromMessage(answer_);
    components::CompFightV3::Params params;
    params.visualizationData = playback.visualization.value_or(game::fight::Visualization{});
    params.finalState = playback.finalState;
    fight_->update(params);
    // The list of resources is asked for after the update, since the view learns only there what
    // it has to play.
    server::RemoteAssetManager::getInstance().prefetchFiles(fight_->getNeededResourcesForAnimations(), lifetime_.guard([this] {
        // The playback starts: the wait is over.
        if (answerTimer_) lifetime_.cancel(answerTimer_);
        answerTimer_ = 0;
        game::HudManager::getInstance().abortWaitingIndicator();
        fight_->enter();
        // The outcome is known before playback, so the tutorial gets it as a forecast;
        // "fight_result" follows when the fight has been shown.
        setTutorialState("forecast_fight_result", result_ == 1 ? "won" : result_ == 2 ? "defeat" : "draw");
        fight_->play(lifetime_.guard([this] { playbackEnded(); }));
        if (skipUnlocked_) {
            pushBackHandler([this] {
                // With skipping unlocked the back key ends the playback, and the handler then
                // removes itself, so it works once.
                fight_->skipFight();
                if (backHandlerPushed_) {
                    common::BackButtonManager::getInstance().popFn();
                    backHandlerPushed_ = false;
                }
            });
        } else {
            pushBackHandler([] { game::LifecycleManager::getInstance().gotoExitState(); });
        }
    }));
}

void CtrlBossQuest::playbackEnded() {
    if (quest_) quest_->getStatus().markBossFight(result_ == 1);
    // The server's payload is extended with the skip data; if it is not an object, a new one takes
    // its place.
    Value tracking = trackingPayload_.is_object() ? trackingPayload_ : Value::object();
    tracking["skip_fight"] = fight_ && fight_->wasFightSkipped();
    tracking["skip_duration"] = fight_ ? fight_->getSkipDuration() : -1;
    server::ServerInterface::getInstance().sendTrackingEvent("pve_fight", tracking);
    finishBossFight();
}

void CtrlBossQuest::finishBossFight() {
    fightDone_ = true;
    const bool mayCredit = !member(answer_, "reward").is_null() &&
                           server::ServerInterface::getInstance().wasBeforeLastSync(sequence_) == false;
    if (mayCredit) game::UserManager::getInstance().addXp(numberAt(answer_, "xp", 0));
    const bool won = result_ == 1;
    setTutorialState("fight_result", won ? "won" : result_ == 2 ? "defeat" : "draw");
    // After a defeat or draw card notifications resume here; after a victory they wait until the
    // banner has ended.
    if (!won) game::SetsManager::getInstance().allowNewCardNotifications();
    playEffect(won ? "fight_victory_msx" : "fight_defeat_msx");
    qvlib::audio::AudioEngine::getInstance().stopMusic();
    if (const auto& shown = banner(result_)) {
        if (const auto view = shown->getViewObject()) view->toFront();
        shown->start(lifetime_.guard([this, result = result_] { bannerEnded(result); }));
    } else {
        // Without a banner the follow-up runs at once, so the player is not left on the fight
        // screen.
        bannerEnded(result_);
    }
    // The tutorial is processed while both results are still set; the two lines below then clear
    // them, so the order must stay.
    game::tutorial::TutorialManagerV3::getInstance().process();
    setTutorialState("fight_result");
    setTutorialState("forecast_fight_result");
}

void CtrlBossQuest::bannerEnded(int result) {
    auto& nav = common::NavControllerV3::getInstance();
    auto& events = game::GameEvents::getInstance();
    // The player may have left the screen meanwhile. Events still fire then, but no other screen
    // is pushed over the one now showing.
    const bool onQuestScreen = nav.getCurrentScreenName() == hostScreen_;
    const auto [screen, params] = returnScreen();
    bossQuestLogger().info("Boss fight of quest", questId_.dump(), "ended with result", result, "->",
                  !onQuestScreen ? std::string("no screen") : result == 1 ? std::string(resultScreen) : screen);
    if (result != 1) {
        events.fire(result == 2 ? "game.quest_defeat" : "game.quest_draw");
        if (!onQuestScreen) return;
        const std::string outro = quest_ ? quest_->getOutroText(false) : std::string();
        // The map is pushed before the popup is queued, so that the popup belongs to the new
        // screen.
        nav.pushScreen(screen, params);
        // The quest's own word on the lost fight waits over the map until the player has read it.
        if (!outro.empty()) {
            Value popup = {{"textBody", outro}, {"textButton", _T("Ok")}};
            if (const Value image = quest_->getBossImage(); image.is_string()) popup["waningImageSrc"] = image;
            // Both buttons merely close the popup, and the function captures nothing of the
            // controller.
            const auto close = [] { common::NavControllerV3::getInstance().popOverlay(); };
            nav.queueOverlay(warningOverlay, {{"warningPopup", popup}}, {{"okCallback", close}, {"cancelCallback", close}});
        }
        return;
    }
    game::SetsManager::getInstance().allowNewCardNotifications();
    events.fire("game.quest_victory");
    if (!onQuestScreen) return;
    Value playerCards = Value::object();
    for (int i = 1; i <= 5; ++i) {
        const auto& slot = playerSlots_[static_cast<std::size_t>(i)];
        const auto& card = slot ? slot->getCard() : nullptr;
        // Cards are keyed by slot, "1" to "5", and empty slots are left out.
        if (card && card->getCardData()) playerCards[std::to_string(i)] = *card->getCardData();
    }
    const Value& definition = quest_ ? quest_->getQuestData() : Value();
    const Value data = {{"startedFightSequenceNumber", sequence_ ? Value(*sequence_) : Value()},
                        {"result", result},
                        {"reward", member(answer_, "cardXp")},
                        {"rewardCardInfo", member(answer_, "reward")},
                        {"playerCards", playerCards},
                        {"questDataId", member(definition, "id")},
                        {"questDataCid", quest_ ? Value(quest_->getQuestCid()) : Value()},
                        {"background", member(definition, "background")}};
    // A victory goes through the result screen first; its completion callback then opens the map.
    // That callback holds copies of the screen and its parameters, so it does not depend on the
    // controller being alive.
    nav.pushScreen(resultScreen, {{"data", data}, {"notStackableScreen", true}},
                   {{"onCompleteCallback", [screen = screen, params = params] {
                         common::NavControllerV3::getInstance().pushScreen(screen, params);
                     }}});
}

}  // namespace ui::controls
