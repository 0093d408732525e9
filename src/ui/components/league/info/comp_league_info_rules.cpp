#include "ui/components/league/info/comp_league_info_rules.h"

#include "pellux-ui-lib/common/fonts.h"
#include "ui/components/card_decoration.h"
#include "ui/components/league/info/league_info_frame.h"
#include "util/util.h"

namespace ui::components::league::info {

std::shared_ptr<CompLeagueInfoRules> CompLeagueInfoRules::create(const platform::display::GroupPtr& parent,
                                                                 const Value& layout, const HeaderParams& header,
                                                                 const std::string& rulesTxt) {
    const auto view = card_parts::container(parent, layout);
    if (!view) return nullptr;
    const auto rules = view->own(std::shared_ptr<CompLeagueInfoRules>(new CompLeagueInfoRules()));
    rules->view_ = view;
    rules->header_ = CompLeagueInfoHeader::create(view, "compLeagueInfoRules.header", header);
    rules->label_ = card_parts::label(view, "compLeagueInfoRules.rulesTextBodyLbl", "defaultCenterBold",
                                      {{"txt", rulesTxt},
                                       {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                                       {"fontSize", 15},
                                       {"txtAlignHorizontal", "left"}});
    if (rules->header_) rules->frame_ = hangFramedBody(view, *rules->header_, rules->label_);
    util::destroyOnRemoval(*view, rules);
    return rules;
}

}  // namespace ui::components::league::info
