// The tap game's quest helpers over hostile definitions: waves and enemies read only what is there.
#include "util/questutils.h"

#include <gtest/gtest.h>

namespace util::questutils {
namespace {

TEST(QuestUtilsTest, WavesAndEnemiesOfADefinition) {
    const Value quest = {{"waves",
                          {{{"waveCount", 1}, {"enemies", {"a.png", "b.png"}}},
                           {{"waveCount", 2}},
                           {{"enemies", "not a list"}},
                           {{"enemies", {"c.png"}}}}}};
    EXPECT_EQ(getWaves(quest), quest["waves"]);
    EXPECT_EQ(getEnemies(quest), Value({"a.png", "b.png", "c.png"}));
    for (const Value& bad : {Value(), Value{{"waves", 3}}, Value::array()}) {
        EXPECT_EQ(getWaves(bad), Value::array()) << bad.dump();
        EXPECT_EQ(getEnemies(bad), Value::array()) << bad.dump();
    }
    EXPECT_EQ(getMaxCoinsDisplayed(), getTapRatingCoins(0, 10).coins);
}

}  // namespace
}  // namespace util::questutils
