// Tells that a card piece was stolen: the given text above the piece's card and an ok button
// that answers `cb`; the close button is hidden and the back key is left to the host.
#pragma once

#include "ui/components/comp_card_v3.h"
#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompCardpieceStolenPopup : public DefaultFramePopup {
public:
    struct Data {
        std::string txt;
        Value card_template_id{};
        std::function<void()> cb{};
    };

    static std::shared_ptr<CompCardpieceStolenPopup> create(const Options& options = {});

    // A template that yields no card shows only the text and the ok button.
    void setData(Data data);

    std::shared_ptr<CompCardV3> card() const { return card_.lock(); }

private:
    void onEnter() override { activate(); }

    std::weak_ptr<CompCardV3> card_;
};

}  // namespace ui::components
