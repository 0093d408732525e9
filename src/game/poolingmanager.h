// A pool of display objects by type: released objects wait on their type's free list and the
// last released is the first reused, reset on the way out; types drawn from one sprite sheet
// share one image group.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/image.h"

namespace game::poolingmanager {

// An object the pool hands out: the pool sets its `type` and calls `reset` before each use.
class PooledObject : public platform::display::Group {
public:
    std::string type;
    virtual void reset() = 0;
};
using PooledPtr = std::shared_ptr<PooledObject>;

// Makes the objects of one type.
class Factory {
public:
    virtual ~Factory() = default;
    // The sprite sheet the type's objects are drawn from.
    virtual platform::display::ImageSheetPtr getImageSheet() = 0;
    // A new image group for that sheet.
    virtual platform::display::GroupPtr createImageGroup() = 0;
    virtual PooledPtr createObject() = 0;
};

class Pool {
public:
    // True when the type had a factory already (which it keeps), else false.
    bool registerType(const std::string& type, std::shared_ptr<Factory> factory);
    // A ready object of the type; nullptr when the type is not registered.
    PooledPtr getObject(const std::string& type);
    // Puts the object on the free list of its type; the caller hides or detaches it.
    void releaseObject(const PooledPtr& object);
    // The image group of the type's sprite sheet, nullptr when the type is not registered.
    platform::display::GroupPtr getSharedImageGroup(const std::string& type) const;
    // Removes the type's released objects from the display and empties its free list.
    void clearAllObjectsInPool(const std::string& type);
    // Removes every released object and forgets every factory, group and free list; the shared
    // groups themselves stay on the display.
    void clearAll();
    void enter() {}
    void exit() { clearAll(); }
    void destroy() { exit(); }

private:
    std::map<std::string, std::shared_ptr<Factory>> factories_;
    std::map<std::string, platform::display::GroupPtr> groupsByType_;
    std::map<platform::display::ImageSheetPtr, platform::display::GroupPtr> groupsBySheet_;
    std::map<std::string, std::vector<PooledPtr>> freeLists_;
};

std::shared_ptr<Pool> create();

}  // namespace game::poolingmanager
