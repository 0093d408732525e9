// The league info's rules section: a heading and, hanging below it, the rules text in a yellow
// frame as tall as the text. Owned by its view.
#pragma once

#include <memory>
#include <string>

#include "ui/components/league/info/league_info_section.h"

namespace ui::components::league::info {

class CompLeagueInfoRules : public LeagueInfoSection {
public:
    static std::shared_ptr<CompLeagueInfoRules> create(const platform::display::GroupPtr& parent, const Value& layout,
                                                       const HeaderParams& header, const std::string& rulesTxt);

    const pellux::widgets::WidgetPtr& rulesLabel() const { return label_; }

private:
    friend class LeagueInfoSection;
    CompLeagueInfoRules() = default;

    pellux::widgets::WidgetPtr label_;
};

}  // namespace ui::components::league::info
