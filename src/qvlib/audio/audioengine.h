// The audio engine: plays the effects, music and ambience of the skin's sound table on the
// platform's numbered channels. Callers name what should sound; a 100 ms tick fades, starts,
// follows up, restarts and cross-fades on its own. Effects use channels 1 to 8 in turn, ambience
// 9 to 14, music 15 and 16.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/value.h"

namespace qvlib::audio {

using platform::audio::SoundPtr;
// Loads a whole sound or opens a stream; nullptr when that fails.
using SoundLoader = std::function<SoundPtr(const std::string& path)>;

class AudioEngine {
public:
    static constexpr int effectChannels = 8;
    static constexpr int firstAtmoChannel = 9;
    static constexpr int lastAtmoChannel = 14;
    static constexpr int firstMusicChannel = 15;
    static constexpr int secondMusicChannel = 16;
    static constexpr double tickMs = 100;
    static constexpr std::size_t streamAutoLimit = 24;

    static AudioEngine& getInstance();
    static void resetForTests();
    ~AudioEngine();

    // --- channels, effects and loading ---
    // Installs the sound table (sound id -> entry record); true mixes with other apps' audio.
    void init(const Value& table, bool mixWithOthers);
    // Loads the effects of the named groups (all without names) and releases the others; the
    // first call also registers the ambience, opens the music and starts the tick.
    void loadAssets(const std::vector<std::string>& groups = {});
    void loadAssetsStepwiseStart(const std::vector<std::string>& groups = {});
    // Loads one entry; the number of entries still to load (0 when done).
    int loadAssetsStepwiseNext();
    void loadAssetsReloadStreams();
    void loadEffect(const std::string& id, const std::string& type, const std::string& mode, double volume,
                    bool allowChoke, bool allowRetrigger, const Value& files);
    void playEffect(const std::string& id);
    void setEffectVolume(double volume);
    void setMusicVolume(double volume);
    void setAtmoVolume(double volume);
    void setEffectEnabled(double on);
    void setMusicEnabled(double on);
    void setAtmoEnabled(double on);
    // Runs the tick at once with no time passing.
    void forceUpdate();
    void shutdown();
    void setLoaderFunctions(SoundLoader loadSound, SoundLoader openStream);

    // --- music and ambience ---
    void playMusic(const std::string& id);
    void stopMusic();
    void stopMusicFading(double ms);
    void setMusicContext(const std::string& context);
    void setMusicFadeTime(double ms);
    void setAtmoState(const std::string& style, double position);
    void stopAtmo(const std::string& style);
    void setAtmoFadeTime(double ms);
    // The wall clock in whole seconds that music play time is measured on.
    void setWallClock(std::function<std::int64_t()> secondsNow);

    // --- state, for the settings view and tests ---
    bool isInitialized() const { return initialized_; }
    bool isLoaded() const { return loaded_; }
    double effectVolume() const { return effectVolume_; }
    double musicVolume() const { return musicTarget_; }
    double atmoVolume() const { return atmoTarget_; }
    double atmoLevel() const { return atmoLevel_; }
    const std::string& targetMusic() const { return targetMusic_; }
    const std::string& currentMusic() const { return currentMusic_; }
    int currentMusicChannel() const { return musicChannel_; }
    std::optional<double> atmoTarget(const std::string& style) const;
    // Whether the entry has its sound (or every stream it needs) in memory.
    bool isEffectLoaded(const std::string& id) const;
    double clock() const { return clock_; }

private:
    struct Entry {
        std::string type;
        // The files by position; for "music-context" each with its context name.
        std::vector<std::string> files;
        std::vector<std::string> contexts;
        bool fileIsList = false;
        double volume = 1;
        std::string mode = "normal";
        bool allowChoke = true;
        bool allowRetrigger = true;
        std::optional<std::string> group;
        std::optional<double> autoDelay;
        std::optional<double> restrictRepeatByDelay;
        std::optional<int> restrictRepeatByModulo;
        std::string aliasOf;
        double fadein = 0;
        std::optional<double> fadeout;
        int loops = -1;
        std::string followup;
        double followupstart = 0;
        double delay = 0;
        std::string style;
        double position = 0;
        // Run-time state.
        bool hasHandle = false;
        std::vector<SoundPtr> handles;  // by file position
        int lastChoice = 0;
        std::optional<double> lastPlayTime;
        std::optional<int> lastPlayCount;
        std::int64_t starttime = 0;
        std::int64_t playtime = 0;
        int step = 0;  // 0: never started
        double countdown = 0;
    };
    struct EffectChannel {
        SoundPtr sound;
        bool allowChoke = true;
    };
    struct AtmoRecord {
        SoundPtr stream;
        double position = 0;
        std::string file;
        double volume = 1;
    };
    struct AtmoStyle {
        std::vector<AtmoRecord> records;
        std::optional<double> target;
        bool playing = false;
        int current = -1;
        int channel = 0;
        int candidate = -1;
        double candidateTime = 0;
    };
    struct Delayed {
        std::string id;
        double due = 0;
    };

