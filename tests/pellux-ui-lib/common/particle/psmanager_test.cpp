/*
 * Runs particle effects from emitter files written on the fly and checks births, motion, death and
 * drawing step by step. The fixture points the resource folder at a temporary one, and its helpers
 * write variations of one motionless emitter, create managers with a seeded random source and
 * advance the runtime frame by frame. Managers that have started are stepped by the shared
 * PSManagerLoop, by default with a fixed 0.03 s per frame, so ages and positions can be computed
 * by hand. Other tests cover the processor clock, the loop's list of running managers, faulty
 * files, XML reading and the two kinds of sheets.
 */
#include "pellux-ui-lib/common/particle/psmanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::common::particle {
namespace {

using platform::files::BaseDir;
using platform::files::Files;
using platform::runtime::Runtime;

// A still gravity-mode emitter: 73 particles per second of one second each, nothing varies.
const std::map<std::string, std::string> stillEmitter = {
    {"emitterType", "value=\"0\""},
    {"maxParticles", "value=\"73\""},
    {"particleLifeSpan", "value=\"1\""},
    {"particleLifespanVariance", "value=\"0\""},
    {"sourcePositionVariance", "x=\"0\" y=\"0\""},
    {"angle", "value=\"90\""},
    {"angleVariance", "value=\"0\""},
    {"speed", "value=\"0\""},
    {"speedVariance", "value=\"0\""},
    {"gravity", "x=\"0\" y=\"0\""},
    {"radialAcceleration", "value=\"0\""},
    {"radialAccelVariance", "value=\"0\""},
    {"tangentialAcceleration", "value=\"0\""},
    {"tangentialAccelVariance", "value=\"0\""},
    {"maxRadius", "value=\"0\""},
    {"maxRadiusVariance", "value=\"0\""},
    {"minRadius", "value=\"0\""},
    {"rotatePerSecond", "value=\"0\""},
    {"rotatePerSecondVariance", "value=\"0\""},
    {"startParticleSize", "value=\"32\""},
    {"startParticleSizeVariance", "value=\"0\""},
    {"finishParticleSize", "value=\"16\""},
    {"FinishParticleSizeVariance", "value=\"0\""},
    {"rotationStart", "value=\"0\""},
    {"rotationStartVariance", "value=\"0\""},
    {"rotationEnd", "value=\"0\""},
    {"rotationEndVariance", "value=\"0\""},
    {"startColor", "red=\"1\" green=\"0.5\" blue=\"0\" alpha=\"1\""},
    {"startColorVariance", "red=\"0\" green=\"0\" blue=\"0\" alpha=\"0\""},
    {"finishColor", "red=\"1\" green=\"0.5\" blue=\"0\" alpha=\"0\""},
    {"finishColorVariance", "red=\"0\" green=\"0\" blue=\"0\" alpha=\"0\""},
    {"blendFuncSource", "value=\"770\""},
};

class ParticlesTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        resources = Files::getInstance().root(BaseDir::temporary) / "particle_resources";
        std::filesystem::create_directories(resources);
        // Emitter files and descriptors are looked up under the resource root, so it has to point
        // at the folder the tests write to before an effect starts.
        Files::getInstance().setRoot(BaseDir::resources, resources);
        // Each frame now counts as 0.03 s whatever the processor does. The loop is shared by all
        // tests and one of them turns this off, so it is set again for each.
        PSManagerLoop::getInstance().FIX_PARTICLE_FRAMETIME = true;
    }

    // Writes an emitter file of the still emitter with some elements replaced ("" drops one).
    std::string emitter(const std::string& name, const std::map<std::string, std::string>& changes = {}) {
        std::ofstream file(resources / name);
        file << "<particleEmitterConfig>\n  <texture name=\"ignored.png\"/>\n";
        // The pair is taken by value, so replacing the attributes below changes a copy and leaves
        // the shared map as it is.
        for (auto [element, attributes] : stillEmitter) {
            if (const auto it = changes.find(element); it != changes.end()) attributes = it->second;
            if (!attributes.empty()) file << "  <" << element << " " << attributes << "/>\n";
        }
        // Elements the still emitter does not have, such as "animated", are appended here; the
        // first loop can just replace or drop known ones.
        for (const auto& [element, attributes] : changes) {
            if (!stillEmitter.count(element)) file << "  <" << element << " " << attributes << "/>\n";
        }
        file << "</particleEmitterConfig>\n";
        // The stream closes as the function returns, so the file is complete when the caller
        // passes the returned name on to start().
        return name;
    }

    static RandomSource seeded(unsigned seed = 7) {
        // The engine lives inside the closure, which must be mutable for its state to move on. A
        // fixed seed yields the same draws from 0 up to 1 in each run.
        return [engine = std::mt19937(seed)]() mutable { return std::uniform_real_distribution<double>(0, 1)(engine); };
    }

    static PSManagerPtr manager(std::optional<int> capacity = std::nullopt) {
        PSManagerOptions options;
        options.texture = "assets/gfx/particles/spark.png";
        options.maxCapacity = capacity;
        options.random = seeded();
        return createPSManager(options);
    }

    static void frames(int count) {
        // Frames are advanced one at a time, since the fixed step is counted per frame and not per
        // millisecond.
        for (int i = 0; i < count; ++i) Runtime::getInstance().advance(Runtime::frameMs);
    }

    std::filesystem::path resources;
};

