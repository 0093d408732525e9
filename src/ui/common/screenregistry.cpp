#include "ui/common/screenregistry.h"

#include <memory>

#include "platform/singleton.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"

namespace ui::common {

namespace {
using ScreenRegistrySlot = platform::Singleton<ScreenRegistry>;
}  // namespace

ScreenRegistry& ScreenRegistry::getInstance() {
    return ScreenRegistrySlot::get([] { return new ScreenRegistry(); });
}

void ScreenRegistry::resetForTests() { ScreenRegistrySlot::reset(); }

void ScreenRegistry::add(const std::string& path, ScreenFactory factory) {
    factories_[path] = std::move(factory);
    standIns_.erase(path);
}

void ScreenRegistry::addStandIn(const std::string& path, ScreenFactory factory) {
    // Must come before the insert, since add() erases the mark.
    add(path, std::move(factory));
    standIns_.insert(path);
}

void ScreenRegistry::setPictures(const std::string& path, std::vector<std::string> pictures) {
    pictures_[path] = std::move(pictures);
}

void ScreenRegistry::decodeAhead(const std::string& path) const {
    if (const auto it = pictures_.find(path); it != pictures_.end())
        qvlib::display::AutoHD::getInstance().decodeAhead(it->second);
}

bool ScreenRegistry::check(const std::string& path) const {
    if (has(path)) return true;
    qvlib::logging::getLogger("NAVIGATION").error("Unknown screen module:", path);
    return false;
}

screenhelper::ScreenPtr ScreenRegistry::create(const std::string& path, const Value& params,
                                               const ScreenCallbacks& callbacks) const {
    if (!check(path)) return nullptr;
    // at() cannot throw here: check() has just found the path.
    auto screen = factories_.at(path)(params, callbacks);
    if (!screen) qvlib::logging::getLogger("NAVIGATION").error("Screen module built no screen:", path);
    return screen;
}

std::vector<std::string> ScreenRegistry::paths() const {
    std::vector<std::string> all;
    all.reserve(factories_.size());
    for (const auto& [path, factory] : factories_) all.push_back(path);
    return all;
}

}  // namespace ui::common
