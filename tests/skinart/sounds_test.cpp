// The skin's generated sounds: every file of the sound table decodes through the audio layer
// with a length of its family, loops close without a click, and generation repeats its bytes.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "audioassets_kestrune.h"
#include "build_flags.h"
#include "platform/audio/audio.h"
#include "qvlib/audio/audioengine.h"
#include "skinart/sound_families.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

namespace fs = std::filesystem;
using platform::audio::Audio;
using skinart::SoundFamily;

// The left channel of a decoded sound, full scale 1.
std::vector<double> leftChannel(const Mix_Chunk& chunk) {
    const auto* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
    // The length is in bytes and a stereo frame of 16-bit samples takes 4, so 400 bytes give 100
    // left samples, found at the even indices. This holds only for the format that SetUp asserts.
    // Dividing by 32768 maps the lowest sample to exactly -1 and the highest to just under 1.
    std::vector<double> left(chunk.alen / 4);
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = samples[2 * i] / 32768.0;
    return left;
}

// The largest distance from zero in either direction; an empty sound gives 0.
double peakOf(const std::vector<double>& samples) {
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// A file that cannot be opened reads as an empty string, so callers must tell that apart from a
// match.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class SkinSoundsTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Decoding needs an open device; the dummy one keeps the machine's speakers out of it.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(Audio::getInstance().openDevice()) << "the dummy sound device did not open";
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // The mixer converts loaded chunks to the format the device was really opened with, so
        // leftChannel and secondsOf depend on these values. A failed assertion here keeps the test
        // body from running.
        ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
        sampleRate_ = frequency;
    }

    // There is one left sample per frame, so at 44100 Hz 22050 samples last 0.5 seconds.
    double secondsOf(const std::vector<double>& samples) const { return static_cast<double>(samples.size()) / sampleRate_; }

    // Maps each file to its music flag, which familyOf needs beside the name.
    const std::map<std::string, bool> files_ = skinart::tableFiles(audioassets_kestrune::table());
    int sampleRate_ = 0;
};

TEST_F(SkinSoundsTest, EveryFileOfTheTableDecodesWithTheLengthAndLoudnessOfItsFamily) {
    ASSERT_FALSE(files_.empty());
    for (const auto& [file, music] : files_) {
        SCOPED_TRACE(file);
        const auto sound = Audio::getInstance().loadSound(file);
        ASSERT_NE(sound->chunk, nullptr);
        const auto family = skinart::familyOf(file, music);
        const auto& shape = skinart::shapeOf(family);
        const auto samples = leftChannel(*sound->chunk);
        EXPECT_GE(secondsOf(samples), shape.minSeconds) << shape.name;
        EXPECT_LE(secondsOf(samples), shape.maxSeconds) << shape.name;
        const double peak = peakOf(samples);
        // A family with peak 0 must decode to exact silence; the relative bounds below could not
        // hold for it, as both would be 0.
        if (shape.peak == 0) {
            EXPECT_EQ(peak, 0) << "silence sounds";
        } else {
            // The encoding moves a peak by a little; it never clips nor leaves a sound faint.
            EXPECT_GT(peak, shape.peak * 0.8) << shape.name;
            // A family peak of 0.5 accepts 0.4 to 0.65. For a peak of 0.8 the factor would allow
            // 1.04, so the cap of 0.97 takes over.
            EXPECT_LT(peak, std::min(0.97, shape.peak * 1.3)) << shape.name;
            // An effect dies away; a loop runs on into its start (checked below).
            if (family != SoundFamily::loop) {
                EXPECT_LT(std::abs(samples.back()), 0.01) << "ends with a click";
            }
        }
    }
}

TEST_F(SkinSoundsTest, LoopsAreQuietPeakNormalisedAndJoinWithoutAClick) {
    int loops = 0;
    for (const auto& [file, music] : files_) {
        if (skinart::familyOf(file, music) != SoundFamily::loop) continue;
        SCOPED_TRACE(file);
        ++loops;
        const auto sound = Audio::getInstance().loadStream(file);
        ASSERT_NE(sound->chunk, nullptr);
        const auto samples = leftChannel(*sound->chunk);
        // The seam check reads 100 samples at each end; with more than 200 the two stretches do
        // not overlap.
        ASSERT_GT(samples.size(), 200u);
        EXPECT_NEAR(peakOf(samples), skinart::shapeOf(SoundFamily::loop).peak, 0.03);

        // Played on, the last sample runs into the first: that step is no larger than the
        // sound's own steps around the seam, and the seam lies near silence.
        const double first = samples.front(), last = samples.back();
        double ownStep = 0;
        // Each pass takes one step from the start and one from the end: with 1000 samples, i = 1
        // compares 1 with 0 and 999 with 998, and i = 99 compares 99 with 98 and 901 with 900.
        for (std::size_t i = 1; i < 100; ++i) {
            ownStep = std::max({ownStep, std::abs(samples[i] - samples[i - 1]),
                                std::abs(samples[samples.size() - i] - samples[samples.size() - i - 1])});
        }
        // With a largest own step of 0.01 the jump may be 0.022. The constant leaves a little room
        // when the sound is flat around the seam and its own step is 0.
        EXPECT_LE(std::abs(first - last), 2 * ownStep + 0.002) << "first " << first << ", last " << last;
        EXPECT_LT(std::abs(first), 0.05);
        EXPECT_LT(std::abs(last), 0.05);
    }
    // Without this count the test would pass if no file fell into the loop family.
    EXPECT_NE(loops, 0) << "no loop was checked";
}

