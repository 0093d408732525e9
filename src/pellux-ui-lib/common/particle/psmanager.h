// The manager of one particle effect: it owns the effect's display group and its living
// particles, emits at the rate of the emitter file, advances the particles and calls back when
// they run out. One shared per-frame loop (`PSManagerLoop`) advances every running manager.
//
// The particle image comes from one of three sources, chosen by the options:
//   sheet mode   `sheetOptions` and `sheetTexture`: an image sheet made from the texture with the
//                frames `getSheet()` gives; each particle shows the frame `getFrameIndex("texture")`
//   sprite mode  `spriteSheetData` (a sprite-sheet descriptor name) and `spriteSheetTexture`: the
//                sheet's frames are the descriptor's `textureRect`s; each particle is a sprite
//                over all of them with the sequences "loop" and "random"
//   image mode   `texture`: each particle is a copy of that image file
//
// A manager is owned by its particle group (`getGrp()`), which the caller inserts into its view;
// removing the group ends the manager's part in the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pellux-ui-lib/common/particle/particlesystem.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/listener_list.h"
#include "platform/transition/transition.h"

namespace pellux::common::particle {

// What a sheet-mode effect makes its image sheet from.
class ImageSheetOptions {
public:
    virtual ~ImageSheetOptions() = default;
    // The frames of the sheet, in pixels of the texture.
    virtual std::vector<platform::display::Frame> getSheet() const = 0;
    // The number (from 1) of a named frame.
    virtual std::size_t getFrameIndex(const std::string& name) const = 0;
};

struct PSManagerOptions {
    std::shared_ptr<const ImageSheetOptions> sheetOptions;
    std::string sheetTexture;
    std::string spriteSheetData;
    std::string spriteSheetTexture;
    std::string texture;
    // Given to every particle (a display blend-mode name such as "add").
    std::optional<std::string> blendMode;
    std::optional<int> maxCapacity;
    RandomSource random = processRandom();
};

class PSManager {
public:
    bool isRunning = false;
    ParticleSystem particleSystem;
    // The group that owns the manager and holds the particles.
    platform::display::Group* imageGroup = nullptr;
    std::shared_ptr<const ImageSheetOptions> sheetOptions;
    Value spriteData;  // the descriptor record of sprite mode
    platform::display::ImageSheetPtr imageSheet;
    platform::display::ImageSheetPtr spriteSheet;

    explicit PSManager(RandomSource random) : particleSystem(std::move(random)) {}

    // Reads the emitter file and runs the effect; false (logged, nothing started) when the file
    // is missing or incomplete.
    bool start(const StartOptions& options);
    // Ends emission and leaves the frame loop; the living particles stay, frozen.
    void pause();
    // `pause`, then removes every living particle, the last-born first.
    void stop();
    // No new particles; once the living ones have run out the manager stops itself.
    void finalize();
    // `stop`, drops the image sheet and removes the particle group.
    void exit();

    platform::display::GroupPtr getGrp() const;
    // Sets a display property on every living particle.
    void updateAllParticles(platform::transition::Property key, double value);
    // One step of the effect: the frame loop calls it with the frame's time in seconds.
    void advanceTime(double dt);

    std::pair<double, double> getPosition() const { return particleSystem.getEmitterPosition(); }
    void setPosition(std::optional<double> x, std::optional<double> y) { particleSystem.setEmitterPosition(x, y); }
    const Color& getStartColor() const { return particleSystem.getStartColor(); }
    // Called, without arguments, each time the last living particle has died.
    void setCallback(std::function<void()> fn) { callback_ = std::move(fn); }

    const std::vector<ParticlePtr>& particles() const { return particles_; }
    std::optional<int> capacity() const { return capacity_; }
    double accumulator() const { return accumulator_; }

private:
    friend std::shared_ptr<PSManager> createPSManager(const PSManagerOptions& options);
    void chooseImage(const PSManagerOptions& options);
    void emit(double dt);
    ParticlePtr makeParticle() const;
    void joinLoop();
    void leaveLoop();

    std::weak_ptr<PSManager> self_;
    FacesPtr faces_;
    std::size_t sheetFrame_ = 1;
    bool sprites_ = false;
    std::vector<ParticlePtr> particles_;
    double accumulator_ = 0;
    double emissionTime_ = 0;  // seconds left; infinity: without end
    std::optional<int> capacity_;
    std::function<void()> callback_;
    bool shouldStop_ = false;
    std::optional<platform::runtime::Lifetime::Id> loopMembership_;
    platform::runtime::Lifetime lifetime_;
};

using PSManagerPtr = std::shared_ptr<PSManager>;

// A new manager with its particle group; the handle shares the group's ownership. A sprite
// descriptor that does not exist is logged and leaves the manager without particles.
PSManagerPtr createPSManager(const PSManagerOptions& options);
// Exits every running manager.
void cancelAll();

// The per-frame loop of every running manager. Its listener exists only while a manager runs.
class PSManagerLoop {
public:
    // Every step is 0.03 s while this is set (deterministic runs); read on every frame.
    static constexpr double fixedFrameTime = 0.03;
    bool FIX_PARTICLE_FRAMETIME = false;
    // The processor time the process has used, in seconds; tests put a clock of their own.
    std::function<double()> processorClock;

    static PSManagerLoop& getInstance();
    ~PSManagerLoop();

    std::size_t runningCount() const { return managers_.size(); }
    bool listening() const { return listener_ != 0; }

private:
    friend class PSManager;
    friend void cancelAll();
    PSManagerLoop();
    void join(PSManager* manager, std::weak_ptr<PSManager> handle);
    void leave(const PSManager* manager);
    bool contains(const PSManager* manager) const;
    void frame();
    void stopListening();

    std::vector<std::pair<const PSManager*, std::weak_ptr<PSManager>>> managers_;
    platform::ListenerId listener_ = 0;
    std::optional<double> lastClock_;
};

}  // namespace pellux::common::particle
