/*
 * Checks the loaded layout table in two ways: that it holds the expected entries under distinct
 * names, and that places in its default group come out right for a given screen or parent. Both
 * tests start from install, which sets the screen metrics on the shared LayoutManager and then
 * fills its table. Later reads go through the same singleton, so a test has to install before it
 * asks for data.
 */
#include <gtest/gtest.h>

#include <set>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "support/fixture.h"
#include "ui/layouts/iphone/iphone.h"
#include "ui/layouts/layout_constants.h"
#include "ui/layouts/layouts.h"

namespace ui::layouts {
namespace {

using pellux::layouts::LayoutManager;
using pellux::layouts::ScreenMetrics;

struct Box : pellux::layouts::SizeProvider {
    std::optional<double> getWidth() const override { return 200; }
    std::optional<double> getHeight() const override { return 100; }
};

class LayoutTableTest : public support::GameTest {
protected:
    LayoutManager& install(const ScreenMetrics& metrics) {
        // The metrics go in before the tables load, so whatever the load derives from the screen
        // size sees this test's screen.
        LayoutManager::install(metrics);
        loadLayouts();
        return LayoutManager::getInstance();
    }
};

TEST_F(LayoutTableTest, HoldsTheScalarsTheGroupsAndTheToolkitGroups) {
    const Value& table = install(ScreenMetrics{}).table();
    EXPECT_EQ(iphone::layoutGroups().size(), 110u);
    // imageSuffix, imageScaleFactor and fontSize are the three scalars, so the total is 124; a
    // toolkit group sharing a name with another entry would lower it.
    EXPECT_EQ(table.size(), 3u + 110u + 11u);
    EXPECT_EQ(table["imageSuffix"], "");
    EXPECT_EQ(table["imageScaleFactor"], 1);
    EXPECT_EQ(LayoutManager::getInstance().getLayout("fontSize"), 16);
    std::set<std::string> names;
    for (const auto& group : iphone::layoutGroups()) names.insert(group.name);
    EXPECT_EQ(names.size(), 110u);
    // Lookup is case-sensitive: these two names are separate groups and must not be merged.
    EXPECT_TRUE(names.count("playerinfo") && names.count("playerInfo"));
    for (const char* toolkit : {"labeledicon", "parallaxscroller", "performance", "dragndrop", "numpad", "slicedbox",
                                "table", "fonttest", "default_tab", "scalinglabelpopup", "hud"})
        EXPECT_TRUE(table.contains(toolkit) && !names.count(toolkit)) << toolkit;
}

TEST_F(LayoutTableTest, DefaultGroupPlacesOnTheScreenAndInAParent) {
    LayoutManager& manager = install(ScreenMetrics{320, 480, -20, 0, 1, 1});
    const Value center = manager.getDataFor("default.center");
    EXPECT_EQ(center["x"], 160);
    EXPECT_EQ(center["y"], 240);
    // The 320 units of content plus the 20 that the -20 offset adds on either side make 360; the
    // vertical offset is 0, so the height stays 480.
    EXPECT_EQ(center["width"], 360);
    EXPECT_EQ(center["height"], 480);
    const Box parent;
    const Value inParent = manager.getDataFor("default.center", &parent, &parent);
    // Inside a parent the centre is the parent's own origin, so the result is 0 and not half of
    // the 200 x 100 box.
    EXPECT_EQ(inParent["x"], 0);
    EXPECT_EQ(inParent["y"], 0);
    const Value screen = manager.getDataFor("default.screen");
    EXPECT_EQ(screen["x"], 0);
    EXPECT_EQ(screen["y"], 0);
    EXPECT_EQ(screen["width"], 360);
    EXPECT_EQ(manager.getLayout("default.fullScreen")["width"], 250);
    EXPECT_EQ(manager.getLayout("default.enemyTest")["width"], 324);
    EXPECT_EQ(layoutConstants()["realScreenW"], 360);
    EXPECT_EQ(layoutConstants()["statusBarVisibleHeight"], 56);
}

}  // namespace
}  // namespace ui::layouts
