// The developer's alignment grid: translucent horizontal and vertical bars over a parent group,
// each set in a group of its own at (−200, 0) of the parent. Horizontal: 21 bars 400 × 16, their
// tops 24 apart from 0 to 480; vertical: 16 bars 16 × 480, their left edges 24 apart from 0 to
// 360. Nothing in the game shows it; the bars belong to the parent and the grid holds them
// weakly.
#pragma once

#include <memory>

#include "platform/display/display_object.h"

namespace pellux::components {

class CompGrid {
public:
    static constexpr double spacing = 24;
    static constexpr double barWidth = 16;
    static constexpr int horizontalBars = 21;
    static constexpr int verticalBars = 16;

    static std::shared_ptr<CompGrid> create(const platform::display::GroupPtr& parent);

    // Each first removes the bars of its direction, when shown.
    void showGridH();
    void showGridV();
    void hideGridH();
    void hideGridV();
    // Raises the bars shown above their siblings.
    void toFront();

    platform::display::GroupPtr gridH() const { return gridH_.lock(); }
    platform::display::GroupPtr gridV() const { return gridV_.lock(); }

private:
    platform::display::GroupPtr bars(bool horizontal) const;

    std::weak_ptr<platform::display::Group> parent_;
    std::weak_ptr<platform::display::Group> gridH_;
    std::weak_ptr<platform::display::Group> gridV_;
};

}  // namespace pellux::components
