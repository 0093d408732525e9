/*
 * Builds a table view and appends rows of cells to it. createTable settles the heights, the
 * columns and the container once; after that addTitle and addLine each get a row container from
 * addRow, fill it from left to right through place and raise their own count last. Those two
 * counts decide how far down the next row goes, so a row's position is fixed when it is added. The
 * view owns the table and the table refers to it weakly, so adding a row after the view is gone
 * does nothing.
 */
#include "pellux-ui-lib/components/comp_table.h"

#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "qvlib/valuefields.h"

namespace pellux::components {

Value Table::member(const char* name) const { return qvlib::member(options_.data, name); }

// The fallback works part by part, so a layout may define just some of them: "scores" with a
// "line" but no "title" yields "scores.line" and "table.title".
std::string Table::entry(const char* part) const {
    return group_.is_object() && group_.contains(part) ? layout_ + "." + part : std::string("table.") + part;
}

std::shared_ptr<Table> createTable(TableOptions options) {
    auto table = std::make_shared<Table>();
    table->layout_ = qvlib::stringField(options.data, "layout");
    const auto& layouts = layouts::LayoutManager::getInstance();
    table->group_ = layouts.getLayout(table->layout_);
    const Value defaults = layouts.getLayout("table");
    // The caller's option wins over the layout's own row height, which wins over the default
    // group's.
    const auto height = [&](const char* option, const char* row) {
        if (const auto given = qvlib::numberField(options.data, option)) return *given;
        if (const auto own = qvlib::numberField(qvlib::member(table->group_, row), "height")) return *own;
        return qvlib::numberOr(qvlib::member(qvlib::member(defaults, row), "height"), 20);
    };
    table->lineHeight = height("lineHeight", "line");
    table->titleHeight = height("titleHeight", "title");
    const Value& own = qvlib::member(table->group_, "columns");
    // Running sum of the widths: columns of 100, 60 and 80 start at 0, 100 and 160.
    double start = 0;
    for (const Value& column : own.is_array() ? own : qvlib::member(defaults, "columns")) {
        const double width = qvlib::numberOr(qvlib::member(column, "width"), 0);
        table->columns_.push_back({start, width, qvlib::stringField(column, "alignment")});
        start += width;
    }
    table->options_ = std::move(options);
    table->color_ = table->member("txtColor");
    auto view = widgets::createContainer(parts::options({{"layout", table->entry("container")}}, table->options_.parent));
    // The parent owns the view, and the view the table: the table keeps no hold on its parent.
    table->options_.parent = nullptr;
    if (!view) return nullptr;
    table->view_ = view;
    return view->own(std::move(table));
}

widgets::WidgetPtr Table::addRow(const char* part) {
    const auto view = view_.lock();
    if (!view) return nullptr;
    auto row = widgets::createContainer(parts::options({{"layout", entry(part)}}, view));
    if (!row) return nullptr;
    // The counts do not include this row yet, so the first row is not moved. After one title of 30
    // and two lines of 20 the next row goes down by 70.
    row->y += lineCount * lineHeight + titleCount * titleHeight;
    // The width comes from the layout's own container entry; without one it counts as 0 and x
    // stays as built.
    row->x -= qvlib::numberOr(qvlib::member(qvlib::member(group_, "container"), "width"), 0) / 2;
    rows_.push_back(row);
    return row;
}

void Table::place(const platform::display::ObjectPtr& cell, const Column& column) {
    cell->x = column.start;
    // Needs the cell's final content width, so the text must be set before. In a column of 102 a
    // cell 40 wide moves by (40 - 102) / 2 = -31; cells positioned by their centres thus share one
    // left edge.
    if (column.alignment == "topLeft") cell->x += (cell->contentWidth() - column.width) / 2;
}

void Table::addTitle(const std::vector<std::string>& texts) {
    const auto row = addRow("title");
    if (!row) return;
    for (std::size_t i = 0; i < texts.size() && i < columns_.size(); ++i) {
        Value data = {{"layout", entry("titleItem")}, {"txt", texts[i]}, {"font", member("titleFont")}};
        if (data["font"].is_null()) data["font"] = common::Fonts::getInstance().getBoldFont();
        const Value size = member("titleFontSize").is_null() ? member("fontSize") : member("titleFontSize");
        if (!size.is_null()) data["fontSize"] = size;
        // Titles read the colour from the options, not from color_, so setColor affects lines
        // only.
        if (!member("txtColor").is_null()) data["txtColor"] = member("txtColor");
        if (const auto label = widgets::createLabel(parts::options(std::move(data), row))) place(label, columns_[i]);
    }
    ++titleCount;
}

void Table::addLine(const std::vector<TableCell>& cells) {
    const auto row = addRow("line");
    if (!row) return;
    for (std::size_t i = 0; i < cells.size() && i < columns_.size(); ++i) {
        platform::display::ObjectPtr cell;
        if (const auto* object = std::get_if<platform::display::ObjectPtr>(&cells[i])) {
            // A null object ends the line here: later cells are not built, but the row still
            // counts and takes up its height.
            if (!*object) break;
            cell = *object;
            row->insert(cell);
        } else {
            Value data = {{"layout", entry("lineItem")}, {"txt", std::get<std::string>(cells[i])},
                          {"font", member("lineFont")}};
            if (data["font"].is_null()) data["font"] = common::Fonts::getInstance().getStdFont();
            if (!member("fontSize").is_null()) data["fontSize"] = member("fontSize");
            if (!color_.is_null()) data["txtColor"] = color_;
            cell = widgets::createLabel(parts::options(std::move(data), row));
        }
        if (cell) place(cell, columns_[i]);
    }
    ++lineCount;
}

}  // namespace pellux::components
