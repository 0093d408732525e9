/*
 * Tests the audio engine by reading the list of requests it sends to the platform's audio layer,
 * with the runtime clock moved in 100 ms ticks. start gives the files a length, installs a sound
 * table, loads it and sets a mark; a test then acts, lets ticks pass and looks at the requests
 * made since the mark. Effects are requested at the call itself unless a rule refuses or queues
 * them. Music and ambience work differently: the call sets a wish, and later ticks fade, start or
 * restart the channels. The second fixture runs those parts on the shipped table.
 */
#include "qvlib/audio/audioengine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audioassets_kestrune.h"
#include "platform/audio/audio.h"
#include "platform/runtime/runtime.h"
#include "qvlib/settings/settingsmanager.h"
#include "support/fixture.h"
#include "support/numbered.h"

namespace {

using platform::audio::Audio;
using platform::audio::Request;
using platform::runtime::Runtime;
using qvlib::Value;
using qvlib::audio::AudioEngine;

class AudioEngineTest : public support::GameTest {
protected:
    AudioEngine& engine() { return AudioEngine::getInstance(); }
    Audio& audio() { return Audio::getInstance(); }

    // Installs the table, gives its files lengths and loads it.
    void start(const Value& table, const std::vector<std::string>& groups = {}) {
        // Lengths are set before loading. Records without a file, such as aliases, yield a null
        // value here and are passed over, while a list gets a length for each of its paths.
        for (const auto& [id, record] : table.items()) {
            const Value& file = record.value("file", Value());
            if (file.is_string()) audio().setSilentLength(file.get<std::string>(), 1000);
            if (file.is_array()) {
                for (const Value& path : file) audio().setSilentLength(path.get<std::string>(), 1000);
            }
        }
        engine().init(table, true);
        engine().loadAssets(groups);
        mark();
    }
    // The platform's request list keeps growing, so the mark is an index into it. Queries look at
    // entries from the mark on, and setting it anew hides the earlier ones.
    void mark() { mark_ = audio().requests().size(); }
    // One tick is 100 ms, so the 1000 ms given to the files in start equals ten ticks.
    void ticks(int count) { Runtime::getInstance().advance(100.0 * count); }

    // The requests of one action since the last mark.
    std::vector<Request> requests(const std::string& action) const {
        std::vector<Request> found;
        const auto& all = Audio::getInstance().requests();
        for (std::size_t i = mark_; i < all.size(); ++i) {
            if (all[i].action == action) found.push_back(all[i]);
        }
        return found;
    }
    std::vector<int> playedChannels() const {
        std::vector<int> channels;
        for (const auto& r : requests("play")) channels.push_back(r.channel);
        return channels;
    }
    std::vector<std::string> playedFiles() const {
        std::vector<std::string> files;
        for (const auto& r : requests("play")) files.push_back(r.file);
        return files;
    }

    std::size_t mark_ = 0;
};

Value effect(const std::string& file, Value extra = Value::object()) {
    Value entry = {{"type", "normal"}, {"file", file}};
    // Fields in extra are added to the entry and win over type and file where the names agree.
    entry.update(extra);
    return entry;
}

TEST_F(AudioEngineTest, EffectsRotateOverTheEightChannelsAndSkipThoseThatMayNotBeCut) {
    start({{"a", effect("a.mp3")}, {"hold", effect("hold.mp3", {{"allowChoke", false}})}});
    for (int i = 0; i < 9; ++i) engine().playEffect("a");
    // The first sound goes to channel 2, not 1, and the ninth is back there: the turn runs 2 to 8,
    // then 1, then 2.
    EXPECT_EQ(playedChannels(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1, 2}));

