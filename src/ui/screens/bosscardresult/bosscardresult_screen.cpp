/*
 * Runs the result presentation as a chain of phases: `enter` starts the entries, then either
 * `revealReward` or `experiencePhase` follows, and each finished card moves the chain on until
 * `showContinue`. `experiencePhase` is also the point of return after a reveal, a level-up or a
 * refresh, and it resumes behind `lastApplied_`, so no card gets its experience twice. Timers and
 * entry fades run on `steps_`, which can be stopped alone, while the reveal, the level-up fade and
 * the button use `lifetime_`. `credit_` is settled once on entering and decides how both reward
 * and experience are booked.
 */
#include "ui/screens/bosscardresult/bosscardresult_screen.h"

#include <algorithm>
#include <string>

#include "game/gameevents.h"
#include "game/hudmanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "game/widgetmanager.h"
#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/card_decoration.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "util/gfxutil.h"
#include "util/rewardutil.h"

namespace ui::screens::bosscardresult {

namespace {

using platform::display::TouchPhase;
using pellux::widgets::WidgetOptions;
using qvlib::member;
using qvlib::numberOr;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("BOSSRESULT"); }
game::HudManager& hud() { return game::HudManager::getInstance(); }
common::BackButtonManager& backKey() { return common::BackButtonManager::getInstance(); }

// One list for locking and unlocking, so `exit` releases just the buttons this screen locked.
const std::vector<std::string> lockedButtons = {"premiumshop", "playerinfo_top", "help"};

// A string id is taken as it is, because `dump` would put quotes around it; a numeric id 17
// becomes "17".
std::string keyOf(const Value& id) { return id.is_string() ? id.get<std::string>() : id.dump(); }

// The lifetime passed in decides what can cancel the fade: `steps_` for entries, `lifetime_` for
// the rest. A result that tests false means no fade started, and then the caller has to do the
// completion work itself.
platform::runtime::Lifetime::Id fade(platform::runtime::Lifetime& lifetime, const platform::display::ObjectPtr& object,
                                     double alpha, double ms, std::function<void()> onComplete = nullptr) {
    platform::transition::Params params;
    params.time = ms;
    params.to = {{platform::transition::Property::alpha, alpha}};
    params.onComplete = std::move(onComplete);
    return lifetime.to(object, std::move(params));
}

// The card record of slot i (1-based) in an object by slot or an array; null for a gap.
Value slotRecord(const Value& playerCards, int slot) {
    if (playerCards.is_object()) return member(playerCards, std::to_string(slot));
    // Slot 3 reads index 2; an array shorter than the slot counts as a gap.
    if (playerCards.is_array() && static_cast<std::size_t>(slot) <= playerCards.size()) return playerCards[slot - 1];
    return Value();
}

// A card piece that the held pieces plus this one complete.
bool completesCard(const Value& reward) {
    if (qvlib::stringField(reward, "type") != "Cardpiece") return false;
    const Value& templateId = member(reward, "card");
    const auto cardTemplate = server::MetadataManager::getInstance().getCardTemplate(templateId);
    if (!cardTemplate) return false;
    const double held = numberOr(member(game::UserManager::getInstance().getCardPieces(), keyOf(templateId)), 0);
    const double needed = numberOr(member(*cardTemplate, "pieces"), 0);
    // The added 1 is the reward's own piece: with 10 needed, 9 held complete the card and 8 do
    // not. A template without a piece count gives 0 and completes nothing.
    return needed > 0 && held + 1 >= needed;
}

}  // namespace

bool creditsLocally(const Value& startedFightSequenceNumber) {
    if (!startedFightSequenceNumber.is_number()) return false;
    // Compared with false instead of negated, so that an answer that is neither true nor false, as
    // for an unknown request, does not credit.
    return server::ServerInterface::getInstance().wasBeforeLastSync(startedFightSequenceNumber.get<long long>()) ==
           false;
}

