/*
 * Takes a player through a level-up, from the backend's check to spent points and collected
 * rewards. The check's answer and the shine effect's callback together open the panel through one
 * synchronizer. The panel's "autoLevelUp" event then sends the points once and starts a chain of
 * timers for the coins and the special reward. A second synchronizer closes the overlay after the
 * timed animations, the backend's answer, the panel and the special reward have all reported. A
 * repeating watch closes it early when a request was answered without the expected message.
 */
#include "ui/screens/overlays/levelup.h"

#include <memory>
#include <string>
#include <vector>

#include "game/cardmanager.h"
#include "game/gamefeaturemanager.h"
#include "game/hudmanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/eventlistener.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenhelper.h"
#include "ui/common/screenregistry.h"
#include "ui/components/card_decoration.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/comp_flying_money.h"
#include "ui/components/comp_levelup.h"
#include "ui/components/reward_comp.h"
#include "ui/effects/fx_card_enhance_shine.h"
#include "util/cardutil.h"
#include "util/rewardutil.h"
#include "util/synchronizer.h"
#include "util/util.h"

namespace ui::screens::overlays::levelup {

namespace {

using components::CompCardfullscreenV3;
using components::CompLevelup;
using qvlib::member;

const qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("LEVELUP"); }

void playEffect(const std::string& id) { qvlib::audio::AudioEngine::getInstance().playEffect(id); }

using server::backend;

class LevelupOverlay : public common::screenhelper::Screen {
public:
    LevelupOverlay() {
        // Bound before `build`, which already creates guarded callbacks.
        lifetime_.bindTo(*getView());
        build();
    }

    void enter() override {
        // Entering twice without an exit must not subscribe twice, or each backend message would
        // be handled twice.
        if (!subscribed_) {
            listener_.subscribeTo(backend(), "levelUpCheckReceived");
            listener_.subscribeTo(backend(), "levelup");
            subscribed_ = true;
        }
        // The check is sent after a delay and from the lifetime, so an exit before then cancels it
        // and nothing is requested.
        lifetime_.performWithDelay(checkDelayMs, *this, &LevelupOverlay::sendCheck);
        common::BackButtonManager::getInstance().pushExitFn();
        backKeyPushed_ = true;
        entered_ = true;
    }

    void refresh() override {
        // Once the points are sent, a refresh means the overlay has nothing left to ask of the
        // player. Before that, it stays open.
        if (distributionSent_) close();
    }

    // Until the points are spent, a change of the screen below (the return to the map at the
    // end of a quest) shows the level-up again over the next screen.
    bool outlivesScreenChange() const override { return !distributionSent_; }

