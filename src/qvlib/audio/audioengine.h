// The audio engine. Until its channels and sound tables are built, it keeps the sound table it
// was started with, the channel volumes, the target music and the ambience levels it was given,
// and reports the effects it was asked for.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace qvlib::audio {

class AudioEngine {
public:
    static AudioEngine& getInstance();
    static void resetForTests();

    // Starts the engine with the named sound table.
    void init(const std::string& soundTable, bool flag);
    const std::string& soundTable() const { return soundTable_; }
    // Loads the sounds of a group ("default").
    void loadAssets(const std::string& group) { loadedGroups_.insert(group); }
    bool isGroupLoaded(const std::string& group) const { return loadedGroups_.count(group) != 0; }

    // Channel volumes from 0 to 1.
    void setMusicVolume(double volume) { musicVolume_ = volume; }
    void setAtmoVolume(double volume) { atmoVolume_ = volume; }
    void setEffectVolume(double volume) { effectVolume_ = volume; }
    double musicVolume() const { return musicVolume_; }
    double atmoVolume() const { return atmoVolume_; }
    double effectVolume() const { return effectVolume_; }

    // Plays the sound effect of that name from the active game's sound table.
    void playEffect(const std::string& name);
    // Makes the named music the target music.
    void playMusic(const std::string& name);
    const std::string& currentMusic() const { return music_; }
    // Sets the level of the named ambience track.
    void setAtmoState(const std::string& track, double level) { atmoStates_[track] = level; }
    const std::map<std::string, double>& atmoStates() const { return atmoStates_; }

private:
    AudioEngine() = default;
    std::string soundTable_;
    std::set<std::string> loadedGroups_;
    double musicVolume_ = 1;
    double atmoVolume_ = 1;
    double effectVolume_ = 1;
    std::string music_;
    std::map<std::string, double> atmoStates_;
};

}  // namespace qvlib::audio
