// A league info heading: a background picture with a bold, shadowed headline over it. The
// headline keeps its last text and colour when an update leaves them out; its size follows
// `headlineFontBig` on every update. Owned by its view.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/value.h"

namespace ui::components::league::info {

struct HeaderParams {
    std::optional<std::string> headline;
    Value headlineColor{};  // colour record; null keeps the last one
    bool headlineFontBig = false;
    std::optional<std::string> headlineImg{};

    // The heading of a league section as the backend sends it: `background` is the picture.
    static HeaderParams fromSection(const Value& header);
};

class CompLeagueInfoHeader {
public:
    static constexpr double smallFont = 25;
    static constexpr double bigFont = 30;

    static std::shared_ptr<CompLeagueInfoHeader> create(const platform::display::GroupPtr& parent, const Value& layout,
                                                        const HeaderParams& params);
    void update(const HeaderParams& params);
    void enter() {}
    void exit() {}
    void destroy() {}

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::string& headline() const { return headline_; }
    double fontSize() const { return fontSize_; }
    double height() const;

private:
    std::weak_ptr<pellux::widgets::Widget> view_;
    pellux::widgets::WidgetPtr background_, label_;
    std::string headline_;
    double fontSize_ = smallFont;
};

}  // namespace ui::components::league::info
