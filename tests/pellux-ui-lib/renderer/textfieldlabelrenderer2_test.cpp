/*
 * Checks the text field renderer that breaks a label's text into lines, aligns them in a box and
 * keeps the resulting texts in the list "txtFields". Text widths come from an injected table, so
 * positions can be compared as exact numbers. Most tests create a label, read the list back as
 * texts with corners, and compare both the corners and the order of the entries. The rest cover
 * partial updates, shared fitting results and a box that cannot be used.
 */
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "pellux-ui-lib/common/table_metrics.h"
#include "pellux-ui-lib/widgets/label.h"
#include "platform/display/text.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::renderer {
namespace {

using widgets::WidgetOptions;
using widgets::WidgetPtr;

const Value white = {{"r", 255}, {"g", 255}, {"b", 255}};

// Gives the place of a child in the group's painting order, where a lower index is painted earlier
// and so lies behind. A child that is absent gives the number of children, not -1.
std::ptrdiff_t indexIn(const platform::display::Group& group, const platform::display::ObjectPtr& child) {
    const auto& children = group.children();
    return std::find(children.begin(), children.end(), child) - children.begin();
}

class TextfieldLabel2Test : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // Installed before a test creates its label, so that drawing measures with the table. The
        // same object is kept in `metrics`, through which tests set widths and `shown` computes
        // corners.
        metrics = common::testing::installTableMetrics();
        layouts::LayoutManager::getInstance().setLayout(
            {{"t",
              {{"box", {{"x", 100}, {"y", 50}, {"width", 100}, {"height", 100}}},
               {"flat", {{"x", 100}, {"y", 50}, {"width", 0}, {"height", 100}}}}}});
    }
    // The result can be null: creation fails for a box without width, as the last test shows.
    static WidgetPtr label(Value data) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = std::move(data);
        options->renderer = &textfieldlabelrenderer2;
        return widgets::createLabel(options);
    }
    static WidgetOptions call(Value data) {
        WidgetOptions options;
        options.data = std::move(data);
        return options;
    }
    // The texts of `txtFields` with their top-left corners (injected widths, heights = size).
    struct Shown {
        std::string text;
        double left, top;
        // Lets whole vectors be compared in one step, with exact equality of the doubles.
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown(const WidgetPtr& widget) const {
        std::vector<Shown> result;
        for (const auto& object : widget->renderer.lists["txtFields"]) {
            const auto text = std::dynamic_pointer_cast<platform::display::Text>(object);
            const auto extent = metrics->measure(text->text(), "", text->fontSize());
            result.push_back({text->text(), text->x - extent.width / 2, text->y - extent.height / 2});
        }
        return result;
    }
    std::shared_ptr<common::testing::TableMetrics> metrics;
};

// `firstLeft` and `top` are the corner of the first line, relative to the widget in the middle of
// the box.
struct AlignCase {
    const char* horizontal;
    const char* vertical;
    double firstLeft, top;
};

// The box reaches from -50 to 50. Centred, the first line starts at -40 / 2 = -20, and the block
// of two lines, 40 high, also starts at -20. At the right and bottom both come to 50 - 40 = 10.
TEST_F(TextfieldLabel2Test, LinesAlignInTheBoxCentredOnTheWidget) {
    // Two lines 40 and 20 wide, 20 high, in a box of 100 x 100 centred on the widget.
    const AlignCase cases[] = {
        {"left", "top", -50, -50},
        {"center", "center", -20, -20},
        {"right", "bottom", 10, 10},
        {"middle", "middle", -50, -50},  // unknown values count as left and top
    };
    metrics->widths = {{"abcd", 40}, {"ab", 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.horizontal) + "/" + c.vertical);
        const auto widget = label({{"layout", "t.box"},
                                   {"txt", "abcd\nab"},
                                   {"fontSize", 20},
                                   {"txtColor", white},
                                   {"txtAlignHorizontal", c.horizontal},
                                   {"txtAlignVertical", c.vertical}});
        const auto lines = shown(widget);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_DOUBLE_EQ(lines[0].left, c.firstLeft);
        EXPECT_DOUBLE_EQ(lines[0].top, c.top);
        EXPECT_DOUBLE_EQ(lines[1].top, c.top + 20);
        // Alignment moves the lines inside the box; the widget's own place and width stay those of
        // the entry.
        EXPECT_DOUBLE_EQ(widget->x, 100);
        EXPECT_EQ(widget->getWidth(), 100);
    }
}

