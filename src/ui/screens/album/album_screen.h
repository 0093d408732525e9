// The card album: every card of the game in its first evolution stage, as a grid of thumbnails
// three to a row in a vertically scrolled grid. Cards the player knows show in colour, the others
// in black and white. Two tabs order the grid: "Rarity" (by mana cost, then long name) and
// "Tribes" (by tribe, then mana cost, then long name); pressing the active tab again reverses its
// order, and each tab's direction is kept in the settings ("album.raritySort", "album.raceSort",
// 1 or -1, default 1). A tap on a thumbnail opens the card in the zoom-only fullscreen viewer.
//
// A large game holds thousands of cards, so the screen's own tick stays small: the cards are
// listed in the screen's thread manager (a small entry each: its template and sort key), within
// the frame's work budget, and shown once all are; the grid builds thumbnails only for the rows in
// and near the view and hands them on as it scrolls. A card's record is made when a thumbnail
// first shows it, and kept; a thumbnail's picture is built in the thread manager too.
//
// A tribe outside the five known ones ranks after "Untote", in the tab's direction.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/deck.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/threadmanager.h"
#include "server/metadatamanager.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_card_album.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/screens/album/album_grid.h"

namespace ui::screens::album {

enum class AlbumTab { rarity, race };

// The tribe's place in the "Tribes" order: "Neutral" 1 to "Untote" 5, any other 6.
int tribeRank(const Value& card);
// What the tabs order a card by; the name refers into the card's record.
struct SortKey {
    int tribe = 6;
    double mana = 0;
    std::string_view longName;
};
SortKey sortKeyOfCard(const Value& card);
// Whether `a` goes before `b` in the tab's order with the direction (1 ascending, -1 descending).
bool goesBefore(AlbumTab tab, int direction, const SortKey& a, const SortKey& b);
bool goesBefore(AlbumTab tab, int direction, const Value& a, const Value& b);
// The settings key of the tab's direction.
const char* sortKeyOf(AlbumTab tab);
// The tab's stored direction: -1 when stored so, else 1.
int storedDirection(AlbumTab tab);

class AlbumScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.album.album_screen";
    static constexpr const char* arrowImage = "assets/gfx/hud/icons/card_arrow01.png";
    static constexpr const char* backgroundImage = "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg";
    static constexpr const char* tabBackgroundImage = "assets/gfx/nosheet_backgrounds/tab_background.jpg";
    static constexpr const char* tabEdgeImage = "assets/gfx/hud/popupframe/largeframe/hud_nineframe02.png";
    static constexpr const char* tabIdleImage = "assets/gfx/hud/commons/hud_headeridle01.png";
    static constexpr const char* tabActiveImage = "assets/gfx/hud/commons/hud_headeractive01.png";
    static constexpr std::size_t templatesAStep = 256;
    static constexpr double gridSpacing = 10;

    static std::shared_ptr<AlbumScreen> create();

    void enter() override;
    void refresh() override;
    void exit() override;

    // A press on the tab: switches to it, or reverses it when it is the active one.
    void tabPressed(AlbumTab tab);
    AlbumTab activeTab() const { return active_; }
    pellux::widgets::ButtonPtr tabButton(AlbumTab tab) const { return tabs_[index(tab)].button.lock(); }
    platform::display::ObjectPtr tabArrow(AlbumTab tab) const { return tabs_[index(tab)].arrow.lock(); }

    // Whether the cards are listed (a few ticks after the screen is built); the grid is empty before.
    bool isListed() const { return listed_; }
    // The number of cards the album lists, and their template ids in the order shown.
    std::size_t size() const { return entries_.size(); }
    std::vector<std::string> order() const;
    // The thumbnail showing the card template, none while the template's row is not built (or
    // the album does not list it).
    std::shared_ptr<components::CompCardAlbum> itemFor(const std::string& templateId) const;
    // The thumbnails the grid built, shown or kept for reuse.
    std::vector<std::shared_ptr<components::CompCardAlbum>> builtItems() const;
    std::shared_ptr<AlbumGrid> grid() const { return grid_; }
    std::shared_ptr<components::CompCardfullscreenV3> viewer() const { return viewer_.lock(); }
    qvlib::utils::ThreadManager& threads() { return *threads_; }

private:
    struct Tab {
        std::weak_ptr<pellux::widgets::Button> button;
        std::weak_ptr<platform::display::DisplayObject> arrow;
    };
    static std::size_t index(AlbumTab tab) { return tab == AlbumTab::rarity ? 0 : 1; }
    struct Entry {
        std::string templateId;
        server::Record cardTemplate;
        SortKey key;
        game::CardPtr card;  // made when first shown
    };
    struct Cell {
        std::shared_ptr<components::CompCardAlbum> item;
        std::optional<std::size_t> entry;
        qvlib::utils::ThreadManager::CoroutinePtr loading;
    };

    void build();
    void placeList(double top);
    void buildTab(const platform::display::GroupPtr& parent, AlbumTab tab, const char* layout, const std::string& text,
                  const char* eventId);
    void turnArrow(AlbumTab tab);
    void sortCards(AlbumTab tab);
    qvlib::utils::Coroutine listCards(std::vector<server::Record> templates);
    void showInOrder();
    platform::display::ObjectPtr buildCell(const platform::display::GroupPtr& parent);
    void showEntry(const platform::display::ObjectPtr& view, std::size_t entry);
    Cell* cellOf(const components::CompCardAlbum* item);
    void loadCard(Cell& cell, bool animate);
    void cardClicked(qvlib::EventDispatcher& sender);
    void removeViewer();
    void destroy();

    std::vector<Entry> entries_;  // in the order shown
    std::vector<Cell> cells_;
    std::shared_ptr<AlbumGrid> grid_;
    std::unique_ptr<qvlib::utils::ThreadManager> threads_;
    Tab tabs_[2];
    AlbumTab active_ = AlbumTab::rarity;
    std::weak_ptr<components::CompCardfullscreenV3> viewer_;
    qvlib::EventListener userListener_;
    qvlib::EventListener itemListener_;
    bool entered_ = false;
    bool listed_ = false;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::album
