// The deck screen: one of three panels, deck editing ("deckedit"), card training ("enhance")
// and card fusion ("evolve"), chosen by a strip of mode buttons, over the card slider with the
// cards the mode can use. The training and fusion buttons stay behind a lock while their
// feature is locked and crack it open once after a fresh unlock. A mode switch fades the old
// panel out and the new one in while a click catcher swallows every touch, and refills the
// slider: its cards fade out and a fill job builds the new list card by card. A tap on a slider
// card opens the fullscreen viewer; a dragged piece card offers its assembly; a panel short of
// coins offers to pay the rest in gems. On enter the client-state keys of fresh deck-slot and
// mode unlocks are cleared, since the screen has read them. Every opening starts in "deckedit".
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/threadmanager.h"
#include "ui/common/dragndrop.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_button_badge.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/comp_cardslider2.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/comp_not_enough_coins_popup.h"
#include "ui/components/comp_not_enough_gems_popup.h"
#include "ui/components/popups/comp_not_available_popup.h"
#include "ui/components/comp_piece_assemble_money_popup.h"
#include "ui/controls/ctrl_deckedit.h"
#include "ui/controls/ctrl_enhance.h"
#include "ui/controls/ctrl_evolve.h"
#include "ui/effects/fx_crack.h"
#include "ui/screens/deck/deck_cardlists.h"

namespace ui::screens::deck {

class DeckScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.deck.deck_screen";
    static constexpr const char* lockImage = "assets/gfx/hud/deckedit/deckeditbutton_locked.png";
    static constexpr double refillOffset = 400;
    // Cards whose order fields the fill job reads in one turn, and cards it sorts in one turn.
    static constexpr std::size_t orderedPerTurn = 250;
    static constexpr std::size_t sortedPerTurn = 2000;
    static constexpr const char* pieceText = "You cannot use incomplete cards. Would you like to assemble it now?";
    static constexpr const char* pieceShortText = "You cannot use incomplete cards.";
    static constexpr const char* premiumShop = "ui.screens.overlays.premiumshop";

    static std::shared_ptr<DeckScreen> create();
    void enter() override;
    void exit() override;
    void refresh() override;
    void destroy();

    void switchMode(const std::string& mode);
    const std::optional<std::string>& getMode() const { return mode_; }

    const std::shared_ptr<controls::CtrlDeckedit>& panel() const { return deckedit_; }
    const std::shared_ptr<controls::CtrlEnhance>& enhancePanel() const { return enhance_; }
    const std::shared_ptr<controls::CtrlEvolve>& evolvePanel() const { return evolve_; }
    const std::shared_ptr<components::CompCardslider2>& slider() const { return slider_; }
    const std::shared_ptr<components::CompClickCatcher>& clickCatcher() const { return catcher_; }
    const std::shared_ptr<components::CompButtonBadge>& fusionBadge() const { return badge_; }
    const std::shared_ptr<components::CompCardfullscreenV3>& viewer() const { return viewer_; }
    // The popups the screen has open, while they are.
    std::shared_ptr<components::CompPieceAssembleMoneyPopup> piecePopup() const { return piecePopup_.lock(); }
    std::shared_ptr<components::CompNotEnoughGemsPopup> gemsPopup() const { return gemsPopup_.lock(); }
    std::shared_ptr<components::CompNotEnoughCoinsPopup> coinsPopup() const { return coinsPopup_.lock(); }
    // The popup a tap on a locked mode's lock or a locked deck slot opened: the level that opens it.
    std::shared_ptr<components::popups::CompNotAvailablePopup> lockedPopup() const { return lockedPopup_.lock(); }
    pellux::widgets::ButtonPtr modeButton(const std::string& mode) const;
    pellux::widgets::WidgetPtr lockOf(const std::string& mode) const;
    bool fillPending() const { return fillJob_ != nullptr && !fillJob_->isDead(); }

private:
    struct ModeButton {
        const char* mode;
        std::weak_ptr<pellux::widgets::Button> button;
        std::weak_ptr<pellux::widgets::Widget> lock;
    };

