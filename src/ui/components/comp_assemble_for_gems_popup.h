// Asks whether to assemble a card for gems: "Complete for: #gems#" on the ok button. Answers
// callback(true) on ok, callback(false) on close; the back key is left to the handler beneath.
#pragma once

#include <optional>

#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompAssembleForGemsPopup : public DefaultFramePopup {
public:
    static std::shared_ptr<CompAssembleForGemsPopup> create(const Options& options = {});

    // No price shows 0.
    void show(const std::string& cardName, std::optional<long long> gems, std::function<void(bool assemble)> callback);
};

}  // namespace ui::components
