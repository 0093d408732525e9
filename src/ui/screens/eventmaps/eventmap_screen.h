// An event region on the scrollable tile map: the quest map's twin without portals, friends'
// pictures and context popups. Its quest buttons hand the region's cid to the quest screen as
// `eventMapId`, so that the quest's boss fight comes back here. With a quest banner the map's
// window is shorter by half the banner's height.
//
// Params: `id` (the region cid, "map1" without one), `lastQuest`, `map` (the map memento).
#pragma once

#include <memory>
#include <string>

#include "ui/screens/map2/questmap_screen.h"

namespace ui::screens::eventmaps {

class EventmapScreen : public map2::QuestMapScreen {
public:
    static constexpr const char* path = "ui.screens.eventmaps.eventmap_screen";

    static std::shared_ptr<EventmapScreen> create(const Value& params);

    // The region cid, for the tutorial.
    const std::string& getRegionId() const { return regionCid(); }
    std::optional<Value> getRestoreParams() override;

private:
    double windowShrink() const override;
};

void registerScreen();

}  // namespace ui::screens::eventmaps
