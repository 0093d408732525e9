/*
 * Tests how a settings view turns stored settings into editors on the screen and keeps the two in
 * step. The fixture stores four settings, names the keys to show and opens the view; the tests
 * then act on one side and check the other. Text field edits and simulated touches must arrive in
 * the settings manager, while values set on the manager must appear in the editors. The manager,
 * text fields and input are shared instances, so the fixture destroys the view before the base
 * class tears down.
 */
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/native/textfield.h"
#include "platform/runtime/runtime.h"
#include "qvlib/settings/defaultsettingsview.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/widgets/widgets.h"
#include "support/fixture.h"

namespace {

using platform::display::Stage;
using platform::display::TouchPhase;
using platform::native::TextFields;
using platform::runtime::Runtime;
using qvlib::settings::DefaultSettingsView;
using qvlib::settings::SettingsManager;
using qvlib::settings::SettingsUpdateListener;
using qvlib::widgets::BooleanInput;
using qvlib::widgets::NumberInput;
using qvlib::widgets::StringInput;

class SettingsViewTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        settings().setValue("a_name", "Bob");
        settings().setValue("b_volume", 5);
        settings().setValue("c_sound", true);
        // A list gets no editor, and neither does e_missing, for which nothing is stored: five
        // keys are named below, but three editors result.
        settings().setValue("d_list", Value::array({1, 2}));
        view = std::make_unique<DefaultSettingsView>();
        view->setShowKeys({"a_name", "b_volume"});
        // Adds to the keys of the first call instead of replacing them; the tests find editors for
        // keys from both calls.
        view->setShowKeys({"c_sound", "d_list", "e_missing"});
        view->show();
    }
    void TearDown() override {
        view.reset();
        GameTest::TearDown();
    }

    static SettingsManager& settings() { return SettingsManager::getInstance(); }

    // Null means either that no editor has the key or that the one found is of another type, so
    // ASSERT_TRUE on the result checks presence and type together.
    template <typename E>
    std::shared_ptr<E> editorFor(const std::string& key) const {
        for (const auto& editor : view->editors()) {
            if (editor->key == key) return std::dynamic_pointer_cast<E>(editor);
        }
        return nullptr;
    }

    // Counts the writes of a key from now on.
    int& countWrites(const std::string& key) {
        // The counter is a fixture member and the caller gets a reference to it, so later writes
        // show through that reference. A second call in one test would reset the same counter.
        writes = 0;
        writeListener.setSettingsUpdateHandler([this](SettingsManager&, const Value&) { ++writes; });
        settings().addUpdateListener(writeListener, key, false);
        return writes;
    }

    static void tap(double x, double y) {
        auto& input = platform::input::Input::getInstance();
        input.touch(1, TouchPhase::began, x, y);
        input.touch(1, TouchPhase::ended, x, y);
    }

    // A slider tap of the editor whose label lies at (12, top).
    static void slideTo(double top, double value) { tap(12 + 35 + 110 * value / 100, top + 32 + 10); }

    std::unique_ptr<DefaultSettingsView> view;
    SettingsUpdateListener writeListener;
    int writes = 0;
};

TEST_F(SettingsViewTest, OneEditorPerShownTextNumberOrTruthValueStackedWithoutGaps) {
    ASSERT_EQ(view->editors().size(), 3u);
    ASSERT_TRUE(editorFor<StringInput>("a_name"));
    ASSERT_TRUE(editorFor<NumberInput>("b_volume"));
    ASSERT_TRUE(editorFor<BooleanInput>("c_sound"));
    // A set, because the order of the editors is left open. Two editors at the same height would
    // shrink it and fail the comparison with three tops, each 48 below the last.
    std::set<double> tops;
    for (const auto& editor : view->editors()) {
        const auto box = editor->labelwidget->contentBounds();
        EXPECT_NEAR(box.xMin, 12, 1e-9);
        tops.insert(std::round(box.yMin));
        EXPECT_EQ(editor->label, editor->key);  // untranslated keys show as themselves
        EXPECT_EQ(editor->getViewObject()->parent(), view->getViewObject().get());
    }
    EXPECT_EQ(tops, (std::set<double>{50, 98, 146}));
    EXPECT_EQ(view->screentitle->text(), "Settings");
    // Backdrop, title, exit button and the editors; shown again, nothing is built twice.
    EXPECT_EQ(view->getViewObject()->numChildren(), 6u);
    view->show();
    EXPECT_EQ(view->getViewObject()->numChildren(), 6u);
    EXPECT_EQ(view->editors().size(), 3u);
}

