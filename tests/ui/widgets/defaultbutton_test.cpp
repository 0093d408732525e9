/*
 * Checks how the default button places its label in an icon button: the renderer and style it
 * insists on, the order of drawing, the place of label and icon, and the effect of updates,
 * callbacks and a press. Picture names such as "size/100x40" carry their own size, so the expected
 * positions can be worked out from the names. The fixture empties the stage and loads the layouts
 * before each test.
 */
#include "ui/widgets/defaultbutton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "pellux-ui-lib/common/sized_images.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"
#include "ui/renderer/iconbuttonrenderer.h"

namespace ui::widgets {
namespace {

using platform::display::ObjectPtr;

// `object` and everything below it, in the order they are drawn (back to front), hidden ones too.
void drawOrder(const ObjectPtr& object, std::vector<ObjectPtr>& out) {
    // An object goes in before its children, and the children in their group's order, so a higher
    // index means drawn later and further to the front.
    out.push_back(object);
    if (const auto group = std::dynamic_pointer_cast<platform::display::Group>(object))
        for (const auto& child : group->children()) drawOrder(child, out);
}

class DefaultButtonTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        pellux::common::testing::installSizedImages();
    }

    static std::shared_ptr<DefaultButton> make(Value data) {
        WidgetOptions options;
        options.data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 100}, {"height", 40}, {"alignment", "center"}}}};
        // Merges only the top level: a "layout" in the caller's data would replace the whole
        // default one, and a null value replaces the default rather than removing its key.
        options.data.update(data);
        return DefaultButton::create(options);
    }
};

TEST_F(DefaultButtonTest, DrawsAsAnIconButtonWhateverRendererAndPutsTheLabelInTheShrinkingGroup) {
    WidgetOptions options;
    options.data = {{"fillImg", "size/100x40"}, {"txt", "OK"}};
    // A renderer meant for labels, chosen to show that the button does not take over the one it is
    // handed.
    options.renderer = &pellux::renderer::textfieldlabelrenderer2;
    const auto button = DefaultButton::create(options);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->button()->rendererModule(), &renderer::iconbuttonrenderer);
    EXPECT_EQ(button->button()->beganSound, DefaultButton::defaultBeganSound);
    const auto label = button->label();
    ASSERT_TRUE(label);
    // The text group is the part that shrinks under a press, so the label has to be its child to
    // shrink with it.
    EXPECT_EQ(label->parent(), renderer::getTextGrp(*button->button()).get());
    EXPECT_EQ(label->getWidth(), 85);  // 0.85 of the inner group
    // With a fill 40 high, 28 is 0.7 of its height.
    EXPECT_EQ(label->getHeight(), 28);
    EXPECT_EQ(label->initOptions->data["style"], DefaultButton::defaultStyle);
}

TEST_F(DefaultButtonTest, TheLabelTextIsDrawnInFrontOfEveryPicture) {
    const Value framed = {{"borderImg", "size/100x40"}, {"fillImg", "size/90x30"}, {"txt", "OK"}};
    struct Case {
        const char* name;
        Value extra;
        Value later;  // an update after creation, or null
    };
    // The later update in the third case brings a new frame and glow but no text, and the label
    // must still say "OK". The last case sets frame and fill to null, which overrides the pictures
    // from the shared data.
    const Case cases[] = {
        {"frame and fill", Value::object(), Value()},
        {"icon and glow", {{"activeIcn", "size/20x20"}, {"glowImg", "size/100x40"}}, Value()},
        {"frame replaced later", Value::object(), {{"borderImg", "size/100x40"}, {"glowImg", "size/100x40"}}},
        {"icons only", {{"borderImg", nullptr}, {"fillImg", nullptr}, {"activeIcn", "size/20x20"}}, Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value data = framed;
        data.update(c.extra);
        const auto button = make(data);
        if (!c.later.is_null()) {
            WidgetOptions later;
            later.data = c.later;
            button->update(later);
        }
        const auto label = button->label();
        ASSERT_TRUE(label);
        EXPECT_GT(label->getWidth().value_or(0), 0);
        EXPECT_GT(label->getHeight().value_or(0), 0);
        std::vector<ObjectPtr> drawn;
        drawOrder(button->getViewObject(), drawn);
        std::string text;
        // Starts one past the last index, so the minimum ends at the backmost text object. The
        // text may be spread over several objects, hence the joined string.
        std::size_t firstText = drawn.size();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (const auto line = std::dynamic_pointer_cast<platform::display::Text>(drawn[i])) {
                text += line->text();
                firstText = std::min(firstText, i);
                EXPECT_GT(line->fontSize(), 0);
            }
        }
        EXPECT_EQ(text, "OK");
        for (const char* role : {"fillImg", "borderImg", "glowImg", "activeIcn"}) {
            const auto picture = button->button()->renderer.get(role);
            // A case without a picture for this role has nothing to compare.
            if (!picture) continue;
            SCOPED_TRACE(role);
            // A picture missing from the drawn list gets the index drawn.size(), which is never
            // below firstText, so that fails as well.
            EXPECT_LT(std::find(drawn.begin(), drawn.end(), picture) - drawn.begin(), firstText);
        }
    }
}

