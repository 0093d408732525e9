/*
 * Starts the audio engine on a sound table and reads back which effects it has played since. The
 * two functions share one mark into the platform layer's request log: starting sets it, and
 * reading looks only past it.
 */
#include "support/audio.h"

#include <filesystem>

#include "audioassets_kestrune.h"
#include "platform/audio/audio.h"
#include "qvlib/audio/audioengine.h"

namespace support {

namespace {

std::size_t firstRequest = 0;
// Long enough that nothing a test starts ends by itself.
constexpr double soundLengthMs = 30000;

}  // namespace

void startAudioEngine(const qvlib::Value& table) {
    qvlib::audio::AudioEngine::resetForTests();
    auto& engine = qvlib::audio::AudioEngine::getInstance();
    const qvlib::Value sounds = table.is_null() ? audioassets_kestrune::table() : table;
    for (const auto& [id, entry] : sounds.items()) {
        const qvlib::Value files = entry.value("file", qvlib::Value());
        // An entry names one file or a list of them; a single name is wrapped so that one loop
        // serves both.
        for (const auto& file : files.is_string() ? qvlib::Value::array({files}) : files) {
            if (file.is_string()) platform::audio::Audio::getInstance().setSilentLength(file.get<std::string>(), soundLengthMs);
        }
    }
    engine.init(sounds, true);
    engine.loadAssets();
    // Taken after loading, so that requests made by the start itself are not counted.
    firstRequest = platform::audio::Audio::getInstance().requests().size();
}

std::vector<std::string> playedEffects() {
    std::vector<std::string> effects;
    const auto& requests = platform::audio::Audio::getInstance().requests();
    for (std::size_t i = firstRequest; i < requests.size(); ++i) {
        const auto& request = requests[i];
        if (request.action == "play" && request.channel >= 1 && request.channel <= qvlib::audio::AudioEngine::effectChannels) {
            // A file "sounds/click.mp3" yields "click".
            effects.push_back(std::filesystem::path(request.file).stem().string());
        }
    }
    return effects;
}

}  // namespace support
