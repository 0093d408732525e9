// The grid scroll list: display objects laid out in a fixed number of columns, scrolled
// vertically under the finger with inertia and a spring at both ends. Items hear when they come
// into view and when they leave it (at most one pass per 40 ms), so they can build their content
// lazily. Owned by its container view; `exit` removes every item.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/lists/kineticscroll.h"

namespace ui::components {

class CompScrollList {
public:
    static constexpr double visibilityPassMs = 40;
    static constexpr double velocityCut = 0.01;

    struct Options {
        Value layout;
        std::weak_ptr<platform::display::Group> parent{};
        int itemsPerRow = 1;
        double margin = 0;  // screen height the list leaves free
        double xSpacing = 0;
        double ySpacing = 0;
        double topPadding = 0;
        double bottomPadding = 0;
        std::optional<double> screenHeight{};  // default: the full screen height
    };
    struct Item {
        platform::display::ObjectPtr view;
        std::function<void(bool visible)> changeVisibility;  // optional
        std::function<void()> enter;                          // optional
        std::function<void()> exit;                           // optional
        // Set by the list.
        int row = 0;
        int col = 0;
        int id = 0;
        bool visibilityState = false;
    };
    using ItemPtr = std::shared_ptr<Item>;

    static std::shared_ptr<CompScrollList> create(const Options& options);

    void addItem(const ItemPtr& item);
    const std::vector<ItemPtr>& getItems() const { return items_; }
    void setListViewToItemIndex(int index);
    void destroyAllItems();
    void destroyReferencesOnItems();
    void clear(const std::function<void(const ItemPtr&)>& each = nullptr);
    void enter();
    void exit();
    void destroy();

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    double position() const;
    double lowerBound() const { return scroll_.lower; }
    double velocity() const { return scroll_.velocity; }
    bool isDragged() const { return scroll_.isDragged; }

private:
    bool touch(const platform::display::TouchEvent& event);
    void frame();
    void visibilityPass();
    void resetScroll();
    double visibleHeight() const { return viewHeight_ - reserved_; }
    void setPosition(double position);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompScrollList> self_;
    platform::display::GroupPtr itemGroup_;
    platform::display::ObjectPtr touchArea_;
    std::vector<ItemPtr> items_;
    Options options_;
    double viewHeight_ = 0;
    double reserved_ = 0;
    std::optional<double> columnWidth_;
    double runningHeight_ = 0;
    lists::KineticScroll scroll_;
    std::optional<double> lastPass_;
    bool entered_ = false;
    std::optional<platform::runtime::Lifetime::Id> touchListener_;
    std::optional<platform::runtime::Lifetime::Id> frameListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
