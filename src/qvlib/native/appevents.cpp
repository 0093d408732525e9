#include "qvlib/native/appevents.h"

#include <memory>

namespace qvlib::native {

namespace {
std::unique_ptr<AppEvents>& instanceSlot() {
    static std::unique_ptr<AppEvents> instance;
    return instance;
}
}  // namespace

AppEvents& AppEvents::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<AppEvents>();
    return *slot;
}

void AppEvents::resetForTests() { instanceSlot().reset(); }

}  // namespace qvlib::native