    void exit() override {
        if (backKeyPushed_) common::BackButtonManager::getInstance().popFn();
        backKeyPushed_ = false;
        entered_ = false;
        opening_.reset();
        // Both the flags and the callback are dropped, so a late "ui" or "server" flag cannot
        // build a panel after the exit.
        opening_.resetCallback();
        if (panel_) panel_->exit();
        // The shine lives in the HUD's effects group and not in this overlay's view, so removing
        // the view would leave it on screen.
        if (shine_) {
            shine_->exit();
            util::safeRemoveObject(shine_->getViewObject());
            shine_.reset();
        }
        removeViewer();
        // Stops the pending timers, among them the answer watch, the coin and reward steps and the
        // delayed close.
        lifetime_.cancelAll();
        if (subscribed_) {
            listener_.unsubscribeFrom(backend(), std::string("levelUpCheckReceived"));
            listener_.unsubscribeFrom(backend(), std::string("levelup"));
            subscribed_ = false;
        }
        distributionSent_ = false;
        checkMessage_ = Value();
        // Releases the lock taken in `build`.
        game::HudManager::getInstance().unlockHud();
    }

private:
    // --- building and opening ---
    void build() {
        playEffect("quest_reward_levelup");
        content_ = components::card_parts::container(getView(), "default.center");
        auto& hud = game::HudManager::getInstance();
        shine_ = effects::FxCardEnhanceShine::create({.parent = hud.getFXGroup(), .levelup = true});
        hud.lockHud();
        // Each handler is stored under its event's name with "Handler" added, such as "levelup"
        // and "levelupHandler". Keep the two in step when renaming an event.
        listener_.setHandler("levelUpCheckReceivedHandler",
                             [this](qvlib::EventDispatcher&, const Value& message) { levelUpCheckReceived(message); });
        listener_.setHandler("levelupHandler",
                             [this](qvlib::EventDispatcher&, const Value& message) { levelupReceived(message); });
        panelListener_.setHandler("autoLevelUpHandler",
                                  [this](qvlib::EventDispatcher&, const Value& event) { distribute(member(event, "data")); });
        // The panel's own counting is one of the four conditions for closing, reported here as
        // "attributes".
        panelListener_.setHandler("autoLevelUpFinishedHandler",
                                  [this](qvlib::EventDispatcher&, const Value&) { closing_.set("attributes"); });
        for (const char* event : {"cardClickedHandler", "closeCardHandler"})
            viewerListener_.setHandler(event, [this](qvlib::EventDispatcher&, const Value&) { closeViewer(); });
        viewerListener_.setHandler("sellCardHandler", [this](qvlib::EventDispatcher&, const Value&) { sellCard(); });
        viewerListener_.setHandler("completeCardHandler", [this](qvlib::EventDispatcher&, const Value&) {
            if (viewer_) util::cardutil::completeFullscreenCardAndAnimate(viewer_, nullptr, "player_level_up");
        });
        // Set before the shine starts and before any request goes out, so no flag can arrive
        // without a callback to receive it.
        opening_.setCallback([this] { showPanel(); });
        hud.scheduleWaitingIndicator(loadingDelayMs, _T("Loading"));
        if (shine_) shine_->start(lifetime_.guard([this] { opening_.set("ui"); }));
        closing_.setCallback([this] {
            // Further flags would call again: one timed close is enough.
            closing_.reset();
            lifetime_.performWithDelay(closeAfterMs, *this, &LevelupOverlay::close);
        });
        // The clean-up hangs on the removal of the view and not on `exit`, so it also runs the
        // tutorial step after the overlay is gone.
        addRemovalHook([this] { destroy(); });
    }

    void destroy() {
        if (takenAnimation_) util::safeRemoveObject(takenAnimation_->getViewObject());
        takenAnimation_.reset();
        game::tutorial::TutorialManagerV3::getInstance().process();
    }

    void sendCheck() {
        // The sequence is kept for two uses: `checkAnswers` asks whether this request is still
        // open, and `mayCredit` asks whether a full synchronisation came after it.
        checkSequence_ = backend().requestLevelUp();
        watchAnswers();
    }

    // A command answered without the message the overlay waits for leaves it nothing to show.
    void watchAnswers() {
        // One timer watches both requests, so the call made after the distribution usually finds
        // it running already.
        if (!watching_) {
            watching_ = true;
            lifetime_.repeatWithDelay(answerWatchMs, 0, *this, &LevelupOverlay::checkAnswers);
        }
    }

    void checkAnswers() {
        const auto answeredWithout = [](const server::Sequence& sequence, bool received) {
            // An empty sequence means the request has not been sent, so it never counts as
            // answered. For example, while the check is open the distribution's sequence is empty
            // and the second branch below cannot fire.
            return sequence && !received && !backend().isAwaitingAnswer(sequence);
        };
        if (answeredWithout(checkSequence_, checkReceived_)) {
            logger().warn("levelup: the level-up check was answered without its message, closing");
            abortOpening();
        } else if (answeredWithout(distributionSequence_, levelupReceived_)) {
            logger().warn("levelup: the distribution was answered without its message, closing");
            close();
        }
    }

    void abortOpening() {
        game::HudManager::getInstance().abortWaitingIndicator();
        if (shine_) shine_->stop();
        // Clears a flag that may already be set, so the remaining one cannot complete the pair and
        // open a panel while the overlay is closing.
        opening_.reset();
        close();
    }

