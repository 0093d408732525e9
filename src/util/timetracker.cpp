#include "util/timetracker.h"

#include <memory>
#include <string>

#include "platform/runtime/lifetime.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/tracking/tracker.h"

namespace util::timetracker {

namespace {

using platform::runtime::AppEvent;
using platform::runtime::Runtime;

// The timing events are the process's: this process-wide holder's lifetime holds their timers and
// the listeners that stop them, all of which go with the first suspension or exit.
struct Timing {
    static Timing& getInstance() { return platform::Singleton<Timing>::get(); }
    void stopOn(AppEvent event) {
        if (event == AppEvent::suspend || event == AppEvent::exit) lifetime.cancelAll();
    }
    platform::runtime::Lifetime lifetime;
};

}  // namespace

void create(int count, double intervalMs) {
    auto& timing = Timing::getInstance();
    timing.lifetime.performWithDelay(
        intervalMs,
        [fired = std::make_shared<int>(0)] {
            auto& tracker = qvlib::tracking::Tracker::getInstance();
            tracker.logCustomEvent("timing.t" + std::to_string(++*fired));
            tracker.flush();
        },
        count);
    // A resumed app does not start the events again.
    const auto listener = Runtime::getInstance().addSystemListener(
        timing.lifetime.guard([&timing](AppEvent event) { timing.stopOn(event); }));
    timing.lifetime.hold([listener] { Runtime::getInstance().removeSystemListener(listener); });
}

}  // namespace util::timetracker
