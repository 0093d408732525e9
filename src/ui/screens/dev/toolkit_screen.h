// A developer test screen of the toolkit's widgets, built through the factory `ui`: a fitted
// multi-line label, a nine-slice panel, a tiled panel, a slider, a text field and a recycling
// list of twelve rows. The slider logs "toolkit screen: slider at <value>" on every touch and
// the list logs "toolkit screen: list at <position>" when a touch on it ends.
#pragma once

#include <memory>

#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/widgets/input.h"
#include "pellux-ui-lib/widgets/listview2.h"
#include "pellux-ui-lib/widgets/slider.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class ToolkitScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.toolkit_screen";
    // Where the list's area begins, in design units from the top.
    static constexpr double listTop = 290;
    static constexpr int rowCount = 12;

    static std::shared_ptr<ToolkitScreen> create();

    const pellux::widgets::WidgetPtr& label() const { return label_; }
    const pellux::widgets::SliderPtr& slider() const { return slider_; }
    const pellux::widgets::InputPtr& input() const { return input_; }
    const pellux::widgets::listview2::ListViewPtr& list() const { return list_; }
    void exit() override;

private:
    void build();
    void buildList(const platform::display::GroupPtr& content);

    pellux::widgets::WidgetPtr label_;
    std::shared_ptr<pellux::components::SlicedBox> panel_;
    pellux::widgets::WidgetPtr tiles_;
    pellux::widgets::SliderPtr slider_;
    pellux::widgets::InputPtr input_;
    pellux::widgets::listview2::ListViewPtr list_;
};

}  // namespace ui::screens::dev
