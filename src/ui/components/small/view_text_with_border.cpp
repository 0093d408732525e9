/*
 * Lays a text over a background and fits the text's box to the background's size. `create` and
 * `update` both run `apply`, which first stores the text values, then either restyles the label in
 * place or, when a background is given, sets it, measures it and makes the label again at that
 * size.
 */
#include "ui/components/small/view_text_with_border.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/logging/logger.h"
#include "ui/components/small/label_parts.h"
#include "util/util.h"

namespace ui::components::small {

namespace {

Value centredBox(double width, double height) {
    return {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"alignment", "center"}};
}

}  // namespace

std::shared_ptr<ViewTextWithBorder> ViewTextWithBorder::create(const Create& create) {
    pellux::widgets::WidgetOptions options;
    options.parent = create.parent;
    options.data = {{"layout", create.layout}};
    const auto view = pellux::widgets::createContainer(std::make_shared<pellux::widgets::WidgetOptions>(options));
    if (!view) return nullptr;
    const auto made = view->own(std::make_shared<ViewTextWithBorder>());
    made->view_ = view;
    made->txtColor_ = pellux::common::Styles::getInstance().colors().value("white", Value());
    pellux::widgets::WidgetOptions background;
    background.parent = view;
    background.data = {{"layout", "default.center"}, {"autoScale", false}};
    made->background_ = factory::uifactory2::createImage(background);
    // Without a background `apply` only restyles an existing label, so one is made here at 300 by
    // 50; with one, `apply` makes the label itself.
    if (!create.options.backgroundImg) made->remakeLabel(300, 50);
    made->apply(create.options);
    util::destroyOnRemoval(*view, made);
    return made;
}

void ViewTextWithBorder::update(const Options& options) { apply(options); }

void ViewTextWithBorder::apply(const Options& options) {
    const auto view = getViewObject();
    if (!view) return;
    // Stored before the background is handled, because `remakeLabel` reads these fields.
    if (options.text.txt) txt_ = *options.text.txt;
    if (options.text.txtColor) txtColor_ = *options.text.txtColor;
    if (options.text.fontSize) fontSize_ = *options.text.fontSize;
    if (!options.backgroundImg) {
        setLabel(label(), txt_, txtColor_, fontSize_);
        return;
    }
    if (const auto* path = std::get_if<std::string>(&*options.backgroundImg)) {
        showImage(background(), *path);
    } else if (const auto widget = std::get<pellux::widgets::WidgetPtr>(*options.backgroundImg)) {
        util::safeRemoveObject(background());
        // Adopted, it would keep its place on the stage: it stands behind the text, centred.
        widget->changeParent(view);
        widget->x = 0;
        widget->y = 0;
        // From now on this widget is the one measured below, and a path in a later update goes to
        // it.
        background_ = widget;
    }
    const auto shown = background();
    // The scaled size counts: a background 200 wide at an `xScale` of 1.5 gives 300.
    const double width = shown ? shown->width() * shown->xScale : 0;
    const double height = shown ? shown->height() * shown->yScale : 0;
    if (width <= 0 || height <= 0) {
        qvlib::logging::getLogger("POPUP").warn("view_text_with_border: its background has no size, the text keeps its box");
    }
    // Each side falls back alone: a background measuring 0 by 80 gives a text box of 300 by 80.
    remakeLabel(width > 0 ? width : 300, height > 0 ? height : 50);
}

// `setLabel` sends no layout, so another box means another label. It is brought to the front
// because a background may have just been moved into the view.
void ViewTextWithBorder::remakeLabel(double width, double height) {
    util::safeRemoveObject(label());
    const auto view = getViewObject();
    label_ = fittedLabel(view, centredBox(width, height), txt_, txtColor_, fontSize_);
    if (const auto made = label()) made->toFront();
}

}  // namespace ui::components::small
