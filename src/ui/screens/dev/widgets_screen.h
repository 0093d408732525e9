// A developer test screen of the game's common widgets: the default button in its normal,
// pressed, locked and highlighted looks, each with its caption, the three-slice and the template
// progress bar, the turning loading spinner, a nine-slice box with a thorn on its top side and
// the server-wait banner in progress mode.
#pragma once

#include <memory>
#include <vector>

#include "ui/common/screenhelper.h"
#include "ui/components/comp_loading.h"
#include "ui/components/comp_nineslice_info.h"
#include "ui/components/comp_progress_bar.h"
#include "ui/components/comp_progress_bar_v2.h"
#include "ui/components/comp_server_wait.h"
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
    void buildNineSlice(platform::display::Group& content);
    void buildBars(platform::display::Group& content);
    void buildBanner(const platform::display::GroupPtr& content);

    std::vector<std::shared_ptr<widgets::DefaultButton>> buttons_;
    std::shared_ptr<components::CompLoading> spinner_;
    std::shared_ptr<components::CompNinesliceInfo> box_;
    std::shared_ptr<components::CompProgressBar> bar_;
    std::shared_ptr<components::CompProgressBarV2> barV2_;
    std::shared_ptr<components::CompServerWait> banner_;
};

}  // namespace ui::screens::dev
