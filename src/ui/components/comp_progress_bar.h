// The three-slice bar: a middle slice between a left and a right cap, all from one sprite sheet in
// one image group, a fill growing from the left, a label that counts towards a new value (or shows
// a percentage or a custom text) in a colour that moves between two colours with the value, and an
// optional marker sliding along the bar. Owned by its view; removing the view ends its animations.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/common/imagesheet_helper.h"

namespace ui::components {

class CompProgressBar {
public:
    static constexpr const char* defaultBgImg = "assets/gfx/hud/progressbar/hud_progressbar_3slice02.png";
    static constexpr const char* defaultLeftImg = "assets/gfx/hud/progressbar/hud_progressbar_3slice01.png";
    static constexpr const char* defaultRightImg = "assets/gfx/hud/progressbar/hud_progressbar_3slice03.png";
    static constexpr const char* markerImg = "assets/gfx/hud/progressbar/hud_progressbar_pinocle01.png";
    static constexpr double defaultTime = 150;
    static constexpr int countSteps = 17;
    static constexpr double countInterval = 10;
    static constexpr double markerTime = 500;
    static constexpr double emptyFill = 0.0001;

    struct Color {
        double r = 0, g = 0, b = 0;
        bool operator==(const Color&) const = default;
    };

    // The options' data: `layout`, `img` (required), `bgImg`, `leftImg`, `rightImg`, `min`, `max`,
    // `current`, `unrestrictedValue`, `textVisible`, `fontSize`, `helpId`. The start value shows
    // at once.
    static std::shared_ptr<CompProgressBar> create(const pellux::widgets::WidgetOptions& options);

    // Ignored without a value; clamped to 0 .. max (not to min), the label and fill follow.
    void setCurrentValue(std::optional<double> value);
    void addValue(double delta);
    // Forgets the value; the next refresh jumps. Nothing is redrawn.
    void setRange(std::optional<double> min, std::optional<double> max);
    std::pair<double, double> getRange() const { return {min_, max_}; }
    std::optional<double> getCurrentValue() const { return current_; }

    void setMarkerVisible(bool visible);
    void setMarkerValue(std::optional<double> value);
    void setPercentageLabel(bool on) { percentMode_ = on; }
    void setCustomText(std::optional<std::string> text);
    void setLabelVisible(bool visible, bool percent = false, const std::string& suffix = "");
    void setTextColor(const Color& color);
    void setTextColor1(const Color& color);
    void setTextColor2(const Color& color);
    void scaleText(double sx, double sy);
    void setAlphaHelper(const std::shared_ptr<platform::display::DisplayObject>& source);
    // `min` and `max` (both, or the range stays), `current`, `transitionTime`.
    void update(const Value& params);

    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::WidgetPtr label() const { return label_.lock(); }
    platform::display::ObjectPtr fill() const { return fill_.lock(); }
    platform::display::ObjectPtr marker() const { return marker_.lock(); }
    // The label's text and colour as last set.
    const std::string& labelText() const { return labelText_; }
    const Color& labelColor() const { return labelColor_; }

    // The label colour of a value of the range: from `empty` at a sixth or less to `full` at five
    // sixths or more.
    static Color blend(double value, double min, double max, const Color& full, const Color& empty);
    // "P%", or the custom text, a blank and "P%"; P rounded halves upward.
    static std::string percentText(double value, double min, double max, const std::optional<std::string>& custom);

private:
    void build(const pellux::widgets::WidgetPtr& view, const Value& settings);
    // Sets the value without redrawing.
    void assign(double value);
    void refresh(double time = defaultTime);
    void refreshLabel();
    void refreshFill(double time);
    void countTick();
    void showLabel(const std::string& text, const Color& color);
    std::string valueText(double value) const;
    void placeMarker();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<common::imagesheet_helper::ImageGroup> group_;
    std::weak_ptr<pellux::widgets::Widget> label_;
    std::weak_ptr<platform::display::DisplayObject> fill_;
    std::weak_ptr<platform::display::DisplayObject> marker_;

    double min_ = 0;
    double max_ = 100;
    std::optional<double> current_;
    std::optional<double> raw_;
    std::optional<double> previous_;
    bool unrestricted_ = false;
    bool animate_ = false;
    bool percentMode_ = false;
    std::string suffix_;
    std::optional<std::string> customText_;
    Color fullColor_{0, 0, 0};
    Color emptyColor_{255, 0, 0};
    std::optional<double> markerValue_;
    bool markerPlaced_ = false;

    std::string labelText_;
    Color labelColor_;
    double countFrom_ = 0;
    double countStep_ = 0;
    double countTarget_ = 0;
    int countTicks_ = 0;

    platform::runtime::Lifetime::Id fillTween_ = 0;
    platform::runtime::Lifetime::Id countTimer_ = 0;
    platform::runtime::Lifetime::Id markerTween_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
