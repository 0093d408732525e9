/*
 * Ties each test scene's module path to a factory on the scene manager, so a scene object is made
 * when its factory is called and not at registration.
 */
#include "testscenes/testscenes.h"

#include <memory>

#include "build_flags.h"
#include "testscenes/animtest.h"
#include "testscenes/cardv3tests.h"
#include "testscenes/completeanimations.h"
#include "testscenes/componentest.h"
#include "testscenes/test.h"
#include "testscenes/test_fx.h"

namespace testscenes {

namespace {

template <typename SceneType>
void add(const char* path) {
    platform::scenes::SceneManager::getInstance().registerScene(path, [] { return std::make_shared<SceneType>(); });
}

}  // namespace

// Kept by hand next to registerScenes(): a new scene needs an entry in both, and the array size
// changes here and in the header.
const std::array<const char*, 6> scenePaths = {animtestPath, cardv3testsPath, completeanimationsPath,
                                               componentestPath, testPath, testFxPath};

void registerScenes() {
    if constexpr (build_flags::release) return;
    add<AnimTest>(animtestPath);
    add<CardV3Tests>(cardv3testsPath);
    add<CompleteAnimations>(completeanimationsPath);
    add<ComponentTest>(componentestPath);
    add<Test>(testPath);
    add<TestFx>(testFxPath);
}

}  // namespace testscenes
