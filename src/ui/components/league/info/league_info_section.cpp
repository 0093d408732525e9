/*
 * Supplies what the rules and rewards sections need after `open` has made their view and heading:
 * a body label and the frame around the body. A section first builds its body inside its view,
 * then calls `hangFramed` once the content is complete, because the frame is sized from the body
 * at that moment and does not follow later changes.
 */
#include "ui/components/league/info/league_info_section.h"

#include <algorithm>

#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/components/card_decoration.h"

namespace ui::components::league::info {

namespace {

std::string yellowPiece(int number) {
    return "assets/gfx/hud/popupframe/smallframe/small_yellow_" + std::to_string(number) + ".png";
}

}  // namespace

double frameHeightFor(double bodyHeight) { return std::max(bodyHeight + framePadding, minFrameHeight); }

pellux::widgets::WidgetPtr bodyLabel(const platform::display::GroupPtr& parent, const char* layout, const std::string& text,
                                     double fontSize, Value extra) {
    // The fixed entries are merged over `extra`, so a caller can add keys such as `fitText` but
    // cannot override the text, font, size or alignment.
    extra.update(Value{{"txt", text},
                       {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                       {"fontSize", fontSize},
                       {"txtAlignHorizontal", "left"}});
    return card_parts::boxLabel(parent, layout, "defaultCenterBold", extra);
}

pellux::widgets::WidgetPtr LeagueInfoSection::container(const platform::display::GroupPtr& parent, const Value& layout) {
    return card_parts::container(parent, layout);
}

void LeagueInfoSection::hangFramed(const platform::display::ObjectPtr& body) {
    const auto view = getViewObject();
    // Returning early leaves `frame_` as it was, so a section without a body reports no frame
    // view.
    if (!body || !view || !header_) return;
    Value layout = pellux::layouts::LayoutManager::getInstance().getLayout("compLeagueInfoRules.border");
    const double height = frameHeightFor(body->contentHeight());
    layout["height"] = height;
    pellux::widgets::WidgetOptions box;
    box.parent = view;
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
    if (!frame) return;
    // The box was created after the body, so the body has to be raised above its fill.
    body->toFront();
    double headerY = 0;
    if (const auto heading = header_->getViewObject()) headerY = heading->y;
    // The frame's top meets the heading's lower edge: a heading at 0 that is 30 high and a body of
    // 60 give a frame of 67 at 0 + 15 + 33.5 = 48.5. The body takes the same centre.
    const double y = headerY + header_->height() / 2 + height / 2;
    frame->y = y;
    body->y = y;
    frame_ = {frame, height};
}

}  // namespace ui::components::league::info