TEST_F(TextfieldLabel2Test, ShadowsGoBeforeTheirLinesAndLinesBelowTheBoxAreLeftOut) {
    const auto widget = label({{"layout", "t.box"},
                               {"txt", "a\nb\nc\nd\ne\nf"},
                               {"fontSize", 30},
                               {"txtColor", white},
                               {"shadowColor", {{"r", 0}, {"g", 0}, {"b", 0}}}});
    const std::vector<Shown> expected = {{"a", -49.5, -49.5}, {"a", -50, -50},    {"b", -49.5, -19.5},
                                         {"b", -50, -20},     {"c", -49.5, 10.5}, {"c", -50, 10}};
    EXPECT_EQ(shown(widget), expected);
    const auto& fields = widget->renderer.lists["txtFields"];
    // The shadow also needs the lower child index, or it would be painted over its line.
    EXPECT_LT(indexIn(*widget, fields[0]), indexIn(*widget, fields[1]));
    EXPECT_FLOAT_EQ(fields[0]->fill.r, 0);
    EXPECT_FLOAT_EQ(fields[1]->fill.r, 1);
}

TEST_F(TextfieldLabel2Test, UpdatesRedrawWhatTheyNameInTheCreationOptions) {
    const auto widget = label({{"layout", "t.box"}, {"txt", "one"}, {"fontSize", 12}, {"txtColor", white}});
    // Keeps the first text object alive, so that its identity and its removal can be checked after
    // the redraw.
    const auto first = widget->renderer.lists["txtFields"].at(0);
    widget->update(call({{"shadowColor", {{"r", 0}, {"g", 0}, {"b", 0}}}}));
    EXPECT_EQ(widget->renderer.lists["txtFields"].at(0), first) << "a shadow alone does not redraw";

    // A new text replaces the drawn objects, and the colour in the same call applies to this
    // drawing.
    widget->update(call({{"txt", "two"}, {"txtColor", {{"r", 0}, {"g", 0}, {"b", 0}}}}));
    EXPECT_TRUE(first->_quorvel_object_removed());
    EXPECT_FLOAT_EQ(widget->renderer.lists["txtFields"].at(0)->fill.r, 0);
    // Options from earlier updates do not carry over: the colour is white again, and the single
    // entry in the list shows that the earlier shadowColor adds no shadow either.
    widget->update(call({{"txt", "three"}}));
    const auto& fields = widget->renderer.lists["txtFields"];
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_FLOAT_EQ(fields[0]->fill.r, 1) << "the next text takes the creation colour";

    // The debug rectangle has to lie behind the text to leave it readable. Its alpha is well below
    // 1.
    widget->update(call({{"debugRect", true}}));
    const auto rect = widget->renderer.get("dbgRect");
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->fill.r, 1);
    EXPECT_FLOAT_EQ(rect->fill.a, 0.392f);
    EXPECT_LT(indexIn(*widget, rect), indexIn(*widget, widget->renderer.lists["txtFields"].at(0)));
}

// The two option sets differ only in `fitText`, and no time is advanced between the labels. The
// second label still gets the reduced size, so a stored result is found without regard to that
// flag.
TEST_F(TextfieldLabel2Test, TwoLabelsShareFittedResultsWithinTheCacheAge) {
    const Value fitted = {{"layout", "t.box"},
                          {"txt", "abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij"},
                          {"fontSize", 30},
                          {"txtColor", white},
                          {"fitText", true}};
    const auto first = label(fitted);
    const double size =
        std::dynamic_pointer_cast<platform::display::Text>(first->renderer.lists["txtFields"].at(0))->fontSize();
    // Without this check the final comparison would also hold if both labels had simply stayed at
    // 30.
    EXPECT_LT(size, 30);
    Value unfitted = fitted;
    unfitted.erase("fitText");
    const auto second = label(unfitted);
    EXPECT_DOUBLE_EQ(
        std::dynamic_pointer_cast<platform::display::Text>(second->renderer.lists["txtFields"].at(0))->fontSize(),
        size);
}

TEST_F(TextfieldLabel2Test, ABoxWithoutWidthIsLoggedAndTheLabelIsNotCreated) {
    // The recorder has to exist before the label is created, because the message is logged during
    // creation.
    support::LogRecorder log;
    EXPECT_FALSE(label({{"layout", "t.flat"}, {"txt", "x"}, {"txtColor", white}}));
    EXPECT_TRUE(log.has("textfieldlabelrenderer2: textfield width and height must be values greater than 0!"));
}

}  // namespace
}  // namespace pellux::renderer
