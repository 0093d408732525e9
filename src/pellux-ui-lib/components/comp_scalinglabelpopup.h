// A small label that grows into a large popup. Closed, it shows the small content on the
// background scaled down (0.1 by default) at `positionSmall`; `grow(factor)` scales the background
// to `bigScale` × factor, moves the popup to `positionBig`, fades a darkening underlay in and a big
// content (built by the caller on each opening) in after it. `shrink()` runs the steps backwards
// and disposes of the big content 301 ms later. Every step takes 150 ms.
//
// Parts in the layout group L: L.container (holding the underlay, the background and the small
// content), L.underlay (a touch-swallowing rectangle {0, 0, 0, 130}) and L.background (`img`).
// The big content gets the toolkit navigation's `popView` as its close callback; a big content
// without a parent of its own stands in the popup's container.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace pellux::components {

// What `createBigContent` returns; `container` fades in and out. Disposal calls `exit` when set,
// else removes `container` from the display.
struct BigContentView {
    platform::display::ObjectPtr container;
    std::function<void()> show;
    std::function<void()> exit;
    std::function<void(std::function<void()> close)> setCloseCallback;
};

// `data`: layout, positionSmall and positionBig ({x, y}), img, smallScaleX, smallScaleY, bigScale,
// noUnderlay.
struct ScalingLabelPopupOptions {
    Value data = Value::object();
    platform::display::GroupPtr parent;
    platform::display::ObjectPtr smallContent;
    std::function<BigContentView()> createBigContent;
    std::function<void()> exitBigContent;
};

class ScalingLabelPopup {
public:
    bool isOpen = false;
    // The container owns the popup, so the popup holds it weakly.
    widgets::WidgetPtr container() const { return container_.lock(); }
    widgets::WidgetPtr underlay;  // null with `noUnderlay`
    widgets::WidgetPtr background;
    platform::display::ObjectPtr smallContent;
    platform::display::ObjectPtr bigContent;  // while a big content exists

    void grow(double factor = 1);
    void shrink();

private:
    friend std::shared_ptr<ScalingLabelPopup> createScalingLabelPopup(ScalingLabelPopupOptions options);
    void tween(const platform::display::ObjectPtr& object, double delay,
               std::vector<std::pair<platform::transition::Property, double>> to);
    void restoreSmallContent();
    void disposeBigContent();

    std::weak_ptr<widgets::Widget> container_;
    ScalingLabelPopupOptions options_;
    std::optional<BigContentView> view_;
    platform::runtime::Lifetime::Id disposal_ = 0;
    platform::runtime::Lifetime lifetime_;
};

// Null (and a log line) when a required option is missing or the container cannot be built.
std::shared_ptr<ScalingLabelPopup> createScalingLabelPopup(ScalingLabelPopupOptions options);

}  // namespace pellux::components
