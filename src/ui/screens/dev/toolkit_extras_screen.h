// A developer test screen of the toolkit's extra pickers and views, built through the factory
// `ui`: a combo box of ten items at the top and a paged view of three pages below it (the band
// between them is free for further extras). The combo box logs "toolkit extras screen: combo box
// at <item>" when its drum comes to rest, the paged view "toolkit extras screen: page <n>" when
// a touch on it ends.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/combobox.h"
#include "pellux-ui-lib/widgets/horiview.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class ToolkitExtrasScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.toolkit_extras_screen";
    static constexpr double comboBoxY = 120;
    static constexpr double pagesTop = 290;
    static constexpr int itemCount = 10;
    static constexpr int pageCount = 3;

    static std::shared_ptr<ToolkitExtrasScreen> create();

    const pellux::widgets::ComboBoxPtr& comboBox() const { return comboBox_; }
    const pellux::widgets::HoriViewPtr& pages() const { return pages_; }
    void exit() override;

private:
    void build();
    void buildComboBox(platform::display::Group& content);
    void buildPages(platform::display::Group& content);

    pellux::widgets::ComboBoxPtr comboBox_;
    pellux::widgets::HoriViewPtr pages_;
};

}  // namespace ui::screens::dev