TEST_F(SettingsViewTest, OnlyAChangedValueIsWrittenAndAtOnce) {
    const int& nameWrites = countWrites("a_name");
    auto& field = *editorFor<StringInput>("a_name")->valuewidget();
    TextFields::getInstance().setFocus(&field);
    // Submitting the untouched text is no change. The count of 0 also shows that subscribing the
    // listener did not itself count as a write.
    field.submit();
    EXPECT_EQ(nameWrites, 0);
    TextFields::getInstance().setFocus(&field);
    field.edit("Ann");
    field.submit();
    EXPECT_EQ(nameWrites, 1);
    EXPECT_EQ(settings().getValue("a_name"), "Ann");

    // The truth value's slider: any position but 0 is on, and the editor then shows it fully on.
    const double soundTop = editorFor<BooleanInput>("c_sound")->labelwidget->contentBounds().yMin;
    // The height was read from the label because nothing here fixes which editor stands where.
    // Value 0 taps x = 47, the left end of the slider.
    slideTo(soundTop, 0);
    EXPECT_EQ(settings().getValue("c_sound"), false);
    EXPECT_EQ(editorFor<BooleanInput>("c_sound")->valuewidget()->text(), "OFF");
    slideTo(soundTop, 60);
    EXPECT_EQ(settings().getValue("c_sound"), true);
    EXPECT_EQ(editorFor<BooleanInput>("c_sound")->slider()->value(), 100);

    // Written through to the database: a new process reads the changes.
    view.reset();
    // The reset comes before loadSettings, so the values compared below have to come from storage
    // and not from memory.
    SettingsManager::resetForTests();
    settings().loadSettings();
    EXPECT_EQ(settings().getValue("a_name"), "Ann");
    EXPECT_EQ(settings().getValue("c_sound"), true);
}

TEST_F(SettingsViewTest, ANumberFieldLeftWithoutANumberKeepsTheStoredSetting) {
    const int& volumeWrites = countWrites("b_volume");
    auto& field = *editorFor<NumberInput>("b_volume")->valuewidget();
    TextFields::getInstance().setFocus(&field);
    // Not a number, so nothing is written, the setting stays 5, and the field returns to the
    // stored value instead of keeping the typed text.
    field.edit("loud");
    field.submit();
    EXPECT_EQ(volumeWrites, 0);
    EXPECT_EQ(settings().getValue("b_volume"), 5);
    EXPECT_EQ(field.text, "5");
}

TEST_F(SettingsViewTest, AChangeMadeElsewhereShowsInTheEditor) {
    // Set on the manager while the view is open, with no call on the view: the editors have to
    // hear of it themselves. The number must reach both its text field and its slider.
    settings().setValue("a_name", "Eve");
    settings().setValue("b_volume", 9);
    settings().setValue("c_sound", false);
    EXPECT_EQ(editorFor<StringInput>("a_name")->valuewidget()->text, "Eve");
    EXPECT_EQ(editorFor<NumberInput>("b_volume")->valuewidget()->text, "9");
    EXPECT_EQ(editorFor<NumberInput>("b_volume")->slider()->value(), 9);
    EXPECT_EQ(editorFor<BooleanInput>("c_sound")->valuewidget()->text(), "OFF");
}

