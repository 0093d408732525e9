// The drum shared by the two pickers: n faces of height h on a turning regular n-gon, dragged by
// the finger along one axis, coasting after release and snapping to a face. The combo box turns
// a vertical drum between its first and last element; the selector turns a horizontal one
// without end. All angles are radians.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/events.h"
#include "platform/runtime/lifetime.h"

namespace pellux::widgets {

struct DrumFace {
    double y = 0;  // along the drum's axis (the selector's x)
    double yScale = 1;
    bool isVisible = false;
    int id = 0;
};

struct DrumTile {
    double y = 0;  // along the drum's axis
    double height = 0;
};

class DrumModel {
public:
    enum class Kind { comboBox, selector };
    static constexpr double turnPerPixel = 0.02;
    static constexpr double coastDecay = 0.8;
    static constexpr double snapMs = 350;

    // `tileStart`: where the first background tile begins (the second follows it).
    DrumModel(Kind kind, int numSlots, int numElems, double elemHeight, double tileHeight, double tileStart);

    const Kind kind;
    const int numSlots;
    const int numElems;  // the combo box's elements; the selector's faces
    const double elemHeight;
    const double radius;
    const double deltaDeg;
    double actualAngle = 0;
    double visibleDeg = 0.5;
    double lastAngle = 0;
    double lastVel = 0;
    bool isDragged = false;
    bool isGoingBack = false;
    bool locked = false;
    std::array<DrumTile, 2> backElems;
    std::vector<DrumFace> elems;
    // Called with the selected face every frame while dragged or coasting, and once when the
    // coasting ends.
    std::function<void(int)> callBack;
    std::function<void(int)> finalCallBack;

    // The combo box's turn limits: 2π shows element 0, the lower one the last element.
    double upperLimit() const;
    double lowerLimit() const;

    // Turns the drum by a finger movement of `d` pixels and lays it out again.
    void turn(double d);
    void layOut();
    // The touch's coordinate along the drum's axis drags the drum; the touched object takes the
    // touch's focus until it ends.
    bool touch(const platform::display::TouchEvent& event);
    // One frame: coasting, the change callbacks, the end of coasting.
    void frame();
    // The face at the drum's centre line, 0..n−1.
    int selected() const;
    // Tweens the drum to face k, the shorter way round; a running snap is cancelled first.
    void setNum(int k);
    bool snapping() const { return snap_ && lifetime_.holds(*snap_); }

private:
    static double wrapAngle(double angle);
    void wrapTiles();

    std::optional<platform::runtime::Lifetime::Id> snap_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace pellux::widgets
