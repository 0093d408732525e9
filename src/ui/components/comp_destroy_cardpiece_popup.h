// Asks whether to destroy all pieces of a card. `enter(card)` fills it with the card record's
// `longName`. Answers with the events "comp_destroy_cardpiece_popup_ok" (after the UI event
// "pressed" of "comp_destroy_cardpiece_popup_destroy_button") and
// "comp_destroy_cardpiece_popup_cancel"; the back key is left to the handler beneath.
#pragma once

#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompDestroyCardpiecePopup : public DefaultFramePopup {
public:
    static constexpr const char* eventName = "comp_destroy_cardpiece_popup";

    static std::shared_ptr<CompDestroyCardpiecePopup> create(const Options& options = {});

    using DefaultFramePopup::enter;
    void enter(const Value& card);
};

}  // namespace ui::components
