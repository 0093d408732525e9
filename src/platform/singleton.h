// One instance per class, made on first use: the way every singleton of the process is held.
//
//   Manager& Manager::getInstance() { return platform::Singleton<Manager>::get([] { return new Manager(); }); }
//
// Making the instance registers its reset, so tests reset the whole process with one call to
// resetSingletons(), which goes tier by tier and, within a tier, from the newest instance to the
// oldest, so an instance goes before those it was built on:
//   display  the stage: removing the display list runs removal hooks that reach the other singletons
//   game     everything above the engine
//   engine   the engine's services; they outlive the game's singletons
//   clock    the runtime, on which everything before it cancels its timers
// The registered reset is the owner's resetForTests() when it has one (so a test face may put a
// test state in place, such as the runtime's virtual clock), else emptying the slot.
//
// An instance that is made while resetSingletons() runs (a teardown path or a message handler
// reaching a singleton that was already reset) lives only until the step that made it is done;
// it never survives into the next test. Instances put in place with install() do survive.
#pragma once

#include <memory>

#include "platform/engine_slot.h"

namespace platform {

enum class SingletonTier { display, game, engine, clock };

// Resets every registered instance in the order described above.
void resetSingletons();
// Resets every registered instance as above, then destroys what the resets put in place, in the
// same order. A program that ends by returning from main calls it first: static destruction would
// otherwise tear the game's singletons down in no order, one before another that still refers to it.
void destroySingletons();

namespace singleton_registry {
// Records the instance of the slot `key`, made now; `made` when get() made it rather than install().
void add(const void* key, SingletonTier tier, void (*reset)(), void (*destroy)(), bool made);
void remove(const void* key);
}  // namespace singleton_registry

// `Tag` (the owner) tells slots of the same type apart and names whose resetForTests() applies.
template <typename T, SingletonTier tier = SingletonTier::game, typename Tag = T>
class Singleton {
public:
    // The instance; `make` (returning a new T* or std::unique_ptr<T>) makes it on first use.
    template <typename Make>
    static T& get(Make make) {
        if (!storage()) put(std::unique_ptr<T>(make()), true);
        return *storage();
    }
    static T& get() {
        return get([] { return new T(); });
    }

    // The instance if there is one; never makes it.
    static T* find() { return storage().get(); }

    // Replaces the instance (the old one is destroyed after the new one is in place).
    static void install(std::unique_ptr<T> instance) { put(std::move(instance), false); }

    // Destroys the instance. While its destructor runs, get() still answers the dying instance.
    static void reset() {
        auto& slot = storage();
        if (!slot) return;
        singleton_registry::remove(key());
        delete slot.get();
        slot.release();
    }

private:
    static std::unique_ptr<T>& storage() {
        if constexpr (tier == SingletonTier::game) {
            static std::unique_ptr<T> slot;
            return slot;
        } else {
            return engineSlot<T, Tag>();
        }
    }

    static const void* key() { return &storage(); }

    static void put(std::unique_ptr<T> instance, bool made) {
        if (instance) singleton_registry::add(key(), tier, &registeredReset, &reset, made);
        else singleton_registry::remove(key());
        storage() = std::move(instance);
    }

    static void registeredReset() {
        if constexpr (requires { Tag::resetForTests(); }) {
            Tag::resetForTests();
        } else {
            reset();
        }
    }
};

}  // namespace platform
