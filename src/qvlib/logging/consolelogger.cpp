/*
 * Shows log lines as text rows in a masked window that a tap on the handle hides or reveals. log()
 * appends a row below the earlier ones, trims the oldest if there are too many, and starts a tween
 * that brings the end of the list into view. listHeight_ is both the top of the next row and the
 * length to scroll over, so it has to change with each row added or removed.
 */
#include "qvlib/logging/consolelogger.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/transition/transition.h"
#include "qvlib/display/autohd.h"

namespace qvlib::logging {

namespace {

using platform::display::Group;
using platform::display::Stage;

constexpr const char* handleImage = "assets/handle.jpg";

}  // namespace

ConsoleLogger::ConsoleLogger() {
    auto& stage = Stage::getInstance();
    const double visibleHeight = Stage::contentHeight - 2 * stage.screenOriginY();
    view_ = Group::create(&stage.root());
    window_ = Group::create(view_.get());
    window_->setMask(platform::display::Mask{Stage::contentWidth, visibleHeight, Stage::contentWidth / 2,
                                             visibleHeight / 2});
    auto background = platform::display::newRect(window_.get(), 0, 0, Stage::contentWidth, visibleHeight);
    background->setFillColor(0, 0, 0, 200 / 255.f);
    list_ = Group::create(window_.get());

    handle_ = display::newImage(view_.get(), handleImage);
    handle_->x = Stage::contentWidth / 2;
    handle_->y = -16;
    handle_->addTapListener([this](const platform::display::TapEvent&) {
        toggle();
        return true;
    });
    // maximised_ begins as true, so this first toggle() leaves the console minimised and puts the
    // handle in its place.
    toggle();
}

ConsoleLogger::~ConsoleLogger() {
    platform::transition::cancel(scrollTween_);
    view_->removeSelf();
}

void ConsoleLogger::toggle() {
    maximised_ = !maximised_;
    window_->isVisible = maximised_;
    handle_->y = maximised_ ? 12 : Stage::contentHeight - handle_->height() + 30;
    view_->toFront();
}

void ConsoleLogger::log(const std::string& line) {
    auto row = platform::display::newText(list_.get(), {.text = line, .top = listHeight_, .fontSize = fontSize});
    row->setFillColor(0, 1, 0);
    listHeight_ += row->height();
    rows_.push_back(row);
    if (rows_.size() > maxRows) {
        const double removed = rows_.front()->height();
        rows_.front()->removeSelf();
        rows_.pop_front();
        // The kept rows move up by the removed height and listHeight_ shrinks by the same amount,
        // so the next row still starts right under the last one.
        for (const auto& kept : rows_) kept->y -= removed;
        listHeight_ -= removed;
    }
    scrollToNewest();
}

void ConsoleLogger::scrollToNewest() {
    const double visibleHeight = Stage::contentHeight - 2 * Stage::getInstance().screenOriginY();
    platform::transition::cancel(scrollTween_);
    platform::transition::Params params;
    params.time = scrollMs;
    // The minimum keeps a list shorter than the window at 0; with 600 visible and a list height of
    // 800, the list moves to -200.
    params.to = {{platform::transition::Property::y, std::min(0.0, visibleHeight - listHeight_)}};
    scrollTween_ = platform::transition::to(list_, std::move(params));
}


}  // namespace qvlib::logging
