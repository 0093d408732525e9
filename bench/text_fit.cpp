// Fitting a long text into a box with the display layer's fonts: a miss (breaking and
// shrinking measured word by word) against a hit of the shared result cache.
#include <benchmark/benchmark.h>

#include <string>

#include "common/ratios.h"
#include "pellux-ui-lib/common/textfit.h"
#include "platform/singleton.h"

namespace {

using namespace pellux::common;

std::string longText() {
    std::string text;
    for (int i = 0; i < 120; ++i) text += (i % 17 == 16) ? "paragraph\n" : "word" + std::to_string(i) + " ";
    return text;
}

FitRequest request(const std::string& text) { return {text, {200, 160}, std::nullopt, 16, 0, true, 0.5, false}; }

void fitMiss(benchmark::State& state) {
    const std::string text = longText();
    int round = 0;
    for (auto _ : state) {
        // A new box height each round keeps every request a miss.
        FitRequest fresh = request(text);
        fresh.box.height += ++round % 1000;
        benchmark::DoNotOptimize(TextFitCache::getInstance().fit(fresh));
    }
    platform::resetSingletons();
}
BENCHMARK(fitMiss);

void fitHit(benchmark::State& state) {
    const FitRequest same = request(longText());
    TextFitCache::getInstance().fit(same);
    for (auto _ : state) benchmark::DoNotOptimize(TextFitCache::getInstance().fit(same));
    platform::resetSingletons();
}
BENCHMARK(fitHit);

}  // namespace

int main(int argc, char** argv) { return bench::runWithRatios(argc, argv, {}); }
