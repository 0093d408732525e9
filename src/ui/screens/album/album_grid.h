// The album's grid: cells of one size, `columns` to a row, scrolled vertically under the finger
// with inertia and a spring at both ends (the grid scroll list's rules). It holds a number of
// entries, not a widget each: it builds cells through its cell maker only for the rows in view and
// `marginRows` above and below, `cellsBuiltAFrame` a frame after the first, and hands the cells of
// rows that scrolled further away, hidden, to rows that come in, as a recycling list does. The
// cells it made are the only ones it removes. Owned by its view.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/lists/kineticscroll.h"

namespace ui::screens::album {

class AlbumGrid {
public:
    static constexpr int marginRows = 1;
    static constexpr int cellsBuiltAFrame = 6;
    static constexpr double velocityCut = 0.01;

    struct Options {
        Value layout;
        std::weak_ptr<platform::display::Group> parent{};
        int columns = 1;
        double cellWidth = 0;
        double cellHeight = 0;
        double spacing = 0;
        double margin = 0;                      // screen height the grid leaves free
        std::optional<double> screenHeight{};  // default: the full screen height
    };
    // `build` makes an empty cell in the group it is given; `show` gives a cell the entry
    // (numbered from 0) it shows from now on.
    struct CellMaker {
        std::function<platform::display::ObjectPtr(const platform::display::GroupPtr& parent)> build;
        std::function<void(const platform::display::ObjectPtr& cell, std::size_t entry)> show;
    };

    static std::shared_ptr<AlbumGrid> create(const Options& options, CellMaker maker);

    // The grid now holds `count` entries, scrolled to the top; every cell waits for a new entry.
    void reset(std::size_t count);
    std::size_t count() const { return count_; }
    // The cell showing the entry, none while the entry is outside the built rows.
    platform::display::ObjectPtr cellOf(std::size_t entry) const;
    // The built cells in the order of their entries, the spare ones left out.
    std::vector<platform::display::ObjectPtr> shownCells() const;
    // Every cell the grid made: those showing an entry and the spare ones.
    std::size_t builtCells() const { return shown_.size() + spare_.size(); }
    // Scrolls so that the entry's row stands in the middle of the visible height (the spring
    // brings a position past an end back).
    void scrollToEntry(std::size_t entry);
    // The entries [from, to) whose rows are built at the position: those in view and
    // `marginRows` rows either side.
    std::pair<std::size_t, std::size_t> builtRange() const;

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    double position() const;
    double lowerBound() const { return scroll_.lower; }
    void enter();
    void exit();
    // Removes every cell the grid made.
    void destroy();

private:
    struct Shown {
        std::size_t entry;
        platform::display::ObjectPtr cell;
    };

    bool touch(const platform::display::TouchEvent& event);
    void frame();
    // Listens to frames again, if entered.
    void wake();
    // Gives the rows of the built range their cells, at most `limit` new ones; whether any is missing.
    bool fill(std::size_t limit);
    void place(const Shown& shown) const;
    void setPosition(double position);
    double visibleHeight() const { return viewHeight_ - options_.margin; }
    double rowHeight() const { return options_.cellHeight + options_.spacing; }
    std::size_t rows() const;

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<AlbumGrid> self_;
    platform::display::GroupPtr cellGroup_;
    platform::display::ObjectPtr touchArea_;
    Options options_;
    CellMaker maker_;
    std::size_t count_ = 0;
    std::vector<Shown> shown_;  // in the order of their entries
    std::vector<platform::display::ObjectPtr> spare_;
    double viewHeight_ = 0;
    bool missing_ = false;
    components::lists::KineticScroll scroll_;
    bool entered_ = false;
    std::optional<platform::runtime::Lifetime::Id> touchListener_;
    std::optional<platform::runtime::Lifetime::Id> frameListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::album