std::shared_ptr<BosscardresultScreen> BosscardresultScreen::create(const Value& params,
                                                                   std::function<void()> onComplete) {
    auto screen = std::make_shared<BosscardresultScreen>();
    screen->build(params, std::move(onComplete),
                  {.background = qvlib::stringField(member(params, "data"), "background"),
                   .buttonText = "Continue",
                   .buttonFrame = "assets/gfx/hud/commons/hud_bigbutton04_frame.png",
                   .buttonFill = "assets/gfx/hud/commons/hud_bigbutton04_fill.png",
                   .tutorialId = "button_pvp_finish"});
    return screen;
}

void BosscardresultScreen::build(const Value& params, std::function<void()> onComplete, const Look& look) {
    lifetime_.bindTo(*this);
    // Bound on its own so that `stopSteps` can cancel the steps without ending the reveal, the
    // level-up or the button's fade on `lifetime_`.
    steps_.bindTo(*this);
    onComplete_ = std::move(onComplete);
    data_ = member(params, "data");
    // Null passes without an error: the screen still opens, and `enter` then skips the whole
    // presentation. Another type is turned into null here, so later code has to tell only an
    // object from nothing.
    if (!data_.is_null() && !data_.is_object()) {
        logger().error("the result record is not an object; nothing is shown");
        data_ = Value();
    }
    methods["getActiveQuestCid"] = [this](const Value&) { return getActiveQuestCid(); };
    buildBackground(look);
    unlocksHudOnExit_ = look.unlocksHudOnExit;
    // The front layer covers the screen on its layout place, whose origin is the screen's
    // centre; the entries and the stripe with the button stand on it by their layouts.
    main_ = components::card_parts::container(getView(), "pvpResult.mainContainer");
    // A plain group stands in when the layout gives no container, as the shade, the entries and
    // the stripe all need a parent.
    if (!main_) main_ = platform::display::Group::create(getView().get());
    const double width = util::gfxutil::getRealScreenWidth(), height = util::gfxutil::getRealScreenHeight();
    const auto shade = platform::display::newRect(main_.get(), -width / 2, -height / 2, width, height);
    shade->setFillColor(0, 0, 0);
    shade->alpha = 0.5;
    // Reacts as soon as the finger goes down, and returns false so that the touch is not claimed
    // here.
    main_->addTouchListener([this](const platform::display::TouchEvent& event) {
        if (event.phase == TouchPhase::began) requestSkip();
        return false;
    });
    game::WidgetManager::getInstance().registerWidget(frontLayerId, main_);
    for (int slot = 1; slot <= slotCount; ++slot)
        entries_[slot - 1] = components::CompPvpresultCardEntry::create(
            {.parent = main_, .layout = "pvpResult.entry" + std::to_string(slot)});
    buildContinue(look);
}

void BosscardresultScreen::buildBackground(const Look& look) {
    background_ = platform::display::Group::create(getView().get());
    background_->toBack();
    const std::string& image = look.background;
    if (image.empty()) return;
    const auto picture = pellux::common::Assets::getInstance().getImage(image);
    if (picture) background_->insert(picture);
    // The size check also protects the divisions below from a picture without width or height.
    if (!picture || picture->width() <= 0 || picture->height() <= 0) {
        logger().warn("the background image", image, "is missing; the screen stays dark");
        return;
    }
    if (!look.coverBackground) return;
    // The larger ratio makes both sides cover. On a 480 x 320 screen a 400 x 300 picture has the
    // ratios 1.2 and about 1.07, so it is scaled by 1.2 * 1.1 = 1.32 to 528 x 396.
    picture->xScale = picture->yScale = backgroundCover * std::max(util::gfxutil::getRealScreenWidth() / picture->width(),
                                                                   util::gfxutil::getRealScreenHeight() / picture->height());
}

