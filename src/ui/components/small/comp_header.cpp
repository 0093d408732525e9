/*
 * Puts a label over a background and restyles both through one path. `create` makes an image
 * without a picture and a label without text and then runs `apply`, the same step `update` uses,
 * so the options are handled alike at both times. Text, colour and size are stored as fields,
 * because each label update sends all three.
 */
#include "ui/components/small/comp_header.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/container.h"
#include "ui/components/small/label_parts.h"
#include "util/util.h"

namespace ui::components::small {

std::shared_ptr<CompHeader> CompHeader::create(const Create& create) {
    pellux::widgets::WidgetOptions options;
    options.parent = create.parent;
    options.data = {{"layout", create.layout}};
    const auto view = pellux::widgets::createContainer(std::make_shared<pellux::widgets::WidgetOptions>(options));
    if (!view) return nullptr;
    const auto header = view->own(std::make_shared<CompHeader>());
    // `apply` returns at once without a view, so this has to come first.
    header->view_ = view;
    header->txtColor_ = pellux::common::Styles::getInstance().colors().value("white", Value());
    pellux::widgets::WidgetOptions background;
    background.parent = view;
    background.data = {{"layout", "compHeader.background"}};
    header->background_ = factory::uifactory2::createImage(background);
    header->label_ = fittedLabel(view, create.headerLabelLayout, "", header->txtColor_, header->fontSize_);
    header->apply(create.options);
    util::destroyOnRemoval(*view, header);
    return header;
}

void CompHeader::update(const Options& options) { apply(options); }

void CompHeader::apply(const Options& options) {
    const auto view = getViewObject();
    if (!view) return;
    if (options.headerBackground) {
        // A path is drawn by the image made in `create`; a widget is moved into the view instead,
        // and a null widget changes nothing.
        if (const auto* path = std::get_if<std::string>(&*options.headerBackground)) {
            showImage(background_.lock(), *path);
        } else if (const auto widget = std::get<pellux::widgets::WidgetPtr>(*options.headerBackground)) {
            // The earlier background container stays where it is.
            widget->changeParent(view);
        }
    }
    if (options.headerTxt) txt_ = *options.headerTxt;
    if (options.headerTxtColor) txtColor_ = *options.headerTxtColor;
    if (options.headerFontSize) fontSize_ = *options.headerFontSize;
    if (const auto shown = label()) {
        setLabel(shown, txt_, txtColor_, fontSize_);
        // A widget just moved in could otherwise cover the label.
        shown->toFront();
    }
}

}  // namespace ui::components::small
