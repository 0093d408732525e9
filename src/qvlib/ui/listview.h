// The framework's vertical list: the player drags it with a finger anywhere on the screen (the
// list sees every touch and takes none); on release it glides on, slowing by 0.9 each frame,
// and springs back by a fifth of the excess each frame when pulled past an end. Past an end a
// drag follows a fifth of the finger's movement. Elements are appended and removed at the end.
// The viewport counts as the full content height wherever the list is shown.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"

namespace qvlib::ui {

class ListView {
public:
    static constexpr double glideDecay = 0.9;
    static constexpr double springShare = 5;
    // The part of a finger step taken back past an end: 1 / 1.25 leaves a fifth.
    static constexpr double overpullDivisor = 1.25;
    static constexpr double moveToElemMs = 500;

    struct ElementOptions {
        double height = 0;
        int id = 0;  // position from 1, set by push_back
    };
    struct Cell {
        platform::display::GroupPtr group;
        ElementOptions options;
    };

    // (Re)initialises: an empty list whose listeners are installed; an initialised list loses
    // its elements first.
    void init();
    void exit();

    void push_back(const platform::display::ObjectPtr& object, ElementOptions options);
    // The list must not be empty.
    void remove_back();

    const platform::display::GroupPtr& getGrp() const { return group_; }
    const std::vector<Cell>& getElems() const { return elems_; }
    // At once, raised to the lower border when below it.
    void moveTo(double y);
    // Tweens the element's centre to the list's top edge; nothing for an element that does not exist.
    void moveToElem(std::size_t index);
    void moveDown();
    void lock() { locked_ = true; }
    void unlock() { locked_ = false; }

    double totalHeight() const { return totalHeight_; }
    double upperBorder() const { return upperBorder_; }
    double lowerBorder() const { return lowerBorder_; }
    double lastVel() const { return lastVel_; }
    bool isDragged() const { return isDragged_; }
    bool isInitialized() const { return isInitialized_; }

private:
    void touched(const platform::display::TouchEvent& event);
    void dragStep(double y);
    void frame();
    void updateBorders();

    platform::display::GroupPtr group_;
    std::vector<Cell> elems_;
    double totalHeight_ = 0;
    double upperBorder_ = 0;
    double lowerBorder_ = 0;
    double lastVel_ = 0;
    double lastY_ = 0;
    bool isDragged_ = false;
    bool locked_ = false;
    bool isInitialized_ = false;
    platform::runtime::Lifetime lifetime_;
};

// A new list view, not yet initialised.
std::unique_ptr<ListView> CreateListView();

}  // namespace qvlib::ui
