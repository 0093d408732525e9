// The kinetic scroll list: widgets stacked in one column with a fixed gap, scrolled vertically
// once the finger has moved more than 10 points, coasting and springing back at both ends; while
// it moves only the run of items inside its view is drawn. Owned by its container view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/lists/kineticscroll.h"

namespace ui::components::lists {

class CompScrollListV2 {
public:
    static constexpr double claimDistance = 10;
    static constexpr double velocityCut = 0.1;

    struct Options {
        Value layout;  // an inline entry {x, y, width, height, alignment}
        std::weak_ptr<platform::display::Group> parent{};
        double margin = 0;
        double gap = 0;
        bool expandToMatchBleeding = false;  // the view grows by both letterbox margins
        bool debug = false;                  // the touch area is drawn red
    };
    struct Item {
        pellux::widgets::WidgetPtr widget;
        std::function<void()> enter;  // optional
        std::function<void()> exit;   // optional
    };
    using ItemPtr = std::shared_ptr<Item>;

    // nullptr (logged) when the layout is no inline entry.
    static std::shared_ptr<CompScrollListV2> create(const Options& options);

    void addItem(const ItemPtr& item);
    const std::vector<ItemPtr>& getItems() const { return items_; }
    double getMargin() const { return margin_; }
    void destroyItems();
    void clear();
    void update(const Value&) {}
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    double position() const;
    double topBound() const { return scroll_.upper; }
    double bottomBound() const { return scroll_.lower; }
    double velocity() const { return scroll_.velocity; }
    bool isDragged() const { return scroll_.isDragged; }
    int centreIndex() const { return centre_; }
    bool isClaimed() const { return claimed_; }

private:
    bool touch(const platform::display::TouchEvent& event);
    void dragStep(double y, double time);
    void frame();
    void visibilityPass();
    bool onScreen(const Item& item) const;
    void buildItemGroup();
    void setPosition(double position);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompScrollListV2> self_;
    pellux::widgets::WidgetPtr itemGroup_;
    pellux::widgets::WidgetPtr touchArea_;
    std::vector<ItemPtr> items_;
    double margin_ = 0;
    double gap_ = 0;
    double viewHeight_ = 0;
    double viewTop_ = 0;
    double screenTop_ = 0;
    double screenBottom_ = 0;
    int centre_ = 1;
    KineticScroll scroll_;
    bool claimed_ = false;
    std::optional<platform::display::Point> touchStart_;
    bool entered_ = false;
    std::optional<platform::runtime::Lifetime::Id> touchListener_;
    std::optional<platform::runtime::Lifetime::Id> frameListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::lists
