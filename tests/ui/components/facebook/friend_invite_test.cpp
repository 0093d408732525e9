/*
 * Checks the Facebook invite popup by pressing its buttons: taps change which friends are
 * selected, and the result is read back from the selected ids, the select-all box, the progress
 * label and the app request. The fixture puts a popup with a chosen number of friends on the stage
 * and enters it, and most of the tests then work on that popup. The others call the label and
 * placement functions directly, or build a picture view of their own. Creation can yield null, so
 * a test asserts the popup before it reaches into it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "support/numbered.h"
#include "support/press.h"
#include "ui/components/component_types.h"
#include "ui/components/facebook/ctrl_invite_facebook_friends_popup.h"
#include "ui/components/popup_fixture.h"
#include "ui/components/small/view_facebook_picture.h"
#include "ui/components/small/view_two_row_fixedlist.h"

namespace ui::components::facebook {
namespace {

using small::ViewTwoRowFixedlist;

// Friend rows count from 0, so -1 can stand among the taps without meaning a row.
constexpr int selectAll = -1;

class FriendInviteTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        support::installSkinImageIndex();
        registerComponentTypes();
    }
    // Builds friends with the ids "f1" to "f<n>", all with the same name, so only the ids tell
    // them apart. The numbers are chosen so that two friends (4) stay under the maximum of 5 and
    // three (6) pass it. The placeholder stands twice in the progress text to show that both
    // places are filled. Returns null when creation fails.
    static std::shared_ptr<CtrlInviteFacebookFriendsPopup> make(std::size_t friends) {
        Value list = Value::array();
        for (std::size_t i = 1; i <= friends; ++i) list.push_back({{"id", support::numbered("f", i)}, {"name", "Friend"}});
        CtrlInviteFacebookFriendsPopup::Create create;
        create.parent = platform::display::Stage::getInstance().rootPtr();
        create.friendList = list;
        create.amountPerFriend = 2;
        create.maxAmount = 5;
        create.progressBar = {.current = 1, .max = 5, .progressText = "#count# of 5 (#count#)"};
        create.id = "invite_1";
        const auto popup = CtrlInviteFacebookFriendsPopup::create(create);
        if (popup) popup->enter();
        return popup;
    }
};

TEST_F(FriendInviteTest, TheHeaderStandsOnAnIronPlate) {
    const auto popup = make(2);
    ASSERT_TRUE(popup && popup->frame() && popup->frame()->header());
    const auto header = popup->frame()->header()->getViewObject();
    ASSERT_TRUE(header);
    // The flag makes the test fail when the header has no sliced box; the loop alone would then
    // check nothing.
    bool plate = false;
    for (const auto& child : header->children()) {
        if (!std::dynamic_pointer_cast<pellux::components::SlicedBox>(child)) continue;
        plate = true;
        EXPECT_DOUBLE_EQ(child->x, 0) << "the plate stands under the header's text";
        EXPECT_DOUBLE_EQ(child->y, 0);
    }
    EXPECT_TRUE(plate);
}

// The progress is the number of selected friends times 2, capped at 5: one friend gives 2, three
// give min(6, 5) = 5, none gives 0. The starting value of 1 is replaced and not added to, or one
// friend would show 3. The ids come in list order whatever the order of the taps, so taps on rows
// 2 and 0 give "f1", "f3".
TEST_F(FriendInviteTest, TheSelectionFollowsTheTaps) {
    const struct Case {
        const char* name;
        std::vector<int> taps;  // friend rows from 0, or selectAll
        std::vector<std::string> selected;
        bool allChecked;
        const char* progress;
    } cases[] = {
        {"one friend", {0}, {"f1"}, false, "2 of 5 (2)"},
        {"two friends", {2, 0}, {"f1", "f3"}, false, "4 of 5 (4)"},
        {"three, at most the maximum", {3, 1, 2}, {"f2", "f3", "f4"}, false, "5 of 5 (5)"},
        {"every friend checks select-all", {0, 1, 2, 3}, {"f1", "f2", "f3", "f4"}, true, "5 of 5 (5)"},
        {"select-all", {selectAll}, {"f1", "f2", "f3", "f4"}, true, "5 of 5 (5)"},
        {"select-all, one unchecked", {selectAll, 1}, {"f1", "f3", "f4"}, false, "5 of 5 (5)"},
        {"and checked again", {selectAll, 1, 1}, {"f1", "f2", "f3", "f4"}, true, "5 of 5 (5)"},
        {"select-all twice", {selectAll, selectAll}, {}, false, "0 of 5 (0)"},
        {"a friend twice", {2, 2}, {}, false, "0 of 5 (0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new popup for each case, so that no selection carries over from the one before.
        const auto popup = make(4);
        ASSERT_TRUE(popup && popup->selectAllBox());
        for (const int tap : c.taps) press(tap == selectAll ? popup->selectAllBox()->button() : popup->rowButton(tap));
        EXPECT_EQ(popup->selectedIds(), c.selected);
        EXPECT_EQ(popup->selectAllBox()->isChecked(), c.allChecked);
        ASSERT_TRUE(popup->view() && popup->view()->progressBar());
        EXPECT_EQ(popup->view()->progressBar()->labelText(), c.progress);
        // The request names its receivers as one comma-separated string, such as "f1,f3", which is
        // empty when nobody is selected.
        std::string to;
        for (const auto& id : c.selected) to += (to.empty() ? "" : ",") + id;
        const Value request = popup->appRequest("Join me");
        EXPECT_EQ(request["to"], to);
        // The data field holds JSON as text, so it is parsed before the comparison; its type is
        // the id the popup was created with.
        EXPECT_EQ(Value::parse(request["data"].get<std::string>()), (Value{{"type", "invite_1"}}));
        EXPECT_EQ(request["title"], "Invite");
        popup->getViewObject()->removeSelf();
    }
}

// A new reward text rebuilds the content around the same boxes, which keep their state and their
// taps; the other fields merge one by one.
TEST_F(FriendInviteTest, TheViewsUpdateMergesTheGivenFields) {
    const auto popup = make(3);
    ASSERT_TRUE(popup && popup->view());
    const auto view = popup->view();
    // Selecting f2 before the update sets the progress to 2, which the update has to carry over
    // because it gives no current value.
    press(popup->rowButton(1));
    int sent = 0;
    view->update({.rewardTxt = std::string("Two more friends, two more gems"),
                  .header = {.txt = std::string("Friends")},
                  .progressBar = {.max = 10, .progressText = std::string("#count#/10")},
                  .button = {.txt = std::string("Send"), .callback = [&sent] { ++sent; }}});
    EXPECT_TRUE(shows(view->getViewObject(), "Two more friends, two more gems"));
    EXPECT_EQ(popup->frame()->header()->text(), "Friends");
    EXPECT_EQ(view->progressBar()->labelText(), "2/10") << "the current value stays";
    EXPECT_TRUE(popup->friendBox(1)->isChecked());
    EXPECT_FALSE(shows(view->getViewObject(), "Invite Friends!"));
    support::pressButtonIn(popup->inviteButton());
    EXPECT_EQ(sent, 1);

    // Tapping after the rebuild shows that the rows still drive the selection and the new label:
    // two friends times 2 give "4/10".
    press(popup->rowButton(2));
    EXPECT_EQ(popup->selectedIds(), (std::vector<std::string>{"f2", "f3"}));
    EXPECT_EQ(view->progressBar()->labelText(), "4/10");
    // A colour that cannot be read, in an update with no other field, must leave the texts of the
    // header, button and reward as they are.
    view->update({.header = {.txtColor = Value("not a colour")}});
    EXPECT_EQ(popup->frame()->header()->text(), "Friends");
    EXPECT_TRUE(shows(view->getViewObject(), "Send")) << "the button stays as it was";
    EXPECT_TRUE(shows(view->getViewObject(), "Two more friends, two more gems"));
}

TEST_F(FriendInviteTest, WithoutFriendsOnlySelectAllShowsAndSelectsNobody) {
    const auto popup = make(0);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(shows(popup->getViewObject(), "Select All"));
    EXPECT_TRUE(shows(popup->getViewObject(), "Invite Friends!"));
    // Select-all over an empty list is a valid press: the count stays 0 and the request's receiver
    // string stays empty.
    press(popup->selectAllBox()->button());
    EXPECT_EQ(popup->getSelectedFriendCount(), 0u);
    EXPECT_EQ(popup->appRequest("x")["to"], "");
}

TEST_F(FriendInviteTest, TheProgressTextReplacesEveryCount) {
    using View = popups::ViewInviteFacebookFriendsPopup;
    EXPECT_EQ(View::progressLabel("#count#/5 #count#", 4), "4/5 4");
    EXPECT_EQ(View::progressLabel("no placeholder", 4), "no placeholder");
    EXPECT_EQ(View::progressLabel("", 2), "");
}

// Two columns, rows top to bottom; one item sits at the centre.
TEST_F(FriendInviteTest, TheTwoColumnPlacement) {
    using Point = ViewTwoRowFixedlist::Point;
    // Columns stand half a cell width from the centre, 135 / 2 = 67.5. Rows lie 40 apart around y
    // = 0.5, so two rows stand at -19.5 and 20.5. A third item takes the left column and is not
    // centred. The values are halves, which doubles hold exactly, so plain equality works.
    const ViewTwoRowFixedlist::Cell cell{.height = 40, .width = 135};
    const struct Case {
        std::size_t count;
        std::vector<Point> points;
    } cases[] = {
        {1, {{0, 0}}},
        {2, {{-67.5, 0.5}, {67.5, 0.5}}},
        {3, {{-67.5, -19.5}, {67.5, -19.5}, {-67.5, 20.5}}},
        {4, {{-67.5, -19.5}, {67.5, -19.5}, {-67.5, 20.5}, {67.5, 20.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(ViewTwoRowFixedlist::placement(c.count, cell), c.points);
    }
}

TEST_F(FriendInviteTest, APictureKeepsItsImageUntilAnotherIsGiven) {
    const auto picture = small::ViewFacebookPicture::create({.parent = platform::display::Stage::getInstance().rootPtr()});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->picture(), small::ViewFacebookPicture::defaultPicture);
    // An update without a value is not a reset; it leaves the current picture in place.
    picture->update(std::nullopt);
    EXPECT_EQ(picture->picture(), small::ViewFacebookPicture::defaultPicture);
    picture->update("assets/gfx/hud/icons/default_player.jpg");
    EXPECT_EQ(picture->picture(), "assets/gfx/hud/icons/default_player.jpg");
}

}  // namespace
}  // namespace ui::components::facebook
