#include "qvlib/native/appevents.h"
#include "platform/singleton.h"

#include <memory>

namespace qvlib::native {

namespace {
using AppEventsSlot = platform::Singleton<AppEvents>;
}  // namespace

AppEvents& AppEvents::getInstance() {
    return AppEventsSlot::get([] { return new AppEvents(); });
}

void AppEvents::resetForTests() { AppEventsSlot::reset(); }

}  // namespace qvlib::native
