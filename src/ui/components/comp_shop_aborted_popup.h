// The notice that a store purchase was cancelled or failed: a header, a text and one "Ok" button
// on the self-sizing popup frame. The button and a tap beside the frame call the callback current
// at that moment, which is expected to remove the popup; the back key is left to the opener.
#pragma once

#include "ui/components/popups/notice_popup.h"

namespace ui::components {

class CompShopAbortedPopup : public popups::NoticePopup {
public:
    // nullptr when the frame cannot be made.
    static std::shared_ptr<CompShopAbortedPopup> create(const Params& params) {
        return build<CompShopAbortedPopup>(params, {});
    }
};

}  // namespace ui::components