    void build();
    void buildWorkingLayer(const pellux::widgets::WidgetPtr& root);
    void buildModeStrip(const platform::display::GroupPtr& layer);
    void lockModeButton(ModeButton& entry, const std::string& feature);
    void crackOpen(ModeButton& entry);
    void listenToLockedSlots();
    void openLockedPopup(const std::string& feature);
    void buildListeners();
    void updateBadge();
    void countPairsSoon();
    // The panel of a mode, driven through the calls every panel offers.
    void panelUpdate(const std::string& mode, std::optional<bool> nodnd, bool checkCards = false);
    void panelFadeIn(const std::string& mode);
    void panelFadeOut(const std::string& mode, std::function<void()> onDone);
    void forEachPanel(const std::function<void(const std::string& mode)>& step);
    void refill(const std::string& mode);
    void abortFill();
    qvlib::utils::Coroutine fill(std::weak_ptr<DeckScreen> weak, std::string mode, ModeCards from);
    // The slider's card maker: a card widget whose taps and drags the screen hears.
    std::shared_ptr<components::CompCardV3> makeSliderCard(const game::CardPtr& record);
    void onCardClicked(const std::shared_ptr<components::CompCardV3>& card);
    void onCardDragged(const std::shared_ptr<components::CompCardV3>& card, bool success);
    void offerAssembly(const std::shared_ptr<components::CompCardV3>& card);
    void assemble(const std::shared_ptr<components::CompCardV3>& card);
    void onNotEnoughCoins(const Value& data, const controls::CtrlModePanel::PayWithGems& cbOk);
    void openNotEnoughGems();
    void removeViewer();
    // Pops the back key's no-op that an assembly pushed while its viewer grows, if still pushed.
    void releaseAssemblyBackKey();
    std::shared_ptr<components::CompCardV3> builtCard(const qvlib::EventDispatcher& sender) const;

    std::weak_ptr<DeckScreen> self_;
    std::weak_ptr<pellux::widgets::Widget> root_;
    std::weak_ptr<platform::display::Group> layer_;
    std::weak_ptr<pellux::widgets::Widget> strip_;
    std::optional<std::string> mode_;
    common::DragNDropPtr dragndrop_;
    std::shared_ptr<components::CompCardslider2> slider_;
    std::unique_ptr<qvlib::utils::ThreadManager> scheduler_;
    std::shared_ptr<controls::CtrlDeckedit> deckedit_;
    std::shared_ptr<controls::CtrlEnhance> enhance_;
    std::shared_ptr<controls::CtrlEvolve> evolve_;
    std::array<ModeButton, 3> buttons_{{{"deckedit", {}, {}}, {"enhance", {}, {}}, {"evolve", {}, {}}}};
    std::shared_ptr<components::CompButtonBadge> badge_;
    std::shared_ptr<components::CompClickCatcher> catcher_;
    std::vector<std::shared_ptr<effects::FxCrack>> cracks_;
    std::shared_ptr<qvlib::utils::Coroutine> fillJob_;
    std::shared_ptr<qvlib::utils::Coroutine> badgeJob_;
    // Every card widget the slider had built (their taps and drags are heard).
    std::vector<std::weak_ptr<components::CompCardV3>> built_;
    std::shared_ptr<components::CompCardfullscreenV3> viewer_;
    bool assemblyHoldsBackKey_ = false;
    std::weak_ptr<components::CompPieceAssembleMoneyPopup> piecePopup_;
    std::weak_ptr<components::CompNotEnoughGemsPopup> gemsPopup_;
    std::weak_ptr<components::CompNotEnoughCoinsPopup> coinsPopup_;
    std::weak_ptr<components::popups::CompNotAvailablePopup> lockedPopup_;
    bool tapsAllowed_ = true;
    bool entered_ = false;
    bool deckeditEntered_ = false;
    qvlib::EventListener managers_;
    qvlib::EventListener cards_;
    qvlib::EventListener panels_;
    platform::runtime::Lifetime lifetime_;
};

void registerScreens();

}  // namespace ui::screens::deck
