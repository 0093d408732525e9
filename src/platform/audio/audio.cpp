/*
 * Plays sounds on numbered channels, through SDL_mixer or, where there is no device sound to play,
 * as silence whose end a timer marks; deviceChannel decides between the two. Channels count from 1
 * here and from 0 in the mixer, hence channel - 1 in the mixer calls. Channel 0 means every
 * channel, or in play the first free one. The calls that control playback are noted in requests_
 * before their arguments are checked, so refused ones are noted too. endChannel is the shared way
 * to empty a channel.
 */
#include "platform/audio/audio.h"

#include "platform/singleton.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "platform/files/files.h"
#include "platform/log.h"

namespace platform::audio {

namespace {

using AudioSlot = platform::Singleton<Audio, platform::SingletonTier::engine>;

// A shipped sound, else the one the build generated at the same path.
std::string resolve(const std::string& path) { return platform::files::resourcePath(path).string(); }

// Works in the format of the open device, to which Mix_LoadWAV converts what it loads. In 16-bit
// stereo at 44100 Hz a frame takes 4 bytes, so 176400 bytes last 1000 ms. Returns 0 without a
// chunk or an open device.
double chunkDurationMs(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return bytesPerFrame > 0 ? 1000.0 * chunk->alen / bytesPerFrame / frequency : 0;
}

}  // namespace

Sound::~Sound() {
    if (chunk) Mix_FreeChunk(chunk);
}

Audio& Audio::getInstance() {
    return AudioSlot::get([] { return new Audio(); });
}

// The old device's silent-playback timers end with its lifetime.
void Audio::resetForTests() { AudioSlot::install(std::unique_ptr<Audio>(new Audio())); }

Audio::~Audio() {
    if (!device_) return;
    Mix_HaltChannel(-1);
    // The channels let go of their sounds while the mixer is still open, so a chunk that only a
    // channel held is freed before Mix_CloseAudio.
    for (Channel& c : channels_) c.sound.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::openDevice() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        platform::log(platform::LogLevel::warning, "audio: no sound device (" + std::string(SDL_GetError()) + "), playing silence");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channelCount);
    device_ = true;
    return true;
}

SoundPtr Audio::load(const std::string& path, bool stream) {
    auto sound = std::make_shared<Sound>();
    sound->path = path;
    sound->stream = stream;
    requests_.push_back({"load", 0, path});
    // A length registered for the path gives silent playback its duration. If a chunk is loaded
    // below, its measured length replaces this one.
    if (const auto length = silentLengths_.find(path); length != silentLengths_.end()) sound->durationMs = length->second;
    std::error_code ec;
    const std::string file = resolve(path);
    if (!std::filesystem::is_regular_file(file, ec)) {
        platform::log(platform::LogLevel::warning, "audio: sound " + path + " is missing, playing silence");
        // A missing file still yields a sound, without a chunk, so callers get no null and play
        // can time it as silence.
        return sound;
    }
    if (device_) {
        sound->chunk = Mix_LoadWAV(file.c_str());
        if (!sound->chunk) platform::log(platform::LogLevel::error, "audio: sound " + path + " could not be read: " + std::string(Mix_GetError()));
        if (sound->chunk) sound->durationMs = chunkDurationMs(sound->chunk);
    }
    return sound;
}

template <typename F>
void Audio::forChannels(int channel, F f) {
    if (channel == 0) {
        for (int ch = 1; ch <= channelCount; ++ch) f(ch);
    } else if (valid(channel)) {
        f(channel);
    }
}

int Audio::findFreeChannel() const {
    for (int ch = 1; ch <= channelCount; ++ch) {
        // A paused channel is taken too, as its sound is still to be resumed. 0 means that none is
        // free.
        if (!isChannelPlaying(ch) && !isChannelPaused(ch)) return ch;
    }
    return 0;
}

int Audio::play(const SoundPtr& sound, const PlayOptions& options) {
    const int channel = options.channel == 0 ? findFreeChannel() : options.channel;
    // Noted after the choice of channel, so the entry holds the channel picked and not the 0 that
    // asked for one.
    requests_.push_back({"play", channel, sound ? sound->path : "", options.loops, options.fadeInMs});
    if (!sound || !valid(channel)) return 0;
    // Has to come before the channel is filled again: a timer left over from the old sound would
    // otherwise end the new one early.
    endChannel(channel);
    Channel& c = at(channel);
    c.sound = sound;
    c.loops = options.loops;
    c.playing = true;
    c.paused = false;
    if (deviceChannel(c)) {
        applyVolume(channel);
        // loops counts the repeats after the first pass, so 2 plays the sound three times.
        // Negative values all become -1, which the mixer takes as endless.
        const int loops = options.loops < 0 ? -1 : options.loops;
        const int started = options.fadeInMs > 0
                                ? Mix_FadeInChannel(channel - 1, sound->chunk, loops, static_cast<int>(options.fadeInMs))
                                : Mix_PlayChannel(channel - 1, sound->chunk, loops);
        if (started < 0) platform::log(platform::LogLevel::error, "audio: " + sound->path + " could not play: " + std::string(Mix_GetError()));
    } else if (options.loops >= 0) {
        // A sound of 500 ms with loops at 2 ends after 1500 ms. An endless one gets no timer and
        // holds its channel until it is stopped, faded out or replaced.
        finishSilentlyAfter(channel, sound->durationMs * (options.loops + 1));
    }
    return channel;
}

void Audio::finishSilentlyAfter(int channel, double ms) {
    at(channel).endTimer = lifetime_.performWithDelay(ms, [this, channel] {
        // The timer has fired, so its id is dropped before endChannel, which cancels whatever id
        // it finds.
        at(channel).endTimer = 0;
        endChannel(channel);
    });
}

void Audio::endChannel(int channel) {
    Channel& c = at(channel);
    lifetime_.cancel(c.endTimer);
    // Halted before the sound is let go below, because that may free the chunk the mixer is
    // reading.
    if (deviceChannel(c)) Mix_HaltChannel(channel - 1);
    c.endTimer = 0;
    c.playing = false;
    c.paused = false;
    c.sound.reset();
}

void Audio::stop(int channel) {
    requests_.push_back({"stop", channel, ""});
    forChannels(channel, [this](int ch) { endChannel(ch); });
}

void Audio::pause(int channel) {
    requests_.push_back({"pause", channel, ""});
    forChannels(channel, [this](int ch) {
        Channel& c = at(ch);
        // Also false for a channel that is paused already, so a second pause changes nothing.
        if (!isChannelPlaying(ch)) return;
        c.paused = true;
        if (deviceChannel(c)) Mix_Pause(ch - 1);
        // The end timer is held along with the sound; otherwise a silent sound would end while
        // paused.
        lifetime_.pause(c.endTimer);
    });
}

void Audio::resume(int channel) {
    requests_.push_back({"resume", channel, ""});
    forChannels(channel, [this](int ch) {
        Channel& c = at(ch);
        if (!c.paused) return;
        c.paused = false;
        if (deviceChannel(c)) Mix_Resume(ch - 1);
        lifetime_.resume(c.endTimer);
    });
}

void Audio::fadeOut(int channel, double ms) {
    requests_.push_back({"fadeOut", channel, "", 0, ms});
    forChannels(channel, [this, ms](int ch) {
        Channel& c = at(ch);
        if (!isChannelPlaying(ch) && !c.paused) return;
        if (deviceChannel(c)) {
            // The mixer stops the channel by itself when the fade is over. Silent playback instead
            // swaps its end timer for one that fires after the fade time.
            Mix_FadeOutChannel(ch - 1, static_cast<int>(ms));
            return;
        }
        // finishSilentlyAfter overwrites the stored id, so the old timer has to be cancelled first
        // or nothing could cancel it later.
        lifetime_.cancel(c.endTimer);
        finishSilentlyAfter(ch, ms);
    });
}

void Audio::rewind(const SoundPtr& sound) {
    requests_.push_back({"rewind", 0, sound ? sound->path : ""});
    if (!sound) return;
    for (int ch = 1; ch <= channelCount; ++ch) {
        Channel& c = at(ch);
        // The same sound may play on several channels, and each of them starts over. Paused
        // channels are left as they are.
        if (c.sound != sound || !isChannelPlaying(ch)) continue;
        if (deviceChannel(c)) {
            Mix_PlayChannel(ch - 1, sound->chunk, c.loops < 0 ? -1 : c.loops);
        } else if (c.loops >= 0) {
            lifetime_.cancel(c.endTimer);
            finishSilentlyAfter(ch, sound->durationMs * (c.loops + 1));
        }
    }
}

void Audio::setVolume(double volume, int channel) {
    // Clamped before it is noted, so requests_ holds the volume that is applied.
    volume = std::clamp(volume, 0.0, 1.0);
    requests_.push_back({"volume", channel, "", 0, 0, volume});
    if (channel == 0) {
        master_ = volume;
        // The master volume scales each channel's own, so a change of it has to be passed on to
        // all of them.
        forChannels(0, [this](int ch) { applyVolume(ch); });
    } else if (valid(channel)) {
        at(channel).volume = volume;
        applyVolume(channel);
    }
}

double Audio::volume(int channel) const {
    if (channel == 0) return master_;
    return valid(channel) ? at(channel).volume : 0;
}

void Audio::applyVolume(int channel) {
    // The 0.5 rounds to the nearest step of the mixer's 0 to 128: a channel at 0.5 under a master
    // of 0.5 gives 32.
    if (device_) Mix_Volume(channel - 1, static_cast<int>(at(channel).volume * master_ * MIX_MAX_VOLUME + 0.5));
}

bool Audio::isChannelPlaying(int channel) const {
    if (!valid(channel)) return false;
    const Channel& c = at(channel);
    // The mixer is asked because c.playing stays true when a device sound runs out. Mix_Playing
    // also counts paused channels, hence the second test.
    if (deviceChannel(c)) return Mix_Playing(channel - 1) && !Mix_Paused(channel - 1);
    return c.playing && !c.paused;
}

bool Audio::isChannelPaused(int channel) const {
    if (!valid(channel)) return false;
    const Channel& c = at(channel);
    if (deviceChannel(c)) return Mix_Playing(channel - 1) && Mix_Paused(channel - 1);
    return c.paused;
}

void Audio::setMixMode(bool mixWithOthers) {
    // The entry carries the flag as 1 or 0 in the place where setVolume puts its volume.
    requests_.push_back({"mixMode", 0, "", 0, 0, mixWithOthers ? 1.0 : 0.0});
    mixWithOthers_ = mixWithOthers;
}

}  // namespace platform::audio