    void levelUpCheckReceived(const Value& message) {
        // Recorded before the level-up test, because a message saying "no level-up" is still a
        // proper answer and must not trigger the watch.
        checkReceived_ = true;
        // Only an explicit true counts. A missing field is treated as no level-up.
        if (member(message, "levelup") != true) {
            qvlib::logging::DebugLogger::getInstance().msg({"No player level up"});
            abortOpening();
            return;
        }
        checkMessage_ = message;
        std::vector<std::string> images;
        auto& cards = game::CardManager::getInstance();
        const Value& rewards = member(message, "reward");
        if (rewards.is_array()) {
            for (const Value& reward : rewards) {
                const Value& card = member(reward, "card");
                // Rewards without a card, such as coins, have no card images to fetch.
                if (card.is_null()) continue;
                for (auto& image : cards.getCardImageList(card)) images.push_back(std::move(image));
            }
        }
        // The "server" flag waits for the images, so the panel does not open with its card
        // pictures still missing.
        server::RemoteAssetManager::getInstance().prefetchFiles(images, lifetime_.guard([this] {
            game::HudManager::getInstance().abortWaitingIndicator();
            opening_.set("server");
        }));
    }

    void showPanel() {
        auto& user = game::UserManager::getInstance();
        game::HudManager::getInstance().abortWaitingIndicator();
        const double points = user.getAttributePoints();
        // Works on a copy, so the stored message stays as received. A missing `reward` becomes an
        // empty array, which the panel can walk without a special case.
        Value rewardData = checkMessage_;
        if (!member(rewardData, "reward").is_array()) rewardData["reward"] = Value::array();
        panel_ = CompLevelup::create({.parent = content_,
                                      .layout = "levelUp.container",
                                      .width = 300,
                                      .height = 320,
                                      .initData = {{"pointsLeft", points}, {"pointsLeftFixedLabel", points}, {"rewardData", rewardData}},
                                      .highlight = points > 0});
        if (panel_) {
            // The configured gains are passed as multipliers, the amount one spent point adds to
            // each attribute, next to the player's current maximum.
            const Value gains = user.getLevelupConfig();
            panel_->updateManaComp({{"attributeValue", user.getMaxMana()},
                                    {"multiplier", member(gains, "mana")},
                                    {"manaFeatureUnlocked", manaUnlocked()}});
            panel_->updateStaminaComp({{"attributeValue", user.getMaxStamina()}, {"multiplier", member(gains, "stamina")}});
            panel_->updateHealthComp({{"attributeValue", user.getHealth()}, {"multiplier", member(gains, "hp")}});
            panel_->addEventListener("autoLevelUp", panelListener_);
            panel_->addEventListener("autoLevelUpFinished", panelListener_);
            panel_->enter();
            // A level-up without points still has its rewards to take: "Proceed" stays usable.
            if (points <= 0)
                if (const auto proceed = panel_->proceedButton()) proceed->unlock();
        }
        if (shine_) shine_->stop();
        // No later flag builds a second panel.
        opening_.reset();
    }

    static bool manaUnlocked() { return game::GameFeatureManager::getInstance().isGameFeatureUnlocked("mana"); }

    // --- the distribution and the rewards ---
    void distribute(const Value& data) {
        // The points may be sent only once. A repeated event from the panel stops here, as does
        // one that arrives without a panel.
        if (distributionSent_ || !panel_) return;
        // Also switches the overlay's behaviour elsewhere: from now on a refresh closes it and it
        // no longer outlives a change of screen.
        distributionSent_ = true;
        coinReward_ = member(data, "coinReward");
        specialReward_ = member(data, "specialReward");
        const Points given{qvlib::numberOr(member(data, "mana"), 0), qvlib::numberOr(member(data, "stamina"), 0),
                           qvlib::numberOr(member(data, "hp"), 0)};
        // Points the player left unassigned are spread automatically, so the request carries both
        // the chosen and the remaining ones.
        const Points total = spendPointsLeft(qvlib::numberOr(member(data, "pointsLeft"), 0), given, manaUnlocked());
        // The order here is stamina, mana, hp, while `autoCount` below takes mana, stamina, hp.
        // Both receive the same totals, so the panel counts up to what was sent.
        distributionSequence_ = game::UserManager::getInstance().levelUp(total.stamina, total.mana, total.hp);
        watchAnswers();
        panel_->autoCount(total.mana, total.stamina, total.hp);
        lifetime_.performWithDelay(coinsAfterMs, *this, &LevelupOverlay::flyCoins);
    }

    // Whether rewards may be credited here: not after a full synchronisation, which brought them.
    bool mayCredit() const { return backend().wasBeforeLastSync(checkSequence_) == false; }

