/*
 * Stacks image tiles into a panel of a wanted height. `init` prepares the layout and size
 * functions and hands over to `update`, which discards the old tiles and builds new ones on each
 * call. The tiles live in the widget's parts under roles that start with `tilePrefix`; removal and
 * colouring find them by that prefix alone, so other parts must not use it.
 */
#include "pellux-ui-lib/widgets/tiledcontainer.h"

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/logger.h"

namespace pellux::widgets {

using renderer::numberField;

const TiledContainerRenderer tiledContainerRenderer;

namespace {

constexpr const char* tilePrefix = "tile";

void removeTiles(Widget& widget) {
    for (auto it = widget.renderer.parts.begin(); it != widget.renderer.parts.end();) {
        if (!it->first.starts_with(tilePrefix)) {
            ++it;
            continue;
        }
        if (it->second) it->second->removeSelf();
        // `erase` returns the next element, so only the skipping branch advances the iterator.
        it = widget.renderer.parts.erase(it);
    }
}

// The tile of image field `field` with its top-centre point at (0, top).
ObjectPtr placeTile(Widget& widget, const Value& options, const char* field, const std::string& role, double top) {
    const Value& path = qvlib::member(options, field);
    // Without a path there is no tile, and callers treat the null as height 0.
    if (!path.is_string()) return nullptr;
    auto tile = common::Assets::getInstance().getImage(path.get<std::string>());
    widget.insert(tile);
    tile->x = 0;
    tile->y = top + tile->contentHeight() / 2;
    widget.renderer.parts[role] = tile;
    widget.renderer.w = tile->contentWidth();
    return tile;
}

}  // namespace

void TiledContainerRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.layoutData = renderer::readLayout(options);
    // Only logged: the panel is still built, with its width then taken from the tiles.
    if (!widget.layoutData.is_object())
        qvlib::logging::log().err("!!! ERROR: LAYOUT DATA missing for layout:",
                                  qvlib::logging::textForm(options.data.value("layout", Value())));
    widget.renderer = {};
    const Widget* self = &widget;
    widget.widthFunction = [self] {
        const auto entry = numberField(self->layoutData, "width");
        return entry ? entry : self->renderer.w;
    };
    widget.heightFunction = [self] { return numberField(self->layoutData, "height"); };
    update(widget, options);
    if (options.has("ret")) widget.addTouchListener([](const platform::display::TouchEvent&) { return true; });
}

void TiledContainerRenderer::update(Widget& widget, const WidgetOptions& call) const {
    removeTiles(widget);
    // A call without a height keeps the current one, which must be read before the function is
    // replaced below.
    const double height = numberField(call.data, "height").value_or(widget.getHeight().value_or(0));
    widget.heightFunction = [height] { return std::optional(height); };
    // Works on a copy, so a field given by this call holds for this rebuild only; the next call
    // starts from the creation options again.
    Value options = widget.initOptions->data;
    for (const auto& [field, value] : call.data.items())
        if (call.has(field.c_str())) options[field] = value;

    const auto top = placeTile(widget, options, "tileTop", "tileTop", -height / 2);
    const auto bottom = placeTile(widget, options, "tileBottom", "tileBottom", height / 2);
    // `placeTile` put the tile just below the panel's lower edge, as its height is known only once
    // loaded; this lifts it inside.
    if (bottom) bottom->y -= bottom->contentHeight();
    double gap = height - (top ? top->contentHeight() : 0) - (bottom ? bottom->contentHeight() : 0);
    double nextTop = -height / 2 + (top ? top->contentHeight() : 0);
    double middleHeight = 0;
    // Tiles are added until the gap is covered, so the last may overlap the bottom tile. Height
    // 300 with end tiles of 50 and middle tiles of 80 leaves 200, then 120, 40 and -40: three
    // tiles, the last reaching 40 into the bottom one.
    for (int number = 1; gap > 0; ++number) {
        const auto middle = placeTile(widget, options, "tileMiddle", "tileMiddle" + std::to_string(number), nextTop);
        if (!middle) break;
        if (number == 1) middleHeight = middle->contentHeight();
        // A tile without height would never shrink the gap, and the loop would not end.
        if (middleHeight <= 0) break;
        nextTop += middle->contentHeight();
        gap -= middleHeight;
    }
    if (bottom) {
        // Covers the part of the last middle tile that reaches into the bottom one.
        bottom->toFront();
        widget.renderer.w = bottom->contentWidth();
    }

    renderer::placeWidget(widget, call, false);
    renderer::applyIterationOffset(widget, call);
    if (const Value& color = qvlib::member(options, "fillColor"); color.is_object())
        for (const auto& [role, tile] : widget.renderer.parts)
            if (role.starts_with(tilePrefix)) qvlib::display::setFillColor(*tile, color);
}

WidgetPtr createTiledContainer(OptionsPtr options) {
    return Widgets::getInstance().createWidget(std::move(options), tiledContainerRenderer);
}

}  // namespace pellux::widgets