TEST_F(DefaultButtonTest, LabelBoxAndIconPlaces) {
    struct Case {
        const char* name;
        Value extra;
        double labelWidth;
        double labelX;  // the label's centre
        double labelY;
        double iconX;
        double iconY;
    };
    // Positions are measured from the button's centre. "left" is "right" with the signs turned
    // round. Spacing moves the icon alone, from 34 to 39. In "vertical" the label moves 5 along y,
    // and the icon sits beyond half the label height of 14 plus another 5, at -14. In shop style
    // the shifts of 12 and 20 are 0.4 of the icon's 30 and 50: for the larger one the label is
    // centred at 0 and the icon at 17.5 + 20 = 37.5.
    const Case cases[] = {
        // 100 wide, icon 20: box (100 − 20) × 0.85 = 68; label 8 left, icon 8 right of its edge
        {"right", {{"activeIcn", "size/20x20"}}, 68, -8, 0, -8 + 34 + 8, 0},
        {"right spaced", {{"activeIcn", "size/20x20"}, {"icnspacing", 5}}, 68, -8, 0, -8 + 34 + 8 + 5, 0},
        {"left", {{"activeIcn", "size/20x20"}, {"icnalign", "left"}}, 68, 8, 0, 8 - 34 - 8, 0},
        {"vertical", {{"activeIcn", "size/20x20"}, {"vertical", true}}, 68, 0, 5, 0, 5 - 14 - 5},
        {"shop 30", {{"activeIcn", "size/30x30"}, {"shopStyle", true}}, 40, 20 - 12, 0, 8 + 20 + 12, 0},
        {"shop 50", {{"activeIcn", "size/50x50"}, {"shopStyle", true}}, 35, 20 - 20, 0, 17.5 + 20, 0},
        {"no icon", Value::object(), 85, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value data = {{"fillImg", "size/100x40"}, {"txt", "Attack!"}};
        data.update(c.extra);
        const auto button = make(data);
        const auto label = button->label();
        ASSERT_TRUE(label);
        EXPECT_DOUBLE_EQ(*label->getWidth(), c.labelWidth);
        EXPECT_DOUBLE_EQ(label->x, c.labelX);
        EXPECT_DOUBLE_EQ(label->y, c.labelY);
        // The zeros for the icon in the "no icon" row are never compared, as there is no such
        // object then.
        if (const auto icon = button->button()->renderer.get("activeIcn")) {
            EXPECT_DOUBLE_EQ(icon->x, c.iconX);
            EXPECT_DOUBLE_EQ(icon->y, c.iconY);
        }
    }
}

TEST_F(DefaultButtonTest, UpdatesAddRemakeOrChangeTheLabel) {
    // Without a text no label is made; the first update that brings one adds it.
    const auto plain = make({{"fillImg", "size/100x40"}});
    EXPECT_FALSE(plain->label());
    WidgetOptions text;
    text.data = {{"txt", "Go"}, {"style", "other"}};
    plain->update(text);
    ASSERT_TRUE(plain->label());
    EXPECT_EQ(plain->label()->initOptions->data["style"], DefaultButton::defaultStyle);  // fixed at creation

    const auto withIcon = make({{"fillImg", "size/100x40"}, {"activeIcn", "size/20x20"}, {"txt", "Go"}});
    // Holding the old label keeps it alive, so the new one cannot take its address and its removal
    // can still be asked for.
    const auto first = withIcon->label();
    WidgetOptions noText;
    noText.data = {{"activeIcn", "size/30x30"}};
    withIcon->update(noText);
    ASSERT_TRUE(withIcon->label());
    EXPECT_NE(withIcon->label(), first);  // remade from this update alone: no text now
    EXPECT_TRUE(first->_quorvel_object_removed());
    EXPECT_EQ(withIcon->label()->initOptions->data["txt"], "");
    // The box follows the new icon: (100 − 30) × 0.85 = 59.5, where the icon of 20 had left 68.
    EXPECT_DOUBLE_EQ(*withIcon->label()->getWidth(), (100 - 30) * 0.85);
}

TEST_F(DefaultButtonTest, BothCallbackNamesReplaceTheSameCallback) {
    const auto button = make({{"fillImg", "size/100x40"}});
    int calls = 0;
    button->setCallback([&](WidgetOptions&) { calls += 1; });
    button->setCallBack([&](WidgetOptions&) { calls += 10; });
    button->button()->getCallback()(*button->button()->initOptions);
    // Both setters write to one slot and the last one wins: 11 would mean that both ran, 1 that
    // the second was ignored.
    EXPECT_EQ(calls, 10);
}

TEST_F(DefaultButtonTest, ThePressShrinksTheLabelWithTheFill) {
    const auto button = make({{"borderImg", "size/100x40"}, {"fillImg", "size/100x40"}, {"txt", "OK"}});
    const auto target = button->button();
    // Starts the press at the renderer, without a touch; 100 ms later the shrinking has reached
    // its 0.9.
    renderer::iconbuttonrenderer.activateBtn(*target, *target->initOptions);
    platform::runtime::Runtime::getInstance().advance(100);
    EXPECT_DOUBLE_EQ(renderer::getTransitionGrp(*target)->xScale, 0.9);
    // contentWidth() includes the scale of the groups above the label, while width() does not: a
    // label 85 wide shows as 76.5. The tolerance takes up rounding.
    EXPECT_NEAR(button->label()->contentWidth(), 0.9 * button->label()->width(), 1e-6);
}

}  // namespace
}  // namespace ui::widgets
