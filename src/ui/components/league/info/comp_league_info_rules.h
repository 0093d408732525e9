// The league info's rules section: a heading and, hanging below it, the rules text in a yellow
// frame as tall as the text. Owned by its view.
#pragma once

#include <memory>
#include <string>

#include "ui/components/league/info/comp_league_info_header.h"
#include "ui/components/league/info/league_info_frame.h"

namespace ui::components::league::info {

class CompLeagueInfoRules {
public:
    static std::shared_ptr<CompLeagueInfoRules> create(const platform::display::GroupPtr& parent, const Value& layout,
                                                       const HeaderParams& header, const std::string& rulesTxt);
    void update() {}
    void enter() {}
    void exit() {}
    void destroy() {}

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<CompLeagueInfoHeader>& header() const { return header_; }
    const pellux::widgets::WidgetPtr& rulesLabel() const { return label_; }
    const Frame& frame() const { return frame_; }

private:
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::shared_ptr<CompLeagueInfoHeader> header_;
    pellux::widgets::WidgetPtr label_;
    Frame frame_;
};

}  // namespace ui::components::league::info
