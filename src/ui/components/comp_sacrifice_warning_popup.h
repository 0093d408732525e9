// Warns before sacrificing rare or deck cards; the message follows the three flags (none set: an
// empty message). Answers callback(true) on ok, callback(false) on close and on the back key.
// The opener calls `enter()`, then `show`.
#pragma once

#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompSacrificeWarningPopup : public DefaultFramePopup {
public:
    struct Stack {
        bool rare = false;
        bool deck = false;
        bool rareDeck = false;
    };

    static std::shared_ptr<CompSacrificeWarningPopup> create(const Options& options = {});

    void show(Stack stack, std::function<void(bool sacrifice)> callback);
    static std::string messageFor(Stack stack);
};

}  // namespace ui::components
