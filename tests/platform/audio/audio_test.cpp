/*
 * Puts the shared audio singleton through its channel rules: which channel a sound gets, when a
 * channel counts as playing, and which values are refused or clamped. The sounds named are missing
 * ones, so playback is silent and what is checked is the bookkeeping of channels and requests.
 * Time passes only through the fixture's advance(), which lets a test stop one millisecond before
 * an event and then step onto it.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::audio::Audio;
using platform::audio::PlayOptions;

class AudioTest : public support::GameTest {
protected:
    Audio& audio() { return Audio::getInstance(); }
    void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
};

TEST_F(AudioTest, MissingSoundPlaysSilentlyOnTheFirstFreeChannel) {
    auto effect = audio().loadSound("sounds/no_such_effect.ogg");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(audio().play(effect), 1);
    EXPECT_TRUE(audio().isChannelPlaying(1));
    EXPECT_EQ(audio().play(effect), 2);
    advance(1);  // a silent one-shot lasts no time
    EXPECT_FALSE(audio().isChannelPlaying(1));
    EXPECT_EQ(audio().findFreeChannel(), 1);
    // This assertion ends the test before entry 1 is read from a list that is too short.
    ASSERT_GE(audio().requests().size(), 2u);
    EXPECT_EQ(audio().requests()[1].action, "play");
    EXPECT_EQ(audio().requests()[1].file, "sounds/no_such_effect.ogg");
}

TEST_F(AudioTest, LoopingSoundPlaysUntilStoppedOrFaded) {
    auto music = audio().loadStream("music/no_such_music.ogg");
    EXPECT_EQ(audio().play(music, PlayOptions{.channel = 5, .loops = -1}), 5);
    advance(60'000);
    EXPECT_TRUE(audio().isChannelPlaying(5));
    audio().fadeOut(5, 500);
    // 499 ms leaves the 500 ms fade unfinished and the next 1 ms completes it, so the channel is
    // freed exactly at the end.
    advance(499);
    EXPECT_TRUE(audio().isChannelPlaying(5));
    advance(1);
    EXPECT_FALSE(audio().isChannelPlaying(5));

    audio().play(music, PlayOptions{.channel = 6, .loops = -1});
    audio().stop(6);
    EXPECT_FALSE(audio().isChannelPlaying(6));
}

TEST_F(AudioTest, PausedChannelIsNotPlayingUntilResumed) {
    auto music = audio().loadStream("music/no_such_music.ogg");
    audio().play(music, PlayOptions{.channel = 2, .loops = -1});
    audio().pause(2);
    EXPECT_FALSE(audio().isChannelPlaying(2));
    EXPECT_TRUE(audio().isChannelPaused(2));
    // A paused channel stays occupied; if it were offered as free, a new sound could take the
    // place of the one waiting to resume.
    EXPECT_NE(audio().findFreeChannel(), 2);
    audio().resume(2);
    EXPECT_TRUE(audio().isChannelPlaying(2));
}

TEST_F(AudioTest, VolumesAreClampedPerChannelAndMaster) {
    audio().setVolume(0.25, 3);
    // Without a channel the call sets the master volume: 2.0 becomes 1.0, and channel 3 keeps its
    // own 0.25.
    audio().setVolume(2.0);
    EXPECT_DOUBLE_EQ(audio().volume(3), 0.25);
    EXPECT_DOUBLE_EQ(audio().volume(), 1.0);
    audio().setVolume(-1, 4);
    EXPECT_DOUBLE_EQ(audio().volume(4), 0.0);
    EXPECT_DOUBLE_EQ(audio().volume(Audio::channelCount + 1), 0.0);
}

TEST_F(AudioTest, ChannelsOutOfRangeAreRefused) {
    auto effect = audio().loadSound("sounds/no_such_effect.ogg");
    // Channels count from 1, which leaves 0 free to mean that nothing was played.
    EXPECT_EQ(audio().play(effect, PlayOptions{.channel = Audio::channelCount + 1}), 0);
    EXPECT_EQ(audio().play(nullptr), 0);
}

}  // namespace
