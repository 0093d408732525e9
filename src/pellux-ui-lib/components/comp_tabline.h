// A row of two to four tab buttons, each with an icon and a shadowed label; one tab is selected
// at a time. Tab i of a line of n tabs sits at "tabManager.type<n>btn<i>" and shows
// "assets/ui/btn_tab_big_*.png" (`isMain`) or "assets/ui/btn_tab_small_*.png"; it plays
// "fxbutton_select_down" when pressed and "fxbutton_select_up" when released.
//
// The layout group "tabManager" and the "assets/ui/btn_tab_*" images belong to no table of the
// game: the toolkit's default layouts carry a "tabManager" group for a line across the 320-point
// screen, and the skin paints the four tab images as loose pictures (docs/skin.md).
#pragma once

#include <functional>
#include <vector>

#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"

namespace pellux::components {

// `data`: layout, max (4), isMain, iconLayout, labelLayout.
struct TabLineOptions {
    Value data = Value::object();
    platform::display::GroupPtr parent;
};

struct TabEntry {
    Value btn = Value::object();  // passed to the button's update
    std::function<void()> cb{};     // when set, a press selects the tab and then calls it
    Value icon{};                   // passed to the icon's update when given
    Value label{};                  // passed to the label's update when given
};

class TabLine {
public:
    int max = 4;
    std::vector<widgets::ButtonPtr> btn;
    std::vector<widgets::WidgetPtr> icon;
    std::vector<widgets::WidgetPtr> label;
    int selected = 0;  // 1-based; 0 before the first selection

    // Updates the tab of every entry given; the last tab of the line is mirrored.
    void update(const std::vector<TabEntry>& entries);
    // Makes tab i active (running its callback with `runCallback`) and every other inactive.
    void select(int i, bool runCallback = false);
    void show();
    void hide();
    void toFront();
    widgets::WidgetPtr getViewObject() const { return view_.lock(); }

private:
    friend std::shared_ptr<TabLine> createTabLine(TabLineOptions options);
    std::weak_ptr<widgets::Widget> view_;
    platform::runtime::Lifetime lifetime_;
};

// The line, hidden; null (and a log line) when its container cannot be built.
std::shared_ptr<TabLine> createTabLine(TabLineOptions options);

}  // namespace pellux::components
