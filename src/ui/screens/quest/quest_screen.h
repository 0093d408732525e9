// The screen on which a quest is played. Over the quest's background the tap game shows the
// quest's enemy groups; every kill takes stamina and gives experience at once, flies its coins to
// the HUD (credited on arrival), reports the kill to the backend and, at the end of a wave, may
// draw a reward that is revealed before the next group and credited when its reveal ends. Once
// the quest's total of kills is reached the boss quest controller takes over; a quest without a
// boss ends here with the victory banner and the quest map.
//
// Params (also the restore params): `id` (the quest), `cid` (a quest cid, used before `id`),
// `eventMapId` (the event region whose map opened the quest).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/questhelper.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "server/server.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_minideck.h"
#include "ui/components/comp_progress_bar.h"
#include "ui/components/comp_quest_clickable.h"
#include "ui/components/reward_comp.h"
#include "ui/controls/ctrl_bossquest.h"
#include "ui/controls/ctrl_potion_popup.h"
#include "ui/effects/fx_wonlost.h"

namespace ui::common {
class DragNDrop;
}

namespace ui::screens::quest {

class QuestScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.quest.quest_screen";
    static constexpr const char* mapPath = "ui.screens.map2.map2_screen";
    static constexpr const char* premiumShopPath = "ui.screens.overlays.premiumshop";
    static constexpr const char* defaultRegion = "map1";
    static constexpr const char* progressImg = "assets/gfx/hud/progressbar/hud_progressbargreen02.png";
    static constexpr const char* stripeImg = "assets/gfx/hud/commons/seperator_big.png";
    static constexpr double stripeHeight = 10;
    static constexpr double backgroundCover = 1.1;
    static constexpr double miniDeckSlideMs = 600;
    // Seconds without a tap before the tap hint shows, for beginners and for everyone else.
    static constexpr double beginnerHintTimeout = 2;
    static constexpr double hintTimeout = 8;

    static std::shared_ptr<QuestScreen> create(const Value& params);
    void enter() override;
    void refresh() override;
    void exit() override;
    std::optional<Value> getRestoreParams() override { return params_; }
    // Remembers a quest cid for the next entry.
    void updateParams(const Value& params);
    std::shared_ptr<components::CompMiniDeck> getMiniDeckComp() const { return miniDeck_; }

    // Read by the tutorial while this is the base screen.
    Value getActiveQuestCid() const;
    double getQuestClicks() const;
    std::string getActiveQuestStatus() const;
    bool isRewardCardDisplayed() const { return revealShowing_; }
    bool needsStaminaPotion() const;
    bool isBossFightActive() const { return boss_ && boss_->isBossFightActive(); }

    const std::optional<std::string>& questId() const { return questId_; }
    const std::shared_ptr<components::CompQuestClickable>& tapGame() const { return tapGame_; }
    const std::shared_ptr<components::CompProgressBar>& progressBar() const { return progressBar_; }
    const std::shared_ptr<controls::CtrlPotionPopup>& potionPopup() const { return potionPopup_; }
    const std::shared_ptr<components::RewardComp>& runningReveal() const { return reveal_; }
    const std::shared_ptr<effects::FxWonLost>& victoryBanner() const { return victory_; }
    const platform::display::ObjectPtr& backgroundImage() const { return backgroundImage_; }

private:
    struct Reveals {
        std::shared_ptr<components::RewardComp> money;
        std::shared_ptr<components::RewardComp> card;
        std::shared_ptr<components::RewardComp> autosold;
    };

    void build(const Value& params);
    void buildProgressStripe();
    void buildBossController();
    std::optional<std::string> chooseQuest();
    void leaveForMap();
    // The map the quest was opened from: its event map, else the quest map.
    void leaveForQuestsMap();
    void setBackground(const std::string& image);
    void prepareReveals();
    void removeReveals();
    void slideInMiniDeck();
    void prefetchNextQuest() const;
    void setProgress(double progress);

    // The kill handler of the tap game's "questClick".
    void onQuestClick(const Value& click);
    void offerStaminaPotion();
    Value drawReward();

    void continueQuest(bool afterCardReward = false);
    // The next group of enemies, or back to the quest's map when the draw holds none.
    void spawnNextEnemies();
    void winWithoutBoss();
    void revealReward(const Value& reward);
    void revealEndedEarly(const std::shared_ptr<components::CompCardV3>& card, const Value& reward);
    void rewardRevealed(const std::shared_ptr<components::CompCardV3>& card, const Value& reward);
    // The full-screen viewer of a card the player did not know; `owned`: a kept card.
    void showNewCard(const std::shared_ptr<components::CompCardV3>& card, const Value& reward, bool owned);
    // Into the mini deck when it fits, else to the HUD's deck button; `owned`: the widget shows
    // a card of the player's list.
    void placeWonCard(const std::shared_ptr<components::CompCardV3>& card, bool owned);
    void onQuestStatusUpdated();

    Value params_;
    std::optional<std::string> rememberedCid_;
    std::optional<std::string> questId_;
    std::unique_ptr<game::QuestHelper> helper_;
    bool entered_ = false;
    bool clickPhaseEnd_ = false;
    bool revealShowing_ = false;
    bool rewardDrawn_ = false;
    bool revealStarting_ = false;
    server::Sequence rewardSequence_;
    std::string shownState_;
    double shownProgress_ = 0;

    pellux::widgets::WidgetPtr main_;
    pellux::widgets::WidgetPtr background_;
    platform::display::ObjectPtr backgroundImage_;
    pellux::widgets::WidgetPtr bossLayer_;
    pellux::widgets::WidgetPtr stripe_;
    std::shared_ptr<components::CompQuestClickable> tapGame_;
    std::shared_ptr<components::CompProgressBar> progressBar_;
    std::shared_ptr<components::CompMiniDeck> miniDeck_;
    std::shared_ptr<effects::FxWonLost> victory_;
    std::shared_ptr<controls::CtrlBossQuest> boss_;
    std::shared_ptr<common::DragNDrop> dragndrop_;
    std::shared_ptr<controls::CtrlPotionPopup> potionPopup_;
    Reveals reveals_;
    std::shared_ptr<components::RewardComp> reveal_;
    qvlib::EventListener listener_;
    platform::runtime::Lifetime lifetime_;
};

void registerScreen();

}  // namespace ui::screens::quest
