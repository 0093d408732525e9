/*
 * Builds a container holding an image and a label, and keeps weak references to all three while
 * the container owns the badge object. Updates go to the child widget concerned, whereas showing
 * and hiding act on the container and so cover both children.
 */
#include "ui/components/comp_button_badge.h"

#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "util/util.h"

namespace ui::components {

namespace {

using pellux::widgets::WidgetOptions;

// Packs the data and parent for one widget; the parent may be the caller's group or the badge's
// own container.
std::shared_ptr<WidgetOptions> options(Value data, const std::weak_ptr<platform::display::Group>& parent) {
    auto made = std::make_shared<WidgetOptions>();
    made->data = std::move(data);
    made->parent = parent;
    return made;
}

}  // namespace

std::shared_ptr<CompButtonBadge> CompButtonBadge::create(const Options& given) {
    const auto view = pellux::widgets::createContainer(options({{"layout", given.layout}}, given.parent));
    if (!view) return nullptr;
    const auto badge = view->own(std::make_shared<CompButtonBadge>());
    badge->view_ = view;
    // The label is made after the image, so it lies above it.
    badge->image_ = pellux::widgets::createContainer(
        options({{"layout", "buttonBadge.badgeBackround"}, {"img", given.badgeImg}}, view));
    badge->label_ = pellux::widgets::createLabel(options(
        {{"layout", "buttonBadge.badgeLabel"}, {"style", "defaultCenterBold"}, {"fontSize", 12}, {"txt", given.txt}},
        view));
    util::destroyOnRemoval(*view, badge);
    return badge;
}

void CompButtonBadge::update(const Update& params) {
    // Only null keeps the old text: an empty string is not null and is passed on, which clears the
    // label.
    if (const auto label = getLabel(); label && !params.txt.is_null()) {
        WidgetOptions call;
        call.data = {{"txt", params.txt}};
        label->update(call);
    }
    // Text and image are handled independently, so one call can change either or both.
    if (const auto image = getImage(); image && params.badgeImg) {
        WidgetOptions call;
        call.data = {{"img", *params.badgeImg}};
        image->update(call);
    }
}

void CompButtonBadge::setVisible() {
    if (const auto view = getViewObject()) view->isVisible = true;
}

void CompButtonBadge::setInvisible() {
    if (const auto view = getViewObject()) view->isVisible = false;
}

}  // namespace ui::components
