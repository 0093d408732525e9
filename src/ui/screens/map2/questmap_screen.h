// What the quest map and the event maps share: one quest region on the scrollable tile map with
// a numbered button for every quest the player may play, the rotating marker on the region's
// current quest and the quest banner. Buttons are placed at once for the view's neighbourhood
// when the screen enters and then, nearest to the window's centre first, by a placement pass on
// the screen's thread manager (again after every quest-status update). Coming back with the
// restore params {`map`, `lastQuest`} shows the map exactly as it was left, or, when the
// region's current quest changed meanwhile, opens on the old one and glides to the new one.
//
// A region without tiles, an entry naming no known quest or lacking a position, and a missing
// region are logged and left out; the map still opens.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/maphelper.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/threadmanager.h"
#include "qvlib/value.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_scrollable_map.h"
#include "ui/components/microbanner_comp.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::map2 {

constexpr const char* questScreenPath = "ui.screens.quest.quest_screen";
constexpr const char* questButtonPrefix = "button_map_quest_";

// A quest's button: the entry's border and fill images, its number as text, and eventid, help
// id and tutorial id "button_map_quest_" + the number. A tap opens the quest screen with {`id`}
// and, for an event region, {`eventMapId`}. No parent: the map takes it into its item layer.
std::shared_ptr<widgets::DefaultButton> createQuestButton(const Value& entry, int number,
                                                          const std::optional<std::string>& regionCid);

class QuestMapScreen : public common::screenhelper::Screen {
public:
    static constexpr double threadTickMs = 1;
    static constexpr double threadBudgetMs = 5;
    static constexpr double hudHeight = 100;
    static constexpr double markerScale = 0.85;
    static constexpr double markerTurnMs = 30000;
    static constexpr double ambientLevel = 0.3;
    static constexpr const char* markerImage = "assets/gfx/hud/quest/fx_glow/glow01/fx_glow_map.png";

    void enter() override;
    void exit() override;
    void refresh() override;
    std::optional<Value> getRestoreParams() override;

    const std::string& regionCid() const { return regionCid_; }
    const std::shared_ptr<components::CompScrollableMap>& map() const { return map_; }
    // The quest's button, or nullptr while it has none.
    std::shared_ptr<widgets::DefaultButton> questButton(const Value& questId) const;
    std::size_t questButtonCount() const { return buttons_.size(); }
    const pellux::widgets::WidgetPtr& marker() const { return marker_; }
    const std::shared_ptr<components::MicroBannerComp>& banner() const { return banner_; }

protected:
    struct Entry {
        Value record;
        int number = 0;
        game::maphelper::MapPoint position;
    };

    // Builds the shared parts for the region; `eventMapId` goes with every quest button.
    void build(const Value& params, const std::string& regionCid, std::optional<std::string> eventMapId,
               const std::weak_ptr<QuestMapScreen>& self);
    // What the quest map adds: the map's window shrinks by this much more, extras per entry,
    // steps at the end of `enter` and before `exit`, and a fresh look at the region on updates.
    virtual double windowShrink() const { return 0; }
    virtual void placeExtras(const Entry&, bool /*hasButton*/) {}
    virtual void afterEnter() {}
    virtual void beforeExit() {}
    virtual void reloadRegion() {}

    void setRegion(const Value& region);
    const Value& region() const { return region_; }
    const Value& params() const { return params_; }
    const std::vector<Entry>& entries() const { return entries_; }
    std::optional<Entry> currentEntry() const;
    void startPlacementPass();
    platform::runtime::Lifetime& lifetime() { return lifetime_; }

private:
    void placeEntry(const Entry& entry);
    void turnMarker();
    void stepMarkerLater();
    void stepMarker();
    // The turn that moves the marker's corners by one output pixel, in degrees.
    double markerStepDegrees() const;
    void onQuestStatusUpdated();
    void placeMarker(const Entry& entry);
    static qvlib::utils::Coroutine placementPass(std::weak_ptr<QuestMapScreen> screen);

    Value params_;
    std::string regionCid_;
    std::optional<std::string> eventMapId_;
    Value region_;
    std::vector<Entry> entries_;
    std::weak_ptr<QuestMapScreen> self_;
    std::unique_ptr<qvlib::utils::ThreadManager> threads_;
    std::shared_ptr<components::MicroBannerComp> banner_;
    std::shared_ptr<components::CompScrollableMap> map_;
    pellux::widgets::WidgetPtr marker_;
    std::map<std::string, std::shared_ptr<widgets::DefaultButton>> buttons_;
    qvlib::EventListener questListener_;
    bool entered_ = false;
    platform::runtime::Lifetime::Id markerTurn_ = 0;
    double markerTurnBegan_ = 0;  // the runtime's time at the start of the marker's turn
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::map2
