// The drawer: moves a display group of the caller between two positions on one axis. Each frame
// it springs a quarter of the way to its target; a drag moves the group (damped to about a
// fortieth beyond the two positions) and a release picks the nearer side or, after a flick, the
// side the finger moved to; `show` opens it with a small overshoot, `hide` closes it. Drawers that
// take part in screen blocking form one set for the whole program, whose listeners hear when the
// screen becomes blocked or free. A new drawer is locked; the moved group takes its touches.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"

namespace pellux::widgets {

class Shutter : public std::enable_shared_from_this<Shutter> {
public:
    using Listener = std::shared_ptr<const std::function<void(bool)>>;

    static constexpr double springShare = 0.25;
    static constexpr double velDecay = 0.8;
    static constexpr double flick = 4;
    static constexpr double beyondDamping = 1.025;
    static constexpr double overshoot = 10;
    static constexpr double overshootMs = 125;
    static constexpr double showVel = 20;

    struct Options {
        std::string orientation{};  // "horizontal" moves x, anything else y
        double wayPoint1 = 0;     // the start position
        double wayPoint2 = 0;
        std::string upSound;      // played when `switchOver` opens the drawer
        std::string downSound;    // ... and when it closes it
    };

    // Adds the listener once; it stays for the program's life.
    static void addListener(Listener listener);
    static Listener makeListener(std::function<void(bool)> function) {
        return std::make_shared<const std::function<void(bool)>>(std::move(function));
    }
    // Whether some drawer blocks the screen.
    static bool isScreenBlocked();

    // A drawer that is gone blocks nothing: it leaves the blocking set (the listeners hear it
    // when that frees the screen).
    ~Shutter();

    // Places the group at the start position, locks the drawer and starts its per-frame step;
    // the step ends with `exit` or when the group is removed.
    void init(const platform::display::GroupPtr& group, Options options);
    void exit();
    // Opens the drawer; the screen counts as blocked from the end of the overshoot.
    void show();
    // Closes the drawer and ends the screen blocking, also of a `show` still overshooting.
    void hide();
    // `show` with the up sound when the drawer targets its start, else `hide` with the down
    // sound; nothing while locked. (The toolkit's `switch`.)
    void switchOver();
    void lock() { locked = true; }
    void unlock() { locked = false; }
    void setIsScreenBlocking(bool flag) { screenBlocking = flag; }
    // Joins or leaves the blocking set (only with screen blocking on); the listeners hear when
    // that changes whether the screen is blocked.
    void setScreenBlocked(bool flag);
    // The group's distance from the start position.
    double getSize() const;
    platform::display::GroupPtr getGrp() const { return actionGrp.lock(); }

    bool touchListener(const platform::display::TouchEvent& event);
    void update();

    std::weak_ptr<platform::display::Group> actionGrp;
    std::string property = "y";
    double wayPoint1 = 0;  // the larger position
    double wayPoint2 = 0;
    bool isTurned = false;
    bool goDown = true;  // the target: true = wayPoint1, false = wayPoint2
    bool startGoDown = true;
    double goBackBorder = 0;
    double vel = 0;
    double lastVel = 0;
    double lastVal = 0;
    bool isDragged = false;
    bool locked = true;
    bool screenBlocking = false;
    std::string upSound;
    std::string downSound;

private:
    double* coordinate() const;
    double startPosition() const { return isTurned ? wayPoint2 : wayPoint1; }
    void tweenTo(double position, platform::transition::easing::Easing easing, std::function<void()> done);
    void overshootEnded();

    bool initialised_ = false;
    std::optional<platform::runtime::Lifetime::Id> tween_;
    platform::runtime::Lifetime lifetime_;
};
using ShutterPtr = std::shared_ptr<Shutter>;

ShutterPtr CreateShutter();

}  // namespace pellux::widgets
