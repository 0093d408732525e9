/*
 * Lays a list's items out in two columns inside a new container: create works out the cell centres
 * with placement and moves each item that has a view to its point. Later, enter and exit pass on
 * to the items' optional callbacks, with entered_ keeping the two in alternation.
 */
#include "ui/components/small/view_two_row_fixedlist.h"

#include <cmath>

#include "pellux-ui-lib/widgets/container.h"
#include "ui/controls/control_on_view.h"

namespace ui::components::small {

std::vector<ViewTwoRowFixedlist::Point> ViewTwoRowFixedlist::placement(std::size_t count, const Cell& cell) {
    // A single item skips the grid, where column 0 would put it left of the centre.
    if (count == 1) return {Point{}};
    const double n = static_cast<double>(count);
    const double rows = std::ceil(n / 2);
    const double blockHeight = cell.height * rows + cell.offsetY * n - 1;
    const double blockWidth = 2 * cell.width + cell.offsetX;
    // Points are cell centres: with a width of 50 and an offsetX of 10 the block is 110 wide, so
    // the columns lie at x -30 and 30.
    const double firstX = -blockWidth / 2 + cell.width / 2;
    const double firstY = -blockHeight / 2 + cell.height / 2;
    std::vector<Point> points;
    for (std::size_t i = 0; i < count; ++i) {
        const double column = static_cast<double>(i % 2), row = static_cast<double>(i / 2);
        points.push_back({firstX + (cell.width + cell.offsetX) * column, firstY + (cell.height + cell.offsetY) * row});
    }
    return points;
}

std::shared_ptr<ViewTwoRowFixedlist> ViewTwoRowFixedlist::create(const Create& create) {
    const auto view = controls::newLayoutContainer(create.parent, create.layout);
    if (!view) return nullptr;
    const auto list = view->own(std::make_shared<ViewTwoRowFixedlist>());
    list->view_ = view;
    list->items_ = create.items;
    const ItemProperties& given = create.itemProperties;
    const Cell cell{.height = given.height.value_or(50),
                    .width = given.width.value_or(50),
                    .offsetX = given.offsetX.value_or(0),
                    .offsetY = given.offsetY.value_or(0)};
    const auto points = placement(list->items_.size(), cell);
    for (std::size_t i = 0; i < list->items_.size(); ++i) {
        const auto& item = list->items_[i].view;
        // An item without a view leaves its cell empty; the items after it do not move up.
        if (!item) continue;
        view->insert(item);
        item->x = points[i].x;
        item->y = points[i].y;
    }
    return list;
}

void ViewTwoRowFixedlist::enter() {
    if (entered_) return;
    entered_ = true;
    for (const auto& item : items_)
        if (item.enter) item.enter();
}

void ViewTwoRowFixedlist::exit() {
    if (!entered_) return;
    entered_ = false;
    for (const auto& item : items_)
        if (item.exit) item.exit();
}

}  // namespace ui::components::small
