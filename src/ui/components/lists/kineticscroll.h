// The finger and coasting rules that the grid scroll list and the kinetic scroll list share:
// past an end the list follows a third of the finger, the velocity is the smoothed movement per
// move event, a finger that rested more than 100 ms before lifting does not fling, the list
// coasts by velocity × elapsed ms × 0.1 and springs back by a fifth of the overshoot per frame.
// Each list decays and cuts the velocity at its own moment and threshold.
#pragma once

#include <optional>

namespace ui::components::lists {

class KineticScroll {
public:
    static constexpr double restBeforeReleaseMs = 100;

    // The bounds: `upper` the highest position, `lower` the lowest.
    double upper = 0;
    double lower = 0;
    double velocity = 0;
    bool isDragged = false;

    // One move of the finger at local y and event time; the first one of a drag only starts it.
    // Returns the new position and whether the list moved.
    double dragStep(double position, double y, double time, bool& moved);
    void release(double time);
    // Forgets the move and release times (the list left the screen).
    void forgetTimes();
    // The coasting and spring of one frame at time t; the position is unchanged while dragged.
    double frameStep(double position, double t);
    void decay() { velocity *= 0.9; }
    void cutBelow(double threshold);
    void forgetFrameTime() { lastFrameTime_.reset(); }

private:
    std::optional<double> lastY_;
    std::optional<double> lastMoveTime_;
    std::optional<double> releaseTime_;
    std::optional<double> lastFrameTime_;
};

}  // namespace ui::components::lists
