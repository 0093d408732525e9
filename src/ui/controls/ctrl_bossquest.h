// The boss fight that ends a quest with a boss. The quest screen creates it, asks it for the
// boss's deck whenever it enters and calls `spawnBoss` when the tap game is done. The controller
// then stages the boss's entrance — the screen darkens, lightning strikes and shakes the
// background while the deck is awaited and its images load, the boss card slams in, both decks
// slide in and the boss card flies into its slot, the Attack button grows in and pulses. Attack
// hands both decks' slots to the fight view, sends the fight, plays back the backend's verdict,
// shows the banner and leads to the boss result screen (a victory) or back to the map.
//
// A boss deck or fight answer that never comes is logged after a timeout: the waiting indicator
// stays, and once the fight is under way the back key leads back to the map. Owned by its view; removing the view exits it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/questhelper.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/coroutine.h"
#include "qvlib/utils/threadmanager.h"
#include "server/server.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/comp_carddeck.h"
#include "ui/components/comp_cardslot.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/comp_fight_v3.h"
#include "ui/components/comp_minideck.h"
#include "ui/components/comp_progress_bar.h"
#include "ui/effects/fx_lightning.h"
#include "ui/effects/fx_wonlost.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::controls {

class CtrlBossQuest {
public:
    static constexpr const char* questScreen = "ui.screens.quest.quest_screen";
    static constexpr const char* resultScreen = "ui.screens.bosscardresult.bosscardresult_screen";
    static constexpr const char* mapScreen = "ui.screens.map2.map2_screen";
    static constexpr const char* eventMapScreen = "ui.screens.eventmaps.eventmap_screen";
    static constexpr const char* warningOverlay = "ui.screens.overlays.warning_popup";
    static constexpr const char* attackEventId = "scene_quest_start_fight_button";
    static constexpr const char* bossLightImg = "assets/gfx/hud/fight/fx_boss_light.png";
    static constexpr const char* attackBarImg = "assets/gfx/hud/commons/seperator_big.png";
    static constexpr const char* ornamentImg = "assets/gfx/hud/fight/attackbuttonornament01.png";
    static constexpr const char* defaultPlayerImg = "assets/gfx/hud/icons/default_player.jpg";

    static constexpr double dimAlpha = 0.5;
    static constexpr double dimMs = 400;
    static constexpr double dimMargin = 30;
    static constexpr int shakeSteps = 12;
    static constexpr double shakeAmplitude = 30;
    static constexpr double shakeStepMs = 50;
    static constexpr double shakeReturnMs = 50;
    static constexpr double dampedShakeReturnMs = 200;
    static constexpr double strikeMs = shakeSteps * shakeStepMs + shakeReturnMs;
    static constexpr double dampedStrikeMs = shakeSteps * shakeStepMs + dampedShakeReturnMs;
    static constexpr double loadingDelayMs = 2000;
    static constexpr double deckSlideMs = 1000;
    static constexpr double bossFlightMs = 500;
    // How long a boss deck, or a fight's answer with its images, is awaited before the wait is
    // logged as failed.
    static constexpr double bossDeckTimeoutMs = 15000;
    static constexpr double fightAnswerTimeoutMs = 20000;

    struct Options {
        pellux::widgets::WidgetPtr parent;            // the quest screen's boss layer
        std::string layout = "default.center";
        pellux::widgets::WidgetPtr bgImageContainer;  // the background group (lightning, shake)
        std::shared_ptr<ui::components::CompMiniDeck> miniDeck;
        std::shared_ptr<ui::components::CompProgressBar> progressBar;
        pellux::widgets::WidgetPtr fightStripe;       // the top stripe holding the progress bar
        std::optional<std::string> eventMapId;
    };
    static std::shared_ptr<CtrlBossQuest> create(const Options& options);  // owned by its view
    void enter();
    void exit();
    void destroy();  // = exit()
    void requestBossDeck(const Value& questId);
    void spawnBoss(const Value& questId);
    void bossFightResumed();
    bool isBossFightActive() const { return fightActive_; }
    bool isBossFightDone() const { return fightDone_; }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

    // The Attack button's press once the entrance has made it ready.
    void startBossFight();
    // The screen that must still be current when the banner ends for the fight to lead on (the
    // quest screen unless a host says otherwise).
    void setHostScreen(const std::string& path) { hostScreen_ = path; }
    // The screen the quest leads back to: the quest map, or the event map of `eventMapId`.
    std::pair<std::string, Value> returnScreen() const { return returnScreenFor(options_.eventMapId); }
    static std::pair<std::string, Value> returnScreenFor(const std::optional<std::string>& eventMapId);

