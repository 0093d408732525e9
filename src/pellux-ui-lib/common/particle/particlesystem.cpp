/*
 * Loads an emitter description from XML and uses it to give particles their birth state and move
 * them step by step. init() calls parseConfig(), which turns the file into a nested record, reads
 * it through a checking reader and replaces params_ only if no value was faulty. initParticle()
 * then draws a particle's starting values and its rates of change per second, and
 * advanceParticle() applies those rates. Both work from params_, so a configuration has to be
 * loaded first.
 */
#include "pellux-ui-lib/common/particle/particlesystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include <pugixml.hpp>

#include "pellux-ui-lib/common/particle/particlelog.h"
#include "platform/files/files.h"
#include "qvlib/logging/logger.h"

namespace pellux::common::particle {

namespace {

using platform::files::BaseDir;


// Factor from degrees to radians: 90 * degrees is about 1.571.
constexpr double degrees = std::numbers::pi / 180;

void fillRecord(const pugi::xml_node& node, Value& record) {
    // A child's slot starts out null and becomes an object here. <speed value="5"/> ends up as
    // {speed: {value: "5"}}; values stay strings until ParamReader converts them.
    if (!record.is_object()) record = Value::object();
    for (const pugi::xml_attribute& attribute : node.attributes()) record[attribute.name()] = attribute.value();
    for (const pugi::xml_node& child : node.children()) {
        // Text and comments are skipped. Elements repeated under one parent share a slot, so later
        // attributes overwrite earlier ones of the same name.
        if (child.type() == pugi::node_element) fillRecord(child, record[child.name()]);
    }
}

// Reads the parameters of one file's records, logging each fault with the file's name.
class ParamReader {
public:
    // Both arguments are kept as references and must outlive the reader.
    ParamReader(const Value& root, const std::string& file) : root_(root), file_(file) {}
    bool ok() const { return ok_; }

    bool has(const char* element) const { return root_.contains(element) && root_[element].is_object(); }

    // A fault yields 0 and clears ok_ instead of stopping, so one pass logs the faults of a whole
    // file; the caller must test ok() before using the values.
    double number(const char* element, const char* attribute = "value") {
        if (!has(element)) return fault(std::string("the element ") + element + " is missing");
        const Value& field = root_[element].value(attribute, Value());
        const std::string text = field.is_string() ? field.get<std::string>() : "";
        double value = 0;
        const char* begin = text.data();
        const char* end = begin + text.size();
        while (begin != end && *begin == ' ') ++begin;
        // std::from_chars accepts neither leading spaces nor a plus sign, so both are skipped by
        // hand.
        if (begin != end && *begin == '+') ++begin;
        const auto [stop, error] = std::from_chars(begin, end, value);
        // Demanding that the parse reach the end rejects "12px" and "12 ". The finite test is
        // needed because from_chars also accepts "inf" and "nan".
        if (error != std::errc() || stop == begin || stop != end || !std::isfinite(value)) {
            return fault(std::string("the attribute ") + attribute + " of " + element + " is no number (\"" + text + "\")");
        }
        return value;
    }

    Color color(const char* element) {
        return {number(element, "red"), number(element, "green"), number(element, "blue"), number(element, "alpha")};
    }

    // Just the exact text "True" counts; "true", "1" or a missing element gives false without a
    // fault.
    bool flag(const char* element) const { return has(element) && root_[element].value("value", Value()) == "True"; }

private:
    double fault(const std::string& what) {
        particlesLogger().error("particles: " + file_ + ": " + what);
        ok_ = false;
        return 0;
    }

