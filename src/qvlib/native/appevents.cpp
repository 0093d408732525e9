#include "qvlib/native/appevents.h"
#include "platform/singleton.h"

#include <memory>

namespace qvlib::native {

namespace {
using Slot = platform::Singleton<AppEvents>;
}  // namespace

AppEvents& AppEvents::getInstance() {
    return Slot::get([] { return new AppEvents(); });
}

void AppEvents::resetForTests() { Slot::reset(); }

}  // namespace qvlib::native
