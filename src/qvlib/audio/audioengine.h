// The audio engine. Until its channels, volumes and sound tables are built, `playEffect` only
// reports the effect it was asked for.
#pragma once

#include <memory>
#include <string>

namespace qvlib::audio {

class AudioEngine {
public:
    static AudioEngine& getInstance();
    static void resetForTests();

    // Plays the sound effect of that name from the active game's sound table.
    void playEffect(const std::string& name);

private:
    AudioEngine() = default;
};

}  // namespace qvlib::audio