    const Value& root_;
    const std::string& file_;
    bool ok_ = true;
};

// Pairs an element name with the member it fills, so that parseConfig() can read the plain numbers
// in a loop.
struct NumberParam {
    const char* element;
    double EmitterParams::*field;
};

// Each element listed here is required, as number() faults on a missing one. Names are matched
// exactly, including the capital F of FinishParticleSizeVariance.
constexpr NumberParam plainParams[] = {
    {"maxParticles", &EmitterParams::maxParticles},
    {"particleLifeSpan", &EmitterParams::particleLifeSpan},
    {"particleLifespanVariance", &EmitterParams::particleLifespanVariance},
    {"speed", &EmitterParams::speed},
    {"speedVariance", &EmitterParams::speedVariance},
    {"radialAcceleration", &EmitterParams::radialAcceleration},
    {"radialAccelVariance", &EmitterParams::radialAccelVariance},
    {"tangentialAcceleration", &EmitterParams::tangentialAcceleration},
    {"tangentialAccelVariance", &EmitterParams::tangentialAccelVariance},
    {"maxRadius", &EmitterParams::maxRadius},
    {"maxRadiusVariance", &EmitterParams::maxRadiusVariance},
    {"minRadius", &EmitterParams::minRadius},
    {"startParticleSize", &EmitterParams::startParticleSize},
    {"startParticleSizeVariance", &EmitterParams::startParticleSizeVariance},
    {"finishParticleSize", &EmitterParams::finishParticleSize},
    {"FinishParticleSizeVariance", &EmitterParams::FinishParticleSizeVariance},
    {"rotationStart", &EmitterParams::rotationStart},
    {"rotationStartVariance", &EmitterParams::rotationStartVariance},
    {"rotationEnd", &EmitterParams::rotationEnd},
    {"rotationEndVariance", &EmitterParams::rotationEndVariance},
    {"blendFuncSource", &EmitterParams::blendFuncSource},
};

// Read in degrees, kept in radians.
constexpr NumberParam angularParams[] = {
    {"angle", &EmitterParams::angle},
    {"angleVariance", &EmitterParams::angleVariance},
    {"rotatePerSecond", &EmitterParams::rotatePerSecond},
    {"rotatePerSecondVariance", &EmitterParams::rotatePerSecondVariance},
};

Color plus(const Color& base, const Color& variance, const std::function<double()>& r) {
    // Each component gets its own draw, and the braces fix the order r, g, b, a. The result may
    // leave 0 to 1.
    return {base.r + variance.r * r(), base.g + variance.g * r(), base.b + variance.b * r(), base.a + variance.a * r()};
}

platform::draw::Color displayColor(const Color& c) {
    // Clamps for display alone; the particle's own colour keeps its unclamped value, so its linear
    // change over time is not disturbed.
    auto channel = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

std::optional<Value> readXmlRecords(const std::string& resourcePath) {
    const auto text = platform::files::Files::getInstance().read(BaseDir::resources, resourcePath);
    if (!text) {
        particlesLogger().error("particles: the emitter file " + resourcePath + " cannot be read");
        return std::nullopt;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    if (!parsed) {
        particlesLogger().error("particles: the emitter file " + resourcePath + " is no XML (" + parsed.description() +
                       " at byte " + std::to_string(parsed.offset) + ")");
        return std::nullopt;
    }
    Value record = Value::object();
    if (const pugi::xml_node root = document.document_element()) fillRecord(root, record);
    return record;
}

ParticleSystem::ParticleSystem(RandomSource random) : random_(std::move(random)) {}

bool ParticleSystem::parseConfig(const std::string& path) {
    const auto root = readXmlRecords(path);
    if (!root) return false;
    ParamReader read(*root, path);
    // Values go into a local set first, so a faulty file leaves the earlier params_ untouched.
    EmitterParams p;
    // Type 1 selects the circling motion in advanceParticle(); other numbers are taken as 0, the
    // motion by velocity.
    p.emitterType = read.number("emitterType") == 1 ? 1 : 0;
    for (const NumberParam& param : plainParams) p.*param.field = read.number(param.element);
    for (const NumberParam& param : angularParams) p.*param.field = read.number(param.element) * degrees;
    p.sourcePositionVarianceX = read.number("sourcePositionVariance", "x");
    p.sourcePositionVarianceY = read.number("sourcePositionVariance", "y");
    p.gravityX = read.number("gravity", "x");
    p.gravityY = read.number("gravity", "y");
    p.startColor = read.color("startColor");
    p.startColorVariance = read.color("startColorVariance");
    p.finishColor = read.color("finishColor");
    p.finishColorVariance = read.color("finishColorVariance");
    p.animated = read.flag("animated");
    // This tests for the element, not its value: with `animated` present, even as "False", both
    // animation speeds are required and `random` is not read.
    if (read.has("animated")) {
        p.animationSpeed = read.number("animationSpeed");
        p.animationSpeedVariance = read.number("animationSpeedVariance");
    } else {
        p.random = read.flag("random");
    }
    if (!read.ok()) return false;
    // Keeps the division in init() finite when the file gives a life span of zero or less.
    p.particleLifeSpan = std::max(0.01, p.particleLifeSpan);
    params_ = p;
    blendMode = "normal";
    return true;
}

bool ParticleSystem::init(const StartOptions& options) {
    if (!parseConfig(options.psConfigFile)) return false;
    // Births per second that keep about maxParticles alive: 100 particles living 2 s need 50 a
    // second. A failed parse returns earlier, leaving rate, position and gravity point as they
    // were.
    mEmissionRate = params_.maxParticles / params_.particleLifeSpan;
    setEmitterPosition(options.emitterX, options.emitterY);
    gravityPoint = options.gravityPoint;
    return true;
}

void ParticleSystem::setEmitterPosition(std::optional<double> x, std::optional<double> y) {
    // A missing coordinate means 0, not the present position.
    mEmitterX = x.value_or(0);
    mEmitterY = y.value_or(0);
}

bool ParticleSystem::initParticle(Particle& p) {
    const EmitterParams& e = params_;
    const double life = e.particleLifeSpan + e.particleLifespanVariance * r();
    // Returns before the particle is touched, so on false the caller must not treat it as born.
    // The rates below divide by life and need it positive.
    if (life <= 0) return false;
    p.currentTime = 0;
    p.totalTime = life;

    p.x = mEmitterX + e.sourcePositionVarianceX * r();
    p.y = mEmitterY + e.sourcePositionVarianceY * r();
    // The start point is the emitter itself, not the scattered birth position; radial and
    // tangential pulls are measured from it.
    p.startX = mEmitterX;
    p.startY = mEmitterY;

    const double direction = e.angle + e.angleVariance * r();
    const double speed = e.speed + e.speedVariance * r();
    p.velocityX = speed * std::cos(direction);
    p.velocityY = speed * std::sin(direction);

    p.emitRadius = e.maxRadius + e.maxRadiusVariance * r();
    // The shrink rate leaves out the drawn variance: with maxRadius 100 and a life of 2 s it is 50
    // per second, so a particle born at radius 120 ends at 20.
    p.emitRadiusDelta = e.maxRadius / life;
    p.emitAngleRad = e.angle + e.angleVariance * r();
    p.emitAngleDeltaRad = e.rotatePerSecond + e.rotatePerSecondVariance * r();

    p.radialAcceleration = e.radialAcceleration + e.radialAccelVariance * r();
    p.tangentialAcceleration = e.tangentialAcceleration + e.tangentialAccelVariance * r();

    // Sizes are in points and become scales through Particle::size. From 64 to 32 points in 2 s,
    // the scale starts at 2 and changes by -0.5 per second, ending at 1.
    const double startSize = std::max(0.1, e.startParticleSize + e.startParticleSizeVariance * r());
    const double finishSize = std::max(0.1, e.finishParticleSize + e.FinishParticleSizeVariance * r());
    p.xScale = p.yScale = std::max(0.01, startSize / Particle::size);
    p.scaleDelta = (finishSize - startSize) / life / Particle::size;

    const auto draw = [this] { return r(); };
    p.colorArgb = plus(e.startColor, e.startColorVariance, draw);
    const Color endColor = plus(e.finishColor, e.finishColorVariance, draw);
    // Change per second that reaches the end colour as life runs out: red from 0.2 to 0.8 in 3 s
    // gives 0.2 per second.
    p.colorArgbDelta = {(endColor.r - p.colorArgb.r) / life, (endColor.g - p.colorArgb.g) / life,
                        (endColor.b - p.colorArgb.b) / life, (endColor.a - p.colorArgb.a) / life};

    const double startRotation = e.rotationStart + e.rotationStartVariance * r();
    const double endRotation = e.rotationEnd + e.rotationEndVariance * r();
    p.rotation = startRotation;
    p.rotationDelta = (endRotation - startRotation) / life;

    p.fill = displayColor(p.colorArgb);
    p.blendMode = "normal";
    // play() stores the present age as the start of the sequence, so currentTime must have been
    // reset before this.
    if (e.animated) {
        p.play("loop");
    } else if (e.random) {
        p.play("random");
    }
    return true;
}

void ParticleSystem::advanceParticle(Particle& p, double dt) const {
    const EmitterParams& e = params_;
    // Cuts the last step to the life that is left: at age 1.9 of 2, a dt of 0.25 becomes 0.1. A
    // particle is finished once currentTime reaches totalTime; removing it is up to the caller.
    dt = std::min(dt, p.totalTime - p.currentTime);
    p.currentTime += dt;

    if (e.emitterType == 1) {
        // The position is recomputed from angle and radius around the emitter's present place, so
        // these particles follow a moving emitter and ignore velocity and gravity.
        p.emitAngleRad += p.emitAngleDeltaRad * dt;
        p.emitRadius -= p.emitRadiusDelta * dt;
        p.x = mEmitterX - std::cos(p.emitAngleRad) * p.emitRadius;
        p.y = mEmitterY - std::sin(p.emitAngleRad) * p.emitRadius;
        // Falling below the inner radius ends the life early by setting the age to its limit.
        if (p.emitRadius < e.minRadius) p.currentTime = p.totalTime;
    } else {
        const double dx = p.x - p.startX;
        const double dy = p.y - p.startY;
        // The floor avoids a division by zero on the start point, where ux and uy become 0 and
        // gravity alone acts.
        const double n = std::max(0.01, std::hypot(dx, dy));
        const double ux = dx / n;
        const double uy = dy / n;
        // (-uy, ux) is the outward direction turned by a right angle. For ux 1, uy 0, radial 5 and
        // tangential 3, the pull is (5, 3) plus gravity.
        const double ax = e.gravityX + ux * p.radialAcceleration - uy * p.tangentialAcceleration;
        const double ay = e.gravityY + uy * p.radialAcceleration + ux * p.tangentialAcceleration;
        p.velocityX += dt * ax;
        p.velocityY += dt * ay;
        if (gravityPoint) {
            const double gx = gravityPoint->x - p.x;
            const double gy = gravityPoint->y - p.y;
            const double m = std::hypot(gx, gy);
            if (m < gravityPoint->killRadius) p.currentTime = p.totalTime;
            // Once per step, not scaled by dt; a particle right on the point is pulled nowhere.
            const double vx = m > 0 ? gx / m : 0;
            const double vy = m > 0 ? gy / m : 0;
            // Friction scales the whole velocity, including what gravity added above, so a value
            // below 1 slows the particle at every step.
            p.velocityX = (p.velocityX + vx * gravityPoint->force) * gravityPoint->friction;
            p.velocityY = (p.velocityY + vy * gravityPoint->force) * gravityPoint->friction;
        }
        // Uses the velocity just updated, so this step's acceleration already shows in the
        // position.
        p.x += p.velocityX * dt;
        p.y += p.velocityY * dt;
    }

    // The floor keeps a shrinking particle from reaching scale zero or turning negative.
    p.xScale = p.yScale = std::max(0.01, p.xScale + p.scaleDelta * dt);
    p.rotation += p.rotationDelta * dt;
    p.colorArgb.r += p.colorArgbDelta.r * dt;
    p.colorArgb.g += p.colorArgbDelta.g * dt;
    p.colorArgb.b += p.colorArgbDelta.b * dt;
    p.colorArgb.a += p.colorArgbDelta.a * dt;
    // Runs after the colour update, so the fill shows this step's colour.
    applyLook(p);
}

void ParticleSystem::applyLook(Particle& p) const {
    if (overrideColor_) {
        // The override is given in 0 to 255, so 127.5 becomes 0.5. It also replaces the alpha and
        // thus hides the fade over life, while colorArgb keeps changing underneath.
        p.fill = displayColor({overrideColor_->r / 255, overrideColor_->g / 255, overrideColor_->b / 255,
                               overrideColor_->a / 255});
    } else {
        p.fill = displayColor(p.colorArgb);
    }
    p.blendMode = blendModeOverride_ ? *blendModeOverride_ : "normal";
}

std::vector<SpriteSequence> ParticleSystem::getSpriteSheetData(std::size_t frameCount) const {
    const std::size_t frames = std::max<std::size_t>(1, frameCount);
    // With 8 frames a draw of 0.5 gives frame 5; the minimum guards against a source that returns
    // 1. The frame is drawn once per call, so particles given the same data share it.
    const auto randomFrame = std::min(frames, 1 + static_cast<std::size_t>(random_() * static_cast<double>(frames)));
    // The animation speed serves as the time of one pass in ms, so a larger value plays slower.
    // The "random" sequence has a single frame, so its time does not matter.
    return {{"loop", 1, frames, params_.animationSpeed + params_.animationSpeedVariance * r()},
            {"random", randomFrame, 1, 1000}};
}

}  // namespace pellux::common::particle
