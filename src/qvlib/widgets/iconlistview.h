// A scrolling row or column of tappable icons with labels. Each icon is scaled to iconwidth x
// iconheight with its top left corner at its cell's origin; cells stand iconwidth (or
// iconheight) + padding apart. A tap on an icon emits "elementTap" once for every record whose
// `id` equals the icon's, with that record, in the order of adding.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"
#include "qvlib/widgets/scrollview.h"

namespace qvlib::widgets {

class IconListView : public EventDispatcher {
public:
    struct LabelStyle {
        std::string position = "bottom";
        std::string font = "Arial";
        double size = 12;
        std::array<float, 3> color{1, 1, 1};
    };

    IconListView();
    ~IconListView() override;

    // `record` holds `id`, `label` and, without an existing image, `image` (a path); further
    // fields come back with "elementTap".
    void addElement(const Value& record, const platform::display::ObjectPtr& existingimage = nullptr);
    void setDimension(double width, double height) { scrollview->setSize(width, height); }
    void setPosition(double x, double y);
    void clear();
    void cleanup();

    platform::display::GroupPtr view;
    std::vector<Value> elements;
    std::string orientation = "horizontal";
    double padding = 16;
    double iconwidth = 57;
    double iconheight = 57;
    std::unique_ptr<ScrollView> scrollview;
    LabelStyle label;

private:
    void tapped(const Value& id);

    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::widgets