TEST_F(ParticlesTest, EmitsAtTheFileRateCarryingTheAccumulatorOverAndBirthsCatchUpTheirStep) {
    const auto effect = manager(100);
    ASSERT_TRUE(effect->start({.psConfigFile = emitter("still.xml"), .emitterX = 40, .emitterY = 60}));
    // The rate is the particle count divided by the life: 73 / 1 s.
    EXPECT_DOUBLE_EQ(effect->particleSystem.mEmissionRate, 73);
    // 0.03 s steps at a period of 1/73 s: what one step leaves over counts in the next.
    const std::size_t perStep[] = {3, 2, 2, 2, 2, 3, 2, 2};
    std::size_t living = 0;
    for (const std::size_t born : perStep) {
        frames(1);
        living += born;
        ASSERT_EQ(effect->particles().size(), living);
    }
    // The newest births of the last step: advanced by the accumulator, then by one period less.
    const auto& particles = effect->particles();
    // Eight steps make 0.24 s and 18 births, so the last two are 0.24 - 16/73 = 0.0208 s and 0.24
    // - 17/73 = 0.0071 s old, one period apart.
    const double first = particles[living - 2]->currentTime;
    EXPECT_NEAR(first - particles[living - 1]->currentTime, 1.0 / 73, 1e-9);
    EXPECT_GT(first, 0);
    EXPECT_LE(first, 0.03);
    EXPECT_EQ(effect->getGrp()->numChildren(), living);
    // With no speed and no gravity the oldest particle remains at the emitter. It is 0.24 s old
    // here, so its scale is 0.88 and its alpha 0.76.
    EXPECT_DOUBLE_EQ(particles[0]->x, 40);
    EXPECT_NEAR(particles[0]->xScale, 1 - 0.5 * particles[0]->currentTime, 1e-9);  // 32 to 16 points over its life
    EXPECT_NEAR(particles[0]->fill.a, 1 - particles[0]->currentTime, 1e-6);
}

TEST_F(ParticlesTest, WithoutTheFixedStepTheFrameTimeIsTheProcessorTimeSinceTheLastFrame) {
    auto& loop = PSManagerLoop::getInstance();
    loop.FIX_PARTICLE_FRAMETIME = false;
    double processorSeconds = 7;
    // The clock reads a local variable by reference, so the test decides how much processor time
    // lies between two frames.
    loop.processorClock = [&] { return processorSeconds; };
    const auto effect = manager(100);
    ASSERT_TRUE(effect->start({.psConfigFile = emitter("still.xml")}));
    // There is no earlier reading to subtract from yet, so the step is zero long and nothing is
    // born.
    frames(1);  // the first frame of a run measures nothing
    EXPECT_TRUE(effect->particles().empty());
    processorSeconds += 0.05;
    frames(1);
    // The accumulator goes 0.05, 0.0363, 0.0226, 0.0089 and then below zero, hence four births.
    // The first of them is advanced by the full 0.05 s.
    ASSERT_EQ(effect->particles().size(), 4u);  // 0.05 s at 73 a second, the first born at once
    EXPECT_NEAR(effect->particles()[0]->currentTime, 0.05, 1e-9);
    frames(1);  // no processor time passed: the effect stands still
    EXPECT_NEAR(effect->particles()[0]->currentTime, 0.05, 1e-9);
}

TEST_F(ParticlesTest, AFullEffectDropsItsEmissionsAndRefillsOnlyAtTheRegularRate) {
    // Each step of 0.03 s has room for six births at 200 a second, more than the capacity of four,
    // so the limit is reached in the very first step.
    const auto effect = manager(4);
    ASSERT_TRUE(effect->start({.psConfigFile = emitter("short.xml", {{"particleLifeSpan", "value=\"0.1\""},
                                                                      {"maxParticles", "value=\"20\""}})}));
    // 200 particles per second, four at most, each living 0.1 s.
    for (int step = 0; step < 30; ++step) {
        frames(1);
        ASSERT_LE(effect->particles().size(), 4u);
        // Nothing is owed: the accumulator never gathers more than one step.
        ASSERT_LE(effect->accumulator(), 0.03);
        // A birth may take the accumulator below zero by one period at most, here 0.005 s; the
        // small extra term allows for rounding.
        ASSERT_GT(effect->accumulator(), -1.0 / 200 - 1e-12);
    }
    EXPECT_EQ(effect->particles().size(), 4u);
}

TEST_F(ParticlesTest, ParticlesWithoutALifeAreNotBornAndARateOfZeroEmitsNothing) {
    const auto variable = manager(100);
    ASSERT_TRUE(variable->start({.psConfigFile = emitter("variable.xml", {{"particleLifespanVariance", "value=\"2\""}})}));
    frames(20);
    // About 44 emissions, of which the drawn lives below zero (about half) are not born.
    for (const auto& particle : variable->particles()) EXPECT_GT(particle->totalTime, 0);
    // Twenty steps cover 0.6 s. How many particles are alive depends on the drawn lives, so the
    // check is a wide range and not an exact count.
    EXPECT_GT(variable->particles().size(), 5u);
    EXPECT_LT(variable->particles().size(), 40u);

    const auto none = manager();
    // No particles per life means a rate of 0, for which no finite period exists. The effect still
    // starts and takes its position, with y falling back to 0.
    ASSERT_TRUE(none->start({.psConfigFile = emitter("none.xml", {{"maxParticles", "value=\"0\""}}), .x = 5}));
    frames(10);
    EXPECT_TRUE(none->particles().empty());
    EXPECT_EQ(none->getPosition(), std::make_pair(5.0, 0.0));
}

TEST_F(ParticlesTest, ARadialParticleDiesOnceItsRadiusFallsBelowTheMinimum) {
    // A capacity of one leaves a single particle to follow.
    const auto effect = manager(1);
    // Circling at 100 points, falling inwards at 100 points a second, dying below 50.
    ASSERT_TRUE(effect->start({.psConfigFile = emitter("radial.xml", {{"emitterType", "value=\"1\""},
                                                                      {"maxRadius", "value=\"100\""},
                                                                      {"minRadius", "value=\"50\""},
                                                                      {"angle", "value=\"0\""},
                                                                      {"rotatePerSecond", "value=\"90\""}}),
                               .emitterX = 160,
                               .emitterY = 240}));
    frames(1);
    // The shared pointer keeps the particle readable after the manager has dropped it.
    const ParticlePtr particle = effect->particles().at(0);
    EXPECT_NEAR(particle->emitRadius, 100 - 3, 1e-9);
    // The position is worked out anew from centre, angle and radius in each step, so moving the
    // emitter moves the particle with it.
    EXPECT_NEAR(particle->x, 160 - std::cos(particle->emitAngleRad) * particle->emitRadius, 1e-9);
    effect->setPosition(200, 240);  // radial particles follow the emitter
    frames(1);
    EXPECT_NEAR(particle->x, 200 - std::cos(particle->emitAngleRad) * particle->emitRadius, 1e-9);
    int steps = 2;
    // Death is signalled through the age: falling below the minimum radius makes currentTime reach
    // totalTime, which ends this loop.
    for (; particle->currentTime < particle->totalTime; ++steps) frames(1);
    EXPECT_LT(particle->emitRadius, 50);
    EXPECT_GT(particle->emitRadius, 50 - 3.0001);
    // The radius loses 3 points per step. After 16 steps it is 52, after 17 it is 49 and below the
    // minimum of 50; 17 * 0.03 s = 0.51 s.
    EXPECT_EQ(steps, 17);  // 0.51 s, well before its one second
    // A dead particle is taken off the display in the step after the one that marked it.
    frames(1);
    EXPECT_TRUE(particle->_quorvel_object_removed());
}

TEST_F(ParticlesTest, AGravityPointPullsOncePerStepAndKillsWithinItsRadius) {
    const auto effect = manager(1);
    // One particle per ten seconds means that no second birth gets in the way; the first still
    // comes at once.
    ASSERT_TRUE(effect->start(
        {.psConfigFile = emitter("pulled.xml", {{"particleLifeSpan", "value=\"10\""}, {"maxParticles", "value=\"1\""}}),
         .gravityPoint = GravityPoint{.x = 10, .y = 0, .force = 100, .friction = 1, .killRadius = 5}}));
    frames(1);
    const ParticlePtr particle = effect->particles().at(0);
    EXPECT_NEAR(particle->velocityX, 100, 1e-9);  // one pull, not scaled by the step
    // The velocity is changed before the move: 100 * 0.03 = 3 points.
    EXPECT_NEAR(particle->x, 3, 1e-9);
    frames(1);  // 200 points a second: at 9, within the kill radius of the point at 10
    EXPECT_NEAR(particle->x, 9, 1e-9);
    EXPECT_LT(particle->currentTime, particle->totalTime);
    // The distance is measured before the particle moves. It was 7 at the start of the previous
    // step and is 1 now, within the radius of 5, so this step sets the age to the full life.
    // Removal follows one step later.
    frames(1);
    EXPECT_DOUBLE_EQ(particle->currentTime, particle->totalTime);
    frames(1);
    EXPECT_TRUE(particle->_quorvel_object_removed()) << "killed in its fourth tenth of a second of ten";
}

TEST_F(ParticlesTest, FinalizeRunsOutTheParticlesCallsBackAndLetsTheOtherManagerStepInThatFrame) {
    const auto first = manager();
    const auto second = manager();
    int callbacks = 0;
    first->setCallback([&] { ++callbacks; });
    ASSERT_TRUE(first->start({.psConfigFile = emitter("brief.xml", {{"particleLifeSpan", "value=\"0.1\""}})}));
    ASSERT_TRUE(second->start({.psConfigFile = emitter("long.xml")}));
    frames(1);
    // Emission ends here, but living particles finish their lives; the manager keeps running until
    // the last of them is gone.
    first->finalize();
    const ParticlePtr witness = second->particles().at(0);
    while (first->isRunning) {
        const double before = witness->currentTime;
        frames(1);
        // The first manager leaves the loop's list while that list is being worked through. A
        // skipped neighbour would show here as a witness that did not age by 0.03 s.
        ASSERT_NEAR(witness->currentTime - before, 0.03, 1e-9) << "the second manager missed a step";
    }
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(first->particles().empty());
    // The finished manager has left the loop without a call to stop(), and the callback is not
    // repeated in later frames.
    EXPECT_EQ(PSManagerLoop::getInstance().runningCount(), 1u);
    frames(3);
    EXPECT_EQ(callbacks, 1);

    int secondCallbacks = 0;
    second->setCallback([&] { ++secondCallbacks; });
    // Unlike finalize, stop discards living particles at once.
    second->stop();  // no callback on stop, and the loop's listener goes with the last manager
    EXPECT_TRUE(second->particles().empty());
    EXPECT_EQ(secondCallbacks, 0);
    EXPECT_FALSE(PSManagerLoop::getInstance().listening());
}

TEST_F(ParticlesTest, PauseFreezesTheParticlesAndCancelAllExitsEveryRunningManager) {
    const auto effect = manager();
    ASSERT_TRUE(effect->start({.psConfigFile = emitter("still.xml")}));
    frames(3);
    effect->pause();
    const std::size_t living = effect->particles().size();
    const double age = effect->particles().at(0)->currentTime;
    frames(5);
    EXPECT_EQ(effect->particles().size(), living);
    EXPECT_DOUBLE_EQ(effect->particles().at(0)->currentTime, age);
    // Starting a paused effect carries on with its particles. The oldest is 0.09 s old after three
    // frames and gets older; in a fresh run it would be just 0.03 s old after one frame.
    ASSERT_TRUE(effect->start({.psConfigFile = "still.xml"}));
    frames(1);
    EXPECT_GT(effect->particles().at(0)->currentTime, age);

    auto parent = platform::display::Group::create();
    std::vector<PSManagerPtr> running{effect, manager(), manager()};
    for (const auto& each : running) {
        // The groups are put under a common parent so that the check below can tell whether
        // cancelAll also takes them off the display.
        parent->insert(each->getGrp());
        // The first effect is already running and must not be started a second time.
        if (!each->isRunning) {
            ASSERT_TRUE(each->start({.psConfigFile = "still.xml"}));
        }
    }
    EXPECT_EQ(PSManagerLoop::getInstance().runningCount(), 3u);
    cancelAll();
    EXPECT_EQ(PSManagerLoop::getInstance().runningCount(), 0u);
    EXPECT_EQ(parent->numChildren(), 0u);
    for (const auto& each : running) EXPECT_FALSE(each->isRunning);
}

