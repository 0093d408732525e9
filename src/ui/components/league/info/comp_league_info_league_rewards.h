// One league's section of the league info: the league's heading and, when the league names
// rewards, a yellow-framed table pairing each rank with its reward, 25 points a row. Owned by
// its view.
#pragma once

#include <memory>

#include "platform/display/display_object.h"
#include "ui/components/league/info/league_info_section.h"

namespace ui::components::league::info {

class CompLeagueInfoLeagueRewards : public LeagueInfoSection {
public:
    static constexpr double rowHeight = 25;

    // `header` and `rewards` as one entry of the backend's `leaguesRewards` holds them.
    static std::shared_ptr<CompLeagueInfoLeagueRewards> create(const platform::display::GroupPtr& parent,
                                                               const Value& layout, const Value& header,
                                                               const Value& rewards);

    const platform::display::GroupPtr& table() const { return table_; }

private:
    friend class LeagueInfoSection;
    CompLeagueInfoLeagueRewards() = default;
    void buildRows(const Value& rewards);

    platform::display::GroupPtr table_;
};

}  // namespace ui::components::league::info
