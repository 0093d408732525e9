#include "ui/components/comp_name_input.h"

#include <gtest/gtest.h>

#include "platform/native/textfield.h"
#include "platform/runtime/runtime.h"
#include "popup_fixture.h"
#include "ui/common/backbuttonmanager.h"
#include "util/util.h"

namespace ui::components {
namespace {

class NameInputTest : public PopupTest {
protected:
    std::shared_ptr<CompNameInput> make(const std::string& oldName = "Mira") {
        auto input = CompNameInput::create(
            {.layout = "default.center", .parent = parent, .width = 256, .height = 160, .oldName = oldName});
        EXPECT_TRUE(input);
        for (const char* event : {"playerNameChanged", "playerNameChangeCancelled"}) {
            listener.setHandler(std::string(event) + "Handler", [this](qvlib::EventDispatcher&, const Value& data) {
                events.push_back(data);
            });
            listener.subscribeTo(*input, event);
        }
        return input;
    }
    static void type(CompNameInput& input, const std::string& text) { input.field()->setText(text); }
    static void frame() { platform::runtime::Runtime::getInstance().advance(platform::runtime::Runtime::frameMs); }

    platform::display::GroupPtr parent = platform::display::Group::create();
    qvlib::EventListener listener;
    std::vector<Value> events;
};

TEST_F(NameInputTest, TheFieldStartsWithTheOldNameAndTheKeyboardAndThePreviewFollowsOnlyWhileEntered) {
    const auto input = make("Mira");
    ASSERT_TRUE(input->field());
    EXPECT_EQ(input->field()->getText(), "Mira");
    EXPECT_EQ(platform::native::TextFields::getInstance().focused(), input->field()->getField().get());
    type(*input, "Tavish");
    frame();
    EXPECT_EQ(input->previewText(), "Your name will be:");  // not entered yet
    input->enter();
    frame();
    EXPECT_EQ(input->previewText(), "Your name will be: Tavish");
    type(*input, "abcdefghijklmnopqrstuvwxy");
    frame();
    EXPECT_EQ(input->previewText(), "Your name will be: abcdefghijklmnopqr");
}

TEST_F(NameInputTest, OkReportsOnlyValidNamesCutButUntrimmedAndCloseCancels) {
    struct Case {
        const char* name;
        std::string typed;
        Value reported;  // null: no event
    };
    const Case cases[] = {
        {"empty", "", Value()},
        {"only spaces", "    ", Value()},
        {"plain", "Tavish", "Tavish"},
        {"spaces stay", " Tav ", " Tav "},
        {"25 letters", "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqr"},
        {"no split letter", "abcdefghijklmnopq\xC3\xA9", "abcdefghijklmnopq"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        const auto input = make();
        input->enter();
        type(*input, c.typed);
        press(input->okButton());
        if (c.reported.is_null()) {
            EXPECT_TRUE(events.empty());
            EXPECT_FALSE(input->getViewObject()->_quorvel_object_removed());  // stays open
        } else {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].value("name", ""), "playerNameChanged");
            EXPECT_EQ(events[0]["data"], c.reported);
        }
        util::safeRemoveObject(input->getViewObject());
    }
    events.clear();
    const auto input = make();
    press(input->cancelButton());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value("name", ""), "playerNameChangeCancelled");
}

TEST_F(NameInputTest, LeavingTakesTheKeyboardAndTheFieldAndTheBackHandlerOnce) {
    auto& backKey = ui::common::BackButtonManager::getInstance();
    const std::size_t before = backKey.size();
    const auto input = make();
    input->enter();
    input->enter();
    EXPECT_EQ(backKey.size(), before + 1);
    const auto field = input->field();
    ASSERT_TRUE(field && field->getField());
    util::safeRemoveObject(input->getViewObject());
    EXPECT_EQ(backKey.size(), before);
    EXPECT_EQ(field->getField(), nullptr);
    EXPECT_EQ(platform::native::TextFields::getInstance().focused(), nullptr);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace ui::components
