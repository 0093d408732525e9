// One frame of the display list (update, transforms, draw submission to the headless back end)
// against the same draws issued straight to the back end; the ratio is the layer's overhead.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/ratios.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_device.h"

namespace {

using namespace platform;

constexpr int objectsPerGroup = 10;

// Rectangles of 8 x 8 spread over the content surface, ten to a group.
std::vector<std::shared_ptr<display::Rect>> buildScene(int count) {
    // The library may call a benchmark function several times, and each call builds a scene;
    // without the reset, earlier rectangles would still be drawn and timed.
    display::Stage::resetForTests();
    auto& root = display::Stage::getInstance().root();
    std::vector<std::shared_ptr<display::Rect>> rects;
    display::GroupPtr group;
    for (int i = 0; i < count; ++i) {
        // Index 0 opens the first group, so the pointer is set before its first use; 1000
        // rectangles make 100 groups.
        if (i % objectsPerGroup == 0) group = display::Group::create(&root);
        // The remainders keep x within 0 to 311 and y within 0 to 471: rectangle 45 gets 315 % 312
        // = 3 and 585 % 472 = 113.
        auto rect = display::newRect(group.get(), (i * 7) % 312, (i * 13) % 472, 8, 8);
        rect->setFillColor(0.2f + (i % 5) * 0.15f, 0.5f, 0.8f);
        rect->rotation = i % 90;
        rects.push_back(rect);
    }
    return rects;
}

void displayListFrame(benchmark::State& state) {
    auto device = headless::HeadlessDevice::create();
    const auto rects = buildScene(static_cast<int>(state.range(0)));
    auto& stage = display::Stage::getInstance();
    double step = 0;
    for (auto _ : state) {
        step += 1;
        // Turning every rectangle in each frame keeps the transform work in the measurement, as no
        // rotation carries over from the frame before.
        for (const auto& rect : rects) rect->rotation = step;
        device->drawing().beginFrame({0, 0, 0, 1});
        stage.render(device->drawing());
        device->drawing().endFrame();
    }
    // Items are rectangles, so the rates of the two sizes can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The scene serves only as a source of positions and fills here: the stage is never rendered, and
// the matrices are computed in the loop.
void directDraws(benchmark::State& state) {
    auto device = headless::HeadlessDevice::create();
    const auto rects = buildScene(static_cast<int>(state.range(0)));
    const display::Affine toPixels = display::Stage::getInstance().contentToPixels();
    const draw::Stroke noStroke;
    double step = 0;
    for (auto _ : state) {
        step += 1;
        device->drawing().beginFrame({0, 0, 0, 1});
        for (const auto& rect : rects) {
            // Read from the right: the rectangle, spanning -4 to 4 around the origin, turns about
            // its own centre, moves to its place and is then scaled to pixels. Another order would
            // swing it around the content's origin.
            const display::Affine m = toPixels * display::Affine::translation(rect->x, rect->y) *
                                      display::Affine::rotationDegrees(step);
            device->drawing().rect(m, {-4, -4, 4, 4}, rect->fill, noStroke);
        }
        device->drawing().endFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both benchmarks take the same sizes, so their rows pair up.
BENCHMARK(displayListFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(directDraws)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runWithRatios(argc, argv, {}); }
