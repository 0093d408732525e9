// A developer test screen of the game's layout table on the real screen: the fight board's
// two rows of card slots inside a full-screen board, the shop's row of three tabs (the first
// active; a tap makes a tab the active one), and the default popup's frame with an image button
// at its ok button and the bird flying to and fro across its icon place. Its board fills the
// screen as the fight's does, so while it is entered the HUD's bars stand aside, as in a fight.
#pragma once

#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class LayoutsScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.layouts_screen";
    // How far the bird flies either side of its place, and how long one way takes.
    static constexpr double flightReach = 100;
    static constexpr double flightTime = 2000;

    static std::shared_ptr<LayoutsScreen> create();
    void enter() override;
    void exit() override;

    const pellux::widgets::WidgetPtr& board() const { return board_; }
    const std::vector<pellux::widgets::ButtonPtr>& tabs() const { return tabs_; }
    const pellux::widgets::WidgetPtr& popup() const { return popup_; }
    const pellux::widgets::ButtonPtr& okButton() const { return okButton_; }
    const pellux::widgets::WidgetPtr& bird() const { return bird_; }
    void activateTab(std::size_t index);

private:
    void build();
    void buildBoard(const platform::display::GroupPtr& content);
    void buildTabs(const platform::display::GroupPtr& content);
    void buildPopup(const platform::display::GroupPtr& content);
    // Sends the bird to the other side of its place, and on from there.
    void flyOn();

    pellux::widgets::WidgetPtr board_;
    std::vector<pellux::widgets::ButtonPtr> tabs_;
    pellux::widgets::WidgetPtr popup_;
    pellux::widgets::ButtonPtr okButton_;
    pellux::widgets::WidgetPtr bird_;
    double birdHome_ = 0;
    double flightSide_ = 1;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev
