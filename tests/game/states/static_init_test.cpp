#include "game/states/static_init.h"

#include <gtest/gtest.h>

#include "game/lifecyclemanager.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "release.h"
#include "support/fixture.h"

namespace {

using game::LifecycleManager;
using platform::runtime::Runtime;

class StaticInitTest : public support::GameTest {};

TEST_F(StaticInitTest, LaunchImageThenBuildDefaultsAfter500ms) {
    auto& root = platform::display::Stage::getInstance().root();
    const auto before = root.numChildren();
    LifecycleManager::getInstance().start();
    EXPECT_EQ(root.numChildren(), before + 1);

    Runtime::getInstance().advance(499);
    EXPECT_EQ(LifecycleManager::getInstance().getCurrentState(), "STATIC_INIT");
    EXPECT_TRUE(qvlib::logging::isAspectEnabled("UNKNOWN"));

    Runtime::getInstance().advance(1);
    EXPECT_EQ(LifecycleManager::getInstance().getCurrentState(), "BOOTUP");
    EXPECT_EQ(root.numChildren(), before);
    // A release build logs at INFO and silences the global log.
    EXPECT_EQ(qvlib::logging::isAspectEnabled("UNKNOWN"), !release::enabled());
    EXPECT_EQ(qvlib::logging::logLevel(), release::enabled() ? qvlib::logging::INFO : qvlib::logging::DEBUG);
}

}  // namespace