TEST_F(SkinSoundsTest, TheEngineLoadsTheWholeTableWithoutAMissingSound) {
    // Created before the engine is set up, so that messages from init and loading can be recorded
    // too.
    support::LogRecorder log;
    auto& engine = qvlib::audio::AudioEngine::getInstance();
    engine.init(audioassets_kestrune::table(), true);
    engine.loadAssets();
    engine.setAtmoState("ambient", 0.3);
    engine.playMusic("music_ambient");
    engine.forceUpdate();
    // Failures are recognised by the wording of the log alone, and the search is case-sensitive,
    // so changed engine messages need a change here.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("could not"), std::string::npos) << line;
    }
}

TEST(SkinSoundFamilies, NamesGetTheFamilyOfTheirFirstTellingWord) {
    // The order of the family rules counts, not the position in the name: deckfinished wins over
    // the earlier card, and skip makes a whoosh of a card file. The music flag turns
    // card_evolvenew_pt2d into a loop, yet silence stays silence with it. A name with no known
    // word falls back to click.
    const struct {
        const char* file;
        bool music;
        SoundFamily family;
    } cases[] = {
        {"sfx/ui_button_card.mp3", false, SoundFamily::card},
        {"sfx/ui_button_attack.mp3", false, SoundFamily::click},
        {"sfx/uilib_tabselect.mp3", false, SoundFamily::click},
        {"sfx/ui_decksetup_card_take.mp3", false, SoundFamily::card},
        {"sfx/card_enhancenew_skip2.mp3", false, SoundFamily::whoosh},
        {"sfx/ui_decksetup_card_place_deckfinished.mp3", false, SoundFamily::fanfare},
        {"sfx/quest_reward_collect_potion.mp3", false, SoundFamily::heal},
        {"sfx/quest_reward_collect_gold.mp3", false, SoundFamily::coin},
        {"sfx/fx_lightning_long.mp3", false, SoundFamily::explosion},
        {"sfx/anim_fight_strike.mp3", false, SoundFamily::hit},
        {"sfx/fight_defeat_msx.mp3", false, SoundFamily::sting},
        {"sfx/ui_error.mp3", false, SoundFamily::error},
        {"sfx/booster_reveal1.mp3", false, SoundFamily::shimmer},
        {"sfx/something_new.mp3", false, SoundFamily::click},
        {"sfx/atmo_fight.mp3", true, SoundFamily::loop},
        {"sfx/card_evolvenew_pt2d.mp3", true, SoundFamily::loop},
        {"sfx/silence.mp3", true, SoundFamily::silence},
    };
    for (const auto& c : cases) EXPECT_EQ(skinart::familyOf(c.file, c.music), c.family) << c.file;
}

TEST(SkinSoundGeneration, ASecondRunWritesTheSameBytesForEveryFileOfTheTable) {
    // The process id keeps parallel runs apart, and clearing leftovers first keeps the file count
    // below exact.
    const fs::path again = fs::temp_directory_path() / ("skin-sounds-" + std::to_string(::getpid()));
    fs::remove_all(again);
    // The single quotes keep paths with spaces as one shell argument each.
    const std::string command = std::string("'") + GAME_MAKE_SOUNDS + "' '" + again.string() + "' '" + GAME_LAME + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::size_t written = 0;
    // Directories are walked but add 0, so only regular files count.
    for (const auto& entry : fs::recursive_directory_iterator(again)) written += entry.is_regular_file();
    const auto files = skinart::tableFiles(audioassets_kestrune::table());
    // The count catches files beyond the table; one missing from the second run reads as empty
    // below and differs from the built one.
    EXPECT_EQ(written, files.size());
    for (const auto& [file, music] : files) {
        const std::string built = contentOf(fs::path(build_flags::generatedResourceDir) / file);
        EXPECT_FALSE(built.empty()) << file;
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
        EXPECT_TRUE(built == contentOf(again / file)) << file << " differs between two runs";
    }
    fs::remove_all(again);
}

}  // namespace
