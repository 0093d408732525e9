#include "util/timetracker.h"

#include <memory>
#include <string>

#include "platform/runtime/runtime.h"
#include "qvlib/tracking/tracker.h"

namespace util::timetracker {

using platform::runtime::AppEvent;
using platform::runtime::Runtime;

void create(int count, double intervalMs) {
    auto& runtime = Runtime::getInstance();
    auto fired = std::make_shared<int>(0);
    const auto timer = runtime.performWithDelay(
        intervalMs,
        [fired] {
            auto& tracker = qvlib::tracking::Tracker::getInstance();
            tracker.logCustomEvent("timing.t" + std::to_string(++*fired));
            tracker.flush();
        },
        count);
    // The listener stays for the process; a resumed app does not start the events again.
    runtime.addSystemListener([timer](AppEvent event) {
        if (event == AppEvent::suspend || event == AppEvent::exit) Runtime::getInstance().cancel(timer);
    });
}

}  // namespace util::timetracker
