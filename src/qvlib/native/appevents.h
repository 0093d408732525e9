// Application-wide named events of native origin ("facebook", touches of the native touch
// listener, ...): one dispatcher for the whole app. Subscribers receive an event in their
// handler named after the event plus "Handler".
#pragma once

#include "qvlib/eventdispatcher.h"

namespace qvlib::native {

class AppEvents : public EventDispatcher {
public:
    static AppEvents& getInstance();
    static void resetForTests();
};

}  // namespace qvlib::native
