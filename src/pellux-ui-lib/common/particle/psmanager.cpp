/*
 * Runs particle effects from start to removal: a manager lives inside its display group, takes its
 * image source when it is created and its emitter file on start. One frame listener measures the
 * step and hands it to the running managers, which first advance and sweep their living particles
 * and then emit new ones. Membership in that loop is tied to the group's lifetime, so a removed
 * group drops out of it. When emission time runs out, the particles already born live on until
 * their own time ends.
 */
#include "pellux-ui-lib/common/particle/psmanager.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <utility>

#include "pellux-ui-lib/common/particle/particlelog.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/display/spritesheetdata.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace pellux::common::particle {

namespace {

using platform::display::Frame;
using platform::display::Group;

constexpr double endless = std::numeric_limits<double>::infinity();


double processSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The frames keep the descriptor's order, and a rectangle field that is missing or no number
// becomes 0.
std::vector<Frame> textureRects(const Value& descriptor) {
    std::vector<Frame> frames;
    for (const Value& frame : qvlib::member(descriptor, "frames")) {
        const Value& rect = qvlib::member(frame, "textureRect");
        frames.push_back({qvlib::numberOr(qvlib::member(rect, "x"), 0), qvlib::numberOr(qvlib::member(rect, "y"), 0),
                          qvlib::numberOr(qvlib::member(rect, "width"), 0),
                          qvlib::numberOr(qvlib::member(rect, "height"), 0)});
    }
    return frames;
}

}  // namespace

// The group owns the manager, while the manager points back with a raw pointer, so the two form no
// ownership cycle. `self_` must be set before `start`, which hands it to the loop.
PSManagerPtr createPSManager(const PSManagerOptions& options) {
    auto group = Group::create();
    auto manager = group->own(std::make_shared<PSManager>(options.random));
    manager->self_ = manager;
    manager->imageGroup = group.get();
    manager->capacity_ = options.maxCapacity;
    manager->lifetime_.bindTo(*group);
    manager->chooseImage(options);
    if (options.blendMode) manager->particleSystem.setBlendMode(options.blendMode);
    return manager;
}

// Sheet mode wins over sprite mode, and each needs both of its options; otherwise the plain
// texture is used. An unknown descriptor leaves `faces_` null, and `makeParticle` then yields
// nothing.
void PSManager::chooseImage(const PSManagerOptions& options) {
    if (options.sheetOptions && !options.sheetTexture.empty()) {
        sheetOptions = options.sheetOptions;
        imageSheet = platform::display::newImageSheet(options.sheetTexture, sheetOptions->getSheet());
        faces_ = Faces::ofSheet(imageSheet);
        sheetFrame_ = sheetOptions->getFrameIndex("texture");
    } else if (!options.spriteSheetData.empty() && !options.spriteSheetTexture.empty()) {
        const auto descriptor = qvlib::display::getSpriteSheetData(options.spriteSheetData);
        if (!descriptor) return;
        spriteData = *descriptor;
        spriteSheet = platform::display::newImageSheet(options.spriteSheetTexture, textureRects(spriteData));
        faces_ = Faces::ofSheet(spriteSheet);
        sprites_ = true;
    } else {
        faces_ = Faces::ofFile(options.texture);
    }
}

bool PSManager::start(const StartOptions& options) {
    if (options.maxCapacity) capacity_ = options.maxCapacity;
    if (!particleSystem.init(options)) {
        particlesLogger().error("particles: the effect of " + options.psConfigFile + " does not start");
        return false;
    }
    // A capacity from the options wins over the file's. Once taken from the file it is kept for
    // later starts too. The clamp comes before the cast because converting a double outside the
    // int range is undefined; 250.7 becomes 250.
    if (!capacity_) {
        const double maxParticles = particleSystem.getMaxNumParticles();
        capacity_ = static_cast<int>(std::clamp(maxParticles, 0.0, double(std::numeric_limits<int>::max())));
    }
    if (particleSystem.mEmissionRate != 0) {
        emissionTime_ = options.duration && *options.duration != -1 ? *options.duration : endless;
    }
    // Placed after `init`, which sets the emitter position itself and would overwrite this one. A
    // layout wins over `x` and `y`.
    if (!options.layout.is_null()) {
        const Value placed = layouts::LayoutManager::getInstance().getDataFor(options.layout);
        setPosition(qvlib::numberField(placed, "x"), qvlib::numberField(placed, "y"));
    } else if (options.x || options.y) {
        setPosition(options.x.value_or(0), options.y.value_or(0));
    }
    // A restart while running keeps its place in the loop and withdraws a pending `finalize`.
    if (!isRunning) joinLoop();
    shouldStop_ = false;
    isRunning = true;
    return true;
}

void PSManager::pause() {
    emissionTime_ = 0;
    if (isRunning) leaveLoop();
    isRunning = false;
}

void PSManager::stop() {
    pause();
    while (!particles_.empty()) {
        particles_.back()->removeSelf();
        particles_.pop_back();
    }
}

void PSManager::finalize() { shouldStop_ = true; }

// The group is removed last because it owns this manager; no member may be touched after that.
void PSManager::exit() {
    stop();
    imageSheet = nullptr;
    spriteSheet = nullptr;
    faces_ = nullptr;
    imageGroup->removeSelf();
}

platform::display::GroupPtr PSManager::getGrp() const {
    return std::static_pointer_cast<Group>(imageGroup->shared_from_this());
}

void PSManager::updateAllParticles(platform::transition::Property key, double value) {
    for (const auto& particle : particles_) platform::transition::setProperty(*particle, key, value);
}