TEST_F(SettingsViewTest, CleanupLeavesNoListenerAndTheViewCanBeBuiltAgain) {
    // These shared pointers keep two editors alive after cleanup drops them from the view, so the
    // test can still inspect one and emit from the other.
    const auto number = editorFor<NumberInput>("b_volume");
    const auto text = editorFor<StringInput>("a_name");
    view->cleanup();
    EXPECT_TRUE(view->editors().empty());
    EXPECT_FALSE(view->areAssetsInitialized());
    EXPECT_EQ(view->getViewObject()->numChildren(), 0u);
    // Empty although the test still holds an editor with a text field: cleanup itself has to take
    // the fields out, not the destruction of the editors.
    EXPECT_TRUE(TextFields::getInstance().fields().empty());
    settings().setValue("a_name", "Eve");
    // Still the old text, so this editor's subscription to its setting is gone.
    EXPECT_EQ(text->valuewidget()->text, "Bob");
    // The view no longer hears the editor.
    const int& volumeWrites = countWrites("b_volume");
    // Emitted by hand as a change from 5 to 7; a view that still listened would write the 7 and
    // raise the count.
    number->emit("valueChanged", Value{{"key", "b_volume"}, {"formervalue", 5}, {"value", 7}});
    EXPECT_EQ(volumeWrites, 0);

    view->show();
    ASSERT_EQ(view->editors().size(), 3u);
    std::set<double> tops;
    for (const auto& editor : view->editors()) tops.insert(std::round(editor->labelwidget->contentBounds().yMin));
    EXPECT_EQ(tops, (std::set<double>{50, 98, 146}));
    // The change to Eve came while no editor was listening, so the rebuilt editor must have read
    // the setting anew.
    EXPECT_EQ(editorFor<StringInput>("a_name")->valuewidget()->text, "Eve");
}

TEST_F(SettingsViewTest, HidingMovesTheViewAndItsFieldsOffTheScreen) {
    view->hide();
    EXPECT_FALSE(view->getViewObject()->isVisible);
    EXPECT_LT(view->getViewObject()->x, 0);
    // The text field has an x of its own, 12 while the view stands at 0, so hiding has to move it
    // along with the view object.
    EXPECT_LT(editorFor<StringInput>("a_name")->valuewidget()->x, 0);
    view->show();
    EXPECT_TRUE(view->getViewObject()->isVisible);
    EXPECT_EQ(view->getViewObject()->x, 0);
    EXPECT_EQ(editorFor<StringInput>("a_name")->valuewidget()->x, 12);
}

TEST_F(SettingsViewTest, TheBackdropSwallowsTouchesAndTheExitButtonClosesTheView) {
    bool reachedBelow = false;
    // Stands in for whatever lies under the view: a touch that the backdrop let through would end
    // up here.
    platform::input::Input::getInstance().addTouchListener([&](const platform::display::TouchEvent&) {
        reachedBelow = true;
        return true;
    });
    tap(300, 300);
    EXPECT_FALSE(reachedBelow);

    class CloseListener : public qvlib::EventListener {
    public:
        explicit CloseListener(DefaultSettingsView& view) {
            setHandler("closeViewHandler", [&](qvlib::EventDispatcher&, const Value& data) {
                // Read inside the handler because the order matters: closeView has to go out while
                // the widgets still exist.
                builtWhenClosed = view.areAssetsInitialized();
                closeData = data;
            });
        }
        bool builtWhenClosed = false;
        Value closeData;
    } listener(*view);
    listener.subscribeTo(*view, "closeView");
    tap(75, Stage::contentHeight - 50);
    EXPECT_TRUE(listener.builtWhenClosed);
    EXPECT_EQ(listener.closeData, Value::object());
    // The virtual clock has not moved since the tap, so the delayed cleanup is still pending.
    EXPECT_TRUE(view->areAssetsInitialized());
    Runtime::getInstance().advance(DefaultSettingsView::exitCleanupDelayMs);
    EXPECT_FALSE(view->areAssetsInitialized());
    EXPECT_TRUE(view->editors().empty());
}

}  // namespace
