/*
 * Lays out sample widgets around the design centre above a scrolling list that fills the screen
 * from listTop down. create() makes the screen and then runs build(), which draws the list first
 * and a header rectangle over it, so that the title and the widgets added afterwards lie on top of
 * both. They all hang in one content group whose origin is the design's top left corner.
 * RowAdapter makes the list's rows and refills them when they are reused. exit() closes the list
 * and the text field.
 */
#include "ui/screens/dev/toolkit_screen.h"

#include <string>

#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "ui/layouts/layout_box.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using pellux::widgets::OptionsPtr;
using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using platform::display::Stage;

// Colours in widget options use channels from 0 to 255, while setFillColor on shapes in this code
// takes fractions such as 0.14f.
const Value white = {{"r", 255}, {"g", 255}, {"b", 255}};
const Value black = {{"r", 0}, {"g", 0}, {"b", 0}};
constexpr const char* frame = "assets/gfx/hud/popupframe/mediumframe/ironframe_0";


using ui::layouts::centred;

// Makes a new options object on every call, so a caller can set a renderer or parent on the result
// without changing another widget's options.
OptionsPtr dataOptions(Value data) {
    auto result = std::make_shared<WidgetOptions>();
    result->data = std::move(data);
    return result;
}

// Rows of alternating colours with their number, built through the factory.
class RowAdapter : public pellux::widgets::listview2::Adapter {
public:
    // Serves both as the drawn height and as the size reported to the list. If the two differed,
    // rows would overlap or leave gaps.
    static constexpr double rowHeight = 36;

    // Identifies the element to the list, so it has to be unique within the model; buildList uses
    // the row's number.
    Value getElementId(const Value& element) override { return element["id"]; }
    // One type for every element, so a widget made for one row can be reused for another.
    std::string getElementType(const Value&) override { return "row"; }
    // Builds a row without text or its own colour. Both depend on the element and are filled in by
    // updateWidget, because the same widget may show different elements in turn.
    platform::display::ObjectPtr createWidget(const Value&, const std::string&) override {
        auto rowOptions = dataOptions({{"layout", centred(0, 0, 280, rowHeight)}});
        rowOptions->renderer = &pellux::renderer::rectrenderer;
        auto row = Ui::createContainer(rowOptions);
        auto labelOptions = dataOptions({{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}},
                                     {"txt", ""},
                                     {"fontSize", 14},
                                     {"txtColor", white}});
        labelOptions->parent = row;
        // updateWidget finds the label again by this part name, so the two strings must stay
        // equal.
        row->renderer.parts["rowLabel"] = Ui::createLabel(labelOptions);
        return row;
    }
    // Binds a new or reused row to an element. It has to set whatever differs between rows, or a
    // reused row would keep its former look. Number 3 gives 3 % 2 = 1, so the row turns blue and
    // reads "Row 3"; number 4 gives 0 and the orange fill.
    void updateWidget(const platform::display::ObjectPtr& widget, const Value& element, const std::string&,
                      bool) override {
        auto row = std::static_pointer_cast<pellux::widgets::Widget>(widget);
        const int number = element["number"].get<int>();
        WidgetOptions colour;
        // Both arms name Value explicitly because bare brace lists cannot be operands of a
        // conditional expression.
        colour.data = {{"color", number % 2 ? Value{{"r", 60}, {"g", 110}, {"b", 200}, {"a", 255}}
                                            : Value{{"r", 200}, {"g", 120}, {"b", 50}, {"a", 255}}}};
        row->update(colour);
        WidgetOptions text;
        text.data = {{"txt", "Row " + std::to_string(number)}};
        // The cast is unchecked and relies on createWidget having stored a label widget under this
        // name.
        std::static_pointer_cast<pellux::widgets::Widget>(row->renderer.get("rowLabel"))->update(text);
        row->x = row->y = 0;
    }
    double getSize(const platform::display::ObjectPtr&) override { return rowHeight; }
};

}  // namespace

// build() has to wait until a shared_ptr owns the screen: buildList calls shared_from_this(),
// which throws std::bad_weak_ptr before that.
std::shared_ptr<ToolkitScreen> ToolkitScreen::create() {
    auto screen = std::make_shared<ToolkitScreen>();
    screen->build();
    return screen;
}

