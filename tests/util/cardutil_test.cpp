/*
 * Checks that a card's evolution stage is read from its evolutionLevel text, with 1 as the answer
 * for whatever is no exact stage name.
 */
#include "util/cardutil.h"

#include <gtest/gtest.h>

namespace {

TEST(CardUtilTest, EvolutionStageIsTheNumberOfItsStageNameElseOne) {
    struct Case {
        Value card;
        int stage;
    };
    // The whole text counts, in upper case: "es3", "ES33" and the bare number 3 give 1, as do an
    // empty object and a null value.
    const Case cases[] = {
        {{{"evolutionLevel", "ES1"}}, 1}, {{{"evolutionLevel", "ES2"}}, 2}, {{{"evolutionLevel", "ES3"}}, 3},
        {{{"evolutionLevel", "ES4"}}, 4}, {{{"evolutionLevel", "ES5"}}, 5}, {{{"evolutionLevel", "es3"}}, 1},
        {{{"evolutionLevel", "ES6"}}, 1}, {{{"evolutionLevel", "ES"}}, 1},  {{{"evolutionLevel", "ES33"}}, 1},
        {{{"evolutionLevel", 3}}, 1},     {Value::object(), 1},             {Value(), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(util::cardutil::getEvolutionLevel(c.card), c.stage) << c.card.dump();
}

}  // namespace