void BosscardresultScreen::buildContinue(const Look& look) {
    auto stripeOptions = std::make_shared<WidgetOptions>();
    stripeOptions->parent = main_;
    // The stripe is as large as its picture, so that its layout places the whole of it (and the
    // button on it) on the screen.
    stripeOptions->data = {{"layout", "pvpResult.finishPvpStripe"}, {"img", "assets/gfx/hud/commons/seperator_big.png"}};
    const auto stripe = pellux::widgets::Ui::createContainer(stripeOptions);
    if (!stripe) return;
    WidgetOptions options;
    options.parent = stripe;
    options.data = {{"layout", "pvpResult.finishPvpBtn"},
                    {"borderImg", look.buttonFrame},
                    {"fillImg", look.buttonFill},
                    {"txt", qvlib::loca::LocaManager::getInstance().getText(look.buttonText)},
                    {"beganSound", "ui_button_start"},
                    {"pressedScale", 0.95},
                    {"eventid", "scene_bosscardresult_get_rewards_button"},
                    {"tutorialId", look.tutorialId}};
    continueButton_ = widgets::DefaultButton::create(options);
    if (!continueButton_) return;
    // Stays invisible until `showContinue` raises the alpha.
    continueButton_->getViewObject()->alpha = 0;
    continueButton_->setCallback(lifetime_.guard([this](WidgetOptions&) { finish(); }));
}

void BosscardresultScreen::enter() {
    entered_ = true;
    // Handlers left by earlier screens go, and an empty one takes their place, so the back key
    // does nothing during the reveal. `experiencePhase` swaps it for `finish`; one handler stays
    // on the stack for `exit` to pop.
    backKey().clear();
    backKey().pushNopFn();
    if (data_.is_object()) {
        hud().hideHud();
        hud().updateBackBtn();
        hud().lockButtons(lockedButtons);
        // Has to be known before the reveal and the first experience step, which both read it.
        credit_ = creditsLocally(member(data_, "startedFightSequenceNumber"));
        startEntries();
        // With a reveal, the experience waits for `rewardRevealed`; otherwise it starts right
        // away.
        if (revealsReward(member(data_, "rewardCardInfo"))) {
            revealReward();
        } else {
            experiencePhase();
        }
    } else {
        logger().warn("opened without a result record; only the music plays");
    }
    qvlib::audio::AudioEngine::getInstance().playMusic("music_ambient");
    game::tutorial::TutorialManagerV3::getInstance().process();
}

bool BosscardresultScreen::revealsReward(const Value& reward) const {
    return member(data_, "result") == 1 && reward.is_object();
}

// Resets the progress and gives each slot its card. `cardCount_` counts filled slots while
// `lastApplied_` is a slot number, so the two differ when there are gaps: cards in slots 1, 3 and
// 5 make a count of 3, and the last slot applied is 5.
void BosscardresultScreen::startEntries() {
    const Value& playerCards = member(data_, "playerCards");
    auto& cards = game::CardManager::getInstance();
    cardCount_ = lastApplied_ = shown_ = 0;
    skipRequested_ = experienceRunning_ = false;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const Value record = slotRecord(playerCards, slot);
        game::CardPtr card;
        if (record.is_object()) {
            card = std::make_shared<Value>(record);
            // The level curve is taken from the player's own card of the same id and written to a
            // copy, so the record in `data_` stays unchanged.
            if (const auto owned = cards.getCard(member(record, "id"))) (*card)["levelCurve"] = member(*owned, "levelCurve");
            ++cardCount_;
        }
        slotCards_[slot - 1] = card;
        // A copy by value, not the pointer the entry receives, so that changes to the entry's card
        // cannot reach the old state shown at a level-up.
        cardsBefore_[slot - 1] = card ? *card : Value();
        if (const auto& entry = entries_[slot - 1]) entry->enter(card, slot);
    }
}

bool BosscardresultScreen::soldAtOnce(const Value& reward) const { return member(reward, "autosell") == true; }

void BosscardresultScreen::revealReward() {
    // Keeps `refresh` from starting the experience while the reveal is on.
    revealing_ = true;
    Value reward = member(data_, "rewardCardInfo");
    // Asked now because `rewardRevealed` may add the reward to the user later, after which the
    // card would no longer be new.
    reward["isNewCard"] = !game::UserManager::getInstance().knowsCard(member(reward, "card"));
    reward["mergable"] = completesCard(reward);
    // Replaces the record's own mark with the hook's answer, so a derived screen can decide
    // differently; `rewardRevealed` reads the flag from this copy.
    reward["autosell"] = soldAtOnce(reward);
    reveal_ = components::RewardComp::create({.parent = getView(), .reward = reward});
    if (!reveal_) {
        experiencePhase();
        return;
    }
    reveal_->enter();
    reveal_->start(lifetime_.guard(
        [this, reward](const std::shared_ptr<components::CompCardV3>& card) { rewardRevealed(card, reward); }));
}

