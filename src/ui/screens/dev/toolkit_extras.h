// The second developer screen of the toolkit's extras (the first, toolkit_extras_screen, holds
// the pickers and the paged view): a labelled icon, a tab line of three tabs, a column table and
// a numeric keypad that the "Keypad" button slides in, and a scaling label popup that its small
// label ("toolkit_extras_popup") opens; the popup's "Close" button pops its view off the toolkit
// navigation, which closes it. Typing on the keypad logs "toolkit extras: keypad value <n>",
// choosing a tab "toolkit extras: tab <i>", opening and closing the popup "toolkit extras: popup
// open" and "toolkit extras: popup closed".
#pragma once

#include <memory>

#include "pellux-ui-lib/components/comp_labeledicon.h"
#include "pellux-ui-lib/components/comp_numpad.h"
#include "pellux-ui-lib/components/comp_scalinglabelpopup.h"
#include "pellux-ui-lib/components/comp_table.h"
#include "pellux-ui-lib/components/comp_tabline.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class ToolkitExtras : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.toolkit_extras";

    static std::shared_ptr<ToolkitExtras> create();

    // The HUD's bars stand aside while the screen shows: the keypad takes the bottom of the screen.
    void enter() override;
    void exit() override;

    const std::shared_ptr<pellux::components::Numpad>& numpad() const { return numpad_; }
    const std::shared_ptr<pellux::components::ScalingLabelPopup>& popup() const { return popup_; }

private:
    void build();
    void buildTabs(const platform::display::GroupPtr& content);
    void buildTable(const platform::display::GroupPtr& content);
    void buildKeypad(const platform::display::GroupPtr& content);
    void buildPopup(const platform::display::GroupPtr& content);
    pellux::components::BigContentView buildPopupContent();

    std::shared_ptr<pellux::components::LabeledIcon> icon_;
    std::shared_ptr<pellux::components::TabLine> tabs_;
    std::shared_ptr<pellux::components::Table> table_;
    std::shared_ptr<pellux::components::Numpad> numpad_;
    std::shared_ptr<pellux::components::ScalingLabelPopup> popup_;
};

}  // namespace ui::screens::dev
