#include "qvlib/widgets/iconlistview.h"

#include "platform/display/text.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace qvlib::widgets {

using platform::display::Group;

IconListView::IconListView()
    : view(Group::create()), scrollview(std::make_unique<ScrollView>(600, 600, 600, 1200)) {
    view->insert(scrollview->view());
}

IconListView::~IconListView() { cleanup(); }

void IconListView::addElement(const Value& record, const platform::display::ObjectPtr& existingimage) {
    elements.push_back(record);
    const double n = static_cast<double>(elements.size());
    auto cell = Group::create(scrollview->content().get());
    if (orientation == "vertical") cell->y = (n - 1) * (iconheight + padding);
    else cell->x = (n - 1) * (iconwidth + padding);

    platform::display::ObjectPtr icon = existingimage;
    if (icon) cell->insert(icon);
    else icon = qvlib::display::AutoHD::getInstance().newPlainImage(cell.get(), stringField(record, "image"));
    icon->setReferencePoint(platform::display::ReferencePoint::Center);
    icon->xScale = iconwidth / icon->width();
    icon->yScale = iconheight / icon->height();
    icon->x = iconwidth / 2;
    icon->y = iconheight / 2;
    const Value id = member(record, "id");
    icon->addTapListener([tap = lifetime_.guard([this, id] { tapped(id); })](const platform::display::TapEvent&) {
        tap();
        return true;
    });

    auto text = platform::display::newText(
        cell.get(), {.text = stringField(record, "label"), .font = label.font, .fontSize = label.size});
    text->setFillColor(label.color[0], label.color[1], label.color[2]);
    text->x = icon->x;
    text->y = label.position == "bottom" ? icon->y + iconheight / 2 + label.size / 2 : icon->y;
}

void IconListView::setPosition(double x, double y) {
    view->x = x;
    view->y = y;
}

void IconListView::clear() {
    elements.clear();
    const auto& content = scrollview->content();
    while (content->numChildren() > 0) content->children().back()->removeSelf();
}

void IconListView::cleanup() {
    scrollview->removeSelf();
    view->removeSelf();
}

void IconListView::tapped(const Value& id) {
    logging::getLogger("DISPLAY").info("iconlistview: tapped", id);
    // A copy: a handler may add or clear elements.
    const auto records = elements;
    for (const Value& record : records) {
        if (member(record, "id") == id) emit("elementTap", record);
    }
}

}  // namespace qvlib::widgets
