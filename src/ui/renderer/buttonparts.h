// What the game's three-slice and labeled button renderers share: images by role, the label with
// its shadow copy and its fitted size, the label's and the text icon's places, and the 80 ms
// press tweens.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/transition/transition.h"

namespace ui::renderer::buttonparts {

using pellux::widgets::Widget;
using pellux::widgets::WidgetOptions;
using platform::display::Group;
using platform::display::ObjectPtr;
namespace transition = platform::transition;

inline constexpr double pressTime = 80;
inline constexpr double defaultFontSize = 16;
inline constexpr double defaultPressScale = 0.95;
// The text icon's centre stands this far left of the label's left edge.
inline constexpr double textIconGap = 5;

bool alive(const ObjectPtr& object);

// Removes the part of `role` (while alive) and puts a new image of `path` on top of `group`;
// nullptr (and a log line) when the path draws nothing.
ObjectPtr replaceImage(Widget& button, Group& group, const std::string& role, const std::string& path);
// The image path the call gives for `field`, if it gives one.
std::optional<std::string> pathOf(const WidgetOptions& call, const char* field);

// The largest whole size from `size` down at which the text is no wider than `limit` (without a
// limit, `size`); never below 1.
double fittedFontSize(const std::string& text, const std::string& font, double size, std::optional<double> limit);
// The label's settings of the options kept in the button's state: "fS" the font size (default
// `defaultFontSize`), "font", "mW" the width limit (null: none) and "tC" the colour.
void keepLabelSettings(Widget& button, const WidgetOptions& options);
// Replaces the label ("txt") and its black shadow copy ("txt2", alpha `shadowAlpha`) by new texts
// at `size`, the shadow first, on top of the button.
void makeLabel(Widget& button, const std::string& text, const std::string& font, double size, double shadowAlpha);
// The label centred at the layout's `textX` plus `txtxoffset` (the call's, else the layout's) and
// likewise for y, `fallback` standing in for an absent `textX`/`textY`; the shadow 1 point right
// and below.
void placeLabel(Widget& button, const WidgetOptions& call, std::pair<double, double> fallback = {0, 0});
// The text icon the call names, else the creation options' one.
std::optional<std::string> textIconPath(const Widget& button, const WidgetOptions& call);
// Puts the text icon's centre 5 points left of the label's left edge, at the label's height.
void placeTextIcon(const Widget& button, platform::display::DisplayObject& icon);
// The call's `txtColor`, else the creation colour kept in the renderer state as `tC`.
void applyLabelColor(Widget& button, const WidgetOptions& call);

// Brings the parts of the roles to the front of their groups, in this order.
void bringToFront(const Widget& button, std::initializer_list<const char*> roles);

// Tweens the object's scale (and any further properties) over the press time; nothing when the
// object is gone.
void scaleTo(const ObjectPtr& object, double xScale, double yScale, transition::easing::Easing easing,
             std::vector<std::pair<transition::Property, double>> more = {});

// Tweens kept in the renderer state under `key`, one per role: starting one for a role cancels
// the running one with its completion step.
void startTween(Widget& button, const char* key, const std::string& role, const ObjectPtr& object,
                transition::Params params);
void cancelTweens(Widget& button, const char* key);

}  // namespace ui::renderer::buttonparts
