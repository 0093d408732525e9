// A developer test screen of drag and drop and the scrolling lists: a grid list of two columns
// on the left, a column list on the right, and below them two drop containers, the left one
// holding a card. The card can be dragged from one container into the other. The screen logs
// "dragdrop screen: dropped card into <left|right>", every game event it hears ("dragdrop screen:
// game event <name>"), and "dragdrop screen: <grid|column> list at rest at <y> within <lower>
// <upper>" when a list that moved has come to rest.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "game/gameevents.h"
#include "platform/display/shapes.h"
#include "platform/runtime/lifetime.h"
#include "ui/common/dragndrop.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_scrolllist.h"
#include "ui/components/lists/comp_scrolllistv2.h"

namespace ui::screens::dev {

class DragDropScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.dragdrop_screen";
    // The drop containers' boxes on the screen (left, top, width, height) and the card's size.
    static constexpr double boxTop = 320;
    static constexpr double boxHeight = 70;
    static constexpr double boxWidth = 140;
    static constexpr double leftBoxX = 10;
    static constexpr double rightBoxX = 170;
    static constexpr double cardWidth = 50;
    static constexpr double cardHeight = 60;

    static std::shared_ptr<DragDropScreen> create();
    void enter() override;
    void exit() override;

    const std::shared_ptr<components::CompScrollList>& grid() const { return grid_; }
    const std::shared_ptr<components::lists::CompScrollListV2>& column() const { return column_; }

private:
    struct Box {
        const char* name;
        common::DropContainerPtr container;
        std::shared_ptr<platform::display::Rect> frame;
    };
    // Watches a list for coming to rest after it moved.
    struct RestWatch {
        std::optional<double> last;
        bool moving = false;
    };

    void build();
    void buildGrid(platform::display::Group& content);
    void buildColumn(platform::display::Group& content);
    void buildBoxes(platform::display::Group& content);
    void buildCard();
    void watchLists();
    void watch(RestWatch& state, const char* name, double position, bool still, double lower, double upper);
    bool onCardTouch(const platform::display::TouchEvent& event);
    Box* holderOfCard();

    platform::display::GroupPtr content_;
    std::shared_ptr<components::CompScrollList> grid_;
    std::shared_ptr<components::lists::CompScrollListV2> column_;
    std::array<Box, 2> boxes_{};
    common::DragItemPtr card_;
    common::DragNDropPtr dragndrop_;
    game::GameEventListener gameListener_;
    RestWatch gridRest_;
    RestWatch columnRest_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev
