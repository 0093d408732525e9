/*
 * Scrolls a column of cells by moving the `y` of one group. Touches and frames share the work:
 * while a finger is down dragStep moves the group and records the last step, and after release
 * frame uses that step as the glide speed. Both compare against the two borders, which have to be
 * recomputed whenever the total height changes. init must run before any call that touches the
 * group.
 */
#include "qvlib/ui/listview.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"

namespace qvlib::ui {

using platform::display::Group;
using platform::display::Stage;
using platform::display::TouchPhase;
using platform::input::Input;
using platform::runtime::Runtime;

std::unique_ptr<ListView> CreateListView() { return std::make_unique<ListView>(); }

void ListView::init() {
    if (isInitialized_) exit();
    group_ = Group::create();
    elems_.clear();
    totalHeight_ = upperBorder_ = lowerBorder_ = lastVel_ = 0;
    isDragged_ = locked_ = false;
    // The guard and the hold belong together: exit ends both through cancelAll, and a second init
    // would otherwise leave two frame callbacks moving the list.
    const auto frameId = Runtime::getInstance().addFrameListener(lifetime_.guard([this] { frame(); }));
    lifetime_.hold([frameId] { Runtime::getInstance().removeFrameListener(frameId); });
    const auto touchId = Input::getInstance().addTouchObserver(
        lifetime_.guard([this](const platform::display::TouchEvent& event) { touched(event); }));
    lifetime_.hold([touchId] { Input::getInstance().removeTouchObserver(touchId); });
    isInitialized_ = true;
}

void ListView::exit() {
    if (!isInitialized_) return;
    Stage::getInstance().setFocus(nullptr);
    lifetime_.cancelAll();
    group_->removeSelf();
    isInitialized_ = false;
}

void ListView::push_back(const platform::display::ObjectPtr& object, ElementOptions options) {
    auto cell = Group::create(group_.get());
    if (object) cell->insert(object);
    options.id = static_cast<int>(elems_.size()) + 1;
    // Cells are placed by their centre: heights 100 and 60 give `y` 50 and 130 and a total of 160.
    cell->y = totalHeight_ + options.height / 2;
    totalHeight_ += options.height;
    elems_.push_back({cell, options});
    updateBorders();
}

void ListView::remove_back() {
    const Cell last = elems_.back();
    elems_.pop_back();
    last.group->removeSelf();
    totalHeight_ -= last.options.height;
    updateBorders();
}

void ListView::updateBorders() {
    // With a content height of 1000, a list of 1500 gets the lower border -500, while one of 600
    // gets 0 and has no room to scroll.
    lowerBorder_ = upperBorder_ - (totalHeight_ - std::min(totalHeight_, Stage::contentHeight));
}

void ListView::moveTo(double y) { group_->y = std::max(y, lowerBorder_); }

void ListView::moveToElem(std::size_t index) {
    if (index < 1 || index > elems_.size()) return;
    // A centre at 130 asks for -130; if the lower border is -60 the glide stops there.
    const double target = std::max(-elems_[index - 1].group->y, lowerBorder_);
    platform::transition::Params glide;
    glide.time = moveToElemMs;
    glide.to = {{platform::transition::Property::y, target}};
    lifetime_.to(group_, std::move(glide));
}

void ListView::moveDown() { group_->y = lowerBorder_; }

void ListView::touched(const platform::display::TouchEvent& event) {
    if (locked_) return;
    // A move counts only after a touch that began while the list was unlocked.
    if (event.phase == TouchPhase::began) dragStep(event.y);
    else if (event.phase == TouchPhase::moved && isDragged_) dragStep(event.y);
    else if (event.phase == TouchPhase::ended) isDragged_ = false;
}

void ListView::dragStep(double y) {
    // The first touch only sets the reference point, so the list does not jump to the finger, and
    // it stops any glide.
    if (!isDragged_) {
        isDragged_ = true;
        lastY_ = y;
        lastVel_ = 0;
        return;
    }
    const double step = y - lastY_;
    group_->y += step;
    const bool pastAnEnd = (step > 0 && group_->y > upperBorder_) || (step < 0 && group_->y < lowerBorder_);
    // Past an end a step of 10 is cut by 10 / 1.25 = 8, leaving 2. Steps back towards the list are
    // not cut.
    if (pastAnEnd) group_->y -= step / overpullDivisor;
    lastVel_ = step;
    lastY_ = y;
}

void ListView::frame() {
    if (!isDragged_) {
        double& y = group_->y;
        y += lastVel_;
        // At 50 past the upper border the list returns by 10 to 40, then by 8 to 32, once the
        // glide has died down.
        if (y > upperBorder_) y -= (y - upperBorder_) / springShare;
        else if (y < lowerBorder_) y -= (y - lowerBorder_) / springShare;
    }
    // Decays during a drag too, so a finger that rests before lifting releases the list with
    // little speed left.
    lastVel_ *= glideDecay;
}

}  // namespace qvlib::ui
