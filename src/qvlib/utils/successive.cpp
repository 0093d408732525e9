/*
 * Walks the steps by index: run() starts one step and hands it a closure that starts the next.
 */
#include "qvlib/utils/successive.h"

#include <memory>

namespace qvlib::utils {

namespace {

struct Chain : std::enable_shared_from_this<Chain> {
    std::vector<Step> steps;
    std::function<void()> done;
    bool cancelled = false;

    void run(std::size_t index) {
        if (cancelled) return;
        if (index == steps.size()) {
            if (done) done();
            return;
        }
        const Step& step = steps[index];
        if (!step) return;
        // Each `next` holds the chain, so a step may finish long after succ() has returned and its
        // result was dropped.
        auto self = shared_from_this();
        step([self, index] { self->run(index + 1); });
    }
};

}  // namespace

std::function<void()> succ(std::vector<Step> steps, std::function<void()> done) {
    auto chain = std::make_shared<Chain>();
    chain->steps = std::move(steps);
    chain->done = std::move(done);
    chain->run(0);
    return [chain] { chain->cancelled = true; };
}

}  // namespace qvlib::utils
