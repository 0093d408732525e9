// Between choosing an opponent and the fight: the opponent's name and the races of its five
// cards (mirrored, card i in slot 6 − i), the player's deck 1, whose cards may be reordered for
// this fight only, a mana bar of the deck's cost against the player's mana, and "Attack!". With
// too little mana "Attack!" offers a mana potion; otherwise it opens the fight. A deck of no mana
// cost cannot attack.
//
// Params: `data` (the opponent's record: `id`, `name`, `fbId`, `pvp.deckInfo`), `cardPieceId`
// (from the card-piece hunt), `isLeagueFight`.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/deck.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/common/dragndrop.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_carddeck.h"
#include "ui/components/comp_progress_bar.h"
#include "ui/components/pvp/comp_deck_selection_pvp.h"
#include "ui/controls/ctrl_potion_popup.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::pvpprepare {

class PvpprepareScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.pvpprepare.pvpprepare_screen";
    static constexpr const char* fightPath = "ui.screens.pvpfight.pvpfight_screen";
    static constexpr const char* defaultPicture = "assets/gfx/hud/icons/default_player.jpg";
    static constexpr const char* manaText = "Mana needed: #manaCosts# / #maxMana#";
    static constexpr double deckScale = 0.85;  // the opponent's deck
    static constexpr components::CompProgressBar::Color barText{229, 229, 229};
    static constexpr components::CompProgressBar::Color shortText{255, 0, 0};

    // The race card's picture of a race name; none for any other value.
    static std::optional<std::string> raceImage(const Value& race);

    static std::shared_ptr<PvpprepareScreen> create(const Value& params);
    void enter() override;
    void exit() override;
    void refresh() override;

    const std::shared_ptr<components::CompCarddeck>& enemyDeck() const { return enemyDeck_; }
    const std::shared_ptr<components::pvp::CompDeckSelectionPvp>& deckSelection() const { return selection_; }
    const std::shared_ptr<components::CompProgressBar>& manaBar() const { return manaBar_; }
    const std::shared_ptr<widgets::DefaultButton>& attackButton() const { return attack_; }
    const std::shared_ptr<controls::CtrlPotionPopup>& potionPopup() const { return potion_; }
    bool isAttackLocked() const { return attackLocked_; }
    std::string manaBarText() const;
    // "Attack!".
    void attack();

private:
    void build(const Value& params);
    void buildAttackButton();
    void fillEnemyDeck();
    void refreshManaBar();
    void potionAnswered(const Value& answer);

    Value enemy_;
    Value cardPieceId_;
    bool league_ = false;
    bool attackLocked_ = true;
    platform::display::GroupPtr container_;
    std::shared_ptr<common::DragNDrop> dragndrop_;
    std::shared_ptr<components::CompCarddeck> enemyDeck_;
    std::shared_ptr<components::pvp::CompDeckSelectionPvp> selection_;
    std::shared_ptr<components::CompProgressBar> manaBar_;
    std::shared_ptr<widgets::DefaultButton> attack_;
    std::shared_ptr<controls::CtrlPotionPopup> potion_;
    pellux::widgets::WidgetPtr enemyName_;
    qvlib::EventListener listener_;
    platform::runtime::Lifetime lifetime_;
};

void registerScreen();

}  // namespace ui::screens::pvpprepare
