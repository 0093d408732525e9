/*
 * Checks small toolkit helpers against the state of shared singletons: the platform name, list and
 * choice functions, the group dump, the screenshot, the screen sides and the label cache. The
 * tests write to the runtime's system record and the stage root, then call the helper and compare
 * what comes back, what was logged or what was written to disk. Screen contributors and cached
 * labels depend on ownership and on update calls, so the order of statements within those tests
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "pellux-ui-lib/common/labelcache.h"
#include "pellux-ui-lib/common/screen.h"
#include "pellux-ui-lib/common/util.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::common {
namespace {

class ToolkitUtilTest : public support::GameTest {};

// A known platform name decides alone, so "iPhone OS" with the simulator flag still gives "ios".
// "Desktop" falls through to the model, where the flag adds "_sim".
TEST_F(ToolkitUtilTest, ThePlatformNameByDeviceAndSimulator) {
    const struct {
        const char* platformName;
        const char* model;
        bool sim;
        const char* expected;
    } cases[] = {
        {"iPhone OS", "iPad", true, "ios"},        {"Android", "Nexus", true, "android"},
        {"Desktop", "iPhone", true, "ios_sim"},    {"Desktop", "iPhone", false, "ios"},
        {"Desktop", "Desktop", true, "android_sim"}, {"Desktop", "Desktop", false, "android"},
    };
    auto& system = platform::runtime::Runtime::getInstance().system();
    for (const auto& c : cases) {
        system.platformName = c.platformName;
        system.model = c.model;
        EXPECT_EQ(util::getPlatform(c.sim), c.expected) << c.platformName << " " << c.model << " " << c.sim;
    }
}

TEST_F(ToolkitUtilTest, ListsAndChoicesByKey) {
    const Value list = {3, 1, 2};
    Value copy = util::copyArrayReferences(list);
    EXPECT_EQ(copy, list);
    // Growing the copy must leave the source at three entries, which shows that the two lists
    // don't share their storage.
    copy.push_back(4);
    EXPECT_EQ(list.size(), 3u);

    const Value map = {{"a", 5}, {"b", 1}, {"c", 3}};
    EXPECT_EQ(util::toArray(map, [](const Value& x, const Value& y) { return x < y; }), (Value{1, 3, 5}));
    // Without a comparison function just the size is checked; the test relies on no order here.
    EXPECT_EQ(util::toArray(map).size(), 3u);

    const util::KeyOf key = [](const Value& entry) { return entry.get<double>(); };
    const Value values = {7, 2, 9, 4, 4, 12};
    // Of the keys that reach the bound 3, the smallest is 4, since 2 falls below it. The maximum
    // works the other way round: with the bound 8, the keys 9 and 12 drop out and 7 wins.
    EXPECT_EQ(util::minElem(values, key, 3), Value(4));
    EXPECT_EQ(util::maxElem(values, key, 8), Value(7));
    EXPECT_EQ(util::minElem(values, key, 13), std::nullopt);
    EXPECT_EQ(util::minElem(Value(), key, 0), std::nullopt);
    EXPECT_EQ(util::maxElem(Value(), key, 0), std::nullopt);
}

TEST_F(ToolkitUtilTest, TheGroupTreeAndTheScreenshot) {
    support::LogRecorder log;
    auto& root = platform::display::Stage::getInstance().root();
    auto group = platform::display::Group::create(&root);
    platform::display::newRect(group.get(), 0, 0, 40, 40)->setFillColor(1, 0, 0);
    auto inner = platform::display::Group::create(group.get());
    platform::display::newRect(inner.get(), 0, 0, 10, 10);
    // Drops what was logged while the groups were built, so that the next take holds the tree's
    // lines.
    log.take();
    util::printGroupTree(*group);
    const std::string lines = log.take();
    // The group, its rectangle and inner group, then the inner group's rectangle.
    std::size_t at = 0;
    // Each search starts behind the previous match, so the lines must come in this order. A level
    // adds two spaces: the group has two, its children four, the grandchild six.
    for (const char* line : {"  obj", "    obj", "    obj", "      obj"}) {
        at = lines.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " in\n" << lines;
        at += std::string(line).size();
    }

    ASSERT_TRUE(util::makeScreenshot("shot"));
    const auto file = platform::files::Files::getInstance().pathFor(platform::files::BaseDir::documents, "shot.png");
    ASSERT_TRUE(file);
    EXPECT_GT(std::filesystem::file_size(*file), 0u);
    // The group hangs on the stage's own root, which outlives this test's local pointers, so it is
    // taken off by hand.
    group->removeSelf();
}

struct Bar : screen::Contributor {
    explicit Bar(double size) : size(size) {}
    double getSize() const override { return size; }
    double size;
};

TEST_F(ToolkitUtilTest, ScreenSidesSumTheirLiveContributorsAndEdgesComeFromTheLayouts) {
    // The test holds the owning pointers. The screen must not keep a bar alive, or the reset of
    // the banner further down would change nothing.
    auto top = std::make_shared<Bar>(20), banner = std::make_shared<Bar>(5), bottom = std::make_shared<Bar>(44);
    screen::addContributor("up", top);
    screen::addContributor("up", banner);
    screen::addContributor("down", bottom);
    support::LogRecorder log;
    // An unknown side is logged and adds nothing: the bottom bar still counts once, as 44.
    screen::addContributor("middle", bottom);
    EXPECT_TRUE(log.has("no screen side"));
    auto offset = screen::getUsableScreenOffset();
    EXPECT_EQ(offset.up, 25);
    EXPECT_EQ(offset.down, 44);
    EXPECT_EQ(offset.left, 0);
    top->size = 30;  // asked afresh
    banner.reset();  // gone: counts 0
    EXPECT_EQ(screen::getUsableScreenOffset().up, 30);

    const auto& layouts = layouts::LayoutManager::getInstance();
    const auto& edges = screen::edges();
    EXPECT_EQ(edges.screenWidth, layouts.screenWidth());
    EXPECT_EQ(edges.screenRight, edges.screenLeft + edges.screenWidth);
    EXPECT_EQ(edges.screenBottom, edges.screenTop + edges.screenHeight);
}

TEST_F(ToolkitUtilTest, TheLabelCacheReusesTextsByValueAndHidesThemEachUpdate) {
    const auto cache = labelcache::create();
    const auto first = cache->get("12");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(), "12");
    EXPECT_EQ(first->fontSize(), 14);
    EXPECT_TRUE(first->isVisible);
    // The first label is still in use, so a different text needs a second label. The update below
    // frees both.
    const auto second = cache->get("7");
    EXPECT_NE(first, second);
    cache->update();
    EXPECT_FALSE(first->isVisible);
    EXPECT_EQ(cache->usedCount(), 0u);
    EXPECT_EQ(cache->get("7"), second) << "a text that showed the same value is taken first";
    // The label that showed "7" is taken again by now, so the free one that showed "12" gets the
    // new text.
    EXPECT_EQ(cache->get("99"), first);
    EXPECT_EQ(first->text(), "99");

    // No update runs between these requests, so labels in use pile up. After two updates the cache
    // is back to 70 labels.
    for (int i = 0; i < 150; ++i) cache->get(std::to_string(i));
    cache->update();
    cache->update();
    EXPECT_EQ(cache->size(), 70u);
}

}  // namespace
}  // namespace pellux::common
