// What the toolkit's renderer modules share: reading and placing by the layout entry, the
// iteration offset, visibility, text parts and text alignment inside the widget.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/renderer/renderer.h"
#include "platform/transition/easing.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/display/autohd.h"
#include "qvlib/valuefields.h"

namespace pellux::renderer {

using qvlib::display::FixedText;

// The size a display object reports: its own width and height.
class ObjectSize : public layouts::SizeProvider {
public:
    explicit ObjectSize(const platform::display::DisplayObject& object) : object_(object) {}
    std::optional<double> getWidth() const override { return object_.width(); }
    std::optional<double> getHeight() const override { return object_.height(); }

private:
    const platform::display::DisplayObject& object_;
};

using qvlib::numberField;
using qvlib::stringField;
// The options' layout entry with sizes resolved against the options' parent (the screen when
// `withParent` is false or there is no parent).
Value readLayout(const WidgetOptions& options, bool withParent = true);
// `layoutData` ← the creation layout placed for the widget; x and y ← the call's `x`/`y` when it
// has them and `honourOverrides`, else the layout's. Without an entry the widget stays.
void placeWidget(Widget& widget, const WidgetOptions& call, bool honourOverrides = true);
// With the call's `iterationIndex` n > 1: moves the widget by (n − 1) × the layout data's
// iteration offsets.
void applyIterationOffset(Widget& widget, const WidgetOptions& call);
// The call's `isVisible` and `alpha`, when it has them (false counts as present).
void applyVisibility(Widget& widget, const WidgetOptions& call);
// Shows or hides the part under `role`, if there is one.
void setShown(const Widget& widget, const char* role, bool shown);
// Puts `element` at the point of the anchor `alignment` inside the widget's reported box.
void alignInWidget(const Widget& widget, platform::display::DisplayObject& element, const Value& alignment);
// The text alignment of an update: the call's `txtAlign`, else the layout data's, else its
// `alignment`.
Value textAlignment(const Widget& widget, const WidgetOptions& call);
// Whether the call carries a text (an empty text counts).
bool carriesText(const WidgetOptions& call);
std::string textOf(const WidgetOptions& call);
// The widget reports the text's size, plus `margin` in both directions.
// The widget measures as its parts once they gave it a size, else as its layout's "width" and
// "height" (read from `layoutData` now).
void sizeByPartsOrLayout(Widget& widget);
void sizeByText(Widget& widget, const std::shared_ptr<FixedText>& text, double margin = 0);
// The text part under `role`, if it is one.
std::shared_ptr<FixedText> textPart(const Widget& widget, const std::string& role);
// A text of the options' `txt`, `font` and `fontSize` with its top-left corner at (0, 0) in the
// widget; boxed when a width and height are given.
std::shared_ptr<FixedText> makeText(Widget& widget, const WidgetOptions& options,
                                    std::optional<double> width = std::nullopt,
                                    std::optional<double> height = std::nullopt);
// Press feedback: an 80 ms tween of both scales of `target` to `scale`, started without ending a
// running one; it ends by itself when the target is removed.
void pressScale(const platform::display::ObjectPtr& target, double scale,
                platform::transition::easing::Easing easing = platform::transition::easing::linear);
// Removes the part under `role` and puts the asset facade's image of `path` on top of the widget
// under that role; nullptr (and a log line) when the path is no text.
platform::display::ObjectPtr replaceImage(Widget& widget, const std::string& role, const Value& path);
// The r, g and b of the colour record, opaque.
void applyTextColor(platform::display::DisplayObject& text, const Value& color);

}  // namespace pellux::renderer