    void flyCoins() {
        const double amount = qvlib::numberOr(member(coinReward_, "amount"), 0);
        // Without coins the flight, sound and fade are skipped, but the special reward is still
        // scheduled below, since closing depends on it.
        if (amount > 0) {
            const Value position = {{"x", member(coinReward_, "x")}, {"y", member(coinReward_, "y")}};
            const auto flying = components::CompFlyingMoney::create(Value::object(), content_.get());
            // The coins are credited when they arrive and not when they take off, so the balance
            // changes together with the animation.
            if (flying)
                flying->showMoneyFlying(amount, position, lifetime_.guard([this, amount] { coinsArrived(amount); }), "coins");
            playEffect("quest_reward_collect_gold");
            util::rewardutil::playKillEnemyAnimation(position);
            if (panel_) panel_->fadeOutCoins();
        }
        lifetime_.performWithDelay(specialAfterMs, *this, &LevelupOverlay::takeSpecialReward);
    }

    void coinsArrived(double amount) {
        // The second test keeps a full synchronisation that already brought the coins from being
        // followed by a second credit.
        if (entered_ && mayCredit()) game::UserManager::getInstance().addCoins(amount);
    }

    void takeSpecialReward() {
        const std::string type = qvlib::stringField(specialReward_, "type");
        // The search is case-sensitive and matches any part of the name: "Card" and "Cardpiece"
        // both contain it and go on to the branches below, while "coins" or an empty type is taken
        // as an image.
        if (type.find("Card") == std::string::npos) {
            takeImageReward();
        } else if (type == "Cardpiece") {
            // The piece is added before the viewer opens, because `showViewer` decides from the
            // new count whether the card is complete.
            if (mayCredit()) game::UserManager::getInstance().addCardPiece(member(specialReward_, "card"), 1);
            showViewer();
        } else if (type == "Card") {
            // The card itself comes with the backend's answer to the distribution.
            showViewer();
        } else {
            // Another card-like reward (a card pool slot) has no card to show: it is taken at once.
            Value reward = specialReward_;
            if (mayCredit()) util::rewardutil::addRewardToUser(reward);
            closing_.set("cardfullscreen");
        }
        // Scheduled for every kind of reward, so the overlay stays up for at least this long even
        // when the other flags are set at once.
        lifetime_.performWithDelay(animationsMs, *this, &LevelupOverlay::animationsEnded);
    }

    void animationsEnded() { closing_.set("animations"); }

    void takeImageReward() {
        const auto image = panel_ ? panel_->specialImage() : nullptr;
        Value reward = specialReward_;
        // Removes these two fields from a local copy before it is credited and shown.
        // `specialReward_` itself keeps them.
        for (const char* added : {"newCard", "cardPiece"}) reward.erase(added);
        if (mayCredit()) util::rewardutil::addRewardToUser(reward);
        if (image) {
            platform::transition::Params shrink;
            shrink.time = specialShrinkMs;
            shrink.to = {{platform::transition::Property::xScale, 0.01},
                         {platform::transition::Property::yScale, 0.01},
                         {platform::transition::Property::alpha, 0.5}};
            // The transition holds the image weakly, so it does not keep it alive if the panel is
            // removed first.
            shrink.onComplete = [weak = std::weak_ptr(image)] {
                if (const auto shown = weak.lock()) {
                    shown->isVisible = false;
                    shown->removeSelf();
                }
            };
            lifetime_.to(image, shrink);
            takenAnimation_ = components::RewardComp::create({.parent = getView(), .reward = reward, .onlyTakenAnimation = true});
            if (const auto view = takenAnimation_ ? takenAnimation_->getViewObject() : nullptr) {
                if (image->parent()) {
                    // The image and the taken animation have different parents. The position is
                    // therefore converted from the image's parent to content coordinates, and from
                    // there into this view.
                    const auto there = getView()->contentToLocal(image->parent()->localToContent({image->x, image->y}));
                    view->x = there.x;
                    view->y = there.y;
                }
                view->xScale = view->yScale = takenScale;
                takenAnimation_->enter();
                takenAnimation_->start(lifetime_.guard([this](const std::shared_ptr<components::CompCardV3>&) {
                    // The overlay drops the animation once it has played. If the view is removed
                    // earlier, `destroy` does the same.
                    if (takenAnimation_) util::safeRemoveObject(takenAnimation_->getViewObject());
                    takenAnimation_.reset();
                }));
            }
        }
        // Set without waiting for the shrink to finish; the separate "animations" flag leaves time
        // for it. It is also set when there is no image, or the overlay would never close.
        closing_.set("cardfullscreen");
    }

