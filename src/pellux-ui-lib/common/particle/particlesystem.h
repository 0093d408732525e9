// The emitter model of a particle effect: the emission parameters of an emitter file, the birth
// of particles and their motion, in gravity mode (free particles under gravity, radial and
// tangential acceleration and an optional gravity point) or radial mode (particles circling the
// emitter and falling towards it).
//
// An emitter file is XML with one root element whose children are the parameters, each carrying
// its value in the attribute `value`, in `x` and `y`, or in `red`, `green`, `blue` and `alpha`.
// "r" below is a fresh draw in [-1, 1); a parameter p with its variance v yields p + v × r.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/common/particle/color.h"
#include "pellux-ui-lib/common/particle/particle.h"
#include "qvlib/value.h"

namespace pellux::common::particle {

struct GravityPoint {
    double x = 0;
    double y = 0;
    double force = 0;
    double friction = 1;
    double killRadius = 0;
};

// The options of an effect's start (the emitter model reads the file, the position and the
// gravity point; the manager reads the rest).
struct StartOptions {
    std::string psConfigFile;  // path among the app's resources, read on every start
    double emitterX = 0;
    double emitterY = 0;
    Value layout{};  // a layout id: the emitter goes where a container of that layout is placed
    std::optional<double> x{};  // without `layout`: the emitter goes to (x, y), a missing one 0
    std::optional<double> y{};
    std::optional<GravityPoint> gravityPoint{};
    std::optional<int> maxCapacity{};
    std::optional<double> duration{};  // seconds of emission; absent or -1: without end
};

// The parameters of an emitter file; angles and angular speeds in radians, rotations in degrees.
struct EmitterParams {
    int emitterType = 0;  // 1: radial mode, anything else: gravity mode
    double maxParticles = 0;
    double particleLifeSpan = 0;
    double particleLifespanVariance = 0;
    double sourcePositionVarianceX = 0;
    double sourcePositionVarianceY = 0;
    double angle = 0;
    double angleVariance = 0;
    double speed = 0;
    double speedVariance = 0;
    double gravityX = 0;
    double gravityY = 0;
    double radialAcceleration = 0;
    double radialAccelVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelVariance = 0;
    double maxRadius = 0;
    double maxRadiusVariance = 0;
    double minRadius = 0;
    double rotatePerSecond = 0;
    double rotatePerSecondVariance = 0;
    double startParticleSize = 0;
    double startParticleSizeVariance = 0;
    double finishParticleSize = 0;
    double FinishParticleSizeVariance = 0;
    double rotationStart = 0;
    double rotationStartVariance = 0;
    double rotationEnd = 0;
    double rotationEndVariance = 0;
    Color startColor;
    Color startColorVariance;
    Color finishColor;
    Color finishColorVariance;
    double blendFuncSource = 0;
    bool animated = false;
    bool random = false;
    double animationSpeed = 0;
    double animationSpeedVariance = 0;
};

// An XML file as nested records: each element's attributes are text fields of its record, each
// child element a sub-record under the child's name (a repeated name fills one shared record,
// the later attributes winning); text content is ignored. Nothing when the file cannot be read
// or parsed (logged with the file name).
std::optional<Value> readXmlRecords(const std::string& resourcePath);

class ParticleSystem {
public:
    double mEmitterX = 0;
    double mEmitterY = 0;
    // Particles per second: maxParticles / life span.
    double mEmissionRate = 0;
    std::optional<GravityPoint> gravityPoint;
    std::string blendMode = "normal";

    explicit ParticleSystem(RandomSource random = processRandom());

    // Reads the file, sets the emission rate, the emitter position and the gravity point; false
    // (logged with the file name, nothing changed) when the file is missing or incomplete.
    bool init(const StartOptions& options);
    // Loads the parameters of the emitter file; false, logged, and the old parameters kept when
    // the file cannot be read, lacks a required element or holds a value that is no number.
    bool parseConfig(const std::string& path);
    const EmitterParams& params() const { return params_; }

    void setEmitterPosition(std::optional<double> x, std::optional<double> y);
    std::pair<double, double> getEmitterPosition() const { return {mEmitterX, mEmitterY}; }

    // The birth of p; false when its drawn life is not positive (it is then not born).
    bool initParticle(Particle& p);
    void advanceParticle(Particle& p, double dt) const;

    void setBlendMode(std::optional<std::string> mode) { blendModeOverride_ = std::move(mode); }
    // While set, every particle's fill is this colour, components taken as display values 0-255.
    void setOverrideColor(std::optional<Color> color) { overrideColor_ = color; }
    double getMaxNumParticles() const { return params_.maxParticles; }
    const Color& getStartColor() const { return params_.startColor; }
    // A sprite particle's sequences over `frameCount` frames, drawn afresh for each particle:
    // "loop" (all frames, one pass in animationSpeed + animationSpeedVariance × r ms) and
    // "random" (one random frame).
    std::vector<SpriteSequence> getSpriteSheetData(std::size_t frameCount) const;

private:
    double r() const { return random_() * 2 - 1; }
    void applyLook(Particle& p) const;

    RandomSource random_;
    EmitterParams params_;
    std::optional<std::string> blendModeOverride_;
    std::optional<Color> overrideColor_;
};

inline ParticleSystem createParticleSystem(RandomSource random = processRandom()) {
    return ParticleSystem(std::move(random));
}

}  // namespace pellux::common::particle
