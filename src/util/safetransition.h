// A per-owner set of tweens, a face over the engine's lifetime handle with the game's ids. The
// owner starts its tweens through one of these and cancels them all at once when it leaves; a tween starts only on a display object that is still alive, and
// destroying the object cancels its tweens.
#pragma once

#include <map>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "platform/transition/transition.h"
#include "qvlib/display/transitionx.h"
#include "util/idgenerator.h"

namespace util {

class SafeTransition {
public:
    SafeTransition() = default;
    SafeTransition(const SafeTransition&) = delete;
    SafeTransition& operator=(const SafeTransition&) = delete;

    // Starts the tween when force is given or the target is alive; returns its id, or nothing
    // when no tween starts (its onComplete then never runs). onComplete is called with no
    // arguments after the id has been forgotten.
    std::optional<Id> to(const platform::display::ObjectPtr& target, platform::transition::Params params,
                         bool force = false);
    // The same for a tween with a per-step function: with an onUpdate it runs as an
    // update-capable tween, without one as a plain tween.
    std::optional<Id> to(const platform::display::ObjectPtr& target, qvlib::display::transitionx::Params params,
                         bool force = false);
    // Cancels and forgets the tween of a known id.
    void cancel(std::optional<Id> id);
    // Cancels every known tween and forgets them; the object stays usable.
    void cancelAll();

    bool isKnown(Id id) const { return tweens_.count(id) != 0; }

private:
    template <class Params>
    std::optional<Id> start(const platform::display::ObjectPtr& target, Params params, bool force);

    std::map<Id, platform::runtime::Lifetime::Id> tweens_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace util
