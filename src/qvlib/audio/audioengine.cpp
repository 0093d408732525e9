// Channels, effects, loading and the tick of the audio engine; music and ambience steps are in
// audiomusic.cpp.
#include "qvlib/audio/audioengine.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/audio/audiolog.h"
#include "qvlib/utils/random.h"
#include "qvlib/valuefields.h"

namespace qvlib::audio {

namespace {

using AudioEngineSlot = platform::Singleton<AudioEngine>;
using platform::audio::Audio;

// Keeps the sound table, loads its sounds, plays effects and drives music and ambience from one
// repeating tick. init fills the table, loadAssets or the stepwise pair then loads it, and the
// first load to finish starts the tick; until both have happened, playEffect and tick return at
// once. An effect request passes alias lookup, delay queue, choice of sound, repeat limits and
// channel search before it reaches the platform. Volume calls for music and ambience set targets
// that the tick picks up. Setting changes arrive through a listener and use the same setters as
// callers.
const std::vector<std::string> settingsKeys = {"audio.music.volume",  "audio.effect.volume",  "audio.atmo.volume",
                                               "audio.music.enabled", "audio.effect.enabled", "audio.atmo.enabled"};

// Anything but a string counts as absent. An empty string stays distinct from a missing one, which
// matters for the group: an entry without a group is loaded whatever groups are asked for.
std::optional<std::string> optionalString(const Value& record, const std::string& key) {
    const Value& field = member(record, key);
    if (!field.is_string()) return std::nullopt;
    return field.get<std::string>();
}

// A number or string in a flag field gives the fallback; only a real boolean is taken.
bool flagField(const Value& record, const std::string& key, bool fallback) {
    const Value& field = member(record, key);
    return field.is_boolean() ? field.get<bool>() : fallback;
}

// A switch value of the settings: a number, or true and false.
std::optional<double> switchValue(const Value& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_number()) return value.get<double>();
    return std::nullopt;
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    // The constructor is private, so the factory has to be a lambda inside a member of the class.
    return AudioEngineSlot::get([] { return new AudioEngine(); });
}

void AudioEngine::resetForTests() { AudioEngineSlot::reset(); }

// The default loaders and clock look up the platform at call time, and setLoaderFunctions and
// setWallClock can replace them later. The listener's handler captures this, so it is valid just
// as long as the engine lives.
AudioEngine::AudioEngine()
    : loadSound_([](const std::string& path) { return Audio::getInstance().loadSound(path); }),
      openStream_([](const std::string& path) { return Audio::getInstance().loadStream(path); }),
      wallClock_([] { return platform::runtime::Runtime::getInstance().wallClockSeconds(); }) {
    for (int channel = firstAtmoChannel; channel <= lastAtmoChannel; ++channel) Audio::getInstance().stop(channel);
    settingsListener_.setSettingsUpdateHandler(
        [this](settings::SettingsManager&, const Value& update) { applySetting(update); });
    settings::SettingsManager::getInstance().addUpdateListener(settingsListener_, settingsKeys);
}

AudioEngine::~AudioEngine() = default;

bool AudioEngine::isEffectType(const std::string& type) {
    return type == "normal" || type == "random" || type == "roundtrip";
}

bool AudioEngine::isMusicType(const std::string& type) {
    return type == "music" || type == "music-random" || type == "music-roundtrip" || type == "music-context";
}

double AudioEngine::clamped(double volume) {
    // Written as a negated comparison so that NaN, which fails every comparison, also becomes 0.
    if (!(volume > 0)) return 0;
    return volume > 1 ? 1 : volume;
}

// Turns a table record into an entry, with defaults for absent or mistyped fields. The shape of
// "file" decides how it may play: a string is one sound, an array is a list, and an object is a
// list whose keys are context names.
AudioEngine::Entry AudioEngine::parseEntry(const Value& record) {
    Entry entry;
    entry.type = stringField(record, "type");
    const Value& file = member(record, "file");
    if (file.is_string()) {
        entry.files.push_back(file.get<std::string>());
    } else if (file.is_array()) {
        entry.fileIsList = true;
        for (const Value& path : file) {
            // Entries that are no strings are left out, so positions count the accepted paths, not
            // the places in the record.
            if (path.is_string()) entry.files.push_back(path.get<std::string>());
        }
    } else if (file.is_object()) {
        entry.fileIsList = true;
        for (const auto& [context, path] : file.items()) {
            if (!path.is_string()) continue;
            // Context and path are pushed together, since startMusic pairs them by index.
            entry.contexts.push_back(context);
            entry.files.push_back(path.get<std::string>());
        }
    }
    entry.volume = numberOr(member(record, "volume"), 1);
    entry.mode = stringField(record, "mode");
    // An unknown or missing mode falls back to loading whole sounds.
    if (entry.mode != "stream" && entry.mode != "stream-auto") entry.mode = "normal";
    entry.allowChoke = flagField(record, "allowChoke", true);
    entry.allowRetrigger = flagField(record, "allowRetrigger", true);
    entry.group = optionalString(record, "group");
    entry.autoDelay = numberField(record, "autoDelay");
    entry.restrictRepeatByDelay = numberField(record, "restrictRepeatByDelay");
    // Values below 1 are ignored, as refused counts down from modulo - 1. Fractions are cut: 2.9
    // becomes 2.
    if (const auto modulo = numberField(record, "restrictRepeatByModulo"); modulo && *modulo >= 1) {
        entry.restrictRepeatByModulo = static_cast<int>(*modulo);
    }
    entry.aliasOf = stringField(record, "id");
    entry.fadein = numberOr(member(record, "fadein"), 0);
    entry.fadeout = numberField(record, "fadeout");
    // Without the field the music loops on: advanceMusic treats -1 as a piece that should not end.
    entry.loops = static_cast<int>(numberOr(member(record, "loops"), -1));
    entry.followup = stringField(record, "followup");
    entry.followupstart = numberOr(member(record, "followupstart"), 0);
    entry.delay = numberOr(member(record, "delay"), 0);
    entry.style = stringField(record, "style");
    entry.position = numberOr(member(record, "position"), 0);
    return entry;
}

AudioEngine::Entry* AudioEngine::find(const std::string& id) {
    const auto it = table_.find(id);
    return it == table_.end() ? nullptr : &it->second;
}

// The clock gives whole seconds, so the result moves in steps of 1000 ms.
std::int64_t AudioEngine::nowMs() const { return wallClock_() * 1000; }

// --- set-up and loading ---

void AudioEngine::init(const Value& table, bool mixWithOthers) {
    Audio::getInstance().setMixMode(mixWithOthers);
    table_.clear();
    if (table.is_object()) {
        // Fresh entries carry no handles or play history, so a load has to follow before anything
        // can sound.
        for (const auto& [id, record] : table.items()) table_[id] = parseEntry(record);
    } else {
        audioLog({"sound table is no map, playing nothing"});
    }
    effectChannels_.clear();
    // Resets the engine's record of what it started on the effect channels; the channels
    // themselves are not stopped here.
    for (int channel = 1; channel <= effectChannels; ++channel) effectChannels_[channel] = {};
    initialized_ = true;
}

void AudioEngine::setLoaderFunctions(SoundLoader loadSound, SoundLoader openStream) {
    loadSound_ = std::move(loadSound);
    openStream_ = std::move(openStream);
}

void AudioEngine::stopEffectChannels() {
    for (int channel = 1; channel <= effectChannels; ++channel) Audio::getInstance().stop(channel);
}

// Loads everything in one go. Sounds loaded before are kept if their group is still selected,
// because loadEffectSounds skips entries that have their handles.
void AudioEngine::loadAssets(const std::vector<std::string>& groups) {
    if (!initialized_) return;
    // Effects are silenced first, since loading may release the sounds they are playing.
    stopEffectChannels();
    groups_ = groups;
    // Taken once before the loop, so that all entries of this pass get the same answer.
    const bool firstLoad = !loaded_;
    for (auto& [id, entry] : table_) loadEntry(id, entry, firstLoad);
    if (firstLoad) finishFirstLoad();
}

void AudioEngine::loadAssetsStepwiseStart(const std::vector<std::string>& groups) {
    if (!initialized_) return;
    stopEffectChannels();
    groups_ = groups;
    stepwiseIds_.clear();
    // The ids are copied, so the steps walk a fixed list even if the table changes between two
    // calls.
    for (const auto& [id, entry] : table_) stepwiseIds_.push_back(id);
    stepwiseNext_ = 0;
}

int AudioEngine::loadAssetsStepwiseNext() {
    if (stepwiseNext_ >= stepwiseIds_.size()) return 0;
    const std::string id = stepwiseIds_[stepwiseNext_++];
    // An id that has left the table since the start is skipped but still counts as a step. With
    // three ids the calls return 2, 1 and 0.
    if (Entry* entry = find(id)) loadEntry(id, *entry, !loaded_);
    const int remaining = static_cast<int>(stepwiseIds_.size() - stepwiseNext_);
    // The engine counts as loaded after the last step only, so nothing plays during a stepwise
    // first load.
    if (remaining == 0 && !loaded_) finishFirstLoad();
    return remaining;
}

SoundPtr AudioEngine::loadFor(const Entry& entry, const std::string& path) const {
    return entry.mode == "stream" ? openStream_(path) : loadSound_(path);
}

// Fills the handles by file position. For "stream-auto" nothing is opened yet: a list gets null
// placeholders and a single file gets no handle, and openStreamAuto fills them when the effect is
// played.
void AudioEngine::loadEffectSounds(Entry& entry) {
    if (entry.hasHandle) return;
    entry.handles.clear();
    if (entry.fileIsList) {
        for (const auto& path : entry.files) {
            entry.handles.push_back(entry.mode == "stream-auto" ? nullptr : loadFor(entry, path));
        }
        entry.lastChoice = 0;
        entry.hasHandle = true;
    } else if (!entry.files.empty() && entry.mode != "stream-auto") {
        entry.handles.push_back(loadFor(entry, entry.files.front()));
        entry.hasHandle = true;
    }
}

void AudioEngine::releaseSounds(Entry& entry) {
    entry.handles.clear();
    entry.hasHandle = false;
}

void AudioEngine::loadEntry(const std::string& id, Entry& entry, bool firstLoad) {
    if (isEffectType(entry.type)) {
        // An empty group list selects everything, and an entry without a group is part of any
        // selection.
        const bool selected = groups_.empty() || !entry.group ||
                              std::find(groups_.begin(), groups_.end(), *entry.group) != groups_.end();
        if (selected) {
            loadEffectSounds(entry);
        } else {
            releaseSounds(entry);
            // A released entry must also leave the list of open streams, or it would use up a
            // place under the limit.
            std::erase(streamAuto_, id);
        }
    }
    // Ambience and music are opened once and do not depend on groups; a later group change must
    // not register the loops twice or replace streams that may be playing.
    if (!firstLoad) return;
    if (entry.type == "atmo") registerAtmo(entry);
    if (!isMusicType(entry.type)) return;
    entry.handles.clear();
    const bool single = entry.type == "music";
    // Plain "music" needs one file and takes the first, while the other music types need a list or
    // a context map.
    if (single ? !entry.files.empty() : entry.fileIsList) {
        for (const auto& path : entry.files) {
            entry.handles.push_back(openStream_(path));
            if (entry.type == "music-random") audioLog({"loaded music segments (music-random) ", path});
            if (single) break;
        }
        entry.hasHandle = true;
    }
    // The fade time is fixed in the entry here, so setMusicFadeTime has to come before the first
    // load to act as this default.
    if (!entry.fadeout) entry.fadeout = musicFadeMs_;
    entry.playtime = 0;
    entry.starttime = 0;
}

// Adds the first file of the entry as a loop of its style. Entries that share a style differ by
// position, and nearestRecord chooses among them. A stream that fails to open is left out, so each
// record has a usable stream.
void AudioEngine::registerAtmo(const Entry& entry) {
    if (entry.files.empty()) return;
    if (SoundPtr stream = openStream_(entry.files.front())) {
        styles_[entry.style].records.push_back({stream, entry.position, entry.files.front(), entry.volume});
    }
}

void AudioEngine::finishFirstLoad() {
    loaded_ = true;
    // shutdown leaves ticking_ set, so a first load after it finds the timer still running. A
    // second timer would make the clock run at double speed.
    if (ticking_) return;
    ticking_ = true;
    // The tick always counts 100 ms, whatever time has really passed.
    lifetime_.repeatWithDelay(tickMs, 0, *this, &AudioEngine::tick, tickMs);
}

// Replaces the streams while keeping entries, targets and play history. Whole sounds in memory are
// left alone.
void AudioEngine::loadAssetsReloadStreams() {
    loaded_ = false;
    Audio::getInstance().stop();
    for (auto& [name, style] : styles_) {
        // The target of each style stays, so the next tick finds it not playing and starts its
        // loop again from the new records.
        style.playing = false;
        style.records.clear();
    }
    const auto reopen = [this](Entry& entry) {
        for (std::size_t i = 0; i < entry.handles.size(); ++i) {
            // Positions without a handle stay empty; reopening covers just what was open before.
            if (entry.handles[i]) entry.handles[i] = openStream_(entry.files[i]);
        }
    };
    for (auto& [id, entry] : table_) {
        if (isEffectType(entry.type) && entry.mode == "stream") reopen(entry);
        if (entry.type == "atmo") registerAtmo(entry);
        if (isMusicType(entry.type)) reopen(entry);
    }
    loaded_ = true;
}

// Adds one effect at run time. An id already in the table is left as it is, so this cannot replace
// a sound.
void AudioEngine::loadEffect(const std::string& id, const std::string& type, const std::string& mode, double volume,
                             bool allowChoke, bool allowRetrigger, const Value& files) {
    if (!initialized_ || !loaded_ || table_.count(id) || !files.is_array() || !isEffectType(type)) return;
    Value record = {{"type", type}, {"mode", mode}, {"volume", volume}, {"allowChoke", allowChoke},
                    {"allowRetrigger", allowRetrigger}, {"file", files}};
    // A single file is one sound; "random" and "roundtrip" keep their list so that they play it.
    if (type == "normal" && files.size() == 1) record["file"] = files.front();
    Entry entry = parseEntry(record);
    entry.group.reset();
    // The entry is moved into the table first and loaded there, so the handles end up in the
    // stored entry and not in a temporary one.
    loadEntry(id, table_[id] = std::move(entry), false);
}

// One failed file of a list makes this false. A "stream-auto" effect is false until its streams
// have been opened by a play.
bool AudioEngine::isEffectLoaded(const std::string& id) const {
    const auto it = table_.find(id);
    if (it == table_.end() || !it->second.hasHandle || it->second.handles.empty()) return false;
    return std::all_of(it->second.handles.begin(), it->second.handles.end(), [](const SoundPtr& s) { return s != nullptr; });
}

// Drops handles, ambience and queues, then clears both flags, so init and a load are needed before
// the engine can be used again. The timer goes on, but tick returns early.
void AudioEngine::shutdown() {
    if (!initialized_) return;
    for (int channel = firstAtmoChannel; channel <= lastAtmoChannel; ++channel) Audio::getInstance().stop(channel);
    styles_.clear();
    atmoFactors_.clear();
    if (loaded_) {
        for (auto& [id, entry] : table_) {
            for (std::size_t i = 0; i < entry.handles.size(); ++i) {
                if (entry.handles[i]) audioLog({"unloaded ", entry.files[i]});
            }
            releaseSounds(entry);
        }
    }
    // Nothing plays after a shutdown: the engine is neither initialized nor loaded any more.
    streamAuto_.clear();
    delayed_.clear();
    initialized_ = false;
    loaded_ = false;
}

// --- volumes and switches ---

void AudioEngine::setEffectVolume(double volume) { effectVolume_ = clamped(volume); }
void AudioEngine::setMusicVolume(double volume) { musicTarget_ = clamped(volume); }
void AudioEngine::setAtmoVolume(double volume) { atmoTarget_ = clamped(volume); }

void AudioEngine::setEffectEnabled(double on) {
    effectsOn_ = on > 0;
    // Queued effects are not removed here. They come due as usual and are dropped by playEffect
    // while effects are off.
    if (!effectsOn_) stopEffectChannels();
}

void AudioEngine::setMusicEnabled(double on) {
    musicOn_ = on > 0;
    if (musicOn_) {
        setChannelVolume(musicChannel_, musicVolumeOf(find(currentMusic_)));
    } else {
        // Both channels are muted because a follow-up can have the old piece fading on one and the
        // new piece on the other.
        setChannelVolume(firstMusicChannel, 0);
        setChannelVolume(secondMusicChannel, 0);
    }
}

void AudioEngine::setAtmoEnabled(double on) {
    atmoOn_ = on > 0;
    applyAtmoVolumes();
}

// Each ambience channel at the current level times the volume of the loop last started on it.
void AudioEngine::applyAtmoVolumes() {
    for (int channel = firstAtmoChannel; channel <= lastAtmoChannel; ++channel) {
        const auto factor = atmoFactors_.find(channel);
        // The level and the loop's own volume are multiplied: level 0.8 and factor 0.5 give 0.4. A
        // channel without a recorded factor counts as 1.
        setChannelVolume(channel, atmoOn_ ? atmoLevel_ * (factor == atmoFactors_.end() ? 1 : factor->second) : 0);
    }
}

void AudioEngine::setChannelVolume(int channel, double volume) { Audio::getInstance().setVolume(volume, channel); }

void AudioEngine::applySetting(const Value& update) {
    const std::string key = stringField(update, "key");
    const auto value = switchValue(member(update, "value"));
    // A value that is neither number nor boolean changes nothing.
    if (!value) return;
    // Volumes are stored as percent, so 80 becomes 0.8; the setter clamps the result.
    if (key == "audio.music.volume") setMusicVolume(*value / 100);
    if (key == "audio.effect.volume") setEffectVolume(*value / 100);
    if (key == "audio.atmo.volume") setAtmoVolume(*value / 100);
    if (key == "audio.music.enabled") setMusicEnabled(*value);
    if (key == "audio.effect.enabled") setEffectEnabled(*value);
    if (key == "audio.atmo.enabled") setAtmoEnabled(*value);
}

// --- effects ---

void AudioEngine::openStreamAuto(const std::string& id, Entry& entry) {
    if (entry.handles.size() != entry.files.size()) entry.handles.assign(entry.files.size(), nullptr);
    for (std::size_t i = 0; i < entry.files.size(); ++i) {
        if (entry.handles[i]) continue;
        entry.handles[i] = openStream_(entry.files[i]);
        if (entry.handles[i]) audioLog({"# dynamically loaded ", entry.files[i]});
    }
    entry.hasHandle = true;
    // Removing and appending moves the id to the end, so the front is the one whose last use is
    // longest ago. With a limit of 24, a 25th id pushes the front one out, and the id just added
    // is not the one dropped.
    std::erase(streamAuto_, id);
    streamAuto_.push_back(id);
    if (streamAuto_.size() > streamAutoLimit) {
        if (Entry* oldest = find(streamAuto_.front())) {
            for (std::size_t i = 0; i < oldest->handles.size(); ++i) {
                if (oldest->handles[i]) audioLog({"# dynamically disposed ", oldest->files[i]});
            }
            releaseSounds(*oldest);
        }
        streamAuto_.erase(streamAuto_.begin());
    }
    audioLog({"# now loaded: ", static_cast<double>(streamAuto_.size())});
}

// Picks the sound to play and remembers its 1-based position in lastChoice, where 0 means no
// choice yet. The result is null if that file failed to load.
SoundPtr AudioEngine::chooseEffect(Entry& entry) {
    if (entry.handles.empty()) return nullptr;
    if (entry.type == "normal") return entry.handles.front();
    if (!entry.fileIsList) return nullptr;
    const int count = static_cast<int>(entry.handles.size());
    int position = 1;
    if (entry.type == "random" && count > 1) {
        do {
            // Drawn again until it differs from the last choice, so no sound comes twice in a row.
            // This needs at least two sounds, or the loop would not end.
            position = static_cast<int>(utils::randomInt(1, count));
        } while (position == entry.lastChoice);
    } else if (entry.type == "roundtrip" && count > 1) {
        // Steps on and wraps round: with three sounds, last choice 0 gives 1, 1 gives 2, and 3
        // gives 1.
        position = entry.lastChoice % count + 1;
    }
    entry.lastChoice = position;
    return entry.handles[static_cast<std::size_t>(position - 1)];
}

// Checks the three repeat limits of an entry. There is no early return, so the modulo count moves
// on with each request, even one that another limit has already refused.
bool AudioEngine::refused(Entry& entry, const SoundPtr& sound) {
    bool refuse = false;
    if (!entry.allowRetrigger) {
        for (const auto& [channel, state] : effectChannels_) {
            // The recorded sound stays after it has ended, so the channel must also be playing for
            // the sound to count as running.
            if (state.sound == sound && Audio::getInstance().isChannelPlaying(channel)) refuse = true;
        }
    }
    // clock_ moves in ticks, so two requests between the same ticks are 0 ms apart and the second
    // is refused even with a delay of 0.
    if (entry.restrictRepeatByDelay && entry.lastPlayTime && clock_ - *entry.lastPlayTime <= *entry.restrictRepeatByDelay) {
        refuse = true;
    }
    if (const auto modulo = entry.restrictRepeatByModulo) {
        if (entry.lastPlayCount && *entry.lastPlayCount > 0) {
            refuse = true;
            --*entry.lastPlayCount;
        } else {
            // Lets one request in modulo through. With 3, the first plays and sets the count to 2,
            // the next two are refused as it falls to 0, and the fourth plays.
            entry.lastPlayCount = *modulo - 1;
        }
    }
    return refuse;
}

// Goes round the channels from the one after the last used and passes over those playing an effect
// that must not be choked. Returns 0 if all eight are blocked. The pointer starts at 1, so the
// first effect gets channel 2.
int AudioEngine::effectChannelFor() {
    const auto next = [this] { effectPointer_ = effectPointer_ % effectChannels + 1; };
    const auto blocked = [this](int channel) {
        return !effectChannels_[channel].allowChoke && Audio::getInstance().isChannelPlaying(channel);
    };
    next();
    for (int looked = 1; blocked(effectPointer_) && looked < effectChannels; ++looked) next();
    return blocked(effectPointer_) ? 0 : effectPointer_;
}

void AudioEngine::playEffect(const std::string& id) {
    if (!initialized_ || !loaded_ || !effectsOn_) return;
    Entry* entry = find(id);
    // An alias is followed one step; an alias of an alias fails the type check below.
    if (entry && entry->type == "alias") entry = find(entry->aliasOf);
    if (!entry || !isEffectType(entry->type)) return;
    if (entry->autoDelay && entry->lastPlayTime) {
        double due = *entry->lastPlayTime + *entry->autoDelay;
        if (clock_ < due) {
            for (const Delayed& queued : delayed_) {
                // Each waiting request of the same id pushes this one back by another delay. Last
                // played at 1000 with a delay of 300, a request at 1100 is due at 1300, and a
                // second one at 1600.
                if (queued.id == id) due += *entry->autoDelay;
            }
            delayed_.push_back({id, due});
            audioLog({"# delayed sound ", id, " to start at ", due});
            return;
        }
    }
    if (entry->mode == "stream-auto") openStreamAuto(id, *entry);
    // The choice comes before the limits because the retrigger check compares the chosen sound,
    // not the entry.
    const SoundPtr sound = chooseEffect(*entry);
    if (!sound) return;
    if (refused(*entry, sound)) {
        audioLog({"prevented retriggering!"});
        return;
    }
    const int channel = effectChannelFor();
    // With no channel free the request is dropped, not queued.
    if (channel == 0) return;
    auto& audio = Audio::getInstance();
    audio.stop(channel);
    audio.setVolume(effectVolume_ * entry->volume, channel);
    audio.play(sound, {channel, 0, 0});
    effectChannels_[channel] = {sound, entry->allowChoke};
    // Set for effects that really start, so refused requests do not lengthen the delays.
    entry->lastPlayTime = clock_;
    audioLog({"playing on channel ", static_cast<double>(channel), " ..."});
}

// --- the tick ---

void AudioEngine::forceUpdate() { tick(0); }

// The order matters: the clock moves before due effects are compared with it, and both volume
// steps come before the steps that may start a piece or loop at the new level.
void AudioEngine::tick(double elapsedMs) {
    if (!initialized_ || !loaded_) return;
    clock_ += elapsedMs;
    playDueEffects();
    applyMusicVolume();
    advanceMusic(elapsedMs);
    easeAtmoVolume();
    for (auto& [name, style] : styles_) {
        // setAtmoState creates a style for any name, so a style may have a target but no loops.
        if (!style.records.empty()) advanceAtmo(name, style, elapsedMs);
    }
}

// Due effects start from the most recently queued to the oldest; each may be queued again.
void AudioEngine::playDueEffects() {
    for (std::size_t i = delayed_.size(); i-- > 0;) {
        if (delayed_[i].due > clock_) continue;
        // Copied, because the erase below destroys the queued item. Anything playEffect queues
        // again lands behind the current index, so this pass does not visit it.
        const std::string id = delayed_[i].id;
        delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
        audioLog({"# playing enqueued effect ", id});
        playEffect(id);
    }
}

}  // namespace qvlib::audio
