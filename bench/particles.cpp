// A particle effect at full capacity: one step of a manager whose 1000 particles are all alive
// (each death refilled at the emission rate, births advanced and born through the emitter
// model, particles as display objects in the effect's group), beside the same motion on plain
// records in an array.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "common/game_process.h"
#include "common/ratios.h"
#include "pellux-ui-lib/common/particle/psmanager.h"
#include "platform/files/files.h"

namespace {

using namespace pellux::common::particle;
using platform::files::BaseDir;
using platform::files::Files;

// Particles moved per iteration on both sides, and the item count each reports. The emitter file
// repeats it as the text "1000", so the two have to change together.
constexpr int capacity = 1000;
constexpr double step = 0.03;

// 1000 particles a second living 0.5 to 1.5 s in gravity mode: the effect stays full.
void writeEmitter() {
    const auto folder = Files::getInstance().root(BaseDir::temporary) / "bench_particles";
    std::filesystem::create_directories(folder);
    Files::getInstance().setRoot(BaseDir::resources, folder);
    // The stream is flushed and closed when this function returns, so the file is complete before
    // `start` is given its name.
    std::ofstream file(folder / "full.xml");
    file << "<particleEmitterConfig>";
    // The bare benchmark repeats these numbers as literals in `birth` and in its motion loop, so a
    // change here needs the same change there or the two sides no longer do like work.
    const char* values[][2] = {
        {"emitterType", "0"}, {"maxParticles", "1000"}, {"particleLifeSpan", "1"},
        {"particleLifespanVariance", "0.5"}, {"angle", "270"}, {"angleVariance", "30"}, {"speed", "120"},
        {"speedVariance", "40"}, {"radialAcceleration", "10"}, {"radialAccelVariance", "5"},
        {"tangentialAcceleration", "5"}, {"tangentialAccelVariance", "5"}, {"maxRadius", "0"},
        {"maxRadiusVariance", "0"}, {"minRadius", "0"}, {"rotatePerSecond", "0"}, {"rotatePerSecondVariance", "0"},
        {"startParticleSize", "20"}, {"startParticleSizeVariance", "5"}, {"finishParticleSize", "5"},
        {"FinishParticleSizeVariance", "2"}, {"rotationStart", "0"}, {"rotationStartVariance", "90"},
        {"rotationEnd", "180"}, {"rotationEndVariance", "90"}, {"blendFuncSource", "770"},
    };
    for (const auto& [element, value] : values) file << "<" << element << " value=\"" << value << "\"/>";
    file << "<sourcePositionVariance x=\"10\" y=\"0\"/><gravity x=\"0\" y=\"150\"/>";
    for (const char* colour : {"startColor", "startColorVariance", "finishColor", "finishColorVariance"})
        file << "<" << colour << " red=\"0.5\" green=\"0.5\" blue=\"0.5\" alpha=\"0.5\"/>";
    file << "</particleEmitterConfig>";
}

void managerAtFullCapacity(benchmark::State& state) {
    bench::freshProcess();
    writeEmitter();
    PSManagerOptions options;
    options.texture = "spark.png";
    options.maxCapacity = capacity;
    const auto effect = createPSManager(options);
    // Stepped by hand: the frame loop runs only on frames of the runtime, which stands still here.
    effect->start({.psConfigFile = "full.xml", .x = 160, .y = 400});
    // 100 steps of 0.03 s make 3 s, twice the longest life of 1.5 s, so the first births are gone
    // and deaths are spread out before timing begins.
    for (int i = 0; i < 100; ++i) effect->advanceTime(step);
    for (auto _ : state) effect->advanceTime(step);
    // The item count below assumes a full effect; this reports how many particles were really
    // there after the last step.
    state.counters["living"] = static_cast<double>(effect->particles().size());
    state.SetItemsProcessed(state.iterations() * capacity);
    effect->exit();
    bench::freshProcess();
}

// The same gravity-mode motion, dying and refilling on plain records.
struct Bare {
    // Positions and speeds are per second units, `radial` and `tangential` are accelerations, and
    // both deltas are changes per second of life.
    double x, y, vx, vy, startX, startY, radial, tangential, scale, scaleDelta, rotation, rotationDelta;
    double colour[4], colourDelta[4];
    double time, life;
};

void bareParticles(benchmark::State& state) {
    // The fixed seed gives every repetition the same sequence of births.
    std::mt19937_64 engine(7);
    std::uniform_real_distribution<double> uniform(-1, 1);
    auto r = [&] { return uniform(engine); };
    auto birth = [&](Bare& p) {
        // Set first because the deltas below divide by it; it stays between 0.5 and 1.5, so never
        // zero.
        p.life = 1 + 0.5 * r();
        p.time = 0;
        p.x = p.startX = 160 + 10 * r();
        p.y = p.startY = 400;
        const double angle = (270 + 30 * r()) * M_PI / 180;
        const double speed = 120 + 40 * r();
        p.vx = speed * std::cos(angle);
        p.vy = speed * std::sin(angle);
        p.radial = 10 + 5 * r();
        p.tangential = 5 + 5 * r();
        p.scale = (20 + 5 * r()) / 32;
        // Reaches the finish size exactly at the end of life: from 20 / 32 = 0.625 to 5 / 32 =
        // 0.156 in 1 s is about -0.469 a second.
        p.scaleDelta = ((5 + 2 * r()) / 32 - p.scale) / p.life;
        p.rotation = 90 * r();
        p.rotationDelta = (180 + 90 * r() - p.rotation) / p.life;
        for (int c = 0; c < 4; ++c) {
            p.colour[c] = 0.5 + 0.5 * r();
            p.colourDelta[c] = (0.5 + 0.5 * r() - p.colour[c]) / p.life;
        }
    };
    std::vector<Bare> particles(capacity);
    for (auto& p : particles) birth(p);
    for (auto _ : state) {
        for (auto& p : particles) {
            // Rebirth comes before the motion, so a replaced particle still moves in this step and
            // all 1000 are worked on each time.
            if (p.time >= p.life) birth(p);
            // The last step is cut to the life that remains, so size, rotation and colour don't
            // run past their finish values. With a life of 1 s, 33 steps reach 0.99 and the next
            // is about 0.01.
            const double dt = std::min(step, p.life - p.time);
            p.time += dt;
            const double dx = p.x - p.startX, dy = p.y - p.startY;
            // A newborn sits on its start point, where the distance is 0; the floor avoids 0 / 0
            // and leaves gravity alone to act on it.
            const double n = std::max(0.01, std::hypot(dx, dy));
            const double ux = dx / n, uy = dy / n;
            // Radial pull follows (ux, uy), tangential its perpendicular (-uy, ux).
            p.vx += dt * (ux * p.radial - uy * p.tangential);
            p.vy += dt * (150 + uy * p.radial + ux * p.tangential);
            // Uses the velocity just updated, so the order of these lines affects the path.
            p.x += p.vx * dt;
            p.y += p.vy * dt;
            p.scale = std::max(0.01, p.scale + p.scaleDelta * dt);
            p.rotation += p.rotationDelta * dt;
            for (int c = 0; c < 4; ++c) p.colour[c] += p.colourDelta[c] * dt;
        }
        benchmark::DoNotOptimize(particles.data());
    }
    state.SetItemsProcessed(state.iterations() * capacity);
}

BENCHMARK(managerAtFullCapacity)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(bareParticles)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(argc, argv,
                                {{"particle manager at full capacity / bare particle records", "managerAtFullCapacity",
                                  "bareParticles", 4.0, bench::Clock::cpu}});
}