    mark();
    for (int i = 0; i < 8; ++i) engine().playEffect("hold");
    // Picks up the turn where the nine earlier sounds left it, at 3. Those may be cut off, so
    // "hold" takes over their channels until it occupies all eight.
    EXPECT_EQ(playedChannels(), (std::vector<int>{3, 4, 5, 6, 7, 8, 1, 2}));
    mark();
    engine().playEffect("a");
    EXPECT_TRUE(playedChannels().empty()) << "every channel holds a sound that may not be cut off";
    ticks(10);  // the held sounds end
    engine().playEffect("a");
    EXPECT_EQ(playedChannels().size(), 1u);
}

TEST_F(AudioEngineTest, RefusalRulesSpacingAndQueueFollowTheEngineClock) {
    start({{"modulo", effect("m.mp3", {{"restrictRepeatByModulo", 3}})},
           {"spaced", effect("s.mp3", {{"restrictRepeatByDelay", 500}})},
           {"once", effect("o.mp3", {{"allowRetrigger", false}})},
           {"delayed", effect("d.mp3", {{"autoDelay", 300}})}});

    std::vector<bool> played;
    for (int i = 0; i < 7; ++i) {
        mark();
        engine().playEffect("modulo");
        played.push_back(!playedChannels().empty());
    }
    // With a modulo of 3, calls 1, 4 and 7 play and the two between them are refused. Refused
    // calls count as well, or the pattern would stall after the first.
    EXPECT_EQ(played, (std::vector<bool>{true, false, false, true, false, false, true}));

    const auto playsNow = [this](const std::string& id) {
        mark();
        engine().playEffect(id);
        return !playedChannels().empty();
    };
    EXPECT_TRUE(playsNow("spaced"));
    ticks(5);
    // A distance equal to the limit of 500 is still too short; the next tick is the first that
    // lets it through.
    EXPECT_FALSE(playsNow("spaced")) << "500 ms after its start";
    ticks(1);
    EXPECT_TRUE(playsNow("spaced")) << "600 ms after its start";

    EXPECT_TRUE(playsNow("once"));
    EXPECT_FALSE(playsNow("once")) << "still playing";
    // 1100 ms is past the 1000 ms length, so the sound has ended and may start again.
    ticks(11);
    EXPECT_TRUE(playsNow("once"));

    EXPECT_TRUE(playsNow("delayed"));
    const double started = engine().clock();
    // The first "delayed" has already sounded and lies before the mark. The two calls below are
    // queued rather than played at once.
    mark();
    engine().playEffect("delayed");
    engine().playEffect("delayed");
    std::vector<double> startTimes;
    for (int i = 0; i < 8; ++i) {
        // The mark stays put in this loop, so a growing count tells which tick started a sound.
        const std::size_t before = requests("play").size();
        ticks(1);
        if (requests("play").size() > before) startTimes.push_back(engine().clock() - started);
    }
    // The queued sounds keep the 300 ms distance from one another too: the first follows at 300 ms
    // and the second at 600, instead of both at 300.
    EXPECT_EQ(startTimes, (std::vector<double>{300, 600}));
}

