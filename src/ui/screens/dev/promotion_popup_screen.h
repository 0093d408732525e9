// A developer test screen of the first-generation promotion popup: a sample offer of three
// rewards, so that its rows can be seen without a backend.
#pragma once

#include <memory>

#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class PromotionPopupScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.promotion_popup_screen";

    static std::shared_ptr<PromotionPopupScreen> create();
};

}  // namespace ui::screens::dev
