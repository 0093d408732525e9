/*
 * Checks the loading spinner by moving the runtime's clock forward: a translucent backdrop under
 * an icon that turns until the spinner is removed.
 */
#include "factory/loadingspinnerfactory.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/transition/transition.h"
#include "support/fixture.h"

namespace {

using platform::runtime::Runtime;

class LoadingSpinnerTest : public support::GameTest {};

TEST_F(LoadingSpinnerTest, TurnsOverAndOverUntilRemoved) {
    auto spinner = factory::loadingspinnerfactory::create(100, 60);
    ASSERT_EQ(spinner->numChildren(), 2u);
    EXPECT_DOUBLE_EQ(spinner->children()[0]->alpha, 0.6);
    EXPECT_DOUBLE_EQ(spinner->children()[0]->width(), 100);
    const auto icon = spinner->children()[1];

    Runtime::getInstance().advance(2500);
    EXPECT_NEAR(icon->rotation, 180, 5);
    // One turn takes 5000 ms, so the icon is back at 180 rather than at 540.
    Runtime::getInstance().advance(5000);
    EXPECT_NEAR(icon->rotation, 180, 5);

    // Removal must also end the repeating transition.
    spinner->removeSelf();
    EXPECT_EQ(platform::transition::activeCount(), 0u);
}

}  // namespace
