#include "qvlib/widgets/scrollview.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace qvlib::widgets {

using platform::display::Group;
using platform::display::TouchPhase;

ScrollView::ScrollView(double width, double height, double scrollWidth, double scrollHeight)
    : view_(Group::create()), width_(width), height_(height), scrollWidth_(scrollWidth), scrollHeight_(scrollHeight) {
    // Touches between the icons drag too: an invisible area under the content takes them.
    area_ = platform::display::newRect(view_.get(), 0, 0, width, height);
    area_->isVisible = false;
    area_->isHitTestable = true;
    area_->addTouchListener([this](const platform::display::TouchEvent& event) { return touched(event); });
    content_ = Group::create(view_.get());
    setSize(width, height);
}

ScrollView::~ScrollView() { removeSelf(); }

void ScrollView::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    area_->setSize(width, height);
    area_->x = width / 2;
    area_->y = height / 2;
    view_->setMask(platform::display::Mask{.width = width, .height = height, .x = width / 2, .y = height / 2});
    clampContent();
}

bool ScrollView::touched(const platform::display::TouchEvent& event) {
    auto& stage = platform::display::Stage::getInstance();
    if (event.phase == TouchPhase::began) {
        stage.setFocus(event.target, event.id);
    } else if (event.phase == TouchPhase::moved) {
        content_->x += event.x - lastTouch_.x;
        content_->y += event.y - lastTouch_.y;
        clampContent();
    } else {
        stage.setFocus(nullptr, event.id);
    }
    lastTouch_ = {event.x, event.y};
    return true;
}

void ScrollView::clampContent() {
    content_->x = std::clamp(content_->x, std::min(0.0, width_ - scrollWidth_), 0.0);
    content_->y = std::clamp(content_->y, std::min(0.0, height_ - scrollHeight_), 0.0);
}

}  // namespace qvlib::widgets
