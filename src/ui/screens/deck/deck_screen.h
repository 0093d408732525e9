// The deck screen in its first form: the deck editing panel over a row of up to five of the
// player's cards that are not in the deck. The row gives cards to the deck by drag, takes back
// cards dragged out of the deck, and logs "deck screen: <message>" for the refusal message of a
// cancelled drag. On enter the slots' pending unlock animations are cleared (the panel has read
// them), the menu bar highlights "deck" and the back key pops the screen; "cardsUpdated" refreshes panel and row.
#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/common/dragndrop.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_card_v3.h"
#include "ui/controls/ctrl_deckedit.h"

namespace ui::screens::deck {

class DeckScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.deck.deck_screen";
    static constexpr const char* subContext = "deckedit";
    static constexpr std::size_t rowSize = 5;
    // The row's centre below the panel and the distance of its cards.
    static constexpr double rowY = 120;
    static constexpr double rowStep = 60;
    static constexpr double rowHeight = 90;
    static constexpr double rowCardScale = 0.5;

    static std::shared_ptr<DeckScreen> create();
    void enter() override;
    void exit() override;
    void refresh() override;

    const std::shared_ptr<controls::CtrlDeckedit>& panel() const { return panel_; }
    const std::vector<std::shared_ptr<components::CompCardV3>>& rowCards() const { return row_; }

private:
    void build();
    void buildRow();
    void fillRow();
    void layoutRow();
    void takeIntoRow(const std::shared_ptr<components::CompCardV3>& card);
    bool onRowTouch(const std::shared_ptr<components::CompCardV3>& card, const platform::display::TouchEvent& event);

    std::shared_ptr<controls::CtrlDeckedit> panel_;
    platform::display::GroupPtr rowView_;
    common::DropContainerPtr rowContainer_;
    std::vector<std::shared_ptr<components::CompCardV3>> row_;
    common::DragNDropPtr dragndrop_;
    qvlib::EventListener cardsListener_;
    platform::runtime::Lifetime lifetime_;
};

void registerScreens();

}  // namespace ui::screens::deck
