/*
 * Keeps a small pool of cells moving under a long list of entries. The scroll position is the y of
 * the cell group, 0 at the top and negative further down; builtRange turns it into a range of
 * entries, and fill gives those entries cells, spare ones first. Touches and frames both move the
 * position and then call fill with a small limit, while reset, enter and scrollToEntry fill the
 * range at once. The frame listener runs only while something moves or cells are missing, so
 * whatever changes the position or entries must call wake.
 */
#include "ui/screens/album/album_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pellux-ui-lib/widgets/ui.h"
#include "platform/runtime/runtime.h"
#include "ui/components/lists/scroll_touch.h"
#include "util/eachframe.h"
#include "util/gfxutil.h"

namespace ui::screens::album {

namespace {
using platform::display::ObjectPtr;
constexpr std::size_t unlimitedCells = std::numeric_limits<std::size_t>::max();
}  // namespace

std::shared_ptr<AlbumGrid> AlbumGrid::create(const Options& options, CellMaker maker) {
    auto container = std::make_shared<pellux::widgets::WidgetOptions>();
    container->data = {{"layout", options.layout}};
    container->parent = options.parent;
    const auto view = pellux::widgets::Ui::createContainer(container);
    if (!view) return nullptr;
    // The view owns the grid, and the grid points back to the view and to itself only weakly, so
    // the two do not keep each other alive.
    auto grid = view->own(std::make_shared<AlbumGrid>());
    grid->view_ = view;
    grid->self_ = grid;
    grid->lifetime_.bindTo(*view);
    grid->options_ = options;
    // At least one column, since rows, builtRange and place divide by it or multiply with it.
    grid->options_.columns = std::max(1, options.columns);
    grid->maker_ = std::move(maker);
    grid->viewHeight_ = options.screenHeight.value_or(util::gfxutil::getRealScreenHeight());
    grid->cellGroup_ = platform::display::Group::create(view.get());
    return grid;
}

double AlbumGrid::position() const { return cellGroup_->y; }

void AlbumGrid::setPosition(double position) { cellGroup_->y = position; }

std::size_t AlbumGrid::rows() const {
    const auto columns = static_cast<std::size_t>(options_.columns);
    // Rounds up so that a part-filled last row counts: 7 entries in 3 columns give (7 + 2) / 3 = 3
    // rows.
    return (count_ + columns - 1) / columns;
}

void AlbumGrid::reset(std::size_t count) {
    for (auto& shown : shown_) {
        shown.cell->isVisible = false;
        spare_.push_back(std::move(shown.cell));
    }
    shown_.clear();
    count_ = count;
    // The last row has no spacing after it: 4 rows of 100 with spacing 10 are 430 high, and with
    // 300 visible the lower bound is -130. A list shorter than the view gets 0 and cannot scroll.
    const double height = rows() == 0 ? 0 : static_cast<double>(rows()) * rowHeight() - options_.spacing;
    scroll_.upper = 0;
    scroll_.lower = -std::max(height - visibleHeight(), 0.0);
    scroll_.velocity = 0;
    setPosition(0);
    // Before the screen is entered no cells are built; enter then does the filling.
    if (entered_) missing_ = fill(unlimitedCells);
    wake();
}

// With cells 100 high, spacing 10, position -250 and 300 visible, top is 250 and bottom 550, so
// rows 2 to 4 are in view. The margin widens that to rows 1 to 5, which in 3 columns are entries 3
// up to but not including 18.
std::pair<std::size_t, std::size_t> AlbumGrid::builtRange() const {
    if (rowHeight() <= 0) return {0, 0};
    const double top = -position();
    const double bottom = top + visibleHeight();
    // Row r spans [r × rowHeight, r × rowHeight + cellHeight]; it is in view when it reaches
    // below the top and starts above the bottom.
    const double firstInView = std::floor((top - options_.cellHeight) / rowHeight()) + 1;
    const double endInView = std::ceil(bottom / rowHeight());
    const double lastRow = static_cast<double>(rows());
    const double first = std::clamp(firstInView - marginRows, 0.0, lastRow);
    const double end = std::clamp(endInView + marginRows, first, lastRow);
    const auto columns = static_cast<std::size_t>(options_.columns);
    return {static_cast<std::size_t>(first) * columns, std::min(static_cast<std::size_t>(end) * columns, count_)};
}

// Sorts the shown cells into kept and spare, then walks the range once. Kept cells and range both
// ascend by entry, so a single iterator finds the matches and shown_ comes out in order again.
bool AlbumGrid::fill(std::size_t limit) {
    const auto [from, to] = builtRange();
    // Cells of entries beyond the built rows wait, hidden, for an entry that comes in.
    std::vector<Shown> kept;
    for (auto& shown : shown_) {
        if (shown.entry >= from && shown.entry < to) {
            kept.push_back(std::move(shown));
            continue;
        }
        shown.cell->isVisible = false;
        spare_.push_back(std::move(shown.cell));
    }
    shown_.clear();
    const auto view = getViewObject();
    bool missing = false;
    auto next = kept.begin();
    for (std::size_t entry = from; entry < to; ++entry) {
        if (next != kept.end() && next->entry == entry) {
            shown_.push_back(std::move(*next++));
            place(shown_.back());
            continue;
        }
        ObjectPtr cell;
        // Spare cells do not count against the limit, so even a limit of 0 still hands them to new
        // entries.
        if (!spare_.empty()) {
            cell = std::move(spare_.back());
            spare_.pop_back();
        } else if (limit > 0 && maker_.build && view) {
            --limit;
            cell = maker_.build(cellGroup_);
        }
        if (!cell) {
            // The entry is left out of shown_, and the returned flag makes the next frame call
            // fill again.
            missing = true;
            continue;
        }
        shown_.push_back({entry, cell});
        place(shown_.back());
        // Only a cell that takes a new entry is shown again; kept cells are merely placed.
        if (maker_.show) maker_.show(cell, entry);
    }
    return missing;
}

void AlbumGrid::place(const Shown& shown) const {
    const auto columns = static_cast<std::size_t>(options_.columns);
    const double row = static_cast<double>(shown.entry / columns);
    shown.cell->x = static_cast<double>(shown.entry % columns) * (options_.cellWidth + options_.spacing);
    shown.cell->y = row * rowHeight();
    const double top = -position();
    // Cells in the margin rows are built and filled but stay hidden until they reach into view.
    shown.cell->isVisible = shown.cell->y + options_.cellHeight > top && shown.cell->y < top + visibleHeight();
}

ObjectPtr AlbumGrid::cellOf(std::size_t entry) const {
    const auto it = std::find_if(shown_.begin(), shown_.end(), [entry](const Shown& shown) { return shown.entry == entry; });
    return it == shown_.end() ? nullptr : it->cell;
}

std::vector<ObjectPtr> AlbumGrid::shownCells() const {
    std::vector<ObjectPtr> cells;
    for (const auto& shown : shown_) cells.push_back(shown.cell);
    return cells;
}

void AlbumGrid::scrollToEntry(std::size_t entry) {
    if (entry >= count_) return;
    const double row = static_cast<double>(entry / static_cast<std::size_t>(options_.columns));
    // For row 5 with rows 110 apart, 300 visible and cells 100 high this gives -450, which puts
    // the cell's middle, 600, at half the visible height.
    setPosition(-row * rowHeight() + visibleHeight() / 2 - options_.cellHeight / 2);
    missing_ = fill(entered_ ? unlimitedCells : 0);
    wake();
}

void AlbumGrid::enter() {
    const auto view = getViewObject();
    if (entered_ || !view) return;
    entered_ = true;
    // Touches pass on to the cells below the touch area.
    if (touchArea_) touchArea_->removeSelf();
    const auto [area, listener] = components::lists::addTouchArea(*view, lifetime_, [self = self_](const platform::display::TouchEvent& event) {
        const auto alive = self.lock();
        return alive && alive->touch(event);
    });
    touchArea_ = area;
    touchListener_ = listener;
    wake();
    missing_ = fill(unlimitedCells);
}

void AlbumGrid::wake() {
    if (!entered_ || frameListener_) return;
    // The time spent at rest must not count as one long frame.
    scroll_.forgetFrameTime();
    frameListener_ = util::eachFrame(lifetime_, [this] { frame(); });
}

void AlbumGrid::exit() {
    // The exchange empties the id before the cancel, so a second exit finds nothing to cancel and
    // a later wake can listen again.
    if (touchListener_) lifetime_.cancel(*std::exchange(touchListener_, std::nullopt));
    if (frameListener_) lifetime_.cancel(*std::exchange(frameListener_, std::nullopt));
    scroll_.forgetTimes();
    entered_ = false;
}

void AlbumGrid::destroy() {
    exit();
    for (const auto& shown : std::exchange(shown_, {})) shown.cell->removeSelf();
    for (const auto& cell : std::exchange(spare_, {})) cell->removeSelf();
}

bool AlbumGrid::touch(const platform::display::TouchEvent& event) {
    wake();
    bool moved = false;
    setPosition(components::lists::touchStep(scroll_, event, getViewObject().get(), position(), moved));
    if (moved) missing_ = fill(cellsBuiltAFrame);
    return false;
}

void AlbumGrid::frame() {
    const double before = position();
    setPosition(scroll_.frameStep(before, platform::runtime::Runtime::getInstance().getTimer()));
    if (position() != before || missing_) missing_ = fill(cellsBuiltAFrame);
    // A held list keeps its frame listener and its velocity; decay and the check for rest wait
    // until the finger is off.
    if (scroll_.isDragged) return;
    scroll_.decay();
    // Turns a tiny remaining velocity into exactly 0, which the test for rest below relies on.
    scroll_.cutBelow(velocityCut);
    // At rest the grid stops listening, so a resting album runs nothing a frame; a touch or a
    // scroll wakes it.
    if (position() == before && !missing_ && scroll_.velocity == 0) {
        lifetime_.cancel(*std::exchange(frameListener_, std::nullopt));
    }
}

}  // namespace ui::screens::album
