// What the card widget shares with the decorations it lays over the card picture: the params of
// an update, the decoration protocol, and the few builders every decoration uses (an image or a
// label at a layout entry, a text change, the size of a layout entry).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/deck.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/value.h"

namespace ui::components {

// The params of a card update; every decoration reads the fields it knows.
struct CardParams {
    game::CardPtr cardData;                  // the card record to show
    std::optional<bool> highRes;             // the card widget: pictures built later
    std::optional<bool> animatedLabel;       // stats strip: count changes visibly
    std::optional<bool> slowAnimatedLabel;   // stats strip: count slowly
    std::optional<double> count;             // piece overlay: pieces held
    std::optional<double> set;               // piece overlay: set size
    Value id;                                // in-deck symbol: the card's id (null when absent)
};

// A display object over the card picture. The card widget hands it every update's params.
class CardDecoration {
public:
    virtual ~CardDecoration() = default;
    virtual void update(CardParams& params) = 0;
    virtual void enter() {}
    virtual void exit() {}
    virtual platform::display::GroupPtr getViewObject() const = 0;
};
using DecorationPtr = std::shared_ptr<CardDecoration>;

namespace card_parts {

using pellux::widgets::WidgetPtr;

struct Size {
    double width = 0;
    double height = 0;
};

// The width and height of a layout entry (0 when it names none).
Size layoutSize(const Value& layout);
// Scales the group so that what it shows fills `box`.
void fitInto(platform::display::Group& shown, Size box);
// Calls `ready` once the remote picture `img` has been downloaded, when it is a remote picture
// not yet in the cache (until then it shows as a smaller placeholder); false, and no call, for
// any other picture.
bool whenDownloaded(const std::string& img, std::function<void()> ready);
// A container at `layout` in `parent`, empty or showing `img` at `scale` (when given).
WidgetPtr container(const platform::display::GroupPtr& parent, const Value& layout,
                    const std::optional<std::string>& img = std::nullopt, std::optional<double> scale = std::nullopt);
// A label at `layout` in the named style; `extra` fields are added to its options.
WidgetPtr label(const platform::display::GroupPtr& parent, const Value& layout, const std::string& style,
                const Value& extra = Value::object());
// The same, its text laid out inside the entry's box: aligned by `txtAlignHorizontal` and
// `txtAlignVertical` (centred when absent), broken into lines at the box's width, shrunk to fit
// with `fitText`.
WidgetPtr boxLabel(const platform::display::GroupPtr& parent, const Value& layout, const std::string& style,
                   const Value& extra = Value::object());
void setText(const WidgetPtr& label, const std::string& text);
void setTextColor(const WidgetPtr& label, const Value& color);
// Swaps the picture of a container made by `container`.
void setImage(const WidgetPtr& container, const std::string& img);
// "Level #level# / #maxLevel#" translated when the maximum level is known, else "Level #level#";
// a record without `level` counts as level 1.
std::string levelText(const Value& card, std::optional<int> maxLevel);
// The XP bar of a card: range and value. Empty (0 in 0 to 1) at the maximum level, else from the
// level's entry of the card's level curve to the next level's, at the card's `xp`. None for a
// card without `xp`.
struct XpRange {
    double min = 0;
    double max = 0;
    double current = 0;
    bool operator==(const XpRange&) const = default;
};
std::optional<XpRange> xpRange(const Value& card, std::optional<int> maxLevel);
// A palette colour by name, null when the palette has none.
Value paletteColor(const std::string& name);

}  // namespace card_parts

}  // namespace ui::components