    AudioEngine();
    static Entry parseEntry(const Value& record);
    static bool isEffectType(const std::string& type);
    static bool isMusicType(const std::string& type);
    static double clamped(double volume);

    void loadEntry(const std::string& id, Entry& entry, bool firstLoad);
    void loadEffectSounds(Entry& entry);
    void releaseSounds(Entry& entry);
    SoundPtr loadFor(const Entry& entry, const std::string& path) const;
    void finishFirstLoad();
    void registerAtmo(const Entry& entry);
    void openStreamAuto(const std::string& id, Entry& entry);
    SoundPtr chooseEffect(Entry& entry);
    bool refused(Entry& entry, const SoundPtr& sound);
    int effectChannelFor();
    void stopEffectChannels();
    void applySetting(const Value& update);

    void tick(double elapsedMs);
    void playDueEffects();
    void applyMusicVolume();
    void advanceMusic(double elapsedMs);
    void startMusic(Entry& target, const std::string& id);
    void startRoundtripPiece(Entry& target, const std::string& id, double elapsedMs);
    void fadeOutMusic(const Entry* current, const char* line);
    void easeAtmoVolume();
    void applyAtmoVolumes();
    void advanceAtmo(const std::string& name, AtmoStyle& style, double elapsedMs);
    void startAtmoOn(int channel, AtmoStyle& style, int record);
    int nearestRecord(const AtmoStyle& style) const;
    int firstSilentAtmoChannel() const;
    void setChannelVolume(int channel, double volume);
    double musicVolumeOf(const Entry* entry) const;
    Entry* find(const std::string& id);
    std::int64_t nowMs() const;

    std::map<std::string, Entry> table_;
    bool initialized_ = false;
    bool loaded_ = false;
    double effectVolume_ = 0.8;
    double musicTarget_ = 0.8;
    double musicLevel_ = 0.8;
    double atmoTarget_ = 0.8;
    double atmoLevel_ = 0.8;
    bool effectsOn_ = true;
    bool musicOn_ = true;
    bool atmoOn_ = true;
    double atmoFadeMs_ = 1000;
    double musicFadeMs_ = 1500;
    std::string musicContext_ = "default";
    double clock_ = 0;
    int effectPointer_ = 1;
    std::map<int, EffectChannel> effectChannels_;
    std::vector<Delayed> delayed_;
    std::vector<std::string> streamAuto_;
    std::vector<std::string> stepwiseIds_;
    std::size_t stepwiseNext_ = 0;
    std::vector<std::string> groups_;
    bool ticking_ = false;
    SoundLoader loadSound_;
    SoundLoader openStream_;
    std::function<std::int64_t()> wallClock_;

    std::string targetMusic_;
    std::string currentMusic_;
    int musicChannel_ = firstMusicChannel;
    bool fading_ = false;
    double watchdogMs_ = 0;

    std::map<std::string, AtmoStyle> styles_;
    std::map<int, double> atmoFactors_;

    settings::SettingsUpdateListener settingsListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::audio