    // --- the card viewer ---
    void showViewer() {
        playEffect("ui_button_card");
        // A viewer left from an earlier call is removed first, so at most one is shown.
        removeViewer();
        const auto widget = panel_ ? panel_->specialCard() : nullptr;
        if (!widget) {
            logger().warn("levelup: no card widget for the special reward", qvlib::stringField(specialReward_, "type"));
            // Without a widget there is no viewer whose closing could report this flag, so it is
            // set here.
            closing_.set("cardfullscreen");
            return;
        }
        auto& user = game::UserManager::getInstance();
        const Value templateId = member(specialReward_, "card");
        const bool piece = qvlib::stringField(specialReward_, "type") == "Cardpiece";
        const auto cardTemplate = server::MetadataManager::getInstance().getCardTemplate(templateId);
        const double pieces = cardTemplate ? qvlib::numberOr(member(*cardTemplate, "pieces"), 0) : 0;
        const double held = user.getCardPieceCount(templateId);
        // A piece completes its card in two cases. Either the count has reached the template's
        // number, say 10 held of 10 needed, or a full synchronisation came after the check and
        // left the count at 0, meaning the backend has already used the pieces up. With 8 of 10
        // held the card stays incomplete.
        const bool completing = piece && ((pieces > 0 && held >= pieces) || (held == 0 && !mayCredit() && checkSequence_));
        // Steps the count back to one short, 9 of 10 in the example, so the viewer opens on an
        // unfinished card and can then play its completion. `completePiece` sets the final count.
        if (completing) user.setCardPieceCount(templateId, pieces - 1);
        // The expression is false only for a piece that does not complete its card. Whole cards
        // and completing pieces show just the zoom button.
        viewer_ = CompCardfullscreenV3::create(
            {.parent = getView(), .cardPiece = piece, .onlyZoomButton = !(piece && !completing)});
        if (!viewer_) {
            closing_.set("cardfullscreen");
            return;
        }
        viewer_->setCardData(widget->getCardData());
        viewer_->updatedPieces();
        // The completion waits until the card has scaled up, so the player sees it happen at full
        // size.
        viewer_->scaleUpFrom(widget, lifetime_.guard([this, completing, templateId] {
            if (completing) completePiece(templateId);
        }));
        viewer_->enter();
        for (const char* event : {"cardClicked", "closeCard", "sellCard", "completeCard"})
            viewer_->addEventListener(event, viewerListener_);
    }

    void completePiece(const Value& templateId) {
        // The viewer may have been removed between the scale-up and this callback.
        if (!viewer_) return;
        playEffect("card_assemble");
        game::CardManager::getInstance().assembleCardPieces(templateId, !mayCredit(), "player_level_up", true);
        viewer_->updatedPieces();
        viewer_->startCompleteAnimation();
        viewer_->fadeOutCardpieceOverlay();
        // The pieces are used up by the assembled card. This comes after the viewer's update and
        // animation calls.
        game::UserManager::getInstance().setCardPieceCount(templateId, 0);
    }

    void sellCard() {
        if (!viewer_) return;
        util::cardutil::sellFullscreenCard(viewer_, lifetime_.guard([this](bool sold) {
            // A sale that does not go through leaves the viewer open.
            if (sold) closeViewer();
        }));
    }

    void closeViewer() {
        // The fade takes time, and another tap or close event can arrive during it. The flag keeps
        // that from starting a second fade and a second flight to the deck.
        if (!viewer_ || viewerClosing_) return;
        viewerClosing_ = true;
        playEffect("quest_reward_collect");
        viewer_->removeEventListener("cardClicked", viewerListener_);
        // The panel's small card is removed as the viewer starts to fade, so the same card is not
        // left behind in the panel.
        if (const auto widget = panel_ ? panel_->specialCard() : nullptr) util::safeRemoveObject(widget->getViewObject());
        viewer_->fadeOut(lifetime_.guard([this] {
            if (viewer_)
                if (const auto view = viewer_->getViewObject()) game::HudManager::getInstance().receiveObject("deck", view, {});
            viewer_.reset();
            viewerClosing_ = false;
            // Reported only after the fade, so the overlay does not begin its timed close while
            // the card is still shown.
            closing_.set("cardfullscreen");
        }));
    }