void ToolkitScreen::build() {
    auto* view = getView().get();
    // The widgets are placed in content coordinates; the view's origin is the design centre.
    auto content = platform::display::Group::create(view);
    content->x = -Stage::contentWidth / 2;
    content->y = -Stage::contentHeight / 2;
    auto background = platform::display::newRect(content.get(), 0, 0, Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.14f, 0.16f, 0.2f);
    buildList(content);
    // Covers the rows that scroll above the list's area.
    auto header = platform::display::newRect(content.get(), 0, 0, Stage::contentWidth, listTop);
    // The same colour as the background, so the cover does not show as a shape of its own.
    header->setFillColor(0.14f, 0.16f, 0.2f);
    auto title =
        qvlib::display::newTextFixed(content.get(), "Toolkit", 0, 0, std::nullopt, std::nullopt, "", 16, "center");
    title->x = Stage::contentWidth / 2;
    title->y = 14;

    Value labelEntry = centred(0, -175, 300, 56);
    labelEntry["widget"] = {{"widgetType", "label"},
                            {"rendererPath", "pellux-ui-lib.renderer.textfieldlabelrenderer2"}};
    label_ = Ui::getInstance().create(
        dataOptions({{"layout", labelEntry},
                 {"txt",
                  "A long text wraps into the lines of its box and shrinks until the whole of it fits.\n"
                  "A newline starts a line of its own."},
                 {"fontSize", 20},
                 {"fitText", true},
                 {"fitStep", 0.5},
                 {"txtColor", white},
                 {"shadowColor", black},
                 {"txtAlignHorizontal", "center"},
                 {"txtAlignVertical", "center"}}));
    // The factory's result is checked before it is inserted, here and for the tiled panel; without
    // a widget the screen goes on without it.
    if (label_) content->insert(label_);

    // The frame's pieces are numbered row by row from the top left: 1, 2, 3 form the top, 4 and 6
    // the sides around background 5, and 7, 8, 9 the bottom. The prefix is a plain C string, so it
    // becomes a std::string before the suffix can be joined to it.
    WidgetOptions panelOptions;
    panelOptions.data = {{"layout", centred(-60, -95, 170, 70)},
                         {"background", std::string(frame) + "5.png"},
                         {"corner",
                          {{"topLeft", std::string(frame) + "1.png"},
                           {"topRight", std::string(frame) + "3.png"},
                           {"bottomLeft", std::string(frame) + "7.png"},
                           {"bottomRight", std::string(frame) + "9.png"}}},
                         {"border",
                          {{"horiTop", std::string(frame) + "2.png"},
                           {"horiBottom", std::string(frame) + "8.png"},
                           {"vertiLeft", std::string(frame) + "4.png"},
                           {"vertiRight", std::string(frame) + "6.png"}}}};
    panel_ = pellux::components::create(panelOptions);
    content->insert(panel_);

    Value tileEntry = centred(100, -95, 0, 100);
    // Drops the width of 0 passed just above, so that the entry states no width at all instead of
    // an empty one.
    tileEntry.erase("width");
    tileEntry["widget"] = {{"widgetType", "tiledcontainer"},
                           {"tileTop", "assets/gfx/card_background_top.png"},
                           {"tileMiddle", "assets/gfx/card_background_middle.png"},
                           {"tileBottom", "assets/gfx/card_background_bottom.png"}};
    tiles_ = Ui::getInstance().create(dataOptions({{"layout", tileEntry}, {"height", 100}}));
    if (tiles_) content->insert(tiles_);

    auto sliderOptions = dataOptions({{"layout", centred(0, -25, 100, 32)},
                                  {"img", "assets/gfx/hud/album/cardnotification_progressbar.png"},
                                  {"sliderimg", "assets/gfx/hud/icons/button_info.png"},
                                  {"valuerange", {{"min", 0}, {"max", 100}}},
                                  {"displayBorder", {{"min", 0}, {"max", 0}}},
                                  {"ret", true}});
    slider_ = Ui::createSlider(sliderOptions);
    content->insert(slider_);
    // Starts the slider in the middle of its 0 to 100 range. The callback is assigned afterwards,
    // so this first value cannot reach it and be logged as a touch.
    slider_->setCurrentValue(50);
    // The slider owns the options that hold this callback. A strong pointer in the capture would
    // make the slider keep itself alive.
    std::weak_ptr<pellux::widgets::Slider> weakSlider = slider_;
    slider_->initOptions->cb = [weakSlider](WidgetOptions&) {
        if (const auto slider = weakSlider.lock())
            devScreenLogger().info("toolkit screen: slider at", slider->getCurrentValue().value_or(0));
    };

    input_ = Ui::createInput(dataOptions({{"layout", centred(0, 15, 200, 28)}}));
    content->insert(input_);
    input_->update(*dataOptions({{"txt", "Type here"}}));
}

void ToolkitScreen::buildList(const platform::display::GroupPtr& content) {
    auto area = platform::display::Group::create(content.get());
    area->x = Stage::contentWidth / 2;
    area->y = listTop;
    // Spans x from -150 to 150 around the area's centre line, 20 units wider than a row, and
    // reaches down to the end of the design surface. It doubles as the visible backdrop and the
    // list's touch target.
    auto touchArea = platform::display::newRect(area.get(), -150, 0, 300, Stage::contentHeight - listTop);
    touchArea->setFillColor(0.08f, 0.08f, 0.1f);

    pellux::widgets::listview2::Options listOptions;
    listOptions.marginTop = 4;
    listOptions.padding = 4;
    // The list starts below the top of the design surface its end bound is measured on.
    listOptions.marginBottom = listTop;
    listOptions.touchGrp = touchArea;
    // The screen owns the list and the list's options hold the callback, so a strong capture would
    // be a cycle. The callback reads list_ at the time of the touch, because the member is not yet
    // assigned when the lambda is made.
    std::weak_ptr<ToolkitScreen> weak = std::static_pointer_cast<ToolkitScreen>(shared_from_this());
    listOptions.touchGrpCallback = [weak](const platform::display::TouchEvent& event) {
        const auto screen = weak.lock();
        if (screen && event.phase == platform::display::TouchPhase::ended)
            devScreenLogger().info("toolkit screen: list at", screen->list_->position());
        return true;
    };
    list_ = pellux::widgets::listview2::ListView::create(area, std::move(listOptions));
    // The adapter goes in before the model, since the list needs it to turn elements into rows.
    list_->setAdapter(std::make_shared<RowAdapter>());
    std::vector<Value> rows;
    // Numbers run from 1 to rowCount inclusive and serve as id and as shown number.
    for (int number = 1; number <= rowCount; ++number) rows.push_back({{"id", number}, {"number", number}});
    list_->updateModel(rows);
}

void ToolkitScreen::exit() {
    if (list_) list_->exit();
    if (input_) input_->exit();
}

}  // namespace ui::screens::dev
