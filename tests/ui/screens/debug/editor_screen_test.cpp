/*
 * Operates the debug editor by key strokes into its console and by touches on the stage, then
 * checks the elements in its registry, the state of the console and the exported text. A command
 * that needs a parameter opens a prompt, which takes the next typed line as its value. Several
 * commands act on the current selection, so the order of adding, selecting and typing matters. The
 * colour of the command text gives the verdict on the last command.
 */
#include "ui/screens/debug/editor_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "qvlib/loca/localizationmanager.h"
#include "support/log_recorder.h"
#include "ui/editor/booster_template.h"
#include "ui/host_screen_fixture.h"
#include "ui/screens/debug/def_editor.h"
#include "ui/screens/debug/editor_export.h"
#include "ui/screens/test/cardpiece_loa_test.h"

namespace ui::screens::debug {
namespace {

using platform::input::Input;
using platform::runtime::Runtime;

class EditorScreenTest : public ui_tests::HostScreenTest {
protected:
    // The definitions are registered before a loadView can ask for them. The editor is placed
    // directly on the stage, not opened through the navigation, so enter() is called by hand. The
    // tick afterwards lets the console settle before the first key arrives.
    void SetUp() override {
        HostScreenTest::SetUp();
        def_editor::registerDefinition();
        editor::booster_template::registerDefinition();
        editor_ = EditorScreen::create();
        platform::display::Stage::getInstance().root().insert(editor_);
        editor_->enter();
        Runtime::getInstance().advance(20);
    }
    // The editor is left first, which ends the console's reading and brings translation back, and
    // it is released before the host underneath is taken down.
    void TearDown() override {
        editor_->exit();
        editor_->removeSelf();
        editor_.reset();
        HostScreenTest::TearDown();
    }

    void key(const std::string& name, bool shift = false) {
        const int code = platform::input::nativeKeyCode(name, false);
        Input::getInstance().key({"down", name, code, shift});
        Input::getInstance().key({"up", name, code, shift});
    }
    // Types the line into the console and ends it; the next line is read from the next tick on.
    void line(const std::string& text) {
        // Turns characters into key strokes: '_' is shift with '-', and an upper-case letter is
        // its lower-case key with shift, so "setW" becomes s, e, t and then w with shift. The cast
        // is needed because std::isupper is undefined for negative char values.
        for (const char c : text) {
            if (c == '_') key("-", true);
            else if (std::isupper(static_cast<unsigned char>(c))) key(std::string(1, static_cast<char>(std::tolower(c))), true);
            else key(std::string(1, c));
        }
        key("enter");
        Runtime::getInstance().advance(20);
    }
    void touch(platform::display::TouchPhase phase, double x, double y) { Input::getInstance().touch(1, phase, x, y); }
    Value& data(std::size_t index) const { return editor_->registry().at(index).data(); }
    // knownColor means the last command was carried out, failedColor that it was unknown, lacked a
    // selection or got a bad parameter.
    Rgba commandColor() const { return editor_->console("cmd_value").color; }

