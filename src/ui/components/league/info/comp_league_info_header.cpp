/*
 * Turns a backend section record into optional settings and applies them to a picture and a label.
 * `create` and later changes both go through `update`, which touches text and picture only where a
 * value is given. The measured height is what the section code uses to hang a framed body under
 * the heading.
 */
#include "ui/components/league/info/comp_league_info_header.h"

#include "pellux-ui-lib/common/fonts.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"
#include "util/util.h"

namespace ui::components::league::info {

namespace {

// An empty string still counts as given and blanks the headline; a missing or non-string value
// yields nothing, which `update` takes as no change.
std::optional<std::string> textAt(const Value& record, const char* key) {
    const Value& value = qvlib::member(record, key);
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

}  // namespace

HeaderParams HeaderParams::fromSection(const Value& header) {
    // The designated initialisers must keep the order in which `HeaderParams` declares its fields.
    return {.headline = textAt(header, "headline"),
            .headlineColor = qvlib::member(header, "headlineColor"),
            .headlineFontBig = qvlib::member(header, "headlineFontBig") == true,
            .headlineImg = textAt(header, "background")};
}

std::shared_ptr<CompLeagueInfoHeader> CompLeagueInfoHeader::create(const platform::display::GroupPtr& parent,
                                                                   const Value& layout, const HeaderParams& params) {
    const auto view = card_parts::container(parent, layout);
    if (!view) return nullptr;
    const auto header = view->own(std::shared_ptr<CompLeagueInfoHeader>(new CompLeagueInfoHeader()));
    // Held weakly because the view owns the heading; a strong pointer here would close a cycle and
    // keep both alive.
    header->view_ = view;
    header->background_ = card_parts::container(view, "compLeagueInfoHeader.background");
    header->label_ = card_parts::label(view, "compLeagueInfoHeader.headlineLbl", "defaultCenterBold",
                                       {{"font", pellux::common::Fonts::getInstance().getBoldFont()},
                                        {"fontSize", smallFont},
                                        {"shadowColor", {{"r", 0}, {"g", 0}, {"b", 0}}},
                                        {"shadowOffset", {{"x", 1.5}, {"y", 1.5}}}});
    header->update(params);
    util::destroyOnRemoval(*view, header);
    return header;
}

void CompLeagueInfoHeader::update(const HeaderParams& params) {
    if (params.headlineImg) card_parts::setImage(background_, *params.headlineImg);
    if (params.headline) {
        headline_ = *params.headline;
        card_parts::setText(label_, headline_);
    }
    card_parts::setTextColor(label_, params.headlineColor);
    // The size has no unset state: after an update with the big font (30), one that leaves the
    // flag at its default goes back to 25.
    fontSize_ = params.headlineFontBig ? bigFont : smallFont;
    if (label_) {
        pellux::widgets::WidgetOptions call;
        call.data = {{"fontSize", fontSize_}};
        label_->update(call);
    }
}

// Measured on each call, so it follows the current content; 0 once the view is gone.
double CompLeagueInfoHeader::height() const {
    const auto view = getViewObject();
    return view ? view->contentHeight() : 0;
}

}  // namespace ui::components::league::info
