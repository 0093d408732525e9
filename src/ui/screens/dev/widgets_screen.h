// A developer test screen of the game's common widgets: the default button in its normal,
// pressed, locked and highlighted looks, each with its caption, and the turning loading spinner.
#pragma once

#include <memory>
#include <vector>

#include "ui/common/screenhelper.h"
#include "ui/components/comp_loading.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::dev {

class WidgetsScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.widgets_screen";

    static std::shared_ptr<WidgetsScreen> create();
    void exit() override;

    const std::vector<std::shared_ptr<widgets::DefaultButton>>& buttons() const { return buttons_; }

private:
    void build();
    void buildButtons(platform::display::Group& content);
    void buildSpinner(platform::display::Group& content);

    std::vector<std::shared_ptr<widgets::DefaultButton>> buttons_;
    std::shared_ptr<components::CompLoading> spinner_;
};

}  // namespace ui::screens::dev
