// A set of objects that can be handed back all at once. A tracked object carries its id in its
// own field `objectTrackerId`, written on adding and cleared on removing, so an object is never
// tracked twice (by this tracker or another one).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "util/idgenerator.h"

namespace util {

template <typename T>
concept Trackable = requires(T object) {
    { object.objectTrackerId } -> std::convertible_to<std::optional<Id>>;
};

// Reports adding an object that already carries a tracker id.
void reportAlreadyTracked(Id id);

template <Trackable T>
class ReferenceTracker {
public:
    // Each call builds a new, empty tracker.
    static ReferenceTracker getInstance() { return {}; }

    void add(const std::shared_ptr<T>& object) {
        if (!object) return;
        if (object->objectTrackerId) {
            reportAlreadyTracked(*object->objectTrackerId);
            return;
        }
        const Id id = IdGenerator::getInstance().getId();
        object->objectTrackerId = id;
        objects_[id] = object;
    }

    void remove(const std::shared_ptr<T>& object) {
        if (!object || !object->objectTrackerId) return;
        const auto it = objects_.find(*object->objectTrackerId);
        if (it == objects_.end() || it->second != object) return;
        object->objectTrackerId.reset();
        objects_.erase(it);
    }

    // Every tracked object, with its id field cleared; the tracker is empty afterwards.
    std::vector<std::shared_ptr<T>> getAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& [id, object] : objects_) {
            object->objectTrackerId.reset();
            all.push_back(std::move(object));
        }
        objects_.clear();
        return all;
    }

    std::size_t size() const { return objects_.size(); }

private:
    std::map<Id, std::shared_ptr<T>> objects_;
};

}  // namespace util
