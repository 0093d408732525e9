#include "ui/components/microbanner_comp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "util/util.h"

namespace ui::components {

std::shared_ptr<MicroBannerComp> MicroBannerComp::create(const Value& banner, const platform::display::GroupPtr& parent,
                                                         const Value& layout) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->parent = parent;
    options->data = {{"layout", layout}};
    const auto view = pellux::widgets::Ui::createContainer(options);
    if (!view) return nullptr;
    auto comp = std::make_shared<MicroBannerComp>();
    comp->view_ = view;
    comp->timeout_ = qvlib::member(banner, "timeout");
    comp->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(comp));
    util::destroyOnRemoval(*view, handle);
    double top = 0;
    const std::string image = qvlib::stringField(banner, "image");
    if (!image.empty()) {
        if (const auto picture = pellux::common::Assets::getInstance().getImage(image)) {
            view->insert(picture);
            handle->height_ = std::max(plainHeight, picture->height());
            picture->y = handle->height_ / 2;
            top = handle->height_;
        }
    }
    auto label = qvlib::display::newTextFixed(view.get(), handle->countdownText(), 0, top + plainHeight / 2, std::nullopt,
                                              std::nullopt, "", 12, "center");
    handle->label_ = label;
    handle->height_ = top + plainHeight;
    return handle;
}

std::string MicroBannerComp::countdownText() const {
    if (!timeout_.is_number()) return "";
    const double now = server::ServerInterface::getInstance().convertLocalToServerTime(
        static_cast<double>(platform::runtime::Runtime::getInstance().wallClockSeconds()));
    const long long left = std::max(0LL, static_cast<long long>(std::ceil(timeout_.get<double>() - now)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
    return text;
}

void MicroBannerComp::enter() {
    if (ticker_) return;
    tick();
    ticker_ = lifetime_.repeatWithDelay(countdownStepMs, 0, *this, &MicroBannerComp::tick);
}

void MicroBannerComp::exit() {
    if (ticker_) lifetime_.cancel(ticker_);
    ticker_ = 0;
}

void MicroBannerComp::tick() {
    if (const auto label = std::dynamic_pointer_cast<qvlib::display::FixedText>(label_.lock()))
        label->changeText(countdownText());
}

}  // namespace ui::components