TEST_F(AudioEngineTest, ChoiceOfFileByType) {
    start({{"two", {{"type", "random"}, {"file", {"r1.mp3", "r2.mp3"}}}},
           {"three", {{"type", "random"}, {"file", {"x1.mp3", "x2.mp3", "x3.mp3"}}}},
           {"turns", {{"type", "roundtrip"}, {"file", {"t1.mp3", "t2.mp3", "t3.mp3"}}}},
           {"single", {{"type", "random"}, {"file", "single.mp3"}}},
           {"listOfOne", {{"type", "roundtrip"}, {"file", {"one.mp3"}}}},
           {"alias", {{"type", "alias"}, {"id", "turns"}}},
           {"aliasOfAlias", {{"type", "alias"}, {"id", "alias"}}},
           {"lost", {{"type", "alias"}, {"id", "nothing"}}}});
    const auto play = [this](const std::string& id, int times) {
        mark();
        for (int i = 0; i < times; ++i) engine().playEffect(id);
        return playedFiles();
    };
    const auto two = play("two", 6);
    // With no immediate repeat allowed, two files can do nothing but alternate.
    for (std::size_t i = 1; i < two.size(); ++i) EXPECT_NE(two[i], two[i - 1]);
    const auto three = play("three", 30);
    for (std::size_t i = 1; i < three.size(); ++i) EXPECT_NE(three[i], three[i - 1]);
    EXPECT_EQ(play("turns", 4), (std::vector<std::string>{"t1.mp3", "t2.mp3", "t3.mp3", "t1.mp3"}));
    // The alias shares the turn of its target. Four plays of "turns" ended on t1, so t2 is next.
    EXPECT_EQ(play("alias", 1), (std::vector<std::string>{"t2.mp3"}));
    // A random entry needs a list; with a single string as its file it plays nothing.
    EXPECT_TRUE(play("single", 2).empty());
    EXPECT_EQ(play("listOfOne", 2), (std::vector<std::string>{"one.mp3", "one.mp3"}));
    // An alias is followed for one step. Pointing at another alias gives silence, as does a
    // missing target.
    EXPECT_TRUE(play("aliasOfAlias", 1).empty());
    EXPECT_TRUE(play("lost", 1).empty());
    EXPECT_TRUE(play("unknown", 1).empty());
}

TEST_F(AudioEngineTest, NothingPlaysOrQueuesBeforeTheFirstLoad) {
    // Calls init directly, because start would load the assets as well.
    engine().init({{"a", effect("a.mp3", {{"autoDelay", 300}})}}, true);
    mark();
    engine().playEffect("a");
    engine().playMusic("a");
    // 500 ms is longer than the 300 ms autoDelay, so a sound that had been queued would show up by
    // now.
    ticks(5);
    EXPECT_TRUE(requests("play").empty());
    // Loading must not bring back the calls made before it: they were dropped, not put off.
    engine().loadAssets();
    ticks(5);
    EXPECT_TRUE(requests("play").empty());
}

TEST_F(AudioEngineTest, GroupLoadsSwitchTheEffectsInMemory) {
    start({{"first", effect("f.mp3", {{"group", "one"}})},
           {"second", effect("s.mp3", {{"group", "two"}})},
           {"always", effect("a.mp3")},
           {"tune", {{"type", "music"}, {"file", "tune.mp3"}}}},
          {"one"});
    EXPECT_TRUE(engine().isEffectLoaded("first"));
    EXPECT_FALSE(engine().isEffectLoaded("second"));
    // Loading another group releases the first one's effects. An effect without a group stays in
    // memory through both loads.
    engine().loadAssets({"two"});
    EXPECT_FALSE(engine().isEffectLoaded("first"));
    EXPECT_TRUE(engine().isEffectLoaded("second"));
    EXPECT_TRUE(engine().isEffectLoaded("always"));
    EXPECT_TRUE(engine().isEffectLoaded("tune")) << "music is opened once, by the first load";
}

TEST_F(AudioEngineTest, StreamAutoKeepsTheTwentyFourMostRecentlyPlayedOpen) {
    Value table = Value::object();
    for (int i = 1; i <= 25; ++i) {
        table[support::numbered("s", i)] = effect(support::numbered("s", i) + ".mp3", {{"mode", "stream-auto"}});
    }
    start(table);
    // A stream-auto effect is not opened by the load but by its first play.
    EXPECT_FALSE(engine().isEffectLoaded("s1"));
    for (int i = 1; i <= 24; ++i) engine().playEffect(support::numbered("s", i));
    EXPECT_TRUE(engine().isEffectLoaded("s1"));
    // The 25th stream exceeds the limit of 24, so s1, the one played longest ago, is closed.
    // Playing s1 again reopens it and pushes out s2, by then the oldest.
    engine().playEffect("s25");
    EXPECT_FALSE(engine().isEffectLoaded("s1"));
    EXPECT_TRUE(engine().isEffectLoaded("s2"));
    engine().playEffect("s1");
    EXPECT_TRUE(engine().isEffectLoaded("s1"));
    EXPECT_FALSE(engine().isEffectLoaded("s2"));
}