// Books the reward, then chooses how its card leaves. Without a card view, or with a card sold at
// once, the experience starts directly. A known full card shrinks away while the experience
// already runs. A new card or a piece opens in the viewer, and the experience waits until that is
// closed.
void BosscardresultScreen::rewardRevealed(const std::shared_ptr<components::CompCardV3>& card, const Value& reward) {
    if (credit_) {
        // Booked on a copy, as `reward` is const and is still read below.
        Value granted = reward;
        util::rewardutil::addRewardToUser(granted);
    }
    const std::string type = qvlib::stringField(reward, "type");
    const bool piece = type == "Cardpiece";
    if (type == "Card") game::GameEvents::getInstance().fire("game.boss_card_reward_received");
    if (piece) game::GameEvents::getInstance().fire("game.boss_cardpiece_reward_received");
    const auto cardView = card ? card->getViewObject() : nullptr;
    if (!cardView) {
        experiencePhase();
    } else if (member(reward, "autosell") == true) {
        cardView->removeSelf();
        experiencePhase();
    } else if (member(reward, "isNewCard") != true && !piece) {
        // Moved onto the screen's own view, because the reveal's view is removed at the end of
        // this method while the card is still shrinking.
        getView()->insert(cardView);
        platform::transition::Params shrink;
        shrink.time = knownCardShrinkMs;
        shrink.easing = platform::transition::easing::outExpo;
        shrink.to = {{platform::transition::Property::xScale, 0.001}, {platform::transition::Property::yScale, 0.001}};
        // Held weakly, so the transition does not keep the view alive if it goes earlier.
        shrink.onComplete = [weak = std::weak_ptr(cardView)] {
            if (const auto view = weak.lock()) view->removeSelf();
        };
        lifetime_.to(cardView, std::move(shrink));
        experiencePhase();
    } else {
        // Taken out of the reveal for the same reason: the viewer needs the card after the reveal
        // is gone.
        getView()->insert(cardView);
        components::FullCardParams params;
        params.options.cardPiece = piece;
        params.options.onlyZoomButton = true;
        params.completeAnimation = member(reward, "mergable") == true;
        // The viewer is removed with the card once the player closed it.
        auto viewer = std::make_shared<std::weak_ptr<components::CompCardfullscreenV3>>();
        *viewer = components::createFullCardWithScaleUpBehaviour(
            params, card->getCardData(), card, lifetime_.guard([this, viewer, weak = std::weak_ptr(cardView)] {
                // The callback is made before the viewer it has to remove exists, so it looks it
                // up through the shared holder, which is filled when the call returns. The weak
                // pointer inside keeps callback and viewer from holding each other.
                if (const auto shown = viewer->lock())
                    if (const auto view = shown->getViewObject()) view->removeSelf();
                if (const auto view = weak.lock()) view->removeSelf();
                experiencePhase();
            }));
    }
    if (reveal_) {
        if (const auto view = reveal_->getViewObject()) view->removeSelf();
        reveal_.reset();
    }
}

// Starts or resumes the experience. It can run several times in one visit, so it first drops
// pending steps and makes the finished entries fully visible, then plans only the slots behind
// `lastApplied_`.
void BosscardresultScreen::experiencePhase() {
    revealing_ = false;
    stopSteps();
    showEntriesUpTo(lastApplied_);
    hud().showHud({"statusBar"});
    hud().lockButtons(lockedButtons);
    // Pop and push go together, so repeated calls leave the stack at the same depth.
    backKey().popFn();
    backKey().pushCustomFn(lifetime_.guard([this] { finish(); }));
    // Nothing is left to show, for instance after the last card's level-up or when no slot holds a
    // card.
    if (shown_ >= cardCount_) {
        showContinue(true);
        return;
    }
    double delay = 0;
    for (int slot = lastApplied_ + 1; slot <= slotCount; ++slot) {
        // A gap takes no time: after slot 2, with cards in 3 and 5, slot 3 starts at 0 ms and slot
        // 5 at 1000 ms.
        if (!hasCard(slot)) continue;
        steps_.performWithDelay(delay, *this, &BosscardresultScreen::experienceStep, slot);
        delay += stepMs;
    }
}

