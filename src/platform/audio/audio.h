// Sound on 32 numbered channels (1 to 32) through SDL2_mixer. Without a sound device, or for a
// file that is missing, the sound is silent: channels still play for the sound's length (0 for
// a missing file; looping sounds until stopped), and every request is recorded for inspection.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "platform/runtime/runtime.h"

struct Mix_Chunk;

namespace platform::audio {

struct Sound {
    std::string path;
    bool stream = false;
    Mix_Chunk* chunk = nullptr;  // nullptr: silent
    double durationMs = 0;
    ~Sound();
};
using SoundPtr = std::shared_ptr<Sound>;

struct PlayOptions {
    int channel = 0;    // 0: the first free channel
    int loops = 0;      // 0: once; -1: until stopped
    double fadeInMs = 0;
};

// One thing asked of the audio layer, as recorded.
struct Request {
    std::string action;  // "load", "play", "stop", "pause", "resume", "fadeOut", "rewind", "volume", "mixMode"
    int channel = 0;
    std::string file;
    int loops = 0;
    double ms = 0;
    double value = 0;
};

class Audio {
public:
    static constexpr int channelCount = 32;

    static Audio& getInstance();
    static void resetForTests();
    ~Audio();

    // Opens the sound device; false (silent from then on) when there is none.
    bool openDevice();
    bool hasDevice() const { return device_; }

    // A sound loaded whole, or opened as a stream; a missing file gives a silent sound.
    SoundPtr loadSound(const std::string& path) { return load(path, false); }
    SoundPtr loadStream(const std::string& path) { return load(path, true); }

    // Plays on the requested or the first free channel; the channel, or 0 when none is free.
    int play(const SoundPtr& sound, const PlayOptions& options = {});
    // Channel 0 means every channel.
    void stop(int channel = 0);
    void pause(int channel = 0);
    void resume(int channel = 0);
    void fadeOut(int channel, double ms);
    // Starts the sound again from its beginning on every channel that plays it.
    void rewind(const SoundPtr& sound);

    // Volumes from 0 to 1; channel 0 is the master volume.
    void setVolume(double volume, int channel = 0);
    double volume(int channel = 0) const;

    bool isChannelPlaying(int channel) const;
    bool isChannelPaused(int channel) const;
    int findFreeChannel() const;

    // Whether the app's sound mixes with other apps' (recorded; the desktop always mixes).
    void setMixMode(bool mixWithOthers);
    bool mixesWithOthers() const { return mixWithOthers_; }

    const std::vector<Request>& requests() const { return requests_; }
    // Gives the silent sounds of a file (missing, or loaded without a device) a length, so that
    // their playback ends as the real sound's would.
    void setSilentLength(const std::string& path, double ms) { silentLengths_[path] = ms; }

private:
    Audio() = default;
    struct Channel {
        SoundPtr sound;
        int loops = 0;
        bool playing = false;
        bool paused = false;
        double volume = 1;
        runtime::Lifetime::Id endTimer = 0;  // silent playback
    };

    SoundPtr load(const std::string& path, bool stream);
    bool valid(int channel) const { return channel >= 1 && channel <= channelCount; }
    Channel& at(int channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
    const Channel& at(int channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }
    template <typename F>
    void forChannels(int channel, F f);
    void finishSilentlyAfter(int channel, double ms);
    void endChannel(int channel);
    void applyVolume(int channel);
    bool deviceChannel(const Channel& c) const { return device_ && c.sound && c.sound->chunk; }

    bool device_ = false;
    bool mixWithOthers_ = true;
    double master_ = 1;
    std::array<Channel, channelCount> channels_{};
    std::vector<Request> requests_;
    std::map<std::string, double> silentLengths_;
    runtime::Lifetime lifetime_;
};

}  // namespace platform::audio
