/*
 * Stacks a picture or a server-driven layout above a countdown label and keeps the height of the
 * whole. create works from the top down, with top as the lower edge of what is placed so far;
 * enter and exit then switch the countdown and the inner layout together.
 */
#include "ui/components/microbanner_comp.h"

#include <algorithm>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/display/autohd.h"
#include "qvlib/valuefields.h"
#include "ui/components/loa_default_comp.h"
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
    comp->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(comp));
    util::destroyOnRemoval(*view, handle);
    double top = 0;
    const Value& loa = qvlib::member(banner, "loa");
    const std::string image = qvlib::stringField(banner, "image");
    // The layout wins when the banner has both; the image is not tried even if the layout cannot
    // be built.
    if (loa.is_object()) {
        const auto layoutView =
            LoaDefaultComp::create({.layout = Value{{"x", 0}, {"y", 0}, {"width", 0}, {"height", 0}, {"alignment", "center"}},
                                    .parent = view,
                                    .params = loa});
        handle->loa_ = layoutView;
        if (const auto shown = layoutView ? layoutView->getViewObject() : nullptr) {
            const auto bounds = shown->localBounds();
            // Moves the layout's upper edge to 0: bounds from -30 to 50 give y 30 and a top of 80.
            shown->y = -bounds.yMin;
            top = std::max(0.0, bounds.height());
            handle->height_ = top;
        }
    } else if (!image.empty()) {
        if (const auto picture = pellux::common::Assets::getInstance().getImage(image)) {
            view->insert(picture);
            // A picture 10 high still gets a strip of 24, with its y at 12.
            handle->height_ = std::max(plainHeight, picture->height());
            picture->y = handle->height_ / 2;
            top = handle->height_;
        }
    }
    auto label = qvlib::display::newTextFixed(view.get(), "", 0, top + plainHeight / 2, std::nullopt, std::nullopt, "",
                                              12, "center");
    // The label is held weakly, so the countdown does not keep it alive.
    handle->countdown_.setup(qvlib::member(banner, "timeout"), [weak = std::weak_ptr(label)](const std::string& text) {
        if (const auto shown = weak.lock()) shown->changeText(text);
    });
    // The label was made empty and the countdown starts only in enter, so the first text is set
    // here.
    label->changeText(handle->countdownText());
    // Under a picture 40 high the label sits at 52 and the banner ends at 64; with nothing above
    // it, the height is 24.
    handle->height_ = top + plainHeight;
    return handle;
}

void MicroBannerComp::enter() {
    countdown_.start(lifetime_);
    if (const auto layout = loa_.lock()) layout->enter();
}

void MicroBannerComp::exit() {
    countdown_.stop(lifetime_);
    if (const auto layout = loa_.lock()) layout->exit();
}

}  // namespace ui::components
