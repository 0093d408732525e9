// The list box: an inertial list view in a sliced-box frame, filled with widgets. Owned by its
// frame; removing the frame ends the list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "ui/components/comp_listview.h"

namespace ui::components {

class CompList {
public:
    struct Options {
        std::weak_ptr<platform::display::Group> parent{};
        Value layout;        // the list's container, beside the frame
        Value slicedLayout;  // the frame
        std::string background = "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg";
    };

    static std::shared_ptr<CompList> create(const Options& options);

    // Refills the list: the widgets of the former fill are removed.
    void initList(const std::vector<platform::display::ObjectPtr>& entries);
    void addEntries(const std::vector<platform::display::ObjectPtr>& entries);
    void setAlpha(double alpha);
    platform::display::GroupPtr getList() const { return list ? list->getGrp() : nullptr; }
    void enter() {}
    void exit();
    void destroy() { exit(); }

    std::shared_ptr<pellux::components::SlicedBox> getViewObject() const { return frame_.lock(); }

    std::shared_ptr<CompListView> list;
    std::vector<platform::display::ObjectPtr> entries;

private:
    std::weak_ptr<pellux::components::SlicedBox> frame_;
};

}  // namespace ui::components
