// One league's section of the league info: the league's heading and, when the league names
// rewards, a yellow-framed table pairing each rank with its reward, 25 points a row. Owned by
// its view.
#pragma once

#include <memory>

#include "platform/display/display_object.h"
#include "ui/components/league/info/comp_league_info_header.h"
#include "ui/components/league/info/league_info_frame.h"

namespace ui::components::league::info {

class CompLeagueInfoLeagueRewards {
public:
    static constexpr double rowHeight = 25;

    // `header` and `rewards` as one entry of the backend's `leaguesRewards` holds them.
    static std::shared_ptr<CompLeagueInfoLeagueRewards> create(const platform::display::GroupPtr& parent,
                                                               const Value& layout, const Value& header,
                                                               const Value& rewards);
    void update() {}
    void enter() {}
    void exit() {}
    void destroy() {}

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<CompLeagueInfoHeader>& header() const { return header_; }
    const platform::display::GroupPtr& table() const { return table_; }
    // No view when the section has no rewards.
    const Frame& frame() const { return frame_; }

private:
    void buildRows(const Value& rewards);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::shared_ptr<CompLeagueInfoHeader> header_;
    platform::display::GroupPtr table_;
    Frame frame_;
};

}  // namespace ui::components::league::info
