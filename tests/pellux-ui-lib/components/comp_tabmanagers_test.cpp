/*
 * Checks two tab managers: one shows a ready-made line of tabs that fits the number of entries,
 * the other keeps named stages of tabs with a selection each. Callbacks, listeners and stage
 * functions append to one list of events, so the tests can compare the order of calls as well as
 * their number. Both managers place their tabs in the root group that the fixture creates, after
 * the renderers and layouts they need are set.
 */
#include <gtest/gtest.h>

#include "pellux-ui-lib/components/comp_tabmanager.h"
#include "pellux-ui-lib/components/comp_tabmanager2.h"
#include "pellux-ui-lib/layouts/default_layouts.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "support/fixture.h"

namespace pellux::components {
namespace {

class TabManagersTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        renderer::registerToolkitRenderers();
        // The tab components' group is the app's to supply.
        layouts::LayoutManager::getInstance().setLayout({{"tabManager", layouts::tabManagerLayouts()}});
        root = platform::display::Group::create();
    }
    static void press(const widgets::ButtonPtr& tab) {
        // Runs the button's callback directly with empty options, so no touch handling or hit test
        // is involved.
        widgets::WidgetOptions call;
        tab->getCallback()(call);
    }
    std::vector<TabEntry> entries(int count) {
        std::vector<TabEntry> result;
        // The number is captured by value, since the loop's counter is gone by the time a callback
        // runs. Main and sub entries write the same words.
        for (int i = 1; i <= count; ++i) result.push_back({.cb = [this, i] { events.push_back("tab " + std::to_string(i)); }});
        return result;
    }
    // Three tabs whose callbacks write "<stage> <k> <flag>" and whether the stage's selection changed.
    std::vector<TabDefinition> definitions(const std::string& stage, int count, TabManager2*& manager) {
        std::vector<TabDefinition> result;
        for (int k = 1; k <= count; ++k) {
            result.push_back({.btnActiveImg = "assets/ui/btn_tab_small_active.png",
                              .btnInActiveImg = "assets/ui/btn_tab_small_inactive.png",
                              .eventId = stage + "_tab" + std::to_string(k),
                              .callback = [this, stage, k, &manager](bool flag) {
                                  // The manager is held by reference and read when the callback
                                  // runs. The pointer variable passed in must therefore outlive
                                  // the stages, and must be set before a tab is pressed or
                                  // updated.
                                  events.push_back(stage + " " + std::to_string(k) + (flag ? " true" : " false") +
                                                   (manager->selectionChanged(stage) ? " changed" : ""));
                              }});
        }
        return result;
    }

    platform::display::GroupPtr root;
    std::vector<std::string> events;
};

TEST_F(TabManagersTest, TheTabManagerShowsTheMainLineOfTheEntriesSize) {
    const auto manager = createTabManager(root);
    ASSERT_TRUE(manager);
    manager->update({.mainTabs = entries(3), .mainSelection = 2, .subTabs = entries(4)});
    // The handlers are keyed by how many tabs their line holds, not by the selection: three
    // entries pick handler 3, though tab 2 is selected.
    EXPECT_EQ(manager->activeMainTab, manager->mainTabHandler.at(3));
    EXPECT_TRUE(manager->mainTabHandler.at(3)->getViewObject()->isVisible);
    EXPECT_FALSE(manager->mainTabHandler.at(2)->getViewObject()->isVisible);
    EXPECT_FALSE(manager->mainTabHandler.at(4)->getViewObject()->isVisible);
    EXPECT_TRUE(manager->bg()->isVisible);
    EXPECT_EQ(manager->getSelectedMainTab(), 2);
    // No sub selection was given, so the first tab counts as selected.
    EXPECT_EQ(manager->getSelectedSubTab(), 1);
    // Setting a selection through update runs no callback, unlike selectSubTab below.
    EXPECT_TRUE(events.empty());
    manager->selectSubTab(3);
    EXPECT_EQ(events, std::vector<std::string>{"tab 3"});

    // Leaving out the sub tabs must undo the earlier line: it is hidden and its selection is
    // empty, not 1.
    manager->update({.mainTabs = entries(2)});
    EXPECT_EQ(manager->activeMainTab, manager->mainTabHandler.at(2));
    EXPECT_FALSE(manager->activeSubTab);
    EXPECT_FALSE(manager->subTabHandler4->getViewObject()->isVisible);
    EXPECT_FALSE(manager->getSelectedSubTab());

    // The sub line at the back, then the background, then the main lines.
    manager->toFront();
    const auto& children = root->children();
    ASSERT_GE(children.size(), 5u);
    // Positions are counted from the end because the root may hold other children. Three main
    // lines take the last three places, with the background and the sub line right behind them.
    const std::size_t n = children.size();
    EXPECT_EQ(children[n - 5], manager->subTabHandler4->getViewObject());
    EXPECT_EQ(children[n - 4], manager->bg());
    EXPECT_EQ(children[n - 1], manager->mainTabHandler.at(4)->getViewObject());
}

