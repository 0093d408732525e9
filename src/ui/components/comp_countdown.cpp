/*
 * Formats the stored timestamp on demand and pushes it through the callback while a repeating
 * timer runs.
 */
#include "ui/components/comp_countdown.h"

#include "util/time.h"

namespace ui::components {

std::string CompCountdown::text() const {
    return timeout_.is_number() ? util::time::getTimeText(timeout_.get<double>()) : "";
}

void CompCountdown::start(platform::runtime::Lifetime& lifetime) {
    if (ticker_) return;
    tick();
    ticker_ = lifetime.repeatWithDelay(stepMs, 0, *this, &CompCountdown::tick);
}

void CompCountdown::stop(platform::runtime::Lifetime& lifetime) {
    if (ticker_) lifetime.cancel(ticker_);
    // Id 0 means stopped: without this reset a later start would return early.
    ticker_ = 0;
}

void CompCountdown::tick() {
    if (show_) show_(text());
}

}  // namespace ui::components
