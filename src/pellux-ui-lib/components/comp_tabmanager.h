// A main tab row (two, three or four tabs) and a sub row of four tabs over a curtain background
// ("tabManager.bg", "assets/ui/bg_curtain.png"). The rows are the toolkit's own tab lines: the
// HUD's tab-line module this manager was made for has the same shape and is not part of the
// program. The tab lines carry no badges, so the badge layouts ("tabManager.mainBadge",
// "tabManager.subBadge") place nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "pellux-ui-lib/components/comp_tabline.h"

namespace pellux::components {

struct TabManagerUpdate {
    std::optional<std::vector<TabEntry>> mainTabs;  // two to four entries
    int mainSelection = 1;
    std::optional<std::vector<TabEntry>> subTabs{};
    int subSelection = 1;
};

class TabManager {
public:
    // The background owns the manager, so the manager holds it weakly.
    widgets::WidgetPtr bg() const { return bg_.lock(); }
    std::shared_ptr<TabLine> subTabHandler4;
    std::map<int, std::shared_ptr<TabLine>> mainTabHandler;  // by number of tabs
    std::shared_ptr<TabLine> activeMainTab;
    std::shared_ptr<TabLine> activeSubTab;

    // Shows the main line of the entries' size and the sub line, each updated and selected; a
    // line without entries is hidden.
    void update(const TabManagerUpdate& params);
    void show();
    void hide();
    // The sub line at the back, the background over it and the main lines on top.
    void toFront();
    std::optional<int> getSelectedMainTab() const;
    std::optional<int> getSelectedSubTab() const;
    void selectMainTab(int i, bool runCallback = false);
    // Selects on the sub line and runs the tab's callback.
    void selectSubTab(int i);

private:
    friend std::shared_ptr<TabManager> createTabManager(const platform::display::GroupPtr& parent);
    std::weak_ptr<widgets::Widget> bg_;
};

// Null (and a log line) when the background or a line cannot be built.
std::shared_ptr<TabManager> createTabManager(const platform::display::GroupPtr& parent);

}  // namespace pellux::components
