/*
 * Checks that filler text built by a LocaTest reaches a text widget while the caller's update
 * comes back unchanged. The first test calls the two hooks by hand on a table of updates. The
 * second puts a LocaTest into the shared slot behind locaTestHook(), updates a label with and
 * without a renderer, then empties the slot.
 */
#include "pellux-ui-lib/common/locatest.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/renderer/rendering.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer.h"
#include "pellux-ui-lib/widgets/label.h"
#include "support/fixture.h"

namespace pellux::common {
namespace {

TEST(LocaTestTest, TheFillerStandsInForTheTextUntilTheSecondHookGivesItBack) {
    const struct {
        LocaTest::Options options;
        Value update;
        Value filled;  // the update's `txt` between the hooks; null: absent
    } cases[] = {
        {{.scale = 1.5}, {{"txt", "hello"}}, "wwwwwwww"},
        {{.chars = {"a", "b", "c"}, .scale = 1}, {{"txt", "four"}}, "bcab"},
        {{.chars = {"a", "b", "c"}, .scale = 1}, {{"txt", ""}}, ""},
        {{.scale = 2}, {{"txt", "\xc3\xa4"}}, "wwww"},  // two bytes
        {{.scale = 1}, {{"fontSize", 10}}, Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.update.dump());
        LocaTest hook(c.options);
        Value update = c.update;
        // The filler is as long as the text's byte count times the scale: 5 * 1.5 = 7.5 becomes 8
        // letters. The letters cycle from the second one, so four bytes over a, b, c give b, c, a,
        // b.
        hook.locatest1(update);
        EXPECT_EQ(update.contains("txt") ? update["txt"] : Value(), c.filled);
        hook.locatest2(update);
        EXPECT_EQ(update, c.update);
    }
}

class LocaTestHookTest : public support::GameTest {};

TEST_F(LocaTestHookTest, TextWidgetsShowTheFillerOnlyWhileTheSlotHoldsAHook) {
    const renderer::Renderer* renderers[] = {nullptr, &renderer::textfieldlabelrenderer};
    for (const auto* module : renderers) {
        SCOPED_TRACE(module ? "text-field label renderer" : "label widget");
        auto options = std::make_shared<widgets::WidgetOptions>();
        options->data = {{"txt", "Hello"}};
        options->renderer = module;
        const auto label = widgets::createLabel(options);
        EXPECT_EQ(renderer::textPart(*label, "txt")->text(), "Hello");

        locaTestHook() = std::make_shared<LocaTest>(LocaTest::Options{.chars = {"x", "y"}, .scale = 2});
        widgets::WidgetOptions call;
        call.data = {{"txt", "abc"}};
        label->update(call);
        EXPECT_EQ(renderer::textPart(*label, "txt")->text(), "yxyxyx");
        EXPECT_EQ(call.data["txt"], "abc");

        // The slot is shared by both passes, so it must be empty before the next label is expected
        // to read "Hello".
        locaTestHook().reset();
        label->update(call);
        EXPECT_EQ(renderer::textPart(*label, "txt")->text(), "abc");
    }
}

}  // namespace
}  // namespace pellux::common