TEST_F(AudioEngineTest, RuntimeEffectsKeepTheirListUnlessNormal) {
    start({{"base", effect("b.mp3")}});
    // The random type keeps its one-element list, without which it would not play. For the normal
    // type the first file of the list is used.
    engine().loadEffect("dice", "random", "normal", 1, true, true, Value::array({"d.mp3"}));
    engine().loadEffect("plain", "normal", "normal", 1, true, true, Value::array({"p.mp3"}));
    // The id is already in the table, so this call changes nothing and "base" goes on playing
    // b.mp3.
    engine().loadEffect("base", "normal", "normal", 1, true, true, Value::array({"other.mp3"}));
    engine().playEffect("dice");
    engine().playEffect("plain");
    engine().playEffect("base");
    EXPECT_EQ(playedFiles(), (std::vector<std::string>{"d.mp3", "p.mp3", "b.mp3"}));
}

TEST_F(AudioEngineTest, VolumesAreLimitedAndSettingsKeysApplyInHundredths) {
    using Setter = void (AudioEngine::*)(double);
    using Getter = double (AudioEngine::*)() const;
    // Pairs of member function pointers run all three volumes through the same values: 1.5 is
    // limited to 1, -1 to 0, and 0.25 is kept.
    const std::vector<std::pair<Setter, Getter>> volumes = {{&AudioEngine::setEffectVolume, &AudioEngine::effectVolume},
                                                            {&AudioEngine::setMusicVolume, &AudioEngine::musicVolume},
                                                            {&AudioEngine::setAtmoVolume, &AudioEngine::atmoVolume}};
    for (const auto& [set, get] : volumes) {
        for (const auto& [given, kept] : std::vector<std::pair<double, double>>{{1.5, 1}, {-1, 0}, {0.25, 0.25}}) {
            (engine().*set)(given);
            EXPECT_EQ((engine().*get)(), kept);
        }
    }
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    settings.setValue("audio.music.volume", 40);
    // 150 hundredths would be 1.5, so the limit to 1 holds for settings as well as for the
    // setters.
    settings.setValue("audio.effect.volume", 150);
    settings.setValue("audio.atmo.volume", 10);
    EXPECT_DOUBLE_EQ(engine().musicVolume(), 0.4);
    EXPECT_EQ(engine().effectVolume(), 1);
    EXPECT_DOUBLE_EQ(engine().atmoVolume(), 0.1);

    start({{"a", effect("a.mp3")}});
    // The switch is written as a number here and as a boolean below, and the engine has to
    // understand both.
    settings.setValue("audio.effect.enabled", 0);
    engine().playEffect("a");
    EXPECT_TRUE(playedChannels().empty());
    settings.setValue("audio.effect.enabled", true);
    engine().playEffect("a");
    EXPECT_EQ(playedChannels().size(), 1u);
}

// The music of the shipped table on the 100 ms tick.
class AudioMusicTest : public AudioEngineTest {
protected:
    void SetUp() override {
        AudioEngineTest::SetUp();
        start(audioassets_kestrune::table());
    }
    // Keeps the plays from the first music channel upwards, which leaves out effects and the
    // ambience loops on channels 9 and 10.
    std::vector<Request> musicPlays() const {
        std::vector<Request> plays;
        for (const auto& r : requests("play")) {
            if (r.channel >= AudioEngine::firstMusicChannel) plays.push_back(r);
        }
        return plays;
    }
};

