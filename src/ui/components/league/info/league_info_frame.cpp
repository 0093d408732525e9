/*
 * Measures a body, builds a sliced box of matching height and lines both up under a heading. The
 * heading's view, the frame and the body need to share `parent`, since their y values are used
 * together without conversion.
 */
#include "ui/components/league/info/league_info_frame.h"

#include <algorithm>
#include <string>

#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"

namespace ui::components::league::info {

namespace {

// Pieces are numbered clockwise from the top left corner: odd numbers are corners, even ones
// edges.
std::string yellowPiece(int number) {
    return "assets/gfx/hud/popupframe/smallframe/small_yellow_" + std::to_string(number) + ".png";
}

}  // namespace

// A body of 100 gets 107; one of 10 would get 17 and is raised to 20.
double frameHeightFor(double bodyHeight) { return std::max(bodyHeight + framePadding, minFrameHeight); }

Frame hangFramedBody(const platform::display::GroupPtr& parent, const CompLeagueInfoHeader& header,
                                          const platform::display::ObjectPtr& body) {
    if (!body) return {};
    Value layout = pellux::layouts::LayoutManager::getInstance().getLayout("compLeagueInfoRules.border");
    const double height = frameHeightFor(body->contentHeight());
    layout["height"] = height;
    pellux::widgets::WidgetOptions box;
    box.parent = parent;
    box.data = {{"layout", layout},
                {"background", "assets/gfx/hud/popupframe/popup_fill.png"},
                {"corner",
                 {{"topLeft", yellowPiece(1)},
                  {"topRight", yellowPiece(3)},
                  {"bottomRight", yellowPiece(5)},
                  {"bottomLeft", yellowPiece(7)}}},
                {"border",
                 {{"horiTop", yellowPiece(2)},
                  {"vertiRight", yellowPiece(4)},
                  {"horiBottom", yellowPiece(6)},
                  {"vertiLeft", yellowPiece(8)}}}};
    const auto frame = pellux::components::create(box);
    // Without a box the body stays where it was and the caller gets an empty frame of height 0.
    if (!frame) return {};
    body->toFront();
    double headerY = 0;
    if (const auto view = header.getViewObject()) headerY = view->y;
    // Positions are centres, so half of each height is added: a heading at 10 that is 40 high and
    // a frame of 107 give 10 + 20 + 53.5 = 83.5, putting the frame's top at 30, the heading's
    // lower edge.
    const double y = headerY + header.height() / 2 + height / 2;
    frame->y = y;
    body->y = y;
    return {frame, height};
}

}  // namespace ui::components::league::info
