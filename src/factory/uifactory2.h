// The standard widget factory: the game's stock buttons, labels, images, borders and sliced
// frames, each built from a preset of defaults that the caller's options override (see preset.h).
// Every function takes the caller's options (the record in `data`, with `parent` and `cb`) and
// returns what it built; `debugDrag` true adds the developer drag aid.
//
// The buttons are default buttons and `createSlicedBorderv2` a nine-slice box, reached through the
// component registry; a function name the factory does not offer gets nothing (buttonFunction).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "factory/component_registry.h"
#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace factory::uifactory2 {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

// The component paths the factory builds its buttons and its nine-slice box from.
inline constexpr const char* defaultButtonPath = "ui.widgets.defaultbutton";
inline constexpr const char* ninesliceBoxPath = "ui.components.comp_nineslice_info";

// Default buttons (their component is a ui::widgets::DefaultButton).
Built createSmallBtn(const WidgetOptions& options);
Built createCloseButton(const WidgetOptions& options);
Built createDefaultButton(const WidgetOptions& options);
Built createDefaultIcnButton(const WidgetOptions& options);
Built createOvalButton(const WidgetOptions& options);
Built createLongOvalButton(const WidgetOptions& options);

// A text label drawn by the text-field label renderer 2 unless the options name a renderer.
WidgetPtr createLabel(const WidgetOptions& options);
// An image container fitted to the caller's layout (see the source).
WidgetPtr createImage(const WidgetOptions& options);
// A rectangle with a green border and a clear fill, made through createImage.
WidgetPtr createBorder(const WidgetOptions& options);
// A sliced box in the promotion frame, 290 × 260 unless the layout gives a size; `background`
// together with `borderOffset` becomes an inner fill that stops half the offset short of each edge.
std::shared_ptr<pellux::components::SlicedBox> createSlicedBorder(const WidgetOptions& options);
// A nine-slice box (its component a ui::components::CompNinesliceInfo) in the translucent large frame.
Built createSlicedBorderv2(const WidgetOptions& options);

using ButtonFunction = Built (*)(const WidgetOptions&);
// The button function of that name; nothing for a name the factory lacks (such as the long
// social-network button), so the caller keeps its own default.
std::optional<ButtonFunction> buttonFunction(const std::string& name);

}  // namespace factory::uifactory2