void BosscardresultScreen::experienceStep(int slot) {
    qvlib::audio::AudioEngine::getInstance().playEffect("ui_card_xpgain");
    // From the first step on a tap may skip; before that `requestSkip` ignores it.
    experienceRunning_ = true;
    const auto& entry = entries_[slot - 1];
    // Runs on `steps_`, so stopping the steps also stops a fade under way. The experience is
    // applied only when the fade completes.
    fade(steps_, entry ? entry->getViewObject() : nullptr, 1, entryFadeMs,
         [this, slot] { stepFaded(slot); });
}

void BosscardresultScreen::stepFaded(int slot) {
    applyExperience(slot, true);
    ++shown_;
    if (shown_ >= cardCount_) showContinue(true);
}

void BosscardresultScreen::applyExperience(int slot, bool popups) {
    // Set before the checks below, so a gap or a card without experience also counts as done and
    // is not visited again.
    lastApplied_ = slot;
    const auto& card = slotCards_[slot - 1];
    const auto& entry = entries_[slot - 1];
    if (!card || !entry) return;
    const Value& xp = member(member(data_, "reward"), keyOf(member(*card, "id")));
    if (!xp.is_number()) return;
    // The second argument is true when the synchronised state already holds this experience.
    const bool levelledUp = entry->updateXp(xp.get<double>(), !credit_);
    // `exit` passes false for `popups`, as a presentation must not open on a screen being left.
    if (levelledUp && popups) openLevelUp(slot);
}

// Interrupts the steps for the presentation; `levelUpClosed` resumes them with the next slot.
void BosscardresultScreen::openLevelUp(int slot) {
    // Tells a running `requestSkip` loop to stop at the next card, so that two presentations do
    // not open at once.
    skipRequested_ = false;
    stopSteps();
    showEntriesUpTo(slot);
    const auto now = game::CardManager::getInstance().getCard(member(cardsBefore_[slot - 1], "id"));
    const auto& fxGroup = hud().getFXGroup();
    // The old state is the copy made on entering. The new one comes from the card manager, or from
    // the entry's card if the manager has none; the entry exists, since `applyExperience` checked
    // it.
    popup_ = controls::CtrlCardlevelup::create({.parent = fxGroup ? fxGroup : getView(),
                                                .oldCardData = cardsBefore_[slot - 1],
                                                .newCardData = now ? *now : *entries_[slot - 1]->card()});
    if (!popup_) {
        experiencePhase();
        return;
    }
    levelUpListener_.setHandler("cardClickedHandler", [this](qvlib::EventDispatcher&, const Value&) { levelUpClicked(); });
    levelUpListener_.subscribeTo(*popup_, "cardClicked");
    popup_->enter();
}

// The first tap fades the presentation out; the experience goes on once it is gone.
void BosscardresultScreen::levelUpClicked() {
    // Ignores a click when there is no presentation or it is not entered.
    if (!popup_ || !popup_->isEntered()) return;
    popup_->exit();
    // A presentation no longer on the stage cannot fade: it goes at once.
    if (!fade(lifetime_, popup_->getViewObject(), 0, levelUpFadeMs, [this] { levelUpClosed(); })) levelUpClosed();
}

void BosscardresultScreen::levelUpClosed() {
    if (popup_)
        if (const auto view = popup_->getViewObject()) view->removeSelf();
    // Cleared before the phase resumes, because `requestSkip` and `refresh` do nothing while
    // `popup_` is set.
    popup_.reset();
    experiencePhase();
}

