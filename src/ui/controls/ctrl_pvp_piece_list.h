// The pieces tab of the PvP landing screen: the player's card pieces in a fixed number of slots,
// strongest first. A slot's hunt button asks the backend for an opponent who holds that piece
// ("cardPieceEnemyReceived") and shows the answer no earlier than 600 ms after the request: the
// enemy info popup with the fight and, when offered, the reroll for gems, or, when nobody holds the
// piece, the offer to assemble the card for gems. Complete pieces assemble at once after the
// price check. Empty slots offer a random piece for gems ("boughtCardPiece"), revealed and then
// shown in the fullscreen viewer; a tap on a piece opens it there with its sell and complete
// actions.
//
// Two touch blockers guard a flow under way: the tab blocker over the tab's own content and the
// screen blocker over the whole landing screen (in `sceneGroup`, which also holds the popups).
// Slot rebuilds run as coroutines of the landing screen's thread manager, each in one resume. The
// timers and tweens belong to the tab; `exit` cancels them, aborts a waiting indicator it
// scheduled and stops listening to the backend. Owned by its view; removing it destroys the tab.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/deck.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/threadmanager.h"
#include "qvlib/value.h"
#include "ui/components/comp_buy_random_cardpiece_popup.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/comp_piece_assemble_money_popup.h"
#include "ui/components/reward_comp.h"
#include "ui/controls/ctrl_enemyinfo_popup.h"
#include "ui/effects/fx_cardglow.h"
#include "util/synchronizer.h"

namespace ui::controls {

class CtrlPvpPieceList {
public:
    static constexpr int defaultSlots = 4;
    // The layout places eight slots, two rows of four.
    static constexpr int maxSlots = 8;
    static constexpr double waitingDelayMs = 1;
    static constexpr double resultDelayMs = 600;
    static constexpr double popupFadeMs = 250;
    static constexpr double cardXScale = 0.77;
    static constexpr double cardYScale = 0.75;
    static constexpr double badgeStartScale = 0.2;
    static constexpr double badgeScale = 0.7;
    static constexpr double badgeMs = 1000;
    static constexpr const char* context = "cardpiece_screen";
    static constexpr const char* huntWaitingText = "Matching enemy ...";
    static constexpr const char* buyWaitingText = "Requesting card piece ...";
    static constexpr const char* noOpponentText =
        "Sorry, there is no opponent with your needed card-piece. Would you like to assemble it now?";
    static constexpr const char* noOpponentShortText = "Sorry, there is no opponent with your needed card-piece.";
    static constexpr const char* rerollGemsText = "You need more Gems to get a new enemy!";
    static constexpr const char* pieceGemsText = "You need more Gems to get a new card-piece!";
    static constexpr const char* preparePath = "ui.screens.pvpprepare.pvpprepare_screen";
    static constexpr const char* warningPath = "ui.screens.overlays.warning_popup";
    static constexpr const char* shopPath = "ui.screens.overlays.premiumshop";

    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "default.center";
        std::weak_ptr<qvlib::utils::ThreadManager> threadManager;  // the landing screen's
        std::weak_ptr<platform::display::Group> sceneGroup;        // the landing screen's view
    };

    // The slot count for the game data's `maxCardPieceCount`: 4 when it is no number, else between
    // 1 and the layout's 8 slots (logged when cut).
    static int slotCountOf(const Value& configured);
    // The pieces as shown: strongest first, at most `slots` of them.
    static std::vector<game::CardPtr> shownPieces(std::vector<game::CardPtr> pieces, int slots);
    // The saving on the add button's badge for a price factor: (1 − factor) × 100 to the nearest
    // whole number, halves up, and "%"; none when the factor is no discount (1 or more).
    static std::optional<std::string> savingText(double factor);

    // nullptr without a parent, a scene group or a thread manager.
    static std::shared_ptr<CtrlPvpPieceList> create(const Params& params);

    // Stops the selected slot's glow, unlocks the HUD, releases the screen blocker and queues a
    // rebuild of the slots.
    void refresh();
    // Stops the selected slot's glow, clears the selection and queues a rebuild.
    void refreshInternal();
    // Enters both blockers; the first enter after creation or an `exit` listens to the backend.
    void enter();
    void exit();
    void destroy() { exit(); }

