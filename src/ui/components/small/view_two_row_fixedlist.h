// Items in two columns of fixed cells, filling each row left to right and the rows top to
// bottom, the block centred on the list's origin (a single item sits at the origin). Owned by its
// view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components::small {

class ViewTwoRowFixedlist {
public:
    // The cell; each property keeps its default when not given.
    struct ItemProperties {
        std::optional<double> height, width, offsetX{}, offsetY{};
    };
    struct Cell {
        double height = 50, width = 50, offsetX = 0, offsetY = 0;
    };
    struct Item {
        platform::display::ObjectPtr view;
        std::function<void()> enter;  // optional
        std::function<void()> exit;   // optional
    };
    struct Point {
        double x = 0, y = 0;
        bool operator==(const Point&) const = default;
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        std::vector<Item> items;
        ItemProperties itemProperties;
    };

    // Where the items of a list of `count` go, in order.
    static std::vector<Point> placement(std::size_t count, const Cell& cell);

    static std::shared_ptr<ViewTwoRowFixedlist> create(const Create& create);
    void update() {}
    // Enter and exit every item, once each.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

private:
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::vector<Item> items_;
    bool entered_ = false;
};

}  // namespace ui::components::small
