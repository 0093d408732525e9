// The "Pieces" tab of the arena's landing screen until the card-piece hunt has its own
// controller: an empty page with a note, behind the interface every tab controller has.
// Owned by its view.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/screens/pvplanding/tab_controller.h"

namespace ui::screens::pvplanding {

class PiecesStandIn {
public:
    static constexpr const char* noteText = "The card-piece hunt opens here soon.";

    static std::shared_ptr<PiecesStandIn> create(const TabParams& params);
    void refresh() {}
    void enter() {}
    void exit() {}
    void destroy() {}
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

private:
    std::weak_ptr<pellux::widgets::Widget> view_;
};

}  // namespace ui::screens::pvplanding
