#include "ui/common/nav_controllerv3.h"

#include <memory>

namespace ui::common {

namespace {
std::unique_ptr<NavControllerV3>& slot() {
    static std::unique_ptr<NavControllerV3> instance;
    return instance;
}
}  // namespace

NavControllerV3& NavControllerV3::getInstance() {
    if (!slot()) slot() = std::make_unique<NavControllerV3>();
    return *slot();
}

void NavControllerV3::resetForTests() { slot().reset(); }

void NavControllerV3::pushScreen(const std::string& name, const Value& params) {
    if (!history_.empty() && history_.back().name == name) return;
    history_.push_back({name, params});
}

void NavControllerV3::queueOverlay(const std::string& path, const Value& params) {
    overlayQueue_.emplace_back(path, params);
}

std::string NavControllerV3::getCurrentScreenName() const { return history_.empty() ? "" : history_.back().name; }

void NavControllerV3::reset() {
    history_.clear();
    overlaysAllowed_ = true;
}

}  // namespace ui::common
