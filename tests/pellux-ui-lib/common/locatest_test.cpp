#include "pellux-ui-lib/common/locatest.h"

#include <gtest/gtest.h>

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
        hook.locatest1(update);
        EXPECT_EQ(update.contains("txt") ? update["txt"] : Value(), c.filled);
        hook.locatest2(update);
        EXPECT_EQ(update, c.update);
    }
}

}  // namespace
}  // namespace pellux::common