TEST_F(ParticlesTest, RemovingTheParticleGroupTakesTheManagerOutOfTheLoop) {
    const auto effect = manager();
    ASSERT_TRUE(effect->start({.psConfigFile = emitter("still.xml")}));
    // The group is removed from outside, without stop(). The manager has to notice this and leave
    // the loop, or later frames would add particles to a group that is gone.
    effect->getGrp()->removeSelf();
    EXPECT_EQ(PSManagerLoop::getInstance().runningCount(), 0u);
    frames(2);
    EXPECT_TRUE(effect->particles().empty());
}

TEST_F(ParticlesTest, BadEmitterFilesAreLoggedWithTheirNameAndDoNotStart) {
    // The temporary stream closes at the end of the statement, so the cut-off file is on disk
    // before any manager reads it.
    std::ofstream(resources / "broken.xml") << "<particleEmitterConfig><maxParticles value=\"3\"";
    struct Case {
        std::string file;
        std::string logged;
    };
    // Building the table writes the files, because emitter() runs for each entry that uses it. The
    // value "inf" counts as no number, and animationSpeed is demanded once "animated" is set; the
    // still emitter starts without it.
    const Case cases[] = {
        {"missing.xml", "missing.xml cannot be read"},
        {"broken.xml", "broken.xml is no XML"},
        {emitter("nospeed.xml", {{"speed", ""}}), "nospeed.xml: the element speed is missing"},
        {emitter("nan.xml", {{"gravity", "x=\"1\" y=\"down\""}}), "nan.xml: the attribute y of gravity is no number"},
        {emitter("inf.xml", {{"maxParticles", "value=\"inf\""}}), "inf.xml: the attribute value of maxParticles is no number"},
        {emitter("noanim.xml", {{"animated", "value=\"True\""}}), "noanim.xml: the element animationSpeed is missing"},
    };
    for (const Case& c : cases) {
        support::LogRecorder log;
        const auto effect = manager();
        EXPECT_FALSE(effect->start({.psConfigFile = c.file})) << c.file;
        EXPECT_TRUE(log.has(c.logged)) << log.take();
        EXPECT_TRUE(log.has("the effect of " + c.file + " does not start")) << c.file;
        EXPECT_FALSE(effect->isRunning);
        frames(2);
        EXPECT_TRUE(effect->particles().empty());
    }
    // A failed start must not leave the manager in the loop, so after all the failures no frame
    // listener is registered.
    EXPECT_FALSE(PSManagerLoop::getInstance().listening());
}

TEST_F(ParticlesTest, XmlRecordsHoldAttributesAsTextAndMergeRepeatedChildren) {
    std::ofstream(resources / "records.xml") << "<root a=\"1\"><child x=\"2\" y=\"3\">text<leaf/></child>"
                                                "<child y=\"4\"/></root>";
    const auto records = readXmlRecords("records.xml");
    ASSERT_TRUE(records);
    // Attribute values stay strings. The second child overwrites y and keeps x from the first, the
    // text between the tags is dropped, and an element without content becomes an empty object.
    EXPECT_EQ(*records, Value::parse(R"({"a": "1", "child": {"x": "2", "y": "4", "leaf": {}}})"));
}