    // Removes the viewer at once, without a fade and without setting "cardfullscreen". That suits
    // `exit`, where no close is wanted, and the start of `showViewer`, where a new viewer follows.
    void removeViewer() {
        if (viewer_) util::safeRemoveObject(viewer_->getViewObject());
        viewer_.reset();
        viewerClosing_ = false;
    }

    void levelupReceived(const Value& message) {
        levelupReceived_ = true;
        auto& cards = game::CardManager::getInstance();
        const Value& rewards = member(message, "reward");
        if (rewards.is_array()) {
            for (const Value& reward : rewards) {
                // Other reward types are credited in the timed steps. Whole cards are created
                // here, because the backend's card id comes with this message.
                if (qvlib::stringField(reward, "type") != "Card") continue;
                const Value tmpId = cards.createNewCard(member(reward, "card"));
                // The card is first created under a temporary id, which is then replaced with the
                // id from the backend.
                cards.updateTemporaryCardId(tmpId, member(reward, "cardid"));
            }
        }
        // Set even when the message has no rewards, since closing waits for the answer itself.
        closing_.set("levelup");
    }

    void close() {
        // The delayed close, the watch, a refresh and a failed opening can all end here. Only the
        // first one pops, so the overlay below is not closed as well.
        if (closeRequested_) return;
        closeRequested_ = true;
        // The caller may still run inside this overlay: it stays alive until the next tick.
        util::keepUntilNextTick(shared_from_this());
        common::NavControllerV3::getInstance().popOverlay();
    }

    platform::display::GroupPtr content_;
    std::shared_ptr<effects::FxCardEnhanceShine> shine_;
    std::shared_ptr<CompLevelup> panel_;
    std::shared_ptr<CompCardfullscreenV3> viewer_;
    std::shared_ptr<components::RewardComp> takenAnimation_;
    Value checkMessage_;
    Value coinReward_;
    Value specialReward_;
    // Empty until the request is sent, which `checkAnswers` and `showViewer` both test for.
    server::Sequence checkSequence_;
    server::Sequence distributionSequence_;
    // "ui" comes from the shine's callback and "server" from the image prefetch after a positive
    // check. They may arrive in either order.
    util::Synchronizer opening_{"ui", "server"};
    // Each flag has its own source: the timer after the special reward, the backend's "levelup"
    // message, the panel's finished event and the end of the special reward. A new path through
    // the rewards must still set "cardfullscreen".
    util::Synchronizer closing_{"animations", "levelup", "attributes", "cardfullscreen"};
    bool entered_ = false;
    bool subscribed_ = false;
    bool backKeyPushed_ = false;
    bool distributionSent_ = false;
    bool checkReceived_ = false;
    bool levelupReceived_ = false;
    bool watching_ = false;
    // True from the start of the viewer's fade until its callback, or until the viewer is removed.
    bool viewerClosing_ = false;
    bool closeRequested_ = false;
    qvlib::EventListener listener_;
    qvlib::EventListener panelListener_;
    qvlib::EventListener viewerListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace

// Gives each leftover point to the lowest attribute, with ties going to mana, then stamina, then
// hp. With 4 points left and mana 0, stamina 1, hp 0 given, they go to mana, hp, mana and stamina,
// which ends at 2, 2 and 1.
Points spendPointsLeft(double pointsLeft, Points given, bool manaUnlocked) {
    Points total = given;
    // The cast drops a fraction, so 2.9 spends 2 points. Zero or a negative number leaves the
    // given points unchanged.
    for (int i = 0; i < static_cast<int>(pointsLeft); ++i) {
        // While mana is locked it gets no leftover points and is left out of the comparison, so a
        // low mana value does not hold back the other two.
        if (manaUnlocked && total.mana <= total.stamina && total.mana <= total.hp)
            total.mana += 1;
        else if (total.stamina <= total.hp)
            total.stamina += 1;
        else
            total.hp += 1;
    }
    return total;
}

void registerOverlay() {
    // The params and callbacks are ignored, because the overlay gets its data from the backend's
    // check after it is entered.
    common::ScreenRegistry::getInstance().add(overlayPath, [](const Value&, const common::ScreenCallbacks&) {
        return std::make_shared<LevelupOverlay>();
    });
}

}  // namespace ui::screens::overlays::levelup
