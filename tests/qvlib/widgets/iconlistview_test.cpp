#include "qvlib/widgets/iconlistview.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/input/input.h"
#include "qvlib/eventlistener.h"
#include "qvlib/widgets/widgets.h"
#include "support/fixture.h"

namespace {

using platform::display::Stage;
using platform::display::TouchPhase;

class IconListViewTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        list = qvlib::widgets::newIconListView();
        Stage::getInstance().root().insert(list->view);
        recorder.setHandler("elementTapHandler",
                            [this](qvlib::EventDispatcher&, const Value& data) { taps.push_back(data); });
        recorder.subscribeTo(*list, "elementTap");
    }
    std::vector<platform::display::GroupPtr> cells() const {
        std::vector<platform::display::GroupPtr> all;
        for (const auto& child : list->scrollview->content()->children())
            all.push_back(std::static_pointer_cast<platform::display::Group>(child));
        return all;
    }
    static void tap(double x, double y) {
        auto& input = platform::input::Input::getInstance();
        input.touch(1, TouchPhase::began, x, y);
        input.touch(1, TouchPhase::ended, x, y);
    }

    std::shared_ptr<qvlib::widgets::IconListView> list;
    qvlib::EventListener recorder;
    std::vector<Value> taps;
};

TEST_F(IconListViewTest, IconsAreScaledIntoCellsWithTheirLabelsBelow) {
    list->addElement({{"id", 1}, {"label", "Ann"}}, platform::display::newRect(nullptr, 0, 0, 114, 228));
    list->addElement({{"id", 2}, {"label", "Bob"}, {"image", "pictures/bob.png"}});
    const auto all = cells();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->x, 73);
    const auto& icon = all[0]->children()[0];
    const auto box = icon->contentBounds();
    EXPECT_NEAR(box.xMin, 0, 1e-9);
    EXPECT_NEAR(box.yMin, 0, 1e-9);
    EXPECT_NEAR(box.width(), 57, 1e-9);
    EXPECT_NEAR(box.height(), 57, 1e-9);
    const auto label = std::static_pointer_cast<platform::display::Text>(all[0]->children()[1]);
    EXPECT_EQ(label->text(), "Ann");
    EXPECT_EQ(label->x, 28.5);
    EXPECT_EQ(label->y, 63);
}

TEST_F(IconListViewTest, AVerticalListStacksItsCells) {
    list->orientation = "vertical";
    for (int id = 1; id <= 3; ++id) list->addElement({{"id", id}, {"label", ""}, {"image", "pictures/x.png"}});
    EXPECT_EQ(cells()[2]->y, 146);
    EXPECT_EQ(cells()[2]->x, 0);
    list->clear();
    EXPECT_TRUE(list->elements.empty());
    EXPECT_TRUE(cells().empty());
}

TEST_F(IconListViewTest, ATapReportsEveryRecordOfTheTappedId) {
    list->setPosition(10, 20);
    list->addElement({{"id", "a"}, {"label", "A"}, {"image", "pictures/a.png"}, {"link", "first"}});
    list->addElement({{"id", "b"}, {"label", "B"}, {"image", "pictures/b.png"}});
    list->addElement({{"id", "a"}, {"label", "A again"}, {"image", "pictures/a.png"}, {"link", "second"}});
    tap(10 + 73 + 20, 20 + 20);  // the second icon
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0]["id"], "b");
    taps.clear();
    tap(10 + 20, 20 + 20);  // the first icon
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0]["link"], "first");
    EXPECT_EQ(taps[1]["link"], "second");
}

}  // namespace