TEST_F(AudioMusicTest, AnotherMusicFadesTheCurrentOutThenStartsOnTheSameChannel) {
    audio().setSilentLength("assets_kestrune/sfx/silence.mp3", 5000);
    for (const char* cue : {"music_fight_cue1.mp3", "music_fight_cue2.mp3"}) {
        audio().setSilentLength(std::string("assets_kestrune/sfx/") + cue, 1000);
    }
    // The lengths were changed after SetUp had loaded the table, so the streams are opened again.
    engine().loadAssetsReloadStreams();
    engine().playMusic("music_ambient");
    // playMusic only notes the wish; the tick is what starts the music.
    ticks(1);
    ASSERT_EQ(musicPlays().size(), 1u);
    EXPECT_EQ(musicPlays()[0].file, "assets_kestrune/sfx/silence.mp3");
    EXPECT_EQ(musicPlays()[0].channel, 15);

    mark();
    engine().playMusic("music_fight_random");
    ticks(1);
    ASSERT_EQ(requests("fadeOut").size(), 1u);
    EXPECT_EQ(requests("fadeOut")[0].ms, 100);
    // The new music waits for the fade to finish. It then starts on channel 15 again, so the two
    // do not overlap.
    EXPECT_TRUE(musicPlays().empty());
    ticks(2);
    ASSERT_EQ(musicPlays().size(), 1u);
    EXPECT_EQ(musicPlays()[0].channel, 15);
    EXPECT_EQ(musicPlays()[0].loops, -1);
    EXPECT_EQ(engine().currentMusic(), "music_fight_random");

    mark();
    engine().playMusic("music_fight_random");
    ticks(3);
    EXPECT_TRUE(musicPlays().empty()) << "asking for the music that sounds changes nothing";

    mark();
    engine().playMusic("fight_nextround");
    // The target is cleared by the call at once, but the fade-out is requested on the next tick.
    EXPECT_EQ(engine().targetMusic(), "");
    ticks(1);
    EXPECT_EQ(requests("fadeOut").size(), 1u) << "an effect's id stops the music";
}

TEST_F(AudioMusicTest, BoosterMusicHandsOverToItsFollowUpOnTheOtherChannel) {
    // Far longer than the handover point, so the change to the follow-up cannot come from the
    // music reaching its end.
    audio().setSilentLength("assets_kestrune/sfx/music_buybooster.mp3", 60000);
    engine().loadAssetsReloadStreams();
    engine().playMusic("music_buybooster");
    ticks(1);
    mark();
    ticks(235);
    EXPECT_TRUE(requests("fadeOut").empty()) << "23.6 s on the wall clock";
    // Together with the 236 ticks before, this reaches 24.6 s, so the handover must fall between
    // 23.6 and 24.6 s.
    ticks(10);
    ASSERT_EQ(requests("fadeOut").size(), 1u);
    EXPECT_EQ(requests("fadeOut")[0].channel, 15);
    EXPECT_EQ(requests("fadeOut")[0].ms, 500);
    ASSERT_FALSE(musicPlays().empty());
    // Unlike a change asked for by playMusic, this one overlaps: the booster music fades for 500
    // ms on channel 15 while the follow-up already sounds on 16.
    EXPECT_EQ(musicPlays()[0].channel, 16);
    EXPECT_EQ(engine().currentMusic(), "music_ambient");

    engine().playMusic("music_buybooster");
    ticks(5);
    ASSERT_EQ(engine().currentMusic(), "music_buybooster");
    mark();
    // The follow-up will come by itself, so asking for it early must not cut the booster music
    // short.
    engine().playMusic("music_ambient");
    ticks(5);
    EXPECT_TRUE(requests("fadeOut").empty()) << "asking for the follow-up changes nothing";
    EXPECT_EQ(engine().currentMusic(), "music_buybooster");
}

TEST_F(AudioMusicTest, ALoopingMusicThatFallsSilentIsRestartedByTheWatchdog) {
    engine().playMusic("music_fight_random");
    ticks(1);
    // Silences the channel without telling the engine, whose target music therefore stays set.
    audio().stop(engine().currentMusicChannel());
    mark();
    ticks(11);
    EXPECT_EQ(engine().currentMusic(), "") << "the eleventh silent tick clears it";
    EXPECT_TRUE(musicPlays().empty());
    // Clearing and restarting take separate ticks: the eleventh empties currentMusic, and the
    // twelfth finds the target unmet and starts it again.
    ticks(1);
    EXPECT_EQ(musicPlays().size(), 1u);
    EXPECT_EQ(engine().currentMusic(), "music_fight_random");
}

