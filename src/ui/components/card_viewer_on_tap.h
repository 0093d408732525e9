// Opens the fullscreen card viewer, with only its zoom button, over a card widget when the card
// is tapped ("cardClicked"): a viewer still open is removed first, and a viewer that reports it
// has closed is removed. `close()` removes an open one. Owned by the view it serves (its opener
// hands it to `own`), so its listener ends with that view.
#pragma once

#include <memory>

#include "platform/display/display_object.h"
#include "qvlib/eventlistener.h"
#include "ui/components/comp_card_v3.h"

namespace ui::components {

class CompCardfullscreenV3;

class CardViewerOnTap : public std::enable_shared_from_this<CardViewerOnTap> {
public:
    struct Options {
        platform::display::GroupPtr parent;  // none: the viewer's own default place
        bool cardPiece = false;
    };
    // Listens to the card's taps from now on.
    void wire(const std::shared_ptr<CompCardV3>& card, Options options);
    void close();

private:
    void open(const std::shared_ptr<CompCardV3>& card);

    qvlib::EventListener listener_;
    std::weak_ptr<CompCardfullscreenV3> viewer_;
    std::weak_ptr<platform::display::Group> parent_;
    bool hasParent_ = false;
    bool cardPiece_ = false;
};

}  // namespace ui::components
