/*
 * Models a turning drum as one angle, from which the position, scale and visibility of the faces
 * are derived. While a finger drags, touch changes the angle through turn; after the release,
 * frame keeps turning by the last movement, slows it down, reports the face and may snap to it
 * with setNum. The snap's tween writes only actualAngle and leaves the layout to a later frame, so
 * frame has to keep running at rest.
 */
#include "pellux-ui-lib/widgets/drum.h"

#include <cmath>
#include <numbers>

#include "platform/display/stage.h"

namespace pellux::widgets {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double fullTurn = 2 * pi;

// The circumradius of a regular n-gon of side h.
double circumradius(int n, double h) {
    const double apothem = h / (2 * std::tan(pi / n));
    return std::sqrt(apothem * apothem + (h / 2) * (h / 2));
}

// Brings a tile that left the two-tile strip back by one strip length.
double wrapTile(double y, double height) {
    // Moves by one strip per call at most: with height 300, a tile at -1000 goes to -400 and, in
    // the next layout, to 200.
    if (y > height) return y - 2 * height;
    if (y < -height) return y + 2 * height;
    return y;
}

}  // namespace

DrumModel::DrumModel(Kind kind, int numSlots, int numElems, double elemHeight, double tileHeight, double tileStart)
    : kind(kind),
      numSlots(numSlots),
      numElems(numElems),
      elemHeight(elemHeight),
      radius(circumradius(numSlots, elemHeight)),
      deltaDeg(fullTurn / numSlots) {
    backElems = {DrumTile{tileStart, tileHeight}, DrumTile{tileStart, tileHeight}};
    for (int i = 0; i < numSlots; ++i) elems.push_back(DrumFace{.id = i});
    layOut();
}

double DrumModel::upperLimit() const { return fullTurn; }

double DrumModel::lowerLimit() const { return fullTurn - deltaDeg * (numElems - 1); }

// Maps into 0 to 2π and leaves 2π itself as it is: -0.5π becomes 1.5π and 4.5π becomes 0.5π.
double DrumModel::wrapAngle(double angle) {
    if (angle > fullTurn) return angle - std::floor(angle / fullTurn) * fullTurn;
    if (angle < 0) return angle - (std::ceil(angle / fullTurn) - 1) * fullTurn;
    return angle;
}

void DrumModel::wrapTiles() {
    const double height = backElems[0].height;
    backElems[0].y = wrapTile(backElems[0].y, height);
    backElems[1].y = wrapTile(backElems[0].y + height, height);
}

void DrumModel::layOut() {
    for (int i = 0; i < numSlots; ++i) {
        DrumFace& face = elems[i];
        const double phi = wrapAngle(i * deltaDeg + actualAngle);
        // With visibleDeg 0.5 a face shows while it is less than a quarter turn from the centre on
        // either side. Hidden faces keep their old position and scale.
        face.isVisible = phi < pi * visibleDeg || phi > pi * (2 - visibleDeg);
        if (!face.isVisible) continue;
        face.y = radius * std::sin(phi);
        const double top = radius * std::sin((i + 0.5) * deltaDeg + actualAngle);
        const double bottom = radius * std::sin((i - 0.5) * deltaDeg + actualAngle);
        // The height of the tilted face as seen from the front: with 10 faces the one at the
        // centre gets scale 1 and one 72° away about 0.31.
        face.yScale = std::abs(top - bottom) / elemHeight;
    }
    wrapTiles();
}

void DrumModel::turn(double d) {
    actualAngle += turnPerPixel * d;
    if (kind == Kind::comboBox) {
        if (actualAngle > upperLimit()) {
            actualAngle = upperLimit();
            lastVel = 0;
        } else if (actualAngle < lowerLimit()) {
            actualAngle = lowerLimit();
            lastVel = 0;
        } else {
            backElems[0].y += 0.8 * d;
        }
    } else {
        backElems[0].y += 1.2 * d;
        actualAngle = wrapAngle(actualAngle);
    }
    layOut();
}

bool DrumModel::touch(const platform::display::TouchEvent& event) {
    const double coordinate = kind == Kind::comboBox ? event.y : event.x;
    auto& stage = platform::display::Stage::getInstance();
    switch (event.phase) {
        case platform::display::TouchPhase::began:
            stage.setFocus(event.target, event.id);
            if (!isDragged) {
                isDragged = true;
                lastAngle = coordinate;
                lastVel = 0;
                return true;
            }
            [[fallthrough]];
        case platform::display::TouchPhase::moved:
            if (!isDragged) return true;
            if (!locked) {
                const double d = coordinate - lastAngle;
                turn(d);
                lastVel = d;
                lastAngle = coordinate;
            }
            return true;
        case platform::display::TouchPhase::ended:
            stage.setFocus(nullptr, event.id);
            isDragged = false;
            isGoingBack = true;
            return false;
        case platform::display::TouchPhase::cancelled:
            return false;
    }
    return false;
}

void DrumModel::frame() {
    if (isDragged) {
        if (callBack) callBack(selected());
        return;
    }
    // At rest the movement is 0, but the call still lays out an angle written by the snap and, in
    // the combo box, keeps it inside the limits.
    turn(lastVel);
    if (!isGoingBack) return;
    // A last movement of 10 pixels falls below 1 after 11 frames.
    lastVel *= coastDecay;
    if (callBack) callBack(selected());
    if (std::abs(lastVel) >= 1) return;
    lastVel = 0;
    isGoingBack = false;
    const int face = selected();
    if (kind == Kind::comboBox) {
        if (finalCallBack) finalCallBack(face);
        setNum(face);
    } else if (finalCallBack) {
        // In a selector the final callback takes the place of the snap; the combo box does both.
        finalCallBack(face);
    } else {
        setNum(face);
    }
}

int DrumModel::selected() const {
    // Rounds to the nearest face and negates, because a growing angle brings lower faces to the
    // centre: 288° with 10 faces gives 8, then -8, then face 2.
    const int face = -static_cast<int>(std::floor(actualAngle / deltaDeg + 0.5)) % numSlots;
    return face < 0 ? face + numSlots : face;
}

void DrumModel::setNum(int k) {
    const double target = (numSlots - k) * deltaDeg;
    // Face 0 has its target at 2π, so from 0.2 the tween would go almost once round. A full turn
    // added looks the same and leaves only 0.2 to go.
    if (target >= 1.5 * pi && actualAngle < 0.5 * pi) actualAngle += fullTurn;
    if (snap_) lifetime_.cancel(*snap_);
    platform::transition::ValueParams params;
    params.time = snapMs;
    params.easing = platform::transition::easing::outElastic;
    params.from = {{"actualAngle", actualAngle}};
    params.to = {{"actualAngle", target}};
    params.onUpdate = [this](const platform::transition::Values& values) { actualAngle = values.at("actualAngle"); };
    snap_ = lifetime_.tweenValues(std::move(params));
}

}  // namespace pellux::widgets
