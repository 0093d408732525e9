/*
 * Checks the popup whose frame grows with its header, content and button bar, and the popups built
 * on top of it. The first test covers the size calculation alone; the following ones compare that
 * size with where the parts really stand and with what an update changes or keeps. The rest cover
 * callbacks, help locks, the back key and taps outside the frame. Callbacks write words into a
 * local list, so both the choice of callback and the order of calls can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "popup_fixture.h"
#include "support/log_recorder.h"
#include "ui/components/component_types.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"
#include "ui/components/comp_shop_aborted_popup.h"
#include "ui/components/popups/comp_not_available_popup.h"
#include "ui/components/popups/view_two_container_default_popup.h"
#include "ui/components/popups/view_unlocked_feature_popup.h"
#include "ui/components/popups/view_warning_popup.h"
#include "ui/components/small/view_text_with_border.h"
#include "util/util.h"

namespace ui::components::popups {
namespace {

using pellux::widgets::WidgetPtr;

// A container holding one rectangle of that size: a content of known measure.
WidgetPtr block(double width, double height) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}}};
    const auto holder = pellux::widgets::createContainer(options);
    // Shifting by half the size puts the rectangle's middle on the container's origin, so the
    // container's y is the middle of the content. The tests rely on this when they add 50 for a
    // block 100 high.
    platform::display::newRect(holder.get(), -width / 2, -height / 2, width, height);
    // The block starts out on the stage root, so a later check of its parent really shows that a
    // popup has taken it over.
    platform::display::Stage::getInstance().root().insert(holder);
    return holder;
}

// Size as seen in the parent, since a widget may be drawn scaled.
double widthOf(const platform::display::ObjectPtr& part) { return part->width() * part->xScale; }
double heightOf(const platform::display::ObjectPtr& part) { return part->height() * part->yScale; }

// Whether an image whose path holds `part` is drawn under the object.
bool hasImage(const platform::display::ObjectPtr& object, const std::string& part) {
    // An image is decided by its own path and ends the search on that branch. Matching a part of
    // the path keeps folder and file ending out of the expected names. A null object matches
    // neither cast and gives false.
    if (const auto image = std::dynamic_pointer_cast<platform::display::Image>(object))
        return image->path().find(part) != std::string::npos;
    if (const auto group = std::dynamic_pointer_cast<platform::display::Group>(object)) {
        // Searches depth first and stops at the first match.
        for (const auto& child : group->children())
            if (hasImage(child, part)) return true;
    }
    return false;
}

// A finger down and up on the object's middle, or `inset` points inside its top-left corner.
void tapOn(const platform::display::ObjectPtr& object, std::optional<double> inset = std::nullopt) {
    // A failed assertion leaves only this helper; the calling test goes on without the tap.
    ASSERT_TRUE(object);
    const auto box = object->contentBounds();
    // The inset is for objects partly covered by others: the middle of a screen-wide catcher lies
    // under the popup's frame, while a point 2 inside its corner is free.
    const double x = inset ? box.xMin + *inset : (box.xMin + box.xMax) / 2;
    const double y = inset ? box.yMin + *inset : (box.yMin + box.yMax) / 2;
    auto& input = platform::input::Input::getInstance();
    // Has to come before the touches, since touches sent during the hold would not reach the
    // popup.
    platform::runtime::Runtime::getInstance().advance(input.holdRemainingMs());  // once the popup takes touches
    input.touch(1, platform::display::TouchPhase::began, x, y);
    input.touch(1, platform::display::TouchPhase::ended, x, y);
}

TEST(DynamicFrameSize, FollowsThePartsPresentAndTheirPaddings) {
    const Sides none;
    const Sides around10 = {.top = 10, .bottom = 10, .left = 10, .right = 10};
    struct Case {
        const char* name;
        FrameParts parts;
        PartSize expected;
    };
    // The width is the widest part including its side paddings, capped at 286, and the height is
    // the sum of the parts present with their paddings. In "all three" the content needs 200 + 20
    // = 220, so the header's 260 wins, and the height is 50 + 120 + 65 = 235. The absent header
    // still asks for 70 + 70 = 140, more than the content's 100. The last case would need 250 + 60
    // = 310 and is cut to 286.
    const Case cases[] = {
        {"nothing", {}, {0, 0}},
        {"header only", {.header = {260, 50}}, {260, 50}},
        {"content with padding", {.content = {200, 100}, .paddingContent = around10}, {220, 120}},
        {"all three",
         {.header = {260, 50}, .content = {200, 100}, .bar = {150, 40},
          .paddingHeader = none, .paddingContent = around10, .paddingButtons = {.top = 5, .bottom = 20}},
         {260, 50 + 120 + 65}},
        // An absent part adds no height, but its side paddings still count towards the width.
        {"absent header's paddings",
         {.content = {100, 80}, .paddingHeader = {.top = 30, .bottom = 30, .left = 70, .right = 70}},
         {140, 80}},
        {"wide content is capped", {.content = {340, 80}}, {286, 80}},
        {"wide paddings are capped", {.bar = {250, 40}, .paddingButtons = {.left = 30, .right = 30}}, {286, 40}},
    };
    for (const auto& c : cases) {
        const PartSize size = frameSize(c.parts);
        EXPECT_DOUBLE_EQ(size.width, c.expected.width) << c.name;
        EXPECT_DOUBLE_EQ(size.height, c.expected.height) << c.name;
    }
}

class DynamicDefaultPopupTest : public PopupTest {
protected:
    // The base fixture is set up first, then the component types are registered for the popups
    // these tests create.
    void SetUp() override {
        PopupTest::SetUp();
        registerComponentTypes();
    }
};

// Without a header the frame's parts have exact sizes: the frame fits them, centred on its origin.
TEST_F(DynamicDefaultPopupTest, SizesItsFrameToContentAndButtonsCentredOnItsOrigin) {
    const auto content = block(200, 100);
    const auto popup = CompDynamicDefaultPopup::create(
        {.options = {.header = false,
                     .content = content,
                     .buttons = {{"Ok", nullptr}, {"Cancel", nullptr}},
                     .paddingContent = {.top = 10, .bottom = 10},
                     .offsetY = 0}});
    ASSERT_TRUE(popup);
    const auto bar = popup->buttonBar();
    ASSERT_TRUE(bar);
    // Stops the test before the two buttons are accessed by index.
    ASSERT_EQ(bar->buttons().size(), 2u);
    // The bar was made for the frame as it stood without it.
    EXPECT_DOUBLE_EQ(bar->buttons()[1]->x - bar->buttons()[0]->x, 100);
    // The bar's height is measured, not written down, so the checks below hold whatever the button
    // pictures measure.
    const double barHeight = heightOf(bar->getViewObject());
    const PartSize size = popup->size();
    // The 120 is the content's 100 plus 10 above and 10 below.
    EXPECT_DOUBLE_EQ(size.height, 120 + barHeight);
    EXPECT_DOUBLE_EQ(size.width, std::max(200.0, widthOf(bar->getViewObject())));

    // The content sits below the top padding, the bar right under the content's bottom padding.
    EXPECT_DOUBLE_EQ(content->y, -size.height / 2 + 10 + 50);
    // The bar's lower edge lies on the frame's lower edge, because no padding was given for the
    // buttons.
    EXPECT_DOUBLE_EQ(bar->getViewObject()->y, size.height / 2 - barHeight / 2);
    EXPECT_DOUBLE_EQ(bar->getViewObject()->x, 0);
    EXPECT_EQ(content->parent(), popup->background()->parent());

    const auto border = popup->border();
    ASSERT_TRUE(border);
    EXPECT_DOUBLE_EQ(border->boxWidth, size.width);
    EXPECT_DOUBLE_EQ(border->boxHeight, size.height);
    // The inner catcher must cover exactly the frame: a smaller one would leave a rim of the frame
    // without it, a larger one would reach into the area outside.
    const auto shield = popup->foregroundCatcher()->getViewObject();
    EXPECT_DOUBLE_EQ(shield->width() * shield->xScale, size.width);
    EXPECT_DOUBLE_EQ(shield->height() * shield->yScale, size.height);
    EXPECT_FALSE(popup->closeXButton());

    // A new content grows the frame; the old content stays where it is.
    const auto taller = block(100, 200);
    // The update names only the content, so paddings and buttons must stay: 200 + 20 + the bar's
    // height.
    popup->update({.content = taller});
    EXPECT_DOUBLE_EQ(popup->size().height, 220 + barHeight);
    // The frame does not detach a replaced content; whoever swaps it has to remove the old one.
    EXPECT_TRUE(content->parent());
}

TEST_F(DynamicDefaultPopupTest, StacksHeaderOverContentWithTheStripAtTheHeadersFoot) {
    const auto content = block(200, 100);
    const auto popup = CompDynamicDefaultPopup::create(
        {.options = {.headerTxt = "Title", .enableHeaderBorder = true, .content = content, .offsetY = 0}});
    ASSERT_TRUE(popup && popup->header());
    const auto header = popup->header()->getViewObject();
    const double headerHeight = heightOf(header);
    // A header without height would let the position checks below pass without proving anything.
    ASSERT_GT(headerHeight, 0);
    EXPECT_EQ(popup->header()->text(), "Title");
    EXPECT_DOUBLE_EQ(popup->size().height, headerHeight + 100);
    EXPECT_DOUBLE_EQ(header->y, -popup->size().height / 2 + headerHeight / 2);
    // The content starts right at the header's foot; the 50 is half of its own height.
    EXPECT_DOUBLE_EQ(content->y, header->y + headerHeight / 2 + 50);
    const auto strip = popup->headerStrip();
    ASSERT_TRUE(strip);
    // The strip's upper edge lies 2 above the header's lower edge, so the two overlap a little.
    EXPECT_DOUBLE_EQ(strip->y - heightOf(strip) / 2, header->y + headerHeight / 2 - 2);

    // The header keeps its text when an update carries none; switched off, it is gone.
    popup->update({.headerTxtColor = Value("red")});
    EXPECT_EQ(popup->header()->text(), "Title");
    // Turning the header off must take its strip along and shrink the frame to the content's 100.
    popup->update({.header = false});
    EXPECT_FALSE(popup->header());
    EXPECT_FALSE(popup->headerStrip());
    EXPECT_DOUBLE_EQ(popup->size().height, 100);
}

TEST_F(DynamicDefaultPopupTest, CloseXCallsTheCallbackCurrentAtThePress) {
    std::vector<std::string> pressed;
    const auto popup = CompDynamicDefaultPopup::create(
        {.options = {.header = false, .content = block(200, 100), .showCloseXBtn = true,
                     .closeXBtnCallback = [&pressed] { pressed.push_back("first"); }}});
    ASSERT_TRUE(popup);
    const auto closeX = popup->closeXButton();
    ASSERT_TRUE(closeX);
    // The close X is centred on the frame's right edge and 6 above its top edge. For a frame 100
    // high that gives y = -50 - 6 = -56.
    EXPECT_DOUBLE_EQ(closeX->getViewObject()->x, popup->size().width / 2);
    EXPECT_DOUBLE_EQ(closeX->getViewObject()->y, -popup->size().height / 2 - 6);

    // Changes two options at once: hiding has no effect on a close X already shown, but the new
    // callback does replace the old one. The press below must find the callback held at that
    // moment, not the one from creation.
    popup->update({.showCloseXBtn = false, .closeXBtnCallback = [&pressed] { pressed.push_back("second"); }});
    ASSERT_EQ(popup->closeXButton(), closeX) << "once shown, the close X stays";
    press(closeX);
    EXPECT_EQ(pressed, std::vector<std::string>{"second"});
}

TEST_F(DynamicDefaultPopupTest, EnterLocksHelpAndRemovalLeavesTheHudUnlocked) {
    std::vector<std::string> taps;
    const auto popup = CompDynamicDefaultPopup::create(
        {.options = {.header = false, .content = block(200, 100),
                     .clickCatcherCallback = [&taps] { taps.push_back("outside"); }}});
    ASSERT_TRUE(popup);
    popup->enter();
    // A second enter() must not lock again, which the one-element list below proves.
    popup->enter();
    EXPECT_EQ(locks, std::vector<std::string>{"lock help"});
    EXPECT_TRUE(popup->backgroundCatcher()->isActive());

    const auto view = popup->getViewObject();
    // Removal without a call to exit() from the test must still unlock, and do so once.
    util::safeRemoveObject(view);
    EXPECT_EQ(locks, (std::vector<std::string>{"lock help", "unlock"}));
}

TEST_F(DynamicDefaultPopupTest, MissingPicturesAreLoggedAndTheFrameStillBuilds) {
    // Created before the widgets, so that messages written while they are being built are
    // recorded.
    support::LogRecorder log;
    small::ViewTextWithBorder::Create bordered;
    bordered.options.text.txt = "x 3";
    bordered.options.backgroundImg = std::string("assets/gfx/none/missing.png");
    const auto text = small::ViewTextWithBorder::create(bordered);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "x 3");
    // Pictures that cannot be found must not make create() fail; the popup is built around the
    // text that was made above.
    const auto popup = CompDynamicDefaultPopup::create(
        {.options = {.headerBackground = std::string("assets/gfx/none/header.png"),
                     .content = text->getViewObject(),
                     .backgroundImgSrc = std::string("assets/gfx/none/background.png")}});
    ASSERT_TRUE(popup);
    EXPECT_TRUE(log.has("missing.png"));
    EXPECT_TRUE(log.has("background.png"));
    // An update with an empty text record keeps the text.
    text->update({});
    EXPECT_EQ(text->text(), "x 3");
}

TEST_F(DynamicDefaultPopupTest, NotAvailableKeepsItsHeaderAndAnswersTheBackKeyOnlyWhileEntered) {
    auto& backKey = ui::common::BackButtonManager::getInstance();
    std::vector<std::string> answers;
    backKey.pushCustomFn([&answers] { answers.push_back("below"); });
    const auto popup = CompNotAvailablePopup::create(
        {.headerTxt = "Not yet", .mainTxt = "Soon.", .callback = [&answers] { answers.push_back("first"); }});
    ASSERT_TRUE(popup && popup->frame());
    // shownText() gives the header and the main text joined by a space.
    EXPECT_EQ(popup->shownText(), "Not yet Soon.");

    // A new text keeps the header; the new callback answers from now on.
    popup->update({.mainTxt = "Soon. This feature opens at a higher level, once the campaign has gone further than "
                              "it has now, and it will tell you when it does.",
                   .callback = [&answers] { answers.push_back("second"); }});
    // Header and new text are compared only at their start, which is enough to show that the
    // header survived an update that did not mention it.
    EXPECT_TRUE(popup->shownText().starts_with("Not yet Soon. This feature"));

    popup->enter();
    // Entering twice must register for the back key only once. Otherwise the single exit() below
    // would leave one registration behind, and the second key press would answer "second" again
    // instead of "below".
    popup->enter();
    backKey.onBackKey();
    popup->exit();
    backKey.onBackKey();
    // "first" must not appear, since the update replaced that callback before any key was pressed.
    EXPECT_EQ(answers, (std::vector<std::string>{"second", "below"}));
    EXPECT_EQ(locks, (std::vector<std::string>{"lock help", "unlock"}));
}

TEST_F(DynamicDefaultPopupTest, ShopAbortedAnswersButtonAndOutsideButLeavesTheBackKeyToItsOpener) {
    auto& backKey = ui::common::BackButtonManager::getInstance();
    std::vector<std::string> answers;
    backKey.pushCustomFn([&answers] { answers.push_back("opener"); });
    const auto popup = CompShopAbortedPopup::create(
        {.headerTxt = "Transaction failed", .mainTxt = "Sorry.", .callback = [&answers] { answers.push_back("ok"); }});
    ASSERT_TRUE(popup && popup->frame());
    // Asking for an element that was not built gives null.
    EXPECT_FALSE(popup->element("teaser"));
    EXPECT_EQ(popup->shownText(), "Transaction failed Sorry.");
    popup->enter();
    // The popup is entered at this point, yet the key still reaches the handler pushed before it.
    backKey.onBackKey();
    tapOn(popup->element("okBtn"));
    // Tapped 2 points inside the corner, where the frame does not cover the catcher. Button and
    // outside share one callback, so "ok" appears twice.
    tapOn(popup->element("catcher"), 2);
    EXPECT_EQ(answers, (std::vector<std::string>{"opener", "ok", "ok"}));
}

// How the image-and-text popups merge an update: a text or picture rebuilds the content, a
// callback alone keeps it, and the flight to the deck holds only for the update that carries it.
TEST_F(DynamicDefaultPopupTest, ImageTextPopupsMergeTheirOptions) {
    std::vector<std::string> journal;
    // The inner function copies the pointer `what`, so it needs text that lives long enough;
    // string literals do. The journal is held by reference and outlives the popups.
    const auto note = [&journal](const char* what) { return [&journal, what] { journal.push_back(what); }; };
    const ReceiveObject fly = [&journal](const std::string& target, const platform::display::ObjectPtr& object) {
        // Adds " nothing" when no object is handed over, so a flight without its picture would not
        // match the expected "fly deck".
        journal.push_back("fly " + target + (object ? "" : " nothing"));
    };
    // An empty `big` leaves the option unset, which is a different case from false: in an update,
    // unset keeps the current button shape.
    const auto warning = [&](std::optional<bool> big) -> std::shared_ptr<ImageTextPopup> {
        return ViewWarningPopup::create({.options = {.textBody = "Careful", .waningImageSrc = "assets/gfx/none.png",
                                                     .bigButton = big, .okCallback = note("first"),
                                                     .cancelCallback = note("cancel")}});
    };
    const auto unlocked = [&]() -> std::shared_ptr<ImageTextPopup> {
        return ViewUnlockedFeaturePopup::create(
            {.options = {.headerTxt = "Unlocked!", .textBody = "Train", .warningImageSrc = "assets/gfx/none.png",
                         .okCallback = note("ok"), .flyToDeck = true, .receiveObject = fly}});
    };
    const char* oval = "hud_bigbutton03_frame";
    struct Case {
        const char* name;
        // Returns the common base type so that both popups fit one table. The update functions
        // cast back without a check, so `make` and `update` of a case must name the same popup
        // type.
        std::function<std::shared_ptr<ImageTextPopup>()> make;
        std::function<void(ImageTextPopup&)> update;
        bool contentKept;
        const char* buttonFrame;  // the frame image of the button after the update
        std::vector<std::string> onPress;
    };
    // A text change rebuilds the content in the warning popup, while a change of header text alone
    // keeps it in the other one. The long button shows that a merged option outlasts a rebuild,
    // and the last case that the flight does not: after an update without it, only "ok" remains.
    const Case cases[] = {
        {"a callback alone keeps the content", [&] { return warning(std::nullopt); },
         [&](ImageTextPopup& p) { static_cast<ViewWarningPopup&>(p).update({.okCallback = note("second")}); }, true,
         oval, {"second"}},
        {"a new text rebuilds it", [&] { return warning(std::nullopt); },
         [](ImageTextPopup& p) { static_cast<ViewWarningPopup&>(p).update({.textBody = "Careful, really"}); }, false,
         oval, {"first"}},
        {"the long button stays through a rebuild", [&] { return warning(true); },
         [](ImageTextPopup& p) { static_cast<ViewWarningPopup&>(p).update({.textBody = "Again"}); }, false,
         "hud_bigbutton04_frame", {"first"}},
        {"the long button turns oval at the next rebuild", [&] { return warning(true); },
         [](ImageTextPopup& p) { static_cast<ViewWarningPopup&>(p).update({.textBody = "Again", .bigButton = false}); },
         false, oval, {"first"}},
        {"the picture flies to the deck before ok", unlocked, [](ImageTextPopup&) {}, true, oval, {"fly deck", "ok"}},
        {"an update without the flight clears it", unlocked,
         [](ImageTextPopup& p) { static_cast<ViewUnlockedFeaturePopup&>(p).update({.headerTxt = "Still unlocked"}); },
         true, oval, {"ok"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is shared by the cases, so entries from the previous press must go first.
        journal.clear();
        const auto popup = c.make();
        ASSERT_TRUE(popup && popup->frame());
        // Kept across the update so that the old content can be compared with the current one and
        // asked for its parent.
        const auto content = popup->frame()->content();
        c.update(*popup);
        EXPECT_EQ(popup->frame()->content() == content, c.contentKept);
        // Unlike the bare frame, which leaves a replaced content in place, these popups detach it
        // themselves.
        EXPECT_EQ(content->parent() != nullptr, c.contentKept) << "a rebuilt content replaces the old one";
        EXPECT_TRUE(hasImage(popup->element("button"), c.buttonFrame));
        // Pressed after the update, so the journal shows the merged options and, for the flight,
        // that it comes before the ok callback.
        press(popup->button());
        EXPECT_EQ(journal, c.onPress);
        // Taken down before the next case, so that only one of these popups stands at a time.
        util::safeRemoveObject(popup->getViewObject());
    }
}

TEST_F(DynamicDefaultPopupTest, ImageTextPopupStacksTextPictureAndButtonAndCancelsOutside) {
    std::vector<std::string> journal;
    const auto popup = ViewWarningPopup::create(
        {.options = {.textBody = "Careful", .waningImageSrc = "assets/gfx/none.png",
                     .cancelCallback = [&journal] { journal.push_back("cancel"); }}});
    ASSERT_TRUE(popup);
    const auto text = popup->element("text"), image = popup->element("image"), button = popup->element("button");
    ASSERT_TRUE(text && image && button);
    // Middles lie half of each height plus a gap of 15 apart. A text 20 high over a picture 40
    // high would give 10 + 20 + 15 = 45.
    EXPECT_DOUBLE_EQ(image->y, text->y + heightOf(text) / 2 + heightOf(image) / 2 + 15);
    EXPECT_DOUBLE_EQ(button->y, image->y + heightOf(image) / 2 + heightOf(button) / 2 + 15);
    ASSERT_TRUE(popup->frame()->closeXButton()) << "shown unless switched off";
    // The options given here set no callback for the close X as such; pressing it runs the cancel
    // callback.
    press(popup->frame()->closeXButton());
    EXPECT_EQ(journal, std::vector<std::string>{"cancel"});
}

TEST_F(DynamicDefaultPopupTest, TwoContainerPopupPutsItsWidgetsIntoTheBoxesAndIsCappedInWidth) {
    const auto left = block(60, 60), right = block(80, 80);
    std::vector<std::string> journal;
    const auto popup = ViewTwoContainerDefaultPopup::create(
        {.options = {.headerTxt = "Buy Potion",
                     .closeXBtnCallback = [&journal] { journal.push_back("close"); },
                     .leftContainer = left,
                     .rightContainer = right}});
    ASSERT_TRUE(popup && popup->leftBox() && popup->rightBox());
    // A widget is moved into its box, no longer a child of the stage root where block() put it.
    EXPECT_EQ(left->parent(), popup->leftBox().get());
    EXPECT_EQ(right->parent(), popup->rightBox().get());
    // Centred in the box, because x counts from the box's own origin.
    EXPECT_DOUBLE_EQ(left->x, 0);
    // The two boxes ask for at least the allowed width, so the frame stands exactly at the cap.
    EXPECT_DOUBLE_EQ(popup->frame()->size().width, CompDynamicDefaultPopup::maxWidth);
    EXPECT_EQ(popup->frame()->header()->text(), "Buy Potion");
    press(popup->frame()->closeXButton());
    EXPECT_EQ(journal, std::vector<std::string>{"close"});
}

}  // namespace
}  // namespace ui::components::popups
