/*
 * Takes one serversync screen through enter and exit and checks the shared state around it: the
 * runtime's idle timer, the permission for overlays and the audio engine's target music. A second
 * test checks that removeSelf() leaves the screen without its version label.
 */
#include "ui/screens/serversync/serversync_screen.h"

#include <gtest/gtest.h>

#include "appversion.h"
#include "audioassets_kestrune.h"
#include "platform/runtime/runtime.h"
#include "qvlib/audio/audioengine.h"
#include "support/fixture.h"
#include "ui/common/nav_controllerv3.h"

namespace {

using platform::runtime::Runtime;
using ui::screens::serversync::ServersyncScreen;

class ServersyncScreenTest : public support::GameTest {};

TEST_F(ServersyncScreenTest, EnterHoldsTheDisplayAndOverlaysExitLetsGoWithoutMusic) {
    auto screen = ServersyncScreen::create();
    ASSERT_TRUE(screen->versionLabel());
    auto& audio = qvlib::audio::AudioEngine::getInstance();
    audio.init(audioassets_kestrune::table(), true);
    audio.loadAssets();

    screen->enter();
    EXPECT_FALSE(Runtime::getInstance().idleTimerEnabled());
    EXPECT_FALSE(ui::common::NavControllerV3::getInstance().overlaysAllowed());
    EXPECT_EQ(audio.targetMusic(), "music_contentupdate");

    // Another track becomes the target before the exit, so the check after it would fail if exit()
    // stopped or replaced the music that is set by then.
    audio.playMusic("music_fight_random");
    screen->exit();
    EXPECT_TRUE(Runtime::getInstance().idleTimerEnabled());
    EXPECT_EQ(audio.targetMusic(), "music_fight_random");
    EXPECT_EQ(audio.atmoTarget("ambient"), 0);
}

TEST_F(ServersyncScreenTest, RemovalDestroysTheScreen) {
    auto screen = ServersyncScreen::create();
    screen->removeSelf();
    EXPECT_FALSE(screen->versionLabel());
}

}  // namespace