// Survivors are moved down over the dead, so birth order is kept: of A, B, C with B dead, C moves
// to index 1 and the list shrinks to 2. Age is tested before the advance, so a particle reaching
// its total time in this step is removed in the next.
void PSManager::advanceTime(double dt) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& particle = *particles_[i];
        if (particle.currentTime < particle.totalTime) {
            particleSystem.advanceParticle(particle, dt);
            if (kept != i) particles_[kept] = std::move(particles_[i]);
            ++kept;
        } else {
            particle.removeSelf();
        }
    }
    const bool died = kept < particles_.size();
    particles_.resize(kept);
    // Only a step in which a particle died gets here, so an effect that is merely empty makes no
    // call. The callback runs before the flag is read: a `start` inside it clears `shouldStop_`
    // and the effect goes on.
    if (died && particles_.empty()) {
        if (callback_) callback_();
        if (shouldStop_) {
            shouldStop_ = false;
            stop();
        }
    }
    // Emission follows the sweep so that places freed by the dead can be filled in the same step.
    if (!shouldStop_ && emissionTime_ > 0 && particleSystem.mEmissionRate > 0) emit(dt);
}

// Emissions due while the effect is full are dropped, not deferred; the accumulator carries
// what is left (possibly negative) to the next step.
void PSManager::emit(double dt) {
    // At 50 particles per second the period is 0.02 s. From an accumulator of 0, a step of 0.05 s
    // gives births at 0.05, 0.03 and 0.01 and leaves -0.01.
    const double period = 1 / particleSystem.mEmissionRate;
    accumulator_ += dt;
    while (accumulator_ > 0) {
        if (static_cast<int>(particles_.size()) < capacity_.value_or(0)) {
            if (ParticlePtr particle = makeParticle()) {
                imageGroup->insert(particle);
                if (particleSystem.initParticle(*particle)) {
                    // The newborn is advanced by the time since it was due, which spreads the
                    // births of one step along their paths instead of bunching them at the
                    // emitter.
                    particleSystem.advanceParticle(*particle, accumulator_);
                    particles_.push_back(std::move(particle));
                } else {
                    particle->removeSelf();
                }
            }
        }
        accumulator_ -= period;
    }
    if (emissionTime_ != endless) emissionTime_ = std::max(0.0, emissionTime_ - dt);
}

ParticlePtr PSManager::makeParticle() const {
    if (!faces_) return nullptr;
    if (sprites_) return createParticle({faces_, particleSystem.getSpriteSheetData(faces_->frameCount()), nullptr, 1});
    return createParticle({nullptr, {}, faces_, sheetFrame_});
}

void PSManager::joinLoop() {
    PSManagerLoop::getInstance().join(this, self_);
    // The hold ties leaving the loop to the lifetime of the group. `find` is used so that teardown
    // does not create a loop that is already gone.
    loopMembership_ = lifetime_.hold([this] {
        if (auto* loop = platform::Singleton<PSManagerLoop>::find()) loop->leave(this);
    });
}

void PSManager::leaveLoop() {
    if (loopMembership_) lifetime_.cancel(*std::exchange(loopMembership_, std::nullopt));
}

void cancelAll() {
    auto* loop = platform::Singleton<PSManagerLoop>::find();
    if (!loop) return;
    // Iterates over a copy, since each `exit` takes its manager out of `managers_`. The locked
    // handle keeps the manager alive while its group is removed.
    const auto running = loop->managers_;
    for (const auto& [raw, handle] : running) {
        if (const auto manager = handle.lock()) manager->exit();
    }
}

PSManagerLoop& PSManagerLoop::getInstance() {
    return platform::Singleton<PSManagerLoop>::get([] { return new PSManagerLoop(); });
}

PSManagerLoop::PSManagerLoop() : processorClock(processSeconds) {}

PSManagerLoop::~PSManagerLoop() { stopListening(); }

void PSManagerLoop::join(PSManager* manager, std::weak_ptr<PSManager> handle) {
    if (contains(manager)) return;
    managers_.emplace_back(manager, std::move(handle));
    if (listener_ == 0) {
        // A new run measures its first frame from nothing: the first step is 0.
        lastClock_.reset();
        listener_ = platform::runtime::Runtime::getInstance().addFrameListener([this] { frame(); });
    }
}

void PSManagerLoop::leave(const PSManager* manager) {
    std::erase_if(managers_, [manager](const auto& entry) { return entry.first == manager; });
    if (managers_.empty()) stopListening();
}

bool PSManagerLoop::contains(const PSManager* manager) const {
    return std::any_of(managers_.begin(), managers_.end(), [manager](const auto& entry) { return entry.first == manager; });
}

void PSManagerLoop::frame() {
    if (managers_.empty()) {
        stopListening();
        return;
    }
    const double now = processorClock();
    // Clock readings of 1.00 and 1.02 after a fresh start give steps of 0 and 0.02. The fixed
    // frame time replaces even that first 0.
    double dt = lastClock_ ? now - *lastClock_ : 0;
    lastClock_ = now;
    if (FIX_PARTICLE_FRAMETIME) dt = fixedFrameTime;
    // A manager that stops during the frame leaves the list; the others still take their step.
    const auto running = managers_;
    for (const auto& [raw, handle] : running) {
        // The raw pointer is only compared, not followed, so an entry whose manager is gone does
        // no harm. A manager joining during the frame takes its first step in the next one.
        if (!contains(raw)) continue;
        if (const auto manager = handle.lock()) manager->advanceTime(dt);
    }
}

void PSManagerLoop::stopListening() {
    if (listener_ == 0) return;
    platform::runtime::Runtime::getInstance().removeFrameListener(std::exchange(listener_, 0));
}

}  // namespace pellux::common::particle
