#include "pellux-ui-lib/widgets/horiview.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/logging/logger.h"

namespace pellux::widgets {

using platform::display::Stage;
using platform::display::TouchPhase;

HoriViewPtr CreateHoriView() { return std::make_shared<HoriView>(); }

void HoriView::init(Options options, const platform::display::ObjectPtr& touchGrp) {
    exit();
    swipeSound = std::move(options.swipeSound);
    actionGrp = platform::display::Group::create();
    wayPoints.clear();
    elems.clear();
    actualWayPoint = 1;
    speed = defaultSpeed;
    leftBorder = rightBorder = totalWidth = 0;
    lastX = lastVel = 0;
    isDragged = locked = false;
    initialised_ = true;

    auto& runtime = platform::runtime::Runtime::getInstance();
    const auto frame = runtime.addFrameListener(lifetime_.guard([this] { update(); }));
    lifetime_.hold([frame] { platform::runtime::Runtime::getInstance().removeFrameListener(frame); });
    if (options.noTouch) return;
    auto handler = [weak = weak_from_this()](const platform::display::TouchEvent& event) {
        const auto view = weak.lock();
        return view && view->touchListener(event);
    };
    if (touchGrp) {
        const auto id = touchGrp->addTouchListener(handler);
        std::weak_ptr<platform::display::DisplayObject> weakGrp = touchGrp;
        lifetime_.hold([weakGrp, id] {
            if (const auto held = weakGrp.lock()) held->removeTouchListener(id);
        });
    } else {
        const auto id = platform::input::Input::getInstance().addTouchListener(handler);
        lifetime_.hold([id] { platform::input::Input::getInstance().removeTouchListener(id); });
    }
}

void HoriView::exit() {
    if (!initialised_) return;
    if (touchId_) Stage::getInstance().setFocus(nullptr, *touchId_);
    touchId_.reset();
    lifetime_.cancelAll();
    if (actionGrp) actionGrp->removeSelf();
    initialised_ = false;
}

void HoriView::addGrp(const platform::display::ObjectPtr& content, double width, double leftMargin,
                      double rightMargin, std::vector<platform::display::ObjectPtr> pageElems) {
    if (!actionGrp) return;
    auto page = platform::display::Group::create(actionGrp.get());
    if (content) page->insert(content);
    page->x = totalWidth;
    page->tags["orgX"] = page->x;
    speed = defaultSpeed;
    totalWidth += width;
    leftBorder = -leftMargin;
    rightBorder = rightBorder - totalWidth + std::min(totalWidth, Stage::contentWidth) + rightMargin;
    actionGrp->x = leftBorder;
    elems = std::move(pageElems);
}

void HoriView::goToWayPoint(int i) {
    if (!hasPage(i)) {
        qvlib::logging::log().err("horiview: there is no page", i, "of", static_cast<int>(wayPoints.size()),
                                  "; the view stays on page", actualWayPoint);
        return;
    }
    actualWayPoint = i;
    if (actionGrp) actionGrp->x = wayPoints[i - 1];
}

void HoriView::slideToWaypoint(int i) {
    if (i == actualWayPoint) return;
    if (wayPoints.empty()) {
        qvlib::logging::log().err("horiview: no pages to slide to; the view stays on page", actualWayPoint);
        return;
    }
    if (dragCallBack_) dragCallBack_();
    lastVel = i < actualWayPoint ? 1 : -1;
    isDragged = false;
    actualWayPoint = std::clamp(i, 1, static_cast<int>(wayPoints.size()));
    if (dragEndedCallBack_) dragEndedCallBack_();
}

bool HoriView::touchListener(const platform::display::TouchEvent& event) {
    if (locked || (enabledChecker_ && !enabledChecker_())) return false;
    auto& stage = Stage::getInstance();
    switch (event.phase) {
        case TouchPhase::began:
            if (event.target) stage.setFocus(event.target, event.id);
            touchId_ = event.id;
            break;
        case TouchPhase::moved:
            drag(event.x);
            break;
        case TouchPhase::ended:
            stage.setFocus(nullptr, event.id);
            touchId_.reset();
            release();
            break;
        case TouchPhase::cancelled:
            break;
    }
    return true;
}

void HoriView::drag(double x) {
    if (!isDragged) {
        isDragged = true;
        lastX = x;
        lastVel = 0;
        if (dragCallBack_) dragCallBack_();
        return;
    }
    const double d = x - lastX;
    actionGrp->x += d;
    if (actionGrp->x > leftBorder || actionGrp->x < rightBorder) actionGrp->x -= d / beyondDamping;
    lastVel = d;
    lastX = x;
}

int HoriView::nearestPage() const {
    int nearest = 1;
    for (int i = 2; i <= static_cast<int>(wayPoints.size()); ++i)
        if (std::abs(actionGrp->x - wayPoints[i - 1]) < std::abs(actionGrp->x - wayPoints[nearest - 1])) nearest = i;
    return nearest;
}

void HoriView::playSwipe() const {
    if (!swipeSound.empty()) qvlib::audio::AudioEngine::getInstance().playEffect(swipeSound);
}

void HoriView::release() {
    if (isDragged && wayPoints.empty()) {
        qvlib::logging::log().err("horiview: no pages to settle on; the view stays on page", actualWayPoint);
    } else if (isDragged) {
        const int before = actualWayPoint;
        const int nearest = nearestPage();
        if (nearest == before && lastVel > flick) {
            actualWayPoint = before - 1;
            playSwipe();
        } else if (nearest == before && lastVel < -flick) {
            actualWayPoint = before + 1;
            playSwipe();
        } else {
            if (nearest != before) playSwipe();
            actualWayPoint = nearest;
        }
        actualWayPoint = std::clamp(actualWayPoint, 1, static_cast<int>(wayPoints.size()));
    }
    isDragged = false;
    if (dragEndedCallBack_) dragEndedCallBack_();
}

void HoriView::update() {
    if (!actionGrp) return;
    if (!isDragged && hasPage(actualWayPoint)) {
        actionGrp->x += lastVel;
        actionGrp->x -= (actionGrp->x - wayPoints[actualWayPoint - 1]) * speed;
    }
    for (std::size_t i = 0; i < wayPoints.size() && i < elems.size(); ++i) {
        if (!elems[i]) continue;
        const double scale = std::max(minElemScale, 1 - std::abs(actionGrp->x - wayPoints[i]) / Stage::contentWidth);
        elems[i]->xScale = elems[i]->yScale = scale;
    }
    lastVel *= velDecay;
}

}  // namespace pellux::widgets
