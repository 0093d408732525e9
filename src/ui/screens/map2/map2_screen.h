// The quest map: the main region "map1" with its quest buttons and current-quest marker (see
// QuestMapScreen), friends' pictures on the quests where friends stand, and animated portals to
// the event regions while their timing holds. A portal opens the event map, or, while the
// feature "eventmap" is locked, the not-available popup. Also opened by the promotion target
// "scenes.map2".
//
// Params: `lastQuest`, `map` (the map memento) and `moveMap` (a cid the map glides to once it
// shows); all optional. The tutorial reads `getEnabledPortalList` and calls `moveMap`.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/components/comp_anim_player.h"
#include "ui/components/popups/comp_not_available_popup.h"
#include "ui/screens/map2/questmap_screen.h"

namespace ui::screens::map2 {

constexpr const char* screenPath = "ui.screens.map2.map2_screen";
constexpr const char* promotionAlias = "scenes.map2";
constexpr const char* eventMapPath = "ui.screens.eventmaps.eventmap_screen";

class Map2Screen : public QuestMapScreen {
public:
    static constexpr const char* mainRegion = "map1";
    static constexpr double portalScale = 0.6;
    static constexpr double portalTapSize = 100;
    static constexpr double portalTapAlpha = 0.01;
    static constexpr double moveMapDelayMs = 500;
    static constexpr double contextPopupDelayMs = 100;
    static constexpr const char* portalTapFrame = "assets/gfx/hud/commons/button_default_frame.png";
    // A portal's tap area is known to the tutorial and to input scripts by this prefix and the
    // portal's `map`.
    static constexpr const char* portalTapPrefix = "map_portal_";
    static constexpr const char* defaultPlayerPicture = "assets/gfx/hud/icons/default_player.jpg";

    // A friend's picture and frame beside a quest.
    struct FriendMarks {
        platform::display::ObjectPtr picture;
        pellux::widgets::WidgetPtr frame;
        std::string source;
    };
    struct Portal {
        Value record;
        std::shared_ptr<components::CompAnimPlayer> player;
        std::shared_ptr<widgets::DefaultButton> tapArea;
    };

    static std::shared_ptr<Map2Screen> create(const Value& params);

    // The `map` of every portal that is enabled, animated and within its timing now, in the
    // region's order; empty while "eventmap" is locked.
    std::vector<std::string> getEnabledPortalList() const;
    // Glides to the active portal leading to `cid`, else to the quest whose definition has that
    // cid; false (nothing moves) when neither exists.
    bool moveMap(const std::string& cid);
    // A portal's tap.
    void openPortal(const std::string& cid);

    const std::vector<Portal>& portals() const { return portals_; }
    const std::map<std::string, FriendMarks>& friendMarks() const { return friends_; }
    const std::shared_ptr<components::popups::CompNotAvailablePopup>& notAvailablePopup() const { return popup_; }
    const pellux::widgets::WidgetPtr& helpPanel() const { return helpPanel_; }

private:
    void buildPortals();
    void buildHelpPanel();
    void placeExtras(const Entry& entry, bool hasButton) override;
    void afterEnter() override;
    void beforeExit() override;
    void reloadRegion() override;
    bool portalActive(const Value& portal) const;
    void runMoveMap();
    void askFriendPopups();
    void askPromotionPopups();
    void closePopup();
    void removeFriendMarks(const std::string& questKey);

    std::vector<Portal> portals_;
    std::map<std::string, FriendMarks> friends_;
    std::shared_ptr<components::popups::CompNotAvailablePopup> popup_;
    pellux::widgets::WidgetPtr helpPanel_;
    platform::runtime::Lifetime::Id moveMapTimer_ = 0;
};

// Registers the screen under its module path and the promotion alias.
void registerScreen();

}  // namespace ui::screens::map2
