#include "ui/components/league/info/comp_league_info_league_rewards.h"

#include "pellux-ui-lib/common/fonts.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"
#include "ui/components/league/info/league_info_frame.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::components::league::info {

namespace {

pellux::widgets::WidgetPtr cell(const platform::display::GroupPtr& table, const char* layout, const Value& text) {
    return card_parts::label(table, layout, "defaultCenterBold",
                             {{"txt", qvlib::utils::valueText(text)},
                              {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                              {"fontSize", 14},
                              {"txtAlignHorizontal", "left"},
                              {"fitText", true},
                              {"fitStep", 0.5}});
}

}  // namespace

std::shared_ptr<CompLeagueInfoLeagueRewards> CompLeagueInfoLeagueRewards::create(const platform::display::GroupPtr& parent,
                                                                                 const Value& layout, const Value& header,
                                                                                 const Value& rewards) {
    const auto view = card_parts::container(parent, layout);
    if (!view) return nullptr;
    const auto section = view->own(std::shared_ptr<CompLeagueInfoLeagueRewards>(new CompLeagueInfoLeagueRewards()));
    section->view_ = view;
    section->header_ =
        CompLeagueInfoHeader::create(view, "compLeagueInfoLeagueRewards.header", HeaderParams::fromSection(header));
    section->table_ = platform::display::Group::create(view.get());
    if (!rewards.is_null()) section->buildRows(rewards);
    util::destroyOnRemoval(*view, section);
    return section;
}

void CompLeagueInfoLeagueRewards::buildRows(const Value& rewards) {
    if (!rewards.is_array()) {
        qvlib::logging::getLogger("LEAGUEINFO").warn("a league's rewards are not a list; its table stays empty");
    } else {
        for (std::size_t row = 0; row < rewards.size(); ++row) {
            const double y = rowHeight * static_cast<double>(row);
            if (const auto left = cell(table_, "compLeagueInfoLeagueRewards.txtLeftLbl", qvlib::member(rewards[row], "rank")))
                left->y = y;
            if (const auto right =
                    cell(table_, "compLeagueInfoLeagueRewards.txtRightLbl", qvlib::member(rewards[row], "description")))
                right->y = y;
        }
    }
    util::gfxutil::setCenterReferencePoint(table_);
    if (header_) frame_ = hangFramedBody(getViewObject(), *header_, table_);
}

}  // namespace ui::components::league::info
