#include "qvlib/audio/audioengine.h"

#include "platform/singleton.h"
#include "qvlib/logging/logger.h"

namespace qvlib::audio {

namespace {

using Slot = platform::Singleton<AudioEngine>;

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    return Slot::get([] { return new AudioEngine(); });
}

void AudioEngine::resetForTests() { Slot::reset(); }

void AudioEngine::init(const std::string& soundTable, bool) {
    soundTable_ = soundTable;
    logging::getLogger("AUDIO").info("Audio engine started with", soundTable);
}

void AudioEngine::playEffect(const std::string& name) { logging::getLogger("AUDIO").info("playEffect", name); }

void AudioEngine::playMusic(const std::string& name) {
    music_ = name;
    logging::getLogger("AUDIO").info("playMusic", name);
}

}  // namespace qvlib::audio