// An entry caught in its fade can be left half visible, so callers that carry on with the
// presentation call `showEntriesUpTo` next.
void BosscardresultScreen::stopSteps() { steps_.cancelAll(); }

void BosscardresultScreen::showEntriesUpTo(int slot) {
    // Slot 0, before any card is done, shows nothing, and gaps stay hidden.
    for (int i = 1; i <= slot; ++i)
        if (const auto view = entries_[i - 1] ? entries_[i - 1]->getViewObject() : nullptr; view && hasCard(i))
            view->alpha = 1;
}

// Applies the remaining cards in one go, up to the first level-up. With slot 1 done and slot 3
// levelling up, slots 2 and 3 are applied, the loop ends at slot 4, and slot 4 follows by timer
// once the presentation closes.
void BosscardresultScreen::requestSkip() {
    if (!experienceRunning_ || skipRequested_ || popup_) return;
    skipRequested_ = true;
    stopSteps();
    showEntriesUpTo(lastApplied_);
    // An entry still fading in is included, because `lastApplied_` moves on only when its fade is
    // complete.
    for (int slot = lastApplied_ + 1; slot <= slotCount; ++slot) {
        if (!hasCard(slot)) continue;
        if (!skipRequested_) break;
        if (const auto view = entries_[slot - 1] ? entries_[slot - 1]->getViewObject() : nullptr) view->alpha = 1;
        applyExperience(slot, true);
        ++shown_;
    }
    // Cleared by `openLevelUp` during the loop: the presentation is now in charge, and Continue
    // has to wait.
    if (!skipRequested_) {
        experienceRunning_ = false;
        return;
    }
    skipRequested_ = false;
    if (shown_ >= cardCount_) showContinue(false);
}

void BosscardresultScreen::showContinue(bool withFade) {
    experienceRunning_ = false;
    // Fired before the button is looked up, so listeners hear it even if there is none.
    game::GameEvents::getInstance().fire("game.card_result_shown");
    const auto view = continueButton_ ? continueButton_->getViewObject() : nullptr;
    if (!view) return;
    // After a skip the button appears at once; otherwise it fades in.
    if (withFade) {
        fade(lifetime_, view, 1, continueFadeMs);
    } else {
        view->alpha = 1;
    }
}

void BosscardresultScreen::finish() {
    if (onComplete_) {
        onComplete_();
    } else {
        common::NavControllerV3::getInstance().pushScreen(mapPath, Value::object());
    }
}

void BosscardresultScreen::refresh() {
    // Blocks skipping until the resumed phase plays its next step.
    experienceRunning_ = false;
    // The reveal and an open popup resume the phase themselves.
    if (!popup_ && !revealing_ && entered_ && data_.is_object()) experiencePhase();
}

void BosscardresultScreen::exit() {
    // A second call must not pop a back handler that belongs to another screen.
    if (!entered_) return;
    entered_ = false;
    if (unlocksHudOnExit_) {
        hud().unlockHud();
        hud().unlockButtons(lockedButtons);
    }
    // Has to come before the loop below, or a pending step could apply a card's experience again.
    stopSteps();
    if (data_.is_object())
        for (int slot = lastApplied_ + 1; slot <= slotCount; ++slot) applyExperience(slot, false);
    if (popup_) {
        // Removed directly and not through `levelUpClosed`, which would start the experience phase
        // again.
        if (const auto view = popup_->getViewObject()) view->removeSelf();
        popup_.reset();
    }
    if (reveal_) reveal_->exit();
    // Takes off the one handler this screen keeps: the empty one during the reveal, or `finish`
    // afterwards.
    backKey().popFn();
    game::tutorial::TutorialManagerV3::getInstance().process();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        BosscardresultScreen::path, [](const Value& params, const common::ScreenCallbacks& callbacks) {
            const auto callback = callbacks.find("onCompleteCallback");
            // Without an opener's callback the screen gets null, and `finish` then opens the map.
            return BosscardresultScreen::create(params, callback == callbacks.end() ? nullptr : callback->second);
        });
}

}  // namespace ui::screens::bosscardresult