    std::shared_ptr<EditorScreen> editor_;
};

TEST_F(EditorScreenTest, AddSelectMoveAndPrint) {
    support::LogRecorder log;
    line("ADDLABEL");
    ASSERT_EQ(editor_->registry().size(), 1u);
    EXPECT_EQ(editor_->registry()[0].name, "label_1");
    EXPECT_EQ(editor_->console("cmd_value").text, "ADDLABEL");
    EXPECT_EQ(commandColor(), EditorScreen::knownColor);
    EXPECT_FALSE(editor_->isUISelected());

    // Dragging the label by its marker places and selects it.
    const auto box = editor_->registry()[0].marker.lock()->contentBounds();
    // The drag starts in the middle of the marker so that the touch hits it. The label's layout
    // begins at 0, 0, so the dragged distance of 12 and -30 becomes its position.
    const platform::display::Point centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    touch(platform::display::TouchPhase::began, centre.x, centre.y);
    touch(platform::display::TouchPhase::moved, centre.x + 12, centre.y - 30);
    touch(platform::display::TouchPhase::ended, centre.x + 12, centre.y - 30);
    ASSERT_EQ(editor_->selection(), 0u);
    EXPECT_EQ(data(0)["layout"]["x"], 12);
    EXPECT_EQ(data(0)["layout"]["y"], -30);

    // A stroke moves the selection by one unit: four to the right take x from 12 to 16, and one up
    // takes y from -30 to -31, because y grows downwards.
    for (int i = 0; i < 4; ++i) key("right");
    key("up");
    EXPECT_EQ(data(0)["layout"]["x"], 16);
    EXPECT_EQ(data(0)["layout"]["y"], -31);
    EXPECT_EQ(editor_->console("cmd_value").text, "ADDLABEL");  // the arrows typed nothing

    log.take();
    line("print");
    // The text is written as a translatable _T call, and zOrder appears although the data of a new
    // label has no such key.
    EXPECT_NE(log.take().find("\nreturn {\n"
                              "  label_1 = {\n"
                              "    type = \"default_label\",\n"
                              "    layout = { x = 16, y = -31, width = 100, height = 20, alignment = \"center\",},\n"
                              "    zOrder = 1,\n"
                              "    txt = _T(\"Label\"),\n"
                              "  },\n"
                              "}\n"),
              std::string::npos);
}

TEST_F(EditorScreenTest, AddCommandsBuildTheirPresets) {
    const struct {
        std::string command;
        std::string name;
        std::string type;
        double width;
        double height;
        Value further;
    } cases[] = {
        {"addLabel", "label", "default_label", 100, 20, {{"txt", "Label"}}},
        {"addImage", "image", "default_image", 0, 0, {{"img", "assets/gfx/hud/promotion/rating_guy.jpg"}}},
        {"addBackground", "image", "background_image", 0, 0,
         {{"img", "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg"}}},
        {"addIconButton", "icon_button", "icon_button", 100, 20, Value::object()},
        {"addIconButtonSmall", "icon_button", "small_icon_button", 0, 0, Value::object()},
        {"addImageButton", "image_button", "image_button", 0, 0, Value::object()},
        {"addDefaultButton", "button", "default_button", 0, 0, Value::object()},
        {"addSlice", "slice", "default_slice", 100, 20, Value::object()},
        {"addLargeSlice", "slice", "large_slice", 100, 20, Value::object()},
        {"addProgressBar", "progressbar", "progressbar", 100, 1.75,
         {{"barColor", {{"r", 249}, {"g", 249}, {"b", 249}, {"a", 255}}}}},
    };
    // One counter runs across all kinds of element, so the names come out as label_1, image_2,
    // image_3, icon_button_4 and so on. Nothing is cleared between the cases, which is why the
    // registry size equals the counter.
    int counter = 0;
    for (const auto& c : cases) {
        line(c.command);
        EXPECT_EQ(commandColor(), EditorScreen::knownColor) << c.command;
        ASSERT_EQ(editor_->registry().size(), static_cast<std::size_t>(++counter)) << c.command;
        const auto& entry = editor_->registry().back();
        EXPECT_EQ(entry.name, c.name + "_" + std::to_string(counter));
        Value expected = c.further;
        expected["type"] = c.type;
        expected["layout"] = {{"x", 0}, {"y", 0}, {"width", c.width}, {"height", c.height}, {"alignment", "center"}};
        EXPECT_EQ(entry.data(), expected) << c.command;
        EXPECT_TRUE(entry.view()) << c.command;
    }
}

TEST_F(EditorScreenTest, CommandsWithParametersAndTheirFailures) {
    const struct {
        // "select" is not typed as a command: the loop takes it as a sign to select the newest
        // element. The other entries go through the console.
        std::vector<std::string> lines;
        Rgba color;
        double width;  // of the label's layout afterwards
    } cases[] = {
        {{"setwidth"}, EditorScreen::failedColor, 100},                 // nothing selected: no prompt
        {{"select", "setWidth", "abc"}, EditorScreen::failedColor, 100},  // not a number
        {{"select", "setWidth", "12x"}, EditorScreen::failedColor, 100},
        {{"select", "setWidth", "120"}, EditorScreen::knownColor, 120},
        {{"select", "loadView", "ui.editor.nothing"}, EditorScreen::failedColor, 100},
        {{"select", "setImage", "hud/promotion/none.png"}, EditorScreen::failedColor, 100},
        {{"addlabe"}, EditorScreen::failedColor, 100},
    };
    for (const auto& c : cases) {
        line("clear");
        line("addLabel");
        for (const auto& typed : c.lines) {
            if (typed == "select") {
                editor_->select(editor_->registry().size() - 1);
            } else {
                line(typed);
            }
        }
        EXPECT_EQ(commandColor(), c.color) << c.lines.back();
        EXPECT_EQ(editor_->registry().back().data()["layout"]["width"], c.width) << c.lines.back();
        // The prompt has to be closed after success and failure alike, or it would take the next
        // case's command as a parameter.
        EXPECT_FALSE(editor_->console("param_label").shown());
    }
}

TEST_F(EditorScreenTest, ThePromptShowsItsParameterAndNamesCountOnAfterClear) {
    line("addLabel");
    line("addImage");
    editor_->select(1);
    line("setText");
    EXPECT_TRUE(editor_->console("param_label").shown());
    EXPECT_EQ(editor_->console("param_label").text, "text:");
    line("hello");
    EXPECT_EQ(data(1)["txt"], "hello");
    line("clear");
    EXPECT_FALSE(editor_->isUISelected());
    line("setText");
    EXPECT_EQ(commandColor(), EditorScreen::failedColor);
    line("addLabel");
    // label_1 and image_2 used up two numbers, and clear does not start the count over, so the new
    // label is number 3 in an otherwise empty registry.
    EXPECT_EQ(editor_->registry().back().name, "label_3");
}

// A component that counts how often the editor started and stopped it.
struct CountingComponent {
    platform::display::GroupPtr view;
    int entered = 0;
    int exited = 0;
    platform::display::GroupPtr getViewObject() const { return view; }
    void enter() { ++entered; }
    void exit() { ++exited; }
};

TEST_F(EditorScreenTest, StartComponentEntersTheSelectionAndStopComponentsExitsThemAll) {
    std::vector<std::shared_ptr<CountingComponent>> made;
    // The factory keeps what it builds in `made`, through which the test reaches the components
    // behind the editor's entries.
    factory::ComponentRegistry::getInstance().add("test.counting", [&](const pellux::widgets::WidgetOptions& options) {
        auto component = std::make_shared<CountingComponent>();
        component->view = platform::display::Group::create(options.parent.lock().get());
        made.push_back(component);
        return factory::built(component);
    });
    for (int i = 0; i < 2; ++i) {
        line("addComponent");
        line("test.counting");
    }
    ASSERT_EQ(made.size(), 2u);
    line("startComponent");
    EXPECT_EQ(commandColor(), EditorScreen::failedColor) << "nothing is selected";
    editor_->select(1);
    line("startComponent");
    EXPECT_FALSE(editor_->registry()[1].marker.lock()->isVisible);
    EXPECT_EQ(made[0]->entered + made[1]->entered, 1);
    line("stopComponents");
    EXPECT_TRUE(editor_->registry()[1].marker.lock()->isVisible);
    // Both components are exited although just one was entered, so a component's exit() has to
    // cope with never having been started.
    EXPECT_EQ(made[0]->exited, 1);
    EXPECT_EQ(made[1]->exited, 1);
}

TEST_F(EditorScreenTest, TemplateLoadsAndExportsUnchanged) {
    line("loadView");
    line("ui.editor.booster_template");
    EXPECT_EQ(commandColor(), EditorScreen::knownColor);
    const Value& definition = *common::DefinitionRegistry::getInstance().find(editor::booster_template::moduleName);
    ASSERT_EQ(editor_->registry().size(), 1 + definition["bgImg"]["children"].size());
    EXPECT_FALSE(editor_->registry()[0].isChild);

    // The export is a list with the id inside each element, whereas the definition is an object
    // keyed by id. Ids and nested children are therefore taken off before comparing, and children
    // are looked up by id, so their order is not tested.
    const Value exported = editor_export::loaData(editor_->registry());
    ASSERT_EQ(exported["layout"].size(), 1u);
    Value root = exported["layout"][0];
    EXPECT_EQ(root["id"], "bgImg");
    Value children = root["children"];
    root.erase("id");
    root.erase("children");
    Value expected = definition["bgImg"];
    expected.erase("children");
    EXPECT_EQ(root, expected);
    ASSERT_EQ(children.size(), definition["bgImg"]["children"].size());
    for (Value child : children) {
        const std::string id = child["id"];
        child.erase("id");
        EXPECT_EQ(child, definition["bgImg"]["children"][id]) << id;
    }
    // Exporting twice must give the same text, which means that an export may not alter the
    // registry.
    const std::string once = editor_export::moduleText(editor_->registry());
    EXPECT_EQ(editor_export::moduleText(editor_->registry()), once);
    EXPECT_NE(once.find("discountTimerLbl = {"), std::string::npos);
    EXPECT_NE(once.find("txt = _T(\"%DEBUG_ONLY TIMEOUT\"),"), std::string::npos);
}

TEST_F(EditorScreenTest, TheCardPieceSampleLayoutOpensWithEveryNestedElement) {
    test::cardpiece_loa_test::registerDefinition();
    line("loadView");
    line("ui.screens.test.cardpiece_loa_test");
    EXPECT_EQ(commandColor(), EditorScreen::knownColor);
    std::vector<std::string> names;
    // The registry is flat, so nested elements are found by name without walking a tree.
    for (const auto& entry : editor_->registry()) names.push_back(entry.name);
    for (const char* name : {"replayBtn", "border", "tutorialGuy", "topNineSlice", "smallHeaderFrame", "vicotryLabel",
                             "coinIcon", "coinLabel", "defeatLabel", "continueBtn"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    const std::string text = editor_export::moduleText(editor_->registry());
    EXPECT_NE(text.find("txt = _T(\"Victory: 3\"),"), std::string::npos) << text;
}

TEST_F(EditorScreenTest, CentringViewModeAndALoadedModuleKeepingItsEdits) {
    line("loadView");
    line("ui.editor.booster_template");
    const auto root = editor_->registry()[0].view();
    const auto child = editor_->registry()[1].view();
    const platform::display::Point before{child->x, child->y};
    line("centerAll");
    // The middle of the content, not the origin of the element, must land on 160, 240. The new
    // position has to reach the data as well, or an export would still write the old one.
    platform::display::Bounds all = root->contentBounds();
    EXPECT_NEAR((all.xMin + all.xMax) / 2, 160, 1e-6);
    EXPECT_NEAR((all.yMin + all.yMax) / 2, 240, 1e-6);
    EXPECT_EQ(child->x, before.x);  // children move with their parent
    EXPECT_EQ(data(0)["layout"]["x"], root->x);

    line("viewMode");
    for (const auto& entry : editor_->registry()) EXPECT_FALSE(entry.marker.lock()->isVisible) << entry.name;
    editor_->select(1);
    line("setText");
    line("changed");
    EXPECT_TRUE(editor_->registry()[1].marker.lock()->isVisible);  // rebuilt, so shown again
    EXPECT_FALSE(editor_->registry()[2].marker.lock()->isVisible);
    line("editMode");
    for (const auto& entry : editor_->registry()) EXPECT_TRUE(entry.marker.lock()->isVisible) << entry.name;

    // Name and position are noted before clear empties the registry. Loading the module again must
    // bring back the edited values, so edits have to live on in the definition that loadView
    // reads.
    const std::string name = editor_->registry()[1].name;
    const double x = root->x;
    line("clear");
    line("loadView");
    line("ui.editor.booster_template");
    EXPECT_EQ(editor_->registry()[0].view()->x, x);
    EXPECT_EQ(editor_->registry()[1].name, name);
    EXPECT_EQ(data(1)["txt"], "changed");
}

TEST_F(EditorScreenTest, TextsAreRawAndTheConsoleReadsOnlyWhileEntered) {
    qvlib::loca::LocaManager::getInstance().setTableLoader(
        [](const std::string&) { return Value{{"Label", "Etikett"}}; });
    qvlib::loca::LocaManager::getInstance().addLocaFromFile("any");
    // While the editor is entered, _T gives back its key, so texts on show are the raw ones that
    // an export writes.
    EXPECT_EQ(_T("Label"), "Label");
    // TearDown calls exit() on the same editor again, so a second call must do no harm.
    editor_->exit();
    EXPECT_EQ(_T("Label"), "Etikett");
    line("addLabel");  // the console stopped reading
    EXPECT_TRUE(editor_->registry().empty());
}

TEST(EditorExportTest, TextsAreQuotedSoTheyReadBack) {
    // Quotes and backslashes gain a backslash in front, and line ends become \n and \r, so a text
    // of two lines stays on one line of the module.
    const struct {
        std::string text;
        std::string literal;
    } cases[] = {{"Label", "\"Label\""},
                 {"say \"hi\"", "\"say \\\"hi\\\"\""},
                 {"a\\b", "\"a\\\\b\""},
                 {"two\nlines\r", "\"two\\nlines\\r\""}};
    for (const auto& c : cases) EXPECT_EQ(editor_export::quoted(c.text), c.literal) << c.text;
}

}  // namespace
}  // namespace ui::screens::debug