TEST_F(TabManagersTest, APressTellsTheListenersThenRunsTheSelectedTabsAndTheStage) {
    const auto manager = createTabManager2(root);
    TabManager2* raw = manager.get();
    const auto other = createTabManager2(root);
    // The listeners are the module's: one added through another manager hears this one's tabs.
    other->addListener([this](const Value& id) { events.push_back("listener " + id.get<std::string>()); });
    const auto tops = manager->addStage("top", "default.center", definitions("top", 3, raw),
                                        [this](const TabRecord&) { events.push_back("stage top"); });
    manager->addStage("side", "default.center", definitions("side", 2, raw));
    ASSERT_EQ(tops.size(), 3u);
    // The press on the second top tab also runs the selected tab of the side stage, which comes
    // first although it was added later. Both report a change, as neither had run before.
    press(tops[1]);
    EXPECT_EQ(events, (std::vector<std::string>{"listener top_tab2", "side 1 true changed", "top 2 true changed",
                                                "stage top"}));
    EXPECT_EQ(manager->getSelection("top"), 2);
    events.clear();
    // An update passes its flag to the selected tabs and nothing more: no listener, no stage
    // function and no change, since the selections are the same as in the last run.
    manager->update(false);
    EXPECT_EQ(events, (std::vector<std::string>{"side 1 false", "top 2 false"}));

    // A selection beyond the last tab is held at the last one, here 3.
    manager->select("top", 7);
    EXPECT_EQ(manager->getSelection("top"), 3);
    manager->replaceStage("top", "default.center", definitions("top", 2, raw));
    // The new stage has two tabs, so the kept selection of 3 falls to 2.
    EXPECT_EQ(manager->getSelection("top"), 2);
    EXPECT_EQ(manager->stage("top")->size(), 2u);
    // The first set's tab must be gone from the display, or old buttons would lie under the new
    // ones.
    EXPECT_TRUE(tops[0]->_quorvel_object_removed());

    manager->lock();
    // Locking dims and blocks the tabs of all stages, not just the one used last.
    for (const auto& record : *manager->stage("top")) EXPECT_DOUBLE_EQ(record.tab->alpha, 0.5);
    EXPECT_TRUE(manager->stage("side")->front().tab->locked());
    manager->unlock();
    EXPECT_DOUBLE_EQ(manager->stage("side")->front().tab->alpha, 1);

    manager->hide("side");
    EXPECT_FALSE(manager->stage("side")->front().tab->isVisible);
    // Hiding goes by stage name, so the other stage stays visible.
    EXPECT_TRUE(manager->stage("top")->front().tab->isVisible);
    manager->reset();
    EXPECT_EQ(manager->stage("top"), nullptr);
    // After a reset an unknown stage answers with a null pointer and the selection 0, so callers
    // must check before they use the stage.
    EXPECT_EQ(manager->getSelection("side"), 0);
}

}  // namespace
}  // namespace pellux::components
