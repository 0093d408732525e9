// The card album: every card of the game in its first evolution stage, as a grid of thumbnails
// three to a row in a vertically scrolled list. Cards the player knows show in colour, the others
// in black and white. Two tabs order the grid: "Rarity" (by mana cost, then long name) and
// "Tribes" (by tribe, then mana cost, then long name); pressing the active tab again reverses its
// order, and each tab's direction is kept in the settings ("album.raritySort", "album.raceSort",
// 1 or -1, default 1). A re-sort moves the existing thumbnails and builds none; a thumbnail's
// picture is built, in the screen's thread manager, only when it first scrolls into view. A tap
// on a thumbnail opens the card in the zoom-only fullscreen viewer.
//
// A tribe outside the five known ones ranks after "Untote", in the tab's direction.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/deck.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/threadmanager.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_card_album.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/comp_scrolllist.h"

namespace ui::screens::album {

enum class AlbumTab { rarity, race };

// The tribe's place in the "Tribes" order: "Neutral" 1 to "Untote" 5, any other 6.
int tribeRank(const Value& card);
// Whether `a` goes before `b` in the tab's order with the direction (1 ascending, -1 descending).
bool goesBefore(AlbumTab tab, int direction, const Value& a, const Value& b);
// The settings key of the tab's direction.
const char* sortKeyOf(AlbumTab tab);
// The tab's stored direction: -1 when stored so, else 1.
int storedDirection(AlbumTab tab);

class AlbumScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.album.album_screen";
    static constexpr const char* arrowImage = "assets/gfx/hud/icons/card_arrow01.png";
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

    // The album's cards in the order shown.
    const std::vector<game::CardPtr>& cards() const { return cards_; }
    // The thumbnail of the card template, none for a template the album does not list.
    std::shared_ptr<components::CompCardAlbum> itemFor(const std::string& templateId) const;
    std::shared_ptr<components::CompScrollList> list() const { return list_; }
    std::shared_ptr<components::CompCardfullscreenV3> viewer() const { return viewer_.lock(); }
    qvlib::utils::ThreadManager& threads() { return *threads_; }

private:
    struct Tab {
        std::weak_ptr<pellux::widgets::Button> button;
        std::weak_ptr<platform::display::DisplayObject> arrow;
    };
    static std::size_t index(AlbumTab tab) { return tab == AlbumTab::rarity ? 0 : 1; }

    void build();
    void placeList(double top);
    void buildTab(const platform::display::GroupPtr& parent, AlbumTab tab, const char* layout, const std::string& text,
                  const char* eventId);
    void turnArrow(AlbumTab tab);
    void sortCards(AlbumTab tab);
    void fillList();
    void visibilityChanged(const std::string& templateId, bool visible);
    void loadCard(const std::string& templateId, bool animate);
    void cardClicked(qvlib::EventDispatcher& sender);
    void removeViewer();
    void destroy();

    std::vector<game::CardPtr> cards_;
    std::map<std::string, std::shared_ptr<components::CompCardAlbum>> items_;
    std::map<std::string, components::CompScrollList::ItemPtr> listItems_;
    // The thumbnails whose first picture has been asked for.
    std::set<std::string> requested_;
    std::shared_ptr<components::CompScrollList> list_;
    std::unique_ptr<qvlib::utils::ThreadManager> threads_;
    Tab tabs_[2];
    AlbumTab active_ = AlbumTab::rarity;
    std::weak_ptr<components::CompCardfullscreenV3> viewer_;
    qvlib::EventListener userListener_;
    qvlib::EventListener itemListener_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::album
