// A developer test screen of the game's common widgets: the default button in its normal,
// pressed, locked and highlighted looks, each with its caption.
#pragma once

#include <memory>
#include <vector>

#include "ui/common/screenhelper.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::dev {

class WidgetsScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.widgets_screen";

    static std::shared_ptr<WidgetsScreen> create();

    const std::vector<std::shared_ptr<widgets::DefaultButton>>& buttons() const { return buttons_; }

private:
    void build();
    void buildButtons(platform::display::Group& content);

    std::vector<std::shared_ptr<widgets::DefaultButton>> buttons_;
};

}  // namespace ui::screens::dev
