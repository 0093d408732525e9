/*
 * Hands out display objects from per-type free lists and creates one only when the list is empty.
 * A type must be registered before its objects can be requested or released; registration also
 * ties it to the image group of its sheet. An object in use is held by its caller alone, and
 * returns to the pool's control on release.
 */
#include "game/poolingmanager.h"

#include <sstream>

#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "util/util.h"

namespace game::poolingmanager {

namespace {

void debugLine(const std::string& line) {
    if (qvlib::logging::DebugLogger::getInstance().isDebugBuild()) qvlib::logging::log().msg(line);
}

}  // namespace

bool Pool::registerType(const std::string& type, std::shared_ptr<Factory> factory) {
    if (factories_.count(type)) return true;
    const auto sheet = factory->getImageSheet();
    auto& group = groupsBySheet_[sheet];
    // Only the first type of a sheet creates the group. A second type with the same sheet finds it
    // here and shares it.
    if (!group) group = factory->createImageGroup();
    groupsByType_[type] = group;
    factories_[type] = std::move(factory);
    freeLists_[type] = {};
    return false;
}

PooledPtr Pool::getObject(const std::string& type) {
    const auto factory = factories_.find(type);
    if (factory == factories_.end()) {
        debugLine("no factory registered");
        return nullptr;
    }
    auto& free = freeLists_[type];
    PooledPtr object;
    if (free.empty()) {
        object = factory->second->createObject();
    } else {
        object = free.back();
        free.pop_back();
    }
    // The type is set before the reset, so the object's own reset can already rely on it.
    object->type = type;
    object->reset();
    return object;
}

// The object must not be null, and its type text decides which list it joins, so callers should
// leave that text as the pool set it. Release it once per use: a second entry in the list would
// let two callers receive the same object.
void Pool::releaseObject(const PooledPtr& object) {
    const auto free = freeLists_.find(object->type);
    if (free == freeLists_.end()) {
        std::ostringstream address;
        address << object.get();
        debugLine("Error releasing object " + address.str() + " " + object->type + " isn't registered");
        return;
    }
    free->second.push_back(object);
}

platform::display::GroupPtr Pool::getSharedImageGroup(const std::string& type) const {
    const auto group = groupsByType_.find(type);
    if (group != groupsByType_.end()) return group->second;
    debugLine("Error getting sharedImageGroup with type " + type + " because it isn't registered!");
    return nullptr;
}

void Pool::clearAllObjectsInPool(const std::string& type) {
    for (const auto& object : freeLists_[type]) util::safeRemoveObject(object);
    freeLists_[type] = {};
}

// Objects still in use are not on a free list, so they stay where they are. Releasing one
// afterwards only reaches the debug message, unless its type has been registered again.
void Pool::clearAll() {
    for (const auto& [type, objects] : freeLists_)
        for (const auto& object : objects) util::safeRemoveObject(object);
    factories_.clear();
    groupsByType_.clear();
    groupsBySheet_.clear();
    freeLists_.clear();
}

std::shared_ptr<Pool> create() { return std::make_shared<Pool>(); }

}  // namespace game::poolingmanager
