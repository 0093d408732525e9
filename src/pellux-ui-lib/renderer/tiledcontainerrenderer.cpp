/*
 * Fills the widget's area with a grid of one image. A call with a string `img` drops the old
 * tiles, works out the area from the creation options' layout entry, places the widget and inserts
 * new tiles row by row. The tile size is measured on the first image loaded.
 */
#include "pellux-ui-lib/renderer/tiledcontainerrenderer.h"

#include <cmath>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/display/stage.h"

namespace pellux::renderer {

const TiledContainerRenderer tiledcontainerrenderer;

void TiledContainerRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.renderer = {};
    // The size functions read w and h when asked; both stay empty until an update with an image
    // sets them.
    const auto* parts = &widget.renderer;
    widget.widthFunction = [parts] { return parts->w; };
    widget.heightFunction = [parts] { return parts->h; };
    update(widget, options);
    if (options.has("ret")) widget.addTouchListener([](const platform::display::TouchEvent&) { return true; });
}

void TiledContainerRenderer::update(Widget& widget, const WidgetOptions& call) const {
    if (!call.has("img") || !call.data["img"].is_string()) return;
    widget.renderer.removeList("images");
    auto& images = widget.renderer.lists["images"];
    const auto first = common::Assets::getInstance().getImage(call.data["img"].get<std::string>());
    const double tileWidth = first->contentWidth();
    const double tileHeight = first->contentHeight();

    const Value entry = readLayout(*widget.initOptions);
    using platform::display::Stage;
    // An entry without a size covers the whole content area of the stage.
    widget.renderer.w = numberField(entry, "width").value_or(Stage::contentWidth);
    widget.renderer.h = numberField(entry, "height").value_or(Stage::contentHeight);
    placeWidget(widget, call, false);
    // Kept and put back after the loop, so inserting tiles cannot shift the widget.
    const double x0 = widget.x;
    const double y0 = widget.y;

    const Value alignment = entry.value("alignment", Value());
    const bool centred = alignment.is_null() || alignment == "center";
    // A missing alignment counts as "center". With tiles of 100 and x0 = 160 the first centre is
    // at 100 * 2 - 50 = 150.
    const double startX = centred && tileWidth > 0 ? tileWidth * std::ceil(x0 / tileWidth) - tileWidth / 2 : 0;
    const double startY = centred && tileHeight > 0 ? tileHeight * std::ceil(y0 / tileHeight) - tileHeight / 2 : 0;
    // One more than the whole tiles that fit: a width of 320 with tiles of 100 gives 3 + 1 = 4
    // columns. A tile size of 0 gives a single column instead of a division by zero.
    const int columns = tileWidth > 0 ? static_cast<int>(std::floor(*widget.renderer.w / tileWidth)) + 1 : 1;
    const int rows = tileHeight > 0 ? static_cast<int>(std::floor(*widget.renderer.h / tileHeight)) + 1 : 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The image loaded for measuring becomes the first tile; later cells load their own
            // object.
            auto tile =
                images.empty() ? first : common::Assets::getInstance().getImage(call.data["img"].get<std::string>());
            widget.insert(tile);
            tile->x = startX + column * tileWidth;
            tile->y = startY + row * tileHeight;
            images.push_back(tile);
        }
    }
    widget.x = x0;
    widget.y = y0;
}

bool TiledContainerRenderer::toFront(Widget& widget) const {
    widget.toFront();
    return true;
}

}  // namespace pellux::renderer
