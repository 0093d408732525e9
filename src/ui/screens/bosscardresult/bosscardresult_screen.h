// The screen after a won boss fight. Over the quest's background it reveals the boss reward,
// then fades in the experience each deck card gained, one card a second, presents the level-up
// of a card that reaches its next level, and fades in Continue, which (like the back key once
// the experience shows) leads back to the map. The reward and the cards' experience are credited
// locally only when no full synchronisation happened since the fight was requested: the
// synchronised state already holds them. Leaving early still applies the remaining experience.
//
// The PvP result screen runs the same flow over its own look (the hooks below).
//
// Params: `data` {`startedFightSequenceNumber`, `result` (1 = won), `reward` (card id →
// experience), `rewardCardInfo` (a reward record or none), `playerCards` (slot 1..5 → card
// record, as an object by slot or an array with gaps), `questDataId`, `questDataCid`,
// `background`}. Continue calls the opener's "onCompleteCallback"; without one it opens the quest
// map.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "game/cardmanager.h"
#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "qvlib/valuefields.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_pvpresult_card_entry.h"
#include "ui/components/reward_comp.h"
#include "ui/controls/ctrl_cardlevelup.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::bosscardresult {

// Whether a result of the fight requested with that sequence number may be credited locally:
// only when the request is known and came after the last full synchronisation.
bool creditsLocally(const Value& startedFightSequenceNumber);

class BosscardresultScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.bosscardresult.bosscardresult_screen";
    static constexpr const char* mapPath = "ui.screens.map2.map2_screen";
    static constexpr int slotCount = 5;
    // The widget id of the front layer, where a tap hurries the presentation on.
    static constexpr const char* frontLayerId = "result_front";
    static constexpr double stepMs = 1000;
    static constexpr double entryFadeMs = 500;
    static constexpr double continueFadeMs = 500;
    static constexpr double knownCardShrinkMs = 200;
    static constexpr double levelUpFadeMs = 500;
    static constexpr double backgroundCover = 1.1;

    // What tells the two result screens apart.
    struct Look {
        std::string background;
        // Scaled to cover the screen; else at its own size on the layout's place.
        bool coverBackground = true;
        // Whether leaving unlocks the HUD; otherwise the next screen takes it as it is.
        bool unlocksHudOnExit = true;
        std::string buttonText, buttonFrame, buttonFill, tutorialId;
    };

    static std::shared_ptr<BosscardresultScreen> create(const Value& params, std::function<void()> onComplete);
    void enter() override;
    void exit() override;
    void refresh() override;

    // The quest of the result, for the tutorial's "currentQuest".
    Value getActiveQuestCid() const { return qvlib::member(data_, "questDataCid"); }
    const std::shared_ptr<components::CompPvpresultCardEntry>& entry(int slot) const { return entries_.at(slot - 1); }
    const std::shared_ptr<widgets::DefaultButton>& continueButton() const { return continueButton_; }
    const std::shared_ptr<components::RewardComp>& reveal() const { return reveal_; }
    const std::shared_ptr<controls::CtrlCardlevelup>& levelUpPopup() const { return popup_; }
    const platform::display::GroupPtr& mainContainer() const { return main_; }
    // A touch on the main container: shows every remaining card at once.
    void requestSkip();
    // Continue and, once the experience shows, the back key.
    virtual void finish();

protected:
    void build(const Value& params, std::function<void()> onComplete, const Look& look);
    // Whether the reward record is revealed before the experience.
    virtual bool revealsReward(const Value& reward) const;
    // Whether a card reward is sold at once: as the fight's answer marked it.
    virtual bool soldAtOnce(const Value& reward) const;
    const Value& data() const { return data_; }

private:
    void buildBackground(const Look& look);
    void buildContinue(const Look& look);
    void startEntries();
    void revealReward();
    void rewardRevealed(const std::shared_ptr<components::CompCardV3>& card, const Value& reward);
    void experiencePhase();
    void experienceStep(int slot);
    void stepFaded(int slot);
    void applyExperience(int slot, bool popups);
    void openLevelUp(int slot);
    void levelUpClicked();
    void levelUpClosed();
    void stopSteps();
    void showEntriesUpTo(int slot);
    void showContinue(bool fade);
    bool hasCard(int slot) const { return static_cast<bool>(slotCards_.at(slot - 1)); }

    Value data_;
    bool credit_ = false;
    std::function<void()> onComplete_;
    std::array<game::CardPtr, slotCount> slotCards_{};
    // The cards as they fought, for the level-up popups.
    std::array<Value, slotCount> cardsBefore_{};
    int cardCount_ = 0;
    int lastApplied_ = 0;
    int shown_ = 0;
    bool skipRequested_ = false;
    bool experienceRunning_ = false;
    bool unlocksHudOnExit_ = true;
    bool entered_ = false;
    // From the reveal's start until the experience phase begins.
    bool revealing_ = false;
    platform::display::GroupPtr background_;
    platform::display::GroupPtr main_;
    std::array<std::shared_ptr<components::CompPvpresultCardEntry>, slotCount> entries_{};
    std::shared_ptr<widgets::DefaultButton> continueButton_;
    std::shared_ptr<components::RewardComp> reveal_;
    std::shared_ptr<controls::CtrlCardlevelup> popup_;
    // The experience steps' timers and fades, stopped on skip, level-up and exit.
    platform::runtime::Lifetime steps_;
    qvlib::EventListener levelUpListener_;
    platform::runtime::Lifetime lifetime_;
};

void registerScreen();

}  // namespace ui::screens::bosscardresult
