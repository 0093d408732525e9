/*
 * Switches between prebuilt tab lines: one sub line of four tabs and a main line for each size
 * from two to four. createTabManager builds them all hidden, and update picks the main line whose
 * size matches the entries, so no widgets are created later. The active pointers record which
 * lines are in use; show, hide and the getters work through them, and they are null until update
 * sets them.
 */
#include "pellux-ui-lib/components/comp_tabmanager.h"

#include <algorithm>

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/logging/logger.h"

namespace pellux::components {

namespace {

std::shared_ptr<TabLine> line(const platform::display::GroupPtr& parent, int max, bool isMain) {
    const std::string kind = isMain ? "main" : "sub";
    return createTabLine({.data = {{"max", max},
                                   {"isMain", isMain},
                                   {"layout", "tabManager." + kind + "TabParent"},
                                   {"iconLayout", "tabManager." + kind + "Icon"},
                                   {"labelLayout", "tabManager." + kind + "Label"},
                                   {"badgeLayout", "tabManager." + kind + "Badge"}},
                          .parent = parent});
}

}  // namespace

std::shared_ptr<TabManager> createTabManager(const platform::display::GroupPtr& parent) {
    auto manager = std::make_shared<TabManager>();
    manager->subTabHandler4 = line(parent, 4, false);
    const auto bg = widgets::createContainer(
        parts::options({{"layout", "tabManager.bg"}, {"img", "assets/ui/bg_curtain.png"}}, parent));
    manager->bg_ = bg;
    // Built after the sub line and the background, the same order that toFront uses for stacking.
    // A line that fails is stored as null and caught by the check below.
    for (int size = 2; size <= 4; ++size) manager->mainTabHandler[size] = line(parent, size, true);
    const bool linesBuilt = std::all_of(manager->mainTabHandler.begin(), manager->mainTabHandler.end(),
                                        [](const auto& entry) { return entry.second != nullptr; });
    if (!bg || !manager->subTabHandler4 || !linesBuilt) {
        qvlib::logging::getLogger("UI").error("tab manager: its background or a tab line could not be built");
        return nullptr;
    }
    bg->hide();
    return bg->own(std::move(manager));
}

void TabManager::update(const TabManagerUpdate& params) {
    if (const auto shown = bg()) shown->hide();
    subTabHandler4->hide();
    // Hides every size, since the line shown before may differ from the one chosen now.
    for (const auto& [size, main] : mainTabHandler) main->hide();
    activeMainTab = nullptr;
    activeSubTab = nullptr;
    if (params.mainTabs) {
        // Three entries pick the line of three. With one or five nothing is found, and the
        // background and sub row are still shown.
        const auto found = mainTabHandler.find(static_cast<int>(params.mainTabs->size()));
        if (found != mainTabHandler.end()) {
            activeMainTab = found->second;
            activeMainTab->update(*params.mainTabs);
            // Selects without running the tab's callback; the caller already knows the selection
            // it passed in.
            activeMainTab->select(params.mainSelection);
        } else {
            qvlib::logging::getLogger("UI").warn("tab manager: a main row takes two to four tabs, not",
                                                 static_cast<int>(params.mainTabs->size()));
        }
    }
    if (params.subTabs) {
        activeSubTab = subTabHandler4;
        activeSubTab->update(*params.subTabs);
        activeSubTab->select(params.subSelection);
    }
    show();
}

void TabManager::show() {
    if (const auto shown = bg()) shown->show();
    if (activeMainTab) activeMainTab->show();
    if (activeSubTab) activeSubTab->show();
}

// Keeps the active lines, so a later show brings back the same rows with their selections.
void TabManager::hide() {
    if (const auto shown = bg()) shown->hide();
    if (activeMainTab) activeMainTab->hide();
    if (activeSubTab) activeSubTab->hide();
}

void TabManager::toFront() {
    subTabHandler4->toFront();
    if (const auto shown = bg()) shown->toFront();
    // Hidden lines are raised too, so whichever size update shows next is already above the
    // background.
    for (const auto& [size, main] : mainTabHandler) main->toFront();
}

// Empty when no main line is active, for example after an update with an unsupported number of
// tabs.
std::optional<int> TabManager::getSelectedMainTab() const {
    return activeMainTab ? std::optional<int>(activeMainTab->selected) : std::nullopt;
}

std::optional<int> TabManager::getSelectedSubTab() const {
    return activeSubTab ? std::optional<int>(activeSubTab->selected) : std::nullopt;
}

void TabManager::selectMainTab(int i, bool runCallback) {
    if (activeMainTab) activeMainTab->select(i, runCallback);
}

// Works on the sub line even while it is not active; getSelectedSubTab then still returns nothing.
void TabManager::selectSubTab(int i) { subTabHandler4->select(i, true); }

}  // namespace pellux::components
