/*
 * Creates labels with one of two text field renderers and checks the drawn texts, reached by the
 * roles "txt" and "txt2". The second text is a shadow drawn beneath the first. Updates carry only
 * the keys a test names, which shows what is kept and what falls back to a default when a key is
 * missing.
 */
#include "ui/renderer/textfieldlabelrenderer.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/widgets/label.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::renderer {
namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

class GameLabelRendererTest : public support::GameTest {
protected:
    // The stage is reset before the layouts are loaded, and both are done before a label is
    // created.
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
    }

    // Extra keys are merged over the base data, so a test can add to it. The options keep the
    // renderer's address, so the module passed in must outlive the label.
    static WidgetPtr make(const TextfieldLabelRenderer& module, Value extra = Value::object()) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = {{"layout", {{"x", 30}, {"y", -20}, {"width", 120}, {"height", 40}, {"alignment", "center"}}},
                         {"txt", "Hello"}};
        options->data.update(extra);
        options->renderer = &module;
        return pellux::widgets::createLabel(options);
    }

    // Null when the role was not drawn or is not a FixedText, so callers assert it before reading.
    static std::shared_ptr<qvlib::display::FixedText> text(const WidgetPtr& label, const char* role) {
        return std::dynamic_pointer_cast<qvlib::display::FixedText>(label->renderer.get(role));
    }
    // Passes on nothing but the given keys, with no layout and no renderer.
    static void update(const WidgetPtr& label, Value data) {
        WidgetOptions call;
        call.data = std::move(data);
        label->update(call);
    }
};

TEST_F(GameLabelRendererTest, TheShadowSitsBelowTheTextAndUpdatesNeverMoveTheLabel) {
    const auto label = make(textfieldlabelrenderer, {{"shadowAlpha", 0.5}});
    const auto shown = text(label, "txt");
    const auto shadow = text(label, "txt2");
    ASSERT_TRUE(shown && shadow);
    EXPECT_EQ(label->children().front(), shadow);  // shadow below, text above
    // The width comes from the layout, not from the length of the text.
    EXPECT_EQ(label->getWidth(), 120);
    EXPECT_DOUBLE_EQ(shadow->x - shown->x, 1);
    EXPECT_DOUBLE_EQ(shadow->y - shown->y, 1);
    EXPECT_DOUBLE_EQ(shadow->alpha, 0.5);
    // Remembered before the updates, since texts of different lengths must not shift a centred
    // label.
    const double x = label->x;
    const double y = label->y;

    for (const char* typed : {"T", "Ty", "Typed in"}) {
        update(label, {{"txt", typed}});
        EXPECT_EQ(shown->text(), typed);
        EXPECT_EQ(shadow->text(), typed);
        EXPECT_DOUBLE_EQ(label->x, x);
        EXPECT_DOUBLE_EQ(label->y, y);
    }
    EXPECT_DOUBLE_EQ(shadow->alpha, 1);  // an update without `shadowAlpha` resets it

    // Leaving out "txt" keeps the last text. The colour reaches the upper text only: red 255
    // becomes 1 there, while the shadow's red stays 0.
    update(label, {{"txtColor", {{"r", 255}, {"g", 0}, {"b", 0}}}, {"shadowAlpha", 0.25}});
    EXPECT_EQ(shown->text(), "Typed in");
    EXPECT_FLOAT_EQ(shown->fill.r, 1);
    EXPECT_FLOAT_EQ(shadow->fill.r, 0);
    EXPECT_DOUBLE_EQ(shadow->alpha, 0.25);
}

// The other renderer draws no "txt2" at all, rather than an invisible one, which the child count
// confirms.
TEST_F(GameLabelRendererTest, TheLabelWithoutShadowDrawsOneText) {
    const auto label = make(textfieldlabelrenderernoshadow);
    EXPECT_TRUE(text(label, "txt"));
    EXPECT_FALSE(label->renderer.get("txt2"));
    EXPECT_EQ(label->numChildren(), 1u);
}

}  // namespace
}  // namespace ui::renderer