TEST_F(ParticlesTest, SpriteParticlesPlayTheirLoopOrShowARandomFrameOfTheDescriptorFrames) {
    std::filesystem::create_directories(resources / "particletest");
    std::ofstream(resources / "particletest" / "descriptors.json")
        << R"({"sparks": [["a.png", 0, 0, 8, 8], ["b.png", 8, 0, 8, 8], ["c.png", 16, 0, 16, 8], ["d.png", 32, 0, 8, 8]]})";
    PSManagerOptions options;
    // The part before the dot is the folder holding descriptors.json, the part after it the key
    // inside that file.
    options.spriteSheetData = "particletest.sparks";
    options.spriteSheetTexture = "particletest/sparks.png";
    options.maxCapacity = 200;
    options.random = seeded();
    const auto looping = createPSManager(options);
    ASSERT_EQ(looping->spriteSheet->frameCount(), 4u);
    // Frames are numbered from 1, so frame 3 is "c.png", the one that is 16 wide.
    EXPECT_DOUBLE_EQ(looping->spriteSheet->frame(3)->width, 16);
    // One pass through the four frames takes 400 ms.
    ASSERT_TRUE(looping->start({.psConfigFile = emitter("loop.xml", {{"animated", "value=\"True\""},
                                                                     {"animationSpeed", "value=\"400\""},
                                                                     {"animationSpeedVariance", "value=\"0\""}})}));
    frames(1);
    const ParticlePtr particle = looping->particles().at(0);
    std::vector<std::size_t> shown;
    while (particle->currentTime < 0.45) {
        // A frame is noted just when it differs from the previous one. Each lasts 400 / 4 = 100
        // ms, so sampling up to 0.45 s sees all four and then the first again.
        if (shown.empty() || shown.back() != particle->shownFrame()) shown.push_back(particle->shownFrame());
        frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::size_t>{1, 2, 3, 4, 1}));

    const auto randomFrames = createPSManager(options);
    ASSERT_TRUE(randomFrames->start({.psConfigFile = emitter("random.xml", {{"random", "value=\"True\""}})}));
    // Ten steps give about 22 births (0.3 s at 73 a second), each with its own drawn frame, which
    // is enough here for all four to turn up.
    frames(10);
    std::set<std::size_t> shownFrames;
    for (const auto& each : randomFrames->particles()) shownFrames.insert(each->shownFrame());
    EXPECT_EQ(shownFrames, (std::set<std::size_t>{1, 2, 3, 4}));
}

// Three frames of 8 x 8 in a row; the particle picture is the one named "texture".
class RowOfThree : public ImageSheetOptions {
public:
    std::vector<platform::display::Frame> getSheet() const override { return {{0, 0, 8, 8}, {8, 0, 8, 8}, {16, 0, 8, 8}}; }
    // Other names get frame 1, so a lookup by the wrong name would show up as the wrong frame.
    std::size_t getFrameIndex(const std::string& name) const override { return name == "texture" ? 2 : 1; }
};

TEST_F(ParticlesTest, SheetModeShowsTheNamedFrameInTheGivenBlendModeWhereTheLayoutPlacesIt) {
    PSManagerOptions options;
    options.sheetOptions = std::make_shared<RowOfThree>();
    options.sheetTexture = "particletest/row.png";
    options.blendMode = "add";
    options.random = seeded();
    const auto effect = createPSManager(options);
    ASSERT_EQ(effect->imageSheet->frameCount(), 3u);
    ASSERT_TRUE(effect->start({.psConfigFile = emitter("still.xml"), .layout = Value{{"x", 30}, {"y", 40}}}));
    const auto& layouts = layouts::LayoutManager::getInstance();
    // Layout coordinates count from the visible screen's corner, so its offset is added to 30 and
    // 40.
    EXPECT_EQ(effect->getPosition(), std::make_pair(30 + layouts.screenLeft(), 40 + layouts.screenTop()));
    frames(1);
    const ParticlePtr particle = effect->particles().at(0);
    EXPECT_EQ(particle->shownFrame(), 2u);
    EXPECT_EQ(particle->blendMode, "add");

    effect->particleSystem.setOverrideColor(Color{255, 0, 0, 255});
    effect->updateAllParticles(platform::transition::Property::alpha, 0.5);
    frames(1);
    // The file's green is 0.5 and its alpha would have faded to 0.94 by now. The override replaces
    // both with its own channels, scaled from 255 to 1.
    EXPECT_FLOAT_EQ(particle->fill.g, 0);
    EXPECT_FLOAT_EQ(particle->fill.a, 1);
    // The alpha set for all particles belongs to the display object and is separate from the
    // fill's alpha, so the step in between does not overwrite it.
    EXPECT_DOUBLE_EQ(particle->alpha, 0.5);
}

TEST_F(ParticlesTest, TheWidgetFactoryHandsOutTheManager) {
    PSManagerOptions options;
    options.texture = "spark.png";
    const auto effect = widgets::Ui::createPSManager(options);
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->isRunning);
    // The group exists before any start, so a caller can place it in the display tree first.
    EXPECT_TRUE(effect->getGrp());
}

}  // namespace
}  // namespace pellux::common::particle
