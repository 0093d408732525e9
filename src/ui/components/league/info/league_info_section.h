// What the league info's two kinds of section share: a heading and, hanging directly below it,
// a yellow-framed body (the rules text, or a table of ranks and rewards) with the frame as tall
// as the body plus 7, at least 20. A section is owned by its view and holds no listeners.
#pragma once

#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/components/league/info/comp_league_info_header.h"
#include "util/util.h"

namespace ui::components::league::info {

constexpr double framePadding = 7;
constexpr double minFrameHeight = 20;

// The frame's height for a body of `bodyHeight`.
double frameHeightFor(double bodyHeight);

struct Frame {
    pellux::widgets::WidgetPtr view;
    double height = 0;
};

// A bold label of the body at `layout`, left-aligned in its box, its lines in the box's middle.
pellux::widgets::WidgetPtr bodyLabel(const platform::display::GroupPtr& parent, const char* layout, const std::string& text,
                                     double fontSize, Value extra = Value::object());

class LeagueInfoSection {
public:
    void update() {}
    void enter() {}
    void exit() {}
    void destroy() {}

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<CompLeagueInfoHeader>& header() const { return header_; }
    // No view when the section has no body.
    const Frame& frame() const { return frame_; }

protected:
    // A `Section` in a container at `layout` in `parent`, with its heading at `headerLayout`;
    // nullptr without a parent.
    template <class Section>
    static std::shared_ptr<Section> open(const platform::display::GroupPtr& parent, const Value& layout,
                                         const char* headerLayout, const HeaderParams& heading) {
        const auto view = container(parent, layout);
        if (!view) return nullptr;
        const auto section = view->own(std::shared_ptr<Section>(new Section()));
        section->view_ = view;
        section->header_ = CompLeagueInfoHeader::create(view, headerLayout, heading);
        util::destroyOnRemoval(*view, section);
        return section;
    }
    // Builds the frame sized for `body`, brings `body` in front of it and hangs both directly
    // below the heading.
    void hangFramed(const platform::display::ObjectPtr& body);

private:
    static pellux::widgets::WidgetPtr container(const platform::display::GroupPtr& parent, const Value& layout);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::shared_ptr<CompLeagueInfoHeader> header_;
    Frame frame_;
};

}  // namespace ui::components::league::info
