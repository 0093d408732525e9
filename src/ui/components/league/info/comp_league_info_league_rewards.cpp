/*
 * Fills a table group with two labels per reward, then hands it to the shared section code, which
 * frames it below the heading. The rows are placed first, because the frame's height and the
 * table's middle both come from the finished content.
 */
#include "ui/components/league/info/comp_league_info_league_rewards.h"

#include "qvlib/logging/logger.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "util/gfxutil.h"

namespace ui::components::league::info {

namespace {

// `y` is counted from the table's own origin, so both labels of a row share it.
void cell(const platform::display::GroupPtr& table, const char* layout, const Value& text, double y) {
    if (const auto label = bodyLabel(table, layout, qvlib::utils::valueText(text), 14, {{"fitText", true}, {"fitStep", 0.5}}))
        label->y = y;
}

}  // namespace

std::shared_ptr<CompLeagueInfoLeagueRewards> CompLeagueInfoLeagueRewards::create(const platform::display::GroupPtr& parent,
                                                                                 const Value& layout, const Value& header,
                                                                                 const Value& rewards) {
    const auto section = open<CompLeagueInfoLeagueRewards>(parent, layout, "compLeagueInfoLeagueRewards.header",
                                                           HeaderParams::fromSection(header));
    if (!section) return nullptr;
    section->table_ = platform::display::Group::create(section->getViewObject().get());
    // Null rewards leave the heading alone with an empty table and no frame. Any other value, an
    // empty list included, goes on to be framed.
    if (!rewards.is_null()) section->buildRows(rewards);
    return section;
}

void CompLeagueInfoLeagueRewards::buildRows(const Value& rewards) {
    if (!rewards.is_array()) {
        qvlib::logging::getLogger("LEAGUEINFO").warn("a league's rewards are not a list; its table stays empty");
    } else {
        for (std::size_t row = 0; row < rewards.size(); ++row) {
            // Rows run down from the origin: row 0 lies at 0, row 1 at 25, row 2 at 50.
            const double y = rowHeight * static_cast<double>(row);
            cell(table_, "compLeagueInfoLeagueRewards.txtLeftLbl", qvlib::member(rewards[row], "rank"), y);
            cell(table_, "compLeagueInfoLeagueRewards.txtRightLbl", qvlib::member(rewards[row], "description"), y);
        }
    }
    // `hangFramed` sets the table's y to the frame's middle, so the table must be positioned by
    // its centre, not by its first row.
    util::gfxutil::setCenterReferencePoint(table_);
    hangFramed(table_);
}

}  // namespace ui::components::league::info