    // The hunt of the piece in slot n (its hunt button's press).
    void hunt(int slot);
    // The purchase of a random piece (a buy button's or the add button's press).
    void purchase();

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    int slotCount() const { return static_cast<int>(slots_.size()); }
    // Slot n from 1: the card it shows, its hunt or buy button, its glow.
    std::shared_ptr<components::CompCardV3> cardAt(int slot) const;
    pellux::widgets::ButtonPtr huntButton(int slot) const;
    pellux::widgets::ButtonPtr buyButton(int slot) const;
    std::shared_ptr<effects::FxCardGlow> glowAt(int slot) const;
    pellux::widgets::ButtonPtr addButton() const { return addButton_.lock(); }
    // The discount badge on the add button; none without a discount.
    pellux::widgets::WidgetPtr badge() const { return badge_.lock(); }
    // The badge's saving text.
    pellux::widgets::WidgetPtr savingLabel() const { return savingLabel_.lock(); }
    // The slot whose hunt is under way; 0 for none.
    int selectedSlot() const { return selected_; }
    bool isWaiting() const { return waiting_; }
    bool holdsBackKey() const { return backHeld_; }
    bool isRebuildQueued() const;
    const std::shared_ptr<components::CompClickCatcher>& tabBlocker() const { return tabBlocker_; }
    const std::shared_ptr<components::CompClickCatcher>& screenBlocker() const { return screenBlocker_; }
    std::shared_ptr<CtrlEnemyinfoPopup> infoPopup() const { return infoPopup_.lock(); }
    std::shared_ptr<components::CompPieceAssembleMoneyPopup> assemblyPopup() const { return assemblyPopup_.lock(); }
    std::shared_ptr<components::CompBuyRandomCardpiecePopup> buyPopup() const { return buyPopup_.lock(); }
    const std::shared_ptr<components::CompCardfullscreenV3>& viewer() const { return viewer_; }
    std::shared_ptr<components::RewardComp> reveal() const { return reveal_.lock(); }

private:
    struct Slot {
        std::weak_ptr<platform::display::Group> place;
        std::shared_ptr<effects::FxCardGlow> glow;
        std::weak_ptr<components::CompCardV3> card;
        std::weak_ptr<pellux::widgets::Button> hunt;
        std::weak_ptr<pellux::widgets::Button> buy;
    };

    CtrlPvpPieceList() = default;
    void buildSlots();
    void queueRebuild();
    void rebuild();
    void clearSlots();
    void fillSlot(int slot, const game::CardPtr& card);
    void addBuyButtons(int firstFree);
    void addDiscountBadge(const pellux::widgets::ButtonPtr& add);
    pellux::widgets::ButtonPtr button(const std::string& layout, Value look, std::function<void()> onPress);
    platform::display::GroupPtr view() const;
    platform::display::GroupPtr scene() const { return scene_.lock(); }

    void assembleAtOnce(const Value& templateId);
    void startWaiting(const char* text);
    void minimumDelayPassed();
    // The no-op back handler while a purchase or an assembly runs.
    void holdBackKey();
    void releaseBackKey();
    void abortWaiting();
    void awaitResult();
    void select(int slot);
    void stopGlow();
    void onEnemyAnswer(const Value& message);
    void showHuntResult(const Value& message);
    void offerAssembly(const Value& templateId);
    void assembleInViewer(const game::CardPtr& piece);
    void showOpponent(const Value& message);
    void removeInfoPopup();
    void reroll();
    void warnGems(const char* text);
    void onBuyAnswer(bool buy);
    void onBought(const Value& message);
    void revealed(const std::shared_ptr<components::CompCardV3>& card);
    void openSlotViewer(const std::shared_ptr<components::CompCardV3>& card);
    void openRewardViewer(const std::shared_ptr<components::CompCardV3>& card);
    std::shared_ptr<components::CompCardfullscreenV3> newViewer(const game::CardPtr& card);
    void removeViewer();
    void fadeIn(const pellux::widgets::WidgetPtr& object);
    void listenToBackend();
    void leaveBackend();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CtrlPvpPieceList> self_;
    std::weak_ptr<platform::display::Group> scene_;
    std::weak_ptr<qvlib::utils::ThreadManager> threads_;
    qvlib::utils::ThreadManager::CoroutinePtr rebuilding_;
    std::vector<Slot> slots_;
    std::vector<std::weak_ptr<pellux::widgets::Button>> buttons_;
    std::weak_ptr<pellux::widgets::Button> addButton_;
    std::weak_ptr<pellux::widgets::Widget> badge_;
    std::weak_ptr<pellux::widgets::Widget> savingLabel_;
    std::shared_ptr<components::CompClickCatcher> tabBlocker_;
    std::shared_ptr<components::CompClickCatcher> screenBlocker_;
    std::weak_ptr<CtrlEnemyinfoPopup> infoPopup_;
    std::weak_ptr<components::CompPieceAssembleMoneyPopup> assemblyPopup_;
    std::weak_ptr<components::CompBuyRandomCardpiecePopup> buyPopup_;
    std::weak_ptr<components::RewardComp> reveal_;
    std::shared_ptr<components::CompCardfullscreenV3> viewer_;
    int selected_ = 0;
    Value hunted_;
    bool waiting_ = false;
    bool backHeld_ = false;
    bool subscribed_ = false;
    util::Synchronizer synchronizer_{"ui", "server"};
    qvlib::EventListener listener_;
    qvlib::EventListener popupListener_;
    // The tab's timers and tweens, cancelled by `exit`.
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls
