// Music and ambience of the audio engine: the operations that name what should sound and the
// tick steps that fade, start, follow up, restart and cross-fade.
#include <cmath>

#include "qvlib/audio/audioengine.h"
#include "qvlib/audio/audiolog.h"
#include "qvlib/utils/random.h"

namespace qvlib::audio {

namespace {

using platform::audio::Audio;

// Moves music and ambience from what is playing to what was asked for. Callers set a target id for
// music or a target position for a style, and the tick compares it with the channels and takes a
// step: fade out, wait, start or follow up. The music channel changes only when a timed follow-up
// begins, so that the old piece fades while the next one starts; other changes wait for silence on
// the current channel. An ambience style switches loops once its new choice has held longer than
// the fade time.
constexpr double watchdogLimitMs = 1000;

bool hasOpenStream(const std::vector<SoundPtr>& handles) {
    for (const SoundPtr& handle : handles) {
        if (handle) return true;
    }
    return false;
}

}  // namespace

void AudioEngine::setWallClock(std::function<std::int64_t()> secondsNow) { wallClock_ = std::move(secondsNow); }

// Sets the wish; advanceMusic does the rest on later ticks. An id that is unknown, is no music or
// has no open stream clears the target, so the current music fades out as if stopMusic had been
// called.
void AudioEngine::playMusic(const std::string& id) {
    if (!initialized_ || !loaded_) return;
    const Entry* entry = find(id);
    if (entry && isMusicType(entry->type) && hasOpenStream(entry->handles)) {
        targetMusic_ = id;
        audioLog({"set target music to ", id});
    } else {
        targetMusic_.clear();
    }
}

void AudioEngine::stopMusic() { targetMusic_.clear(); }

void AudioEngine::stopMusicFading(double ms) {
    targetMusic_.clear();
    if (!Audio::getInstance().isChannelPlaying(musicChannel_)) return;
    Audio::getInstance().fadeOut(musicChannel_, ms);
    // Marks the fade as running, so that the next tick does not start another one with the entry's
    // own fade time.
    fading_ = true;
    audioLog({"starting music fade out (manual)"});
}

void AudioEngine::setMusicContext(const std::string& context) { musicContext_ = context; }
void AudioEngine::setMusicFadeTime(double ms) { musicFadeMs_ = ms; }
void AudioEngine::setAtmoFadeTime(double ms) { atmoFadeMs_ = ms; }

// May create the style. The position is matched with the loops in nearestRecord on the next tick.
void AudioEngine::setAtmoState(const std::string& style, double position) {
    if (initialized_) styles_[style].target = position;
}

void AudioEngine::stopAtmo(const std::string& style) {
    if (!initialized_) return;
    const auto it = styles_.find(style);
    if (it != styles_.end()) it->second.target.reset();
}

std::optional<double> AudioEngine::atmoTarget(const std::string& style) const {
    const auto it = styles_.find(style);
    return it == styles_.end() ? std::nullopt : it->second.target;
}

// The level times the entry's own volume, or 0 while music is off. Without an entry the factor is
// 1.
double AudioEngine::musicVolumeOf(const Entry* entry) const {
    return musicOn_ ? musicLevel_ * (entry ? entry->volume : 1) : 0;
}

// --- music steps of the tick ---

void AudioEngine::applyMusicVolume() {
    // The channel is touched only on a change. A piece still fading on the other music channel
    // keeps its volume.
    if (musicTarget_ == musicLevel_) return;
    musicLevel_ = musicTarget_;
    setChannelVolume(musicChannel_, musicVolumeOf(find(currentMusic_)));
}

void AudioEngine::fadeOutMusic(const Entry* current, const char* line) {
    // Called on each tick while the old piece sounds, so without this check the fade would start
    // over every time.
    if (fading_) return;
    Audio::getInstance().fadeOut(musicChannel_, current && current->fadeout ? *current->fadeout : musicFadeMs_);
    fading_ = true;
    audioLog({line});
}

// Starts a piece on the current channel, which advanceMusic has found silent. The state changes
// once a piece is found; otherwise currentMusic_ still differs from the target and the next tick
// tries again. So a context set later can still start its music.
void AudioEngine::startMusic(Entry& target, const std::string& id) {
    SoundPtr piece;
    const char* kind = "normal";
    if (target.type == "music") {
        piece = target.handles.empty() ? nullptr : target.handles.front();
    } else if (target.type == "music-random") {
        kind = "random";
        if (!target.handles.empty()) {
            piece = target.handles[static_cast<std::size_t>(utils::randomInt(0, static_cast<std::int64_t>(target.handles.size()) - 1))];
        }
    } else {
        kind = "context";
        for (std::size_t i = 0; i < target.contexts.size() && i < target.handles.size(); ++i) {
            if (target.contexts[i] == musicContext_) piece = target.handles[i];
        }
    }
    // A context without a piece plays nothing.
    if (!piece) return;
    auto& audio = Audio::getInstance();
    setChannelVolume(musicChannel_, musicVolumeOf(&target));
    audio.rewind(piece);
    audio.play(piece, {musicChannel_, target.loops, target.fadein});
    currentMusic_ = id;
    fading_ = false;
    watchdogMs_ = 0;
    // The play time that followupstart is compared with counts from here.
    target.starttime = nowMs();
    target.playtime = 0;
    audioLog({std::string("switching music (1.2.1 / ") + kind + ")"});
}

// Plays the pieces of a list in turn, with the entry's delay between them. step is the 1-based
// number of the next piece and stays in the entry, so a list interrupted by other music goes on
// where it left off.
void AudioEngine::startRoundtripPiece(Entry& target, const std::string& id, double elapsedMs) {
    if (currentMusic_ != id) {
        if (target.step == 0) {
            target.step = 1;
            target.countdown = 0;
        }
        currentMusic_ = id;
        // Set when the list becomes current and not for each piece, so playtime covers the whole
        // run of the list.
        target.starttime = nowMs();
        target.playtime = 0;
    } else {
        target.playtime = nowMs() - target.starttime;
    }
    if (target.countdown > 0) {
        // Reached only while the channel is silent, so the delay counts from the end of a piece.
        // With 500 ms, five ticks bring it to 0 and the sixth starts the next piece.
        target.countdown -= elapsedMs;
        return;
    }
    if (target.handles.empty()) return;
    const auto count = static_cast<int>(target.handles.size());
    const SoundPtr piece = target.handles[static_cast<std::size_t>((target.step - 1) % count)];
    // Moved on before the null check, so a piece that failed to open is passed over instead of
    // blocking the list. With three pieces, step 3 plays the third and goes back to 1.
    target.step = target.step % count + 1;
    target.countdown = target.delay;
    if (!piece) return;
    auto& audio = Audio::getInstance();
    setChannelVolume(musicChannel_, musicVolumeOf(&target));
    audio.rewind(piece);
    audio.play(piece, {musicChannel_, 0, 0});
    fading_ = false;
    audioLog({"switching music (1.2.2 / automusic-roundtrip)"});
}

// Takes one step per tick, by three cases: a target while the channel plays, a target while it is
// silent, and no target.
void AudioEngine::advanceMusic(double elapsedMs) {
    auto& audio = Audio::getInstance();
    Entry* target = targetMusic_.empty() ? nullptr : find(targetMusic_);
    Entry* current = currentMusic_.empty() ? nullptr : find(currentMusic_);
    const bool playing = audio.isChannelPlaying(musicChannel_);

    if (!targetMusic_.empty() && playing) {
        watchdogMs_ = 0;
        if (current && currentMusic_ == targetMusic_) {
            current->playtime = nowMs() - current->starttime;
            // playtime moves in whole seconds, so a followupstart of 2500 is passed when it
            // reaches 3000.
            if (!current->followup.empty() && static_cast<double>(current->playtime) > current->followupstart) {
                audio.fadeOut(musicChannel_, current->fadeout.value_or(musicFadeMs_));
                // The old piece goes on fading on its channel. The new one is silent, so the next
                // tick starts the follow-up there and the two overlap.
                musicChannel_ = musicChannel_ == firstMusicChannel ? secondMusicChannel : firstMusicChannel;
                targetMusic_ = current->followup;
                audioLog({"initiating automatic followup music (1.1.1)"});
            }
        } else if (!current || current->followup != targetMusic_) {
            fadeOutMusic(current, "starting music fade out (1.1.2)");
        } else {
            audioLog({"ignored music request because requested music is following automatically (1.1.2)"});
        }
        return;
    }
    if (!targetMusic_.empty()) {
        if (!target) return;
        if (target->type == "music-roundtrip") {
            startRoundtripPiece(*target, targetMusic_, elapsedMs);
        } else if (target->type == "music" || target->type == "music-random" || target->type == "music-context") {
            if (currentMusic_ != targetMusic_) {
                startMusic(*target, targetMusic_);
                return;
            }
            watchdogMs_ += elapsedMs;
            // The target should be playing but the channel is silent. At 100 ms a tick the limit
            // is passed on the eleventh silent tick.
            if (watchdogMs_ <= watchdogLimitMs) return;
            if (target->loops == -1) {
                // Clearing the current id makes the target look new, so the next tick starts it
                // again.
                currentMusic_.clear();
                watchdogMs_ = 0;
                audioLog({"error: music supposed to be playing, but it isn't. restarting after timeout 1s (1.2.1 / error)"});
            } else {
                // A piece with a fixed number of loops has simply ended. Its follow-up becomes the
                // target, and clearing the current id lets even a piece that follows itself start
                // again. Without a follow-up, the next tick runs the clean-up at the end.
                targetMusic_ = target->followup;
                if (!targetMusic_.empty()) currentMusic_.clear();
                watchdogMs_ = 0;
                audioLog({"error: music supposed to be playing, but it isn't. forcing follow up (1.2.1 / error)"});
            }
        }
        return;
    }
    if (playing) {
        fadeOutMusic(current, "starting music fade out (2.1)");
        return;
    }
    // Nothing is left to tidy up, so the channel is stopped once after the music ends and not on
    // every idle tick.
    if (currentMusic_.empty() && !fading_) return;
    currentMusic_.clear();
    fading_ = false;
    audio.stop(musicChannel_);
}

// --- ambience steps of the tick ---

void AudioEngine::easeAtmoVolume() {
    if (std::abs(atmoTarget_ - atmoLevel_) > 0.01) {
        // Covers 15 % of the gap per tick: from 0.8 towards 0 the first step gives 0.68. It stops
        // within 0.01 of the target, which is why a target of 0 needs the extra step below to
        // reach real silence.
        atmoLevel_ = 0.85 * atmoLevel_ + 0.15 * atmoTarget_;
        audioLog({"# av: ", atmoLevel_});
        if (atmoOn_) applyAtmoVolumes();
    } else if (atmoTarget_ == 0 && atmoLevel_ != 0) {
        atmoLevel_ = 0;
        for (int channel = firstAtmoChannel; channel <= lastAtmoChannel; ++channel) setChannelVolume(channel, 0);
    }
}

// Finds the loop closest to the target, at most 1 away, or -1 if there is none. The style must
// have a target, as it is read unchecked.
int AudioEngine::nearestRecord(const AtmoStyle& style) const {
    int nearest = -1;
    double best = 0;
    for (std::size_t i = 0; i < style.records.size(); ++i) {
        const double distance = std::abs(style.records[i].position - *style.target);
        // On equal distance the record registered later wins.
        if (distance <= 1 && (nearest < 0 || distance <= best)) {
            nearest = static_cast<int>(i);
            best = distance;
        }
    }
    return nearest;
}

int AudioEngine::firstSilentAtmoChannel() const {
    const auto& audio = Audio::getInstance();
    for (int channel = firstAtmoChannel; channel <= lastAtmoChannel; ++channel) {
        // A paused channel still holds its loop and so is not free. One that is fading out still
        // plays and is passed over too.
        if (!audio.isChannelPlaying(channel) && !audio.isChannelPaused(channel)) return channel;
    }
    return 0;
}

void AudioEngine::startAtmoOn(int channel, AtmoStyle& style, int record) {
    const AtmoRecord& loop = style.records[static_cast<std::size_t>(record)];
    auto& audio = Audio::getInstance();
    style.current = record;
    // Recorded even while ambience is off, so that applyAtmoVolumes finds the right factor when it
    // is switched on again.
    atmoFactors_[channel] = loop.volume;
    if (atmoOn_) setChannelVolume(channel, atmoLevel_ * loop.volume);
    audio.stop(channel);
    audio.play(loop.stream, {channel, -1, atmoFadeMs_});
    style.channel = channel;
}

// Brings one style a step closer to its target. A loop starts at once if the style is silent, but
// a change of loop has to prove stable first, so a position that moves quickly does not cause a
// chain of fades.
void AudioEngine::advanceAtmo(const std::string& name, AtmoStyle& style, double elapsedMs) {
    auto& audio = Audio::getInstance();
    if (!style.target) {
        if (!style.playing) return;
        audio.fadeOut(style.channel, atmoFadeMs_);
        style.playing = false;
        return;
    }
    const int nearest = nearestRecord(style);
    if (nearest < 0) {
        audioLog({"nothing"});
        // Too far from all loops, the style stays as it is: a running loop goes on.
        return;
    }
    if (!style.playing) {
        const int channel = firstSilentAtmoChannel();
        // playing stays false, so the next tick looks for a free channel again.
        if (channel == 0) return;
        startAtmoOn(channel, style, nearest);
        style.playing = true;
        audioLog({"was not playing atmo on style ", name, " - starting ", style.records[static_cast<std::size_t>(nearest)].file});
        return;
    }
    if (nearest == style.current) {
        // Back at the running loop, the wait for another one is dropped and has to begin anew.
        style.candidate = -1;
        style.candidateTime = 0;
        return;
    }
    const std::string line = "requested: " + style.records[static_cast<std::size_t>(style.current)].file + " on style " + name;
    if (nearest != style.candidate) {
        style.candidate = nearest;
        style.candidateTime = 0;
        audioLog({line, " changed candidate"});
        return;
    }
    style.candidateTime += elapsedMs;
    // With a fade time of 1000 the limit is 1010. The tick that finds the candidate sets 0, ten
    // more reach 1000, and the eleventh makes it 1100 and switches.
    if (style.candidateTime <= atmoFadeMs_ + 10) {
        audioLog({line, " candidate timer: ", style.candidateTime});
        return;
    }
    const int old = style.channel;
    // The old loop is still sounding while it fades, so the new one takes another channel and the
    // two cross over.
    audio.fadeOut(old, atmoFadeMs_);
    std::string switched = line + " fading out " + std::to_string(old);
    if (const int channel = firstSilentAtmoChannel()) {
        startAtmoOn(channel, style, style.candidate);
        switched += " playing new on on " + std::to_string(channel);
    }
    audioLog({switched, " candidate timer: ", style.candidateTime});
}

}  // namespace qvlib::audio