TEST_F(AudioMusicTest, StopThenPlayAgainLetsTheFadeRunToItsEnd) {
    engine().playMusic("music_fight_random");
    ticks(1);
    engine().stopMusic();
    ticks(1);
    mark();
    engine().playMusic("music_fight_random");
    // With the tick after stopMusic these make 21, which covers the fade and the watchdog's wait,
    // 1000 + 1100 ms. The renewed wish neither cancels the fade nor starts a second channel.
    ticks(20);
    EXPECT_TRUE(musicPlays().empty()) << "1000 ms of fading, then the watchdog's 1100 ms";
    ticks(4);
    EXPECT_EQ(musicPlays().size(), 1u);
}

TEST_F(AudioMusicTest, AmbienceCrossFadesOnlyAfterTheCandidateHeld) {
    engine().setAtmoState("ambient", 0.3);
    // With no loop sounding yet, the first one starts on the next tick without having to hold, and
    // fades in over 1000 ms.
    ticks(1);
    ASSERT_EQ(requests("play").size(), 1u);
    EXPECT_EQ(requests("play")[0].file, "assets_kestrune/sfx/atmo_map_far.mp3");
    EXPECT_EQ(requests("play")[0].channel, 9);
    EXPECT_EQ(requests("play")[0].ms, 1000);

    mark();
    engine().setAtmoState("ambient", 0.9);
    // Only 800 ms at the new value. Going back drops the candidate, so the 20 ticks after it bring
    // no change.
    ticks(8);
    engine().setAtmoState("ambient", 0.3);
    ticks(20);
    EXPECT_TRUE(requests("play").empty() && requests("fadeOut").empty()) << "moved back within a second";

    engine().setAtmoState("ambient", 0.7);
    ticks(11);
    EXPECT_TRUE(requests("play").empty());
    // The candidate has now held long enough: eleven ticks changed nothing, and the twelfth fades
    // out channel 9 and starts the other loop on 10, both in the same tick.
    ticks(1);
    ASSERT_EQ(requests("fadeOut").size(), 1u);
    EXPECT_EQ(requests("fadeOut")[0].channel, 9);
    ASSERT_EQ(requests("play").size(), 1u);
    EXPECT_EQ(requests("play")[0].file, "assets_kestrune/sfx/atmo_fight.mp3");
    EXPECT_EQ(requests("play")[0].channel, 10);

    mark();
    engine().setAtmoState("ambient", 5);
    ticks(20);
    EXPECT_TRUE(requests("fadeOut").empty()) << "no loop within 1 of the target: the loop goes on";
    engine().setAtmoState("nostyle", 0.3);
    ticks(20);
    EXPECT_TRUE(requests("play").empty());
}

TEST_F(AudioMusicTest, AmbienceVolumeEasesAndReachesZeroExactly) {
    engine().setAtmoState("ambient", 0);
    ticks(1);
    engine().setAtmoVolume(1);
    int steps = 0;
    // The cap of 100 steps ends the loop if the level stops rising; the exact count is checked
    // below.
    while (engine().atmoLevel() < 0.99 && steps < 100) {
        ticks(1);
        ++steps;
    }
    EXPECT_EQ(steps, 19);
    engine().setAtmoVolume(0);
    ticks(29);
    EXPECT_GT(engine().atmoLevel(), 0);
    ticks(1);
    // Exact equality matters: easing by a share of the distance alone would approach zero without
    // arriving, so the last small step has to land on it. The level is still above zero after 29
    // ticks and is zero on the 30th.
    EXPECT_EQ(engine().atmoLevel(), 0);
    // The channel itself must be at zero too, not just the engine's own level.
    EXPECT_EQ(audio().volume(9), 0);
}

}  // namespace
