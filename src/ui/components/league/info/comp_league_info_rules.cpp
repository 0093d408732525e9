#include "ui/components/league/info/comp_league_info_rules.h"

#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/renderer/rendering.h"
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
    constexpr const char* bodyLayout = "compLeagueInfoRules.rulesTextBodyLbl";
    rules->label_ = card_parts::label(view, bodyLayout, "defaultCenterBold",
                                      {{"txt", rulesTxt},
                                       {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                                       {"fontSize", 15},
                                       {"txtAlignHorizontal", "left"}});
    // The rules are a paragraph: broken into lines at the entry's width and as high as its lines;
    // setting the text again aligns the boxed text in the label.
    if (const auto text = rules->label_ ? pellux::renderer::textPart(*rules->label_, "txt") : nullptr) {
        text->setSize(card_parts::layoutSize(bodyLayout).width, 0);
        card_parts::setText(rules->label_, rulesTxt);
    }
    if (rules->header_) rules->frame_ = hangFramedBody(view, *rules->header_, rules->label_);
    util::destroyOnRemoval(*view, rules);
    return rules;
}

}  // namespace ui::components::league::info
