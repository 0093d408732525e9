// A table of rows in fixed columns. Title rows use the title font, lines the line font; a line's
// cell may also be a display object, which keeps its own look. Columns are {width, alignment}
// from L.columns, else from the group "table" (three of 102); each starts where the previous one
// ends. Rows stack downwards by their heights (L.title.height / L.line.height, else 20), in the
// order added; a row with fewer cells than columns leaves the last columns empty.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"

namespace pellux::components {

// `data`: layout (required; L.container gives the table's width), lineHeight, titleHeight,
// txtColor, titleFont, titleFontSize, lineFont, fontSize.
struct TableOptions {
    Value data = Value::object();
    platform::display::GroupPtr parent;
};

using TableCell = std::variant<std::string, platform::display::ObjectPtr>;

class Table {
public:
    int lineCount = 0;
    int titleCount = 0;
    double lineHeight = 20;
    double titleHeight = 20;

    void addTitle(const std::vector<std::string>& texts);
    void addLine(const std::vector<TableCell>& cells);
    void setColor(const Value& color) { color_ = color; }
    void resetColor() { color_ = member("txtColor"); }
    widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // The rows in the order added.
    const std::vector<widgets::WidgetPtr>& rows() const { return rows_; }

private:
    friend std::shared_ptr<Table> createTable(TableOptions options);
    struct Column {
        double start = 0;
        double width = 0;
        std::string alignment;
    };
    Value member(const char* name) const;
    std::string entry(const char* part) const;
    widgets::WidgetPtr addRow(const char* part);
    void place(const platform::display::ObjectPtr& cell, const Column& column);

    TableOptions options_;
    std::string layout_;
    Value group_;
    Value color_;
    std::vector<Column> columns_;
    std::vector<widgets::WidgetPtr> rows_;
    std::weak_ptr<widgets::Widget> view_;
};

// Null (and a log line) when the table's container cannot be built.
std::shared_ptr<Table> createTable(TableOptions options);

}  // namespace pellux::components