    // What the entrance and the fight have built, for the screens and tests that watch them.
    const std::shared_ptr<effects::FxLightning>& lightning() const { return lightning_; }
    const std::shared_ptr<widgets::DefaultButton>& attackButton() const { return attackButton_; }
    const std::shared_ptr<components::CompCarddeck>& bossDeck() const { return bossDeck_; }
    const std::shared_ptr<components::CompCarddeck>& playerDeck() const { return playerDeck_; }
    const std::shared_ptr<components::CompCardV3>& bossCard() const { return bossCard_; }
    const std::shared_ptr<components::CompFightV3>& fightView() const { return fight_; }
    const std::shared_ptr<effects::FxWonLost>& banner(int result) const;
    bool isAttackReady() const { return attackReady_; }

private:
    enum Banner { victory, defeat, draw };
    using Next = std::function<void()>;

    CtrlBossQuest() = default;
    void build();
    void onBossDeck(const Value& record);
    void onBossResult(const Value& answer);

    // The entrance.
    void strikeLightning(int strikes, bool damped, Next done);
    void shakeBackground(int steps, double amplitude, bool damped, Next done);
    void waitWithLightning(std::function<bool()> condition, Next done);
    void awaitBossDeck(Next next);
    void stepAwaitDeck(const Next& next);
    void stepLoadImages(const Next& next);
    void stepThunder(const Next& next);
    void stepBossCard(const Next& next);
    void stepDecks(const Next& next);
    void slideDecksIn(const Next& next);
    void landBossCard(const Next& next);
    void stepAttackButton(const Next& next);
    void growAttackButton(const Next& next);
    void entranceDone();
    qvlib::utils::Coroutine buildBossCard();
    qvlib::utils::Coroutine buildBossDeck();
    qvlib::utils::Coroutine buildPlayerDeck();
    qvlib::utils::Coroutine buildAttackButton();
    qvlib::utils::Coroutine buildFightView();
    std::shared_ptr<qvlib::utils::Coroutine> run(qvlib::utils::Coroutine coroutine);
    std::shared_ptr<components::CompCardV3> makeCard(const Value& options, const game::CardPtr& record);
    void openViewerOnTap(const std::shared_ptr<components::CompCardV3>& card);
    void openBigCard(qvlib::EventDispatcher& sender);
    void removeBigCard();

    // The fight.
    void stepPrepareFight(const Next& next);
    void stepHandOverSlots(const Next& next);
    void layDecksForFight(const Next& next);
    void handOverSlots();
    void sendBossFight();
    void fightAnswerTimedOut();
    void handleBossResult(const Value& answer);
    void startPlayback();
    void playbackEnded();
    void finishBossFight();
    void bannerEnded(int result);
    void pushBackHandler(std::function<void()> handler);
    void leaveForReturnScreen();

    Options options_;
    std::string hostScreen_ = questScreen;
    std::weak_ptr<CtrlBossQuest> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::shared_ptr<effects::FxLightning> lightning_;
    std::array<std::shared_ptr<effects::FxWonLost>, 3> banners_;
    std::unique_ptr<qvlib::utils::ThreadManager> threads_;
    std::shared_ptr<components::CompClickCatcher> catcher_;

    // Objects of the entrance.
    platform::display::ObjectPtr dim_;
    pellux::widgets::WidgetPtr bossLight_, thumbnail_, title_, intro_;
    game::CardPtr bossRecord_;
    std::shared_ptr<components::CompCardV3> bossCard_;
    std::shared_ptr<components::CompCarddeck> bossDeck_, playerDeck_;
    pellux::widgets::WidgetPtr attackBar_, ornament_;
    std::shared_ptr<widgets::DefaultButton> attackButton_;
    std::shared_ptr<qvlib::utils::Coroutine> bossCardJob_, bossDeckJob_, playerDeckJob_, attackJob_, fightJob_;
    std::optional<platform::display::Point> backgroundRest_;
    platform::runtime::Lifetime::Id shakeTween_ = 0;
    double bossDeckHome_ = 0, playerDeckHome_ = 0;
    // The entrance's own copy of the boss deck record, taken in its first step.
    Value entranceDeck_;
    double deckWaitStart_ = 0;
    Next parkedForDeck_;
    bool imagesLoaded_ = false;
    bool attackReady_ = false;

    // State of the controller.
    bool entered_ = false;
    bool subscribed_ = false;
    std::optional<Value> bossDeckRecord_;
    Value questId_;
    std::unique_ptr<game::QuestHelper> quest_;
    bool fightActive_ = false;
    bool requestSent_ = false;
    bool answerReceived_ = false;
    bool fightDone_ = false;
    bool backHandlerPushed_ = false;
    bool skipUnlocked_ = false;
    server::Sequence sequence_;
    int result_ = 0;
    Value answer_;
    Value trackingPayload_;
    std::function<void(const Value&)> resultCallback_;
    // Index 0 stays empty: slots are numbered 1 to 5.
    std::array<std::shared_ptr<components::CompCardslot>, 6> playerSlots_{}, bossSlots_{};
    std::shared_ptr<components::CompFightV3> fight_;
    std::weak_ptr<components::CompCardfullscreenV3> bigCard_;
    std::function<void()> cancelSteps_;
    platform::runtime::Lifetime::Id answerTimer_ = 0;
    qvlib::EventListener serverListener_;
    qvlib::EventListener cardListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls
