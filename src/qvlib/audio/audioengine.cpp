#include "qvlib/audio/audioengine.h"

#include "qvlib/logging/logger.h"

namespace qvlib::audio {

namespace {

std::unique_ptr<AudioEngine>& instanceSlot() {
    static std::unique_ptr<AudioEngine> instance;
    return instance;
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    auto& instance = instanceSlot();
    if (!instance) instance.reset(new AudioEngine());
    return *instance;
}

void AudioEngine::resetForTests() { instanceSlot().reset(); }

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
