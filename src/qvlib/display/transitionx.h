// Tweens that call back on every step, and a tween that goes there and back without end.
// A tween ends silently, without its completion, once its object is removed or gone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/transition/transition.h"

namespace qvlib::display::transitionx {

using platform::transition::TweenId;
// A plain record of named numbers that a tween can drive.
using Record = std::shared_ptr<platform::transition::Values>;

// Called on each step, once per tweened value and after the step has set the values, with the
// tweened object, the elapsed and the whole time (ms), and that value's start and change.
template <class Target>
using OnUpdate = std::function<void(Target& object, double elapsed, double duration, double start, double change)>;

struct Params : platform::transition::Params {
    OnUpdate<platform::display::DisplayObject> onUpdate;
};

struct RecordParams : platform::transition::Timing {
    platform::transition::Values to;
    OnUpdate<platform::transition::Values> onUpdate;
};

// From the object's current values to the params' values (taken when the delay has passed);
// the handle is a platform tween, 0 when the object is missing or removed.
TweenId to(const platform::display::ObjectPtr& object, Params params);
TweenId to(const Record& record, RecordParams params);
// From the params' values to the object's current values.
TweenId from(const platform::display::ObjectPtr& object, Params params);
TweenId from(const Record& record, RecordParams params);

// One leg of `toAndFro`. A leg has no completion of its own: the loop owns both.
struct LegParams {
    std::vector<std::pair<platform::transition::Property, double>> to;
    std::optional<double> time;
    std::optional<double> delay;
    platform::transition::easing::Easing easing = nullptr;
    OnUpdate<platform::display::DisplayObject> onUpdate;
};

// A running there-and-back loop.
class ToAndFro {
public:
    // Stops the running leg where it is; no further leg starts.
    void cancel();
    bool isRunning() const;

private:
    friend std::shared_ptr<ToAndFro> toAndFro(const platform::display::ObjectPtr&, const LegParams&,
                                              const LegParams&, const LegParams&);
    struct Loop;
    static void startLeg(const std::shared_ptr<Loop>& loop, bool there);
    std::shared_ptr<Loop> loop_;
};

// Tweens the object to `there`, then to `back`, and again, until cancelled. Each leg is the leg's
// settings merged with `common`; a setting given in both fails an assertion and common's wins.
std::shared_ptr<ToAndFro> toAndFro(const platform::display::ObjectPtr& object, const LegParams& there,
                                   const LegParams& back, const LegParams& common);

}  // namespace qvlib::display::transitionx
