/*
 * Builds a panel from up to nine image pieces and lays them out around the box's centre. `create`
 * builds the box as a widget, takes its default size from the layout entry, makes the pieces as
 * its children and ends with `update`, which does all the sizing and placing. Later calls of
 * `update` with a new width or height repeat the layout from the images' natural sizes, so scales
 * do not build up from one call to the next.
 */
#include "pellux-ui-lib/components/comp_slicedbox.h"

#include <algorithm>

#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/valuefields.h"

namespace pellux::components {

namespace {

// A piece's natural size: its image's, unscaled.
struct Natural {
    double width = 0;
    double height = 0;
};

// A missing piece or one without an image measures 0 × 0. The layout relies on this: an absent
// corner takes no room from the edges, and an edge without a length is not scaled.
Natural naturalOf(const WidgetPtr& piece) {
    const auto image = piece ? piece->renderer.get("img") : nullptr;
    if (!image) return {};
    return {image->width(), image->height()};
}

WidgetPtr makePiece(SlicedBox& box, const Value& path, const char* layout) {
    // An image path that is missing or not a string makes no piece; `update` skips null pieces.
    if (!path.is_string()) return nullptr;
    auto options = std::make_shared<WidgetOptions>();
    options->data = {{"layout", std::string("slicedbox.") + layout}, {"img", path}};
    // `shared_from_this` needs a box already held by a `shared_ptr`, so pieces cannot be made in
    // the box's constructor.
    options->parent = std::static_pointer_cast<platform::display::Group>(box.shared_from_this());
    return widgets::createContainer(options);
}

// The edge's scale along its side: the side less both corners, over the edge's length; a box
// smaller than its corners gives 0.
double edgeScale(double side, double cornerA, double cornerB, double length) {
    // A side of 200 with two corners of 20 and an edge 40 long gives 160 / 40 = 4; a side of 30
    // would give -0.25 and is held at 0. The callers make sure that `length` is above 0.
    return std::max(0.0, (side - (cornerA + cornerB)) / length);
}

}  // namespace

void SlicedBox::update(const WidgetOptions& call) {
    // A size missing from the call keeps its last value, so width and height can be changed
    // separately.
    if (const auto width = qvlib::numberField(call.data, "width")) boxWidth = *width;
    if (const auto height = qvlib::numberField(call.data, "height")) boxHeight = *height;
    const double halfW = boxWidth / 2;
    const double halfH = boxHeight / 2;

    if (const Natural size = naturalOf(background); background) {
        // An image 50 wide in a box 200 wide gets the scale 4. A size of 0 leaves the scale as it
        // is, which avoids dividing by zero.
        if (size.width > 0) background->xScale = boxWidth / size.width;
        if (size.height > 0) background->yScale = boxHeight / size.height;
        background->x = background->y = 0;
    }
    const Natural topLeft = naturalOf(imageCornerTopLeft);
    const Natural topRight = naturalOf(imageCornerTopRight);
    const Natural bottomLeft = naturalOf(imageCornerBottomLeft);
    const Natural bottomRight = naturalOf(imageCornerBottomRight);
    const auto placeCorner = [](const WidgetPtr& corner, double x, double y) {
        if (!corner) return;
        corner->x = x;
        corner->y = y;
    };
    // The box spans -halfW to halfW and -halfH to halfH, with y growing downwards, and a piece is
    // placed by its centre. In a box of 200 × 100, a top left corner of 20 × 20 goes to (-100 +
    // 10, -50 + 10) = (-90, -40), flush with both sides.
    placeCorner(imageCornerTopLeft, -halfW + topLeft.width / 2, -halfH + topLeft.height / 2);
    placeCorner(imageCornerTopRight, halfW - topRight.width / 2, -halfH + topRight.height / 2);
    placeCorner(imageCornerBottomLeft, -halfW + bottomLeft.width / 2, halfH - bottomLeft.height / 2);
    placeCorner(imageCornerBottomRight, halfW - bottomRight.width / 2, halfH - bottomRight.height / 2);

    if (const Natural size = naturalOf(imageBorderTop); imageBorderTop) {
        if (size.width > 0) imageBorderTop->xScale = edgeScale(boxWidth, topLeft.width, topRight.width, size.width);
        imageBorderTop->x = 0;
        // Only the length is stretched; the thickness follows the edge's own `yScale`. At scale 1,
        // an edge 10 high in a box 100 high stands at -50 + 5 = -45, its outer side on the box's
        // border.
        imageBorderTop->y = -halfH + size.height * imageBorderTop->yScale / 2;
    }
    if (const Natural size = naturalOf(imageBorderBottom); imageBorderBottom) {
        if (size.width > 0)
            imageBorderBottom->xScale = edgeScale(boxWidth, bottomLeft.width, bottomRight.width, size.width);
        imageBorderBottom->x = 0;
        imageBorderBottom->y = halfH - size.height * imageBorderBottom->yScale / 2;
    }
    if (const Natural size = naturalOf(imageBorderRight); imageBorderRight) {
        if (size.height > 0)
            imageBorderRight->yScale = edgeScale(boxHeight, topRight.height, bottomRight.height, size.height);
        // The upright edges swap the axes: `yScale` is stretched, and `xScale` is read to keep the
        // outer side on the border.
        imageBorderRight->x = halfW - size.width * imageBorderRight->xScale / 2;
        imageBorderRight->y = 0;
    }
    if (const Natural size = naturalOf(imageBorderLeft); imageBorderLeft) {
        if (size.height > 0)
            imageBorderLeft->yScale = edgeScale(boxHeight, topLeft.height, bottomLeft.height, size.height);
        imageBorderLeft->x = -halfW + size.width * imageBorderLeft->xScale / 2;
        imageBorderLeft->y = 0;
    }
}

std::shared_ptr<SlicedBox> create(const WidgetOptions& options) {
    auto containerOptions = std::make_shared<WidgetOptions>();
    containerOptions->data = {
        {"layout", options.has("layout") ? options.data["layout"] : Value("slicedbox.container")}};
    if (options.has("helpId")) containerOptions->data["helpId"] = options.data["helpId"];
    containerOptions->parent = options.parent;
    auto box = std::make_shared<SlicedBox>();
    widgets::Widgets::getInstance().build(box, containerOptions, widgets::containerRenderer);
    // Has to follow `build`, which puts the box at its layout place; the options' `x` and `y` are
    // offsets from there.
    box->x += options.number("x");
    box->y += options.number("y");
    // The layout entry's size is the default; the closing `update(options)` replaces it where the
    // options give their own.
    box->boxWidth = qvlib::numberField(box->layoutData, "width").value_or(0);
    box->boxHeight = qvlib::numberField(box->layoutData, "height").value_or(0);
    const SlicedBox* self = box.get();
    // The functions read the fields when called, so they report the size set by the latest
    // `update`. They are stored in the box itself, hence the plain pointer: a `shared_ptr` here
    // would keep the box alive for good.
    box->widthFunction = [self] { return std::optional(self->boxWidth); };
    box->heightFunction = [self] { return std::optional(self->boxHeight); };

    const Value& corner = qvlib::member(options.data, "corner");
    const Value& border = qvlib::member(options.data, "border");
    // The background is made first, ahead of the corners and edges that frame it.
    box->background = makePiece(*box, qvlib::member(options.data, "background"), "background");
    box->imageCornerTopLeft = makePiece(*box, qvlib::member(corner, "topLeft"), "topLeft");
    box->imageCornerTopRight = makePiece(*box, qvlib::member(corner, "topRight"), "topRight");
    box->imageCornerBottomLeft = makePiece(*box, qvlib::member(corner, "bottomLeft"), "bottomLeft");
    box->imageCornerBottomRight = makePiece(*box, qvlib::member(corner, "bottomRight"), "bottomRight");
    box->imageBorderTop = makePiece(*box, qvlib::member(border, "horiTop"), "top");
    box->imageBorderBottom = makePiece(*box, qvlib::member(border, "horiBottom"), "bottom");
    box->imageBorderRight = makePiece(*box, qvlib::member(border, "vertiRight"), "right");
    box->imageBorderLeft = makePiece(*box, qvlib::member(border, "vertiLeft"), "left");
    // Comes last because it places the pieces that exist at this point.
    box->update(options);
    return box;
}

}  // namespace pellux::components
