// The yellow-framed box that hangs below a league info heading and holds its body (the rules
// text or a rewards table).
#pragma once

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/components/league/info/comp_league_info_header.h"

namespace ui::components::league::info {

constexpr double framePadding = 7;
constexpr double minFrameHeight = 20;

// The frame's height for a body of `bodyHeight`.
double frameHeightFor(double bodyHeight);

struct Frame {
    pellux::widgets::WidgetPtr view;
    double height = 0;
};

// Builds the frame under `parent` sized for `body`, brings `body` in front of it and hangs both
// directly below `header`.
Frame hangFramedBody(const platform::display::GroupPtr& parent, const CompLeagueInfoHeader& header,
                                          const platform::display::ObjectPtr& body);

}  // namespace ui::components::league::info
