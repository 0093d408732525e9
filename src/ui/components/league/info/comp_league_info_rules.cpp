#include "ui/components/league/info/comp_league_info_rules.h"

namespace ui::components::league::info {

std::shared_ptr<CompLeagueInfoRules> CompLeagueInfoRules::create(const platform::display::GroupPtr& parent,
                                                                 const Value& layout, const HeaderParams& header,
                                                                 const std::string& rulesTxt) {
    const auto rules = open<CompLeagueInfoRules>(parent, layout, "compLeagueInfoRules.header", header);
    if (!rules) return nullptr;
    // A paragraph broken into lines at the entry's width; the entry is taller than any rules text.
    rules->label_ = bodyLabel(rules->getViewObject(), "compLeagueInfoRules.rulesTextBodyLbl", rulesTxt, 15);
    rules->hangFramed(rules->label_);
    return rules;
}

}  // namespace ui::components::league::info
