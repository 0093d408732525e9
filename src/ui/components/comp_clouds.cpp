#include "ui/components/comp_clouds.h"

#include <cmath>
#include <random>
#include <string>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/random.h"
#include "util/util.h"

namespace ui::components {

namespace {

double now() { return platform::runtime::Runtime::getInstance().getTimer(); }

double randomFraction() { return std::uniform_real_distribution<double>(0, 1)(qvlib::utils::randomEngine()); }

}  // namespace

std::shared_ptr<CompClouds> CompClouds::create(platform::display::Group& parent, const Options& options) {
    const auto sheet = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(cloudImgs[0]);
    if (!sheet) {
        qvlib::logging::getLogger("CLOUDS").warn("no sprite sheet for", cloudImgs[0]);
        return nullptr;
    }
    const auto view = platform::display::Group::create(&parent);
    auto clouds = std::make_shared<CompClouds>();
    clouds->view_ = view;
    clouds->options_ = options;
    clouds->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(clouds));
    util::destroyOnRemoval(*view, handle);
    handle->build(*view, sheet->first);
    return handle;
}

void CompClouds::build(platform::display::Group& view, platform::display::ImageSheetPtr sheet) {
    const double half = options_.width / 2;
    const auto lastX = static_cast<std::int64_t>(half);
    const auto lastY = static_cast<std::int64_t>(options_.height);
    for (int i = 1; i <= stripCount; ++i) {
        auto strip = common::imagesheet_helper::createImageGroup(sheet);
        view.insert(strip);
        strip->x = (i - 2) * half;
        strip->setAlphaHelper(view.shared_from_this());
        for (int j = 1; j <= cloudsPerStrip; ++j) {
            const auto cloud = strip->addImg(cloudImgs[j % 3]);
            if (!cloud) continue;
            cloud->x = static_cast<double>(qvlib::utils::randomInt(20, lastX));
            cloud->y = static_cast<double>(qvlib::utils::randomInt(0, lastY));
            cloud->xScale = static_cast<double>(qvlib::utils::randomInt(2, 3));
            cloud->yScale = cloud->xScale * (1.1 - randomFraction() * 0.2);
        }
        strips_.push_back(std::move(strip));
    }
    view.isVisible = false;
}

void CompClouds::enter() {
    entered_ = true;
    for (const auto& strip : strips_) strip->enter();
    if (const auto view = getViewObject()) view->isVisible = true;
    drift();
    stepLater();
    setFollowersLed(true);
}

void CompClouds::exit() {
    if (const auto view = getViewObject()) view->isVisible = false;
    for (const auto& strip : strips_) strip->exit();
    lifetime_.cancelAll();
    entered_ = false;
    setFollowersLed(false);
}

void CompClouds::lead(const std::shared_ptr<CompClouds>& follower) {
    if (!follower || follower.get() == this) return;
    followers_.push_back(follower);
    if (entered_) follower->setLed(true);
}

void CompClouds::setFollowersLed(bool led) {
    for (const auto& weak : followers_) {
        if (const auto follower = weak.lock()) follower->setLed(led);
    }
}

// A follower that is entered hands its steps over to the leader, or takes them back.
void CompClouds::setLed(bool led) {
    led_ = led;
    if (!entered_) return;
    lifetime_.cancelAll();
    stepLater();
}

// The strips move right together by half the width in `speed` ms; their arrival wraps the last
// one around. They move by whole output pixels: a timer falls due when the drift comes to the
// next one (a led layer moves on its leader's steps instead), so that nothing runs and nothing is
// drawn between the steps.
void CompClouds::drift() {
    starts_.clear();
    for (const auto& strip : strips_) starts_.push_back(strip->x);
    shown_ = 0;
    began_ = now();
}

void CompClouds::stepLater() {
    const double half = options_.width / 2;
    if (led_ || options_.speed <= 0 || half <= 0) return;
    const double elapsed = now() - began_;
    const double next = std::min(shown_ + unitsPerPixel(), half);
    // A little late rather than early, so that the step finds the drift on the next pixel.
    const double delay = std::max(1.0, next / half * options_.speed - elapsed + 0.5);
    lifetime_.performWithDelay(delay, *this, &CompClouds::step);
}

void CompClouds::step() {
    catchUp();
    for (const auto& weak : followers_) {
        if (const auto follower = weak.lock(); follower && follower->entered_) follower->catchUp();
    }
    stepLater();
}

void CompClouds::catchUp() {
    const double half = options_.width / 2;
    if (options_.speed <= 0 || half <= 0) return;
    double elapsed = now() - began_;
    if (elapsed >= options_.speed) {
        for (std::size_t k = 0; k < strips_.size() && k < starts_.size(); ++k) strips_[k]->x = starts_[k] + half;
        wrap();
        // The next drift counts from the end of this one, so a layer stepped late keeps its speed.
        elapsed = std::fmod(elapsed - options_.speed, options_.speed);
        began_ -= elapsed;
    }
    shiftTo(elapsed / options_.speed * half);
}

double CompClouds::unitsPerPixel() const {
    const auto view = getViewObject();
    const double pixelsPerUnit = platform::display::Stage::getInstance().contentToPixels().a *
                                 (view ? std::abs(view->contentTransform().a) : 1);
    return pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
}

void CompClouds::shiftTo(double shift) {
    const double unit = unitsPerPixel();
    const double whole = std::floor(shift / unit) * unit;
    if (whole == shown_) return;
    shown_ = whole;
    for (std::size_t k = 0; k < strips_.size() && k < starts_.size(); ++k) strips_[k]->x = starts_[k] + whole;
}

// The strip on the right goes to the left end; the others are set exactly where they arrive, so
// rounding in the tweens never opens a gap.
void CompClouds::wrap() {
    if (!strips_.empty()) {
        const double half = options_.width / 2;
        auto last = strips_.back();
        strips_.pop_back();
        strips_.insert(strips_.begin(), last);
        last->x -= 3 * half;
        for (std::size_t k = 1; k < strips_.size(); ++k) strips_[k]->x = last->x + static_cast<double>(k) * half;
    }
    drift();
}

}  // namespace ui::components
