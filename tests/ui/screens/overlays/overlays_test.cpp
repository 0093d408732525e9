/*
 * Opens a layout popup and two rename popups through the navigation, uses them by button, touch or
 * back key, and checks the commands sent and the screen left on top. The helper open() pushes an
 * overlay, lets the board settle and hands back its instance, on which the test then acts.
 * Commands pile up in one shared record during a test, so a test that compares them exactly calls
 * forgetSent() before the part it measures. The name "host" on top is the sign that an overlay has
 * closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/usermanager.h"
#include "platform/native/textfield.h"
#include "support/log_recorder.h"
#include "support/press.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/host_screen_fixture.h"
#include "ui/screens/overlays/changename.h"
#include "ui/screens/overlays/changenamev2.h"
#include "ui/screens/overlays/loa_popup_overlay.h"

namespace ui::screens::overlays {
namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;
using ui_tests::Ack;

class OverlaysTest : public ui_tests::HostScreenTest {
protected:
    // The overlays are registered before a test can push their paths. forgetSent() comes last, so
    // that commands caused by the set-up itself do not turn up in renames() or acks().
    void SetUp() override {
        HostScreenTest::SetUp();
        loa_popup_overlay::registerOverlay();
        changename::registerOverlay();
        changenamev2::registerOverlay();
        game::UserManager::getInstance().updateUser(
            std::make_shared<Value>(Value{{"id", 42}, {"name", "Mira"}, {"renameable", true}}));
        forgetSent();
    }

    // Gives null when the top screen is not an Overlay. An overlay that closes itself while the
    // board settles therefore gives null too: the host is on top by then and the cast fails.
    template <typename Overlay>
    std::shared_ptr<Overlay> open(const std::string& path, const Value& params = Value()) {
        nav().pushOverlay(path, params);
        settleBoard();
        const auto top = nav().getCurrentScreen();
        return top ? std::dynamic_pointer_cast<Overlay>(top->instance) : nullptr;
    }

    // The names the player was renamed to since the set-up.
    std::vector<std::string> renames() {
        std::vector<std::string> names;
        for (const auto& command : sent()) {
            // A rename without a name in its body is listed as an empty string, so it shows up as
            // a mismatch instead of being passed over.
            if (command.path == "user/me/setName") names.push_back(command.body.value("name", ""));
        }
        return names;
    }

    // Static, so that a lambda without captures, such as pressBack below, can call it.
    static void back() {
        ui::common::BackButtonManager::getInstance().onBackKey();
        settleBoard();
    }
};

// The key "closeBtn" ties the drawn element to its actions and is also the value acknowledged; the
// id "L9" becomes the end of the acknowledge path, "user/me/loaAck/L9".
const Value closingLayout = {
    {"id", "L9"},
    {"layout", {{"closeBtn", {{"type", "default_button"}, {"txt", "Close"}}}}},
    {"actions", {{"closeBtn", {{"actions", Value::array({{{"action", "popOverlay"}}})}}}}}};

TEST_F(OverlaysTest, TheLayoutOverlaysBackKeyRunsTheBackElementsActionsOrNothing) {
    // Here backButtonActionId names the button, so the back key does what pressing it would: it
    // acknowledges "closeBtn" and pops the overlay.
    ASSERT_TRUE(open<loa_popup_overlay::LoaPopupOverlay>(
        loa_popup_overlay::overlayPath, {{"loaEntry", closingLayout}, {"backButtonActionId", "closeBtn"}}));
    back();
    EXPECT_EQ(nav().getCurrentScreenName(), "host");
    EXPECT_EQ(acks(), (std::vector<Ack>{{"user/me/loaAck/L9", "closeBtn"}}));

    // The second opening names no back element. The record is emptied first, so the single
    // acknowledgement expected at the end must come from the button, and the ignored back key must
    // have sent none.
    forgetSent();
    const auto shown = open<loa_popup_overlay::LoaPopupOverlay>(loa_popup_overlay::overlayPath, {{"loaEntry", closingLayout}});
    ASSERT_TRUE(shown);
    back();
    EXPECT_EQ(nav().getCurrentScreenName(), loa_popup_overlay::overlayPath);
    // The layout's own button closes it.
    support::pressButtonIn(shown->layout()->getUIObject("closeBtn"));
    settleBoard();
    EXPECT_EQ(nav().getCurrentScreenName(), "host");
    EXPECT_EQ(acks(), (std::vector<Ack>{{"user/me/loaAck/L9", "closeBtn"}}));
}

TEST_F(OverlaysTest, TheLayoutOverlayWithoutAnEntryShowsNothingAndCloses) {
    // No parameters, an entry that is a string instead of a record, and a back element without an
    // entry.
    for (const Value& params : {Value(), Value{{"loaEntry", "L9"}}, Value{{"backButtonActionId", "closeBtn"}}}) {
        // A recorder for each case, so that every one has to log the message itself.
        support::LogRecorder log;
        const auto shown = open<loa_popup_overlay::LoaPopupOverlay>(loa_popup_overlay::overlayPath, params);
        EXPECT_FALSE(shown) << params.dump();  // already closed
        EXPECT_EQ(nav().getCurrentScreenName(), "host") << params.dump();
        EXPECT_TRUE(log.has("opened without a layout")) << params.dump();
    }
}

TEST_F(OverlaysTest, TheRenamePopupRenamesToTheFirstEighteenBytesOfWholeCharactersWhenTheNameChanged) {
    struct Case {
        const char* what;
        std::string typed;
        std::vector<std::string> renamed;
    };
    // The limit counts bytes but never splits a character. After 16 letters the two-byte letter
    // fills bytes 17 and 18 and stays, while the "z" is cut. After 17 letters it would need bytes
    // 18 and 19, so it is dropped whole and 17 bytes remain. The "z" also ends the hex escape; a
    // letter from a to f in its place would be read as part of it.
    const Case cases[] = {
        {"25 letters", "abcdefghijklmnopqrstuvwxy", {"abcdefghijklmnopqr"}},
        {"two-byte letter ending at byte 18", "abcdefghijklmnop\xC3\xA9z", {"abcdefghijklmnop\xC3\xA9"}},
        {"two-byte letter across the limit", "abcdefghijklmnopq\xC3\xA9", {"abcdefghijklmnopq"}},
        {"the same name", "Mira", {}},
        {"blank", "   ", {}},
    };
    for (const Case& c : cases) {
        // Each case starts from "Mira" again, which "the same name" is measured against.
        game::UserManager::getInstance().updateUser(std::make_shared<Value>(Value{{"name", "Mira"}, {"renameable", true}}));
        forgetSent();
        const auto shown = open<changenamev2::ChangeNameV2Overlay>(changenamev2::overlayPath);
        ASSERT_TRUE(shown && shown->popup()) << c.what;
        const auto field = shown->popup()->field();
        ASSERT_TRUE(field) << c.what;
        EXPECT_EQ(field->getText(), "Mira") << c.what;
        EXPECT_EQ(platform::native::TextFields::getInstance().focused(), field->getField().get()) << c.what;
        field->setText(c.typed);
        support::pressButtonIn(shown->popup()->okButton());
        settleBoard();
        EXPECT_EQ(renames(), c.renamed) << c.what;
        EXPECT_EQ(nav().getCurrentScreenName(), "host") << c.what;  // ok always closes
    }
}

TEST_F(OverlaysTest, TheRenamePopupClosesAloneOnItsCloseButtonATapBesideItAndTheBackKey) {
    const auto tapBeside = [](const changenamev2::ChangeNameV2Overlay& shown) {
        const auto catcher = shown.popup()->frame()->backgroundCatcher()->getViewObject();
        // A tap is a pair of events, so both phases go to the same catcher.
        for (auto phase : {TouchPhase::began, TouchPhase::ended}) {
            TouchEvent event;
            event.phase = phase;
            event.target = catcher;
            catcher->dispatchTouch(event);
        }
    };
    const auto pressClose = [](const changenamev2::ChangeNameV2Overlay& shown) {
        support::pressButtonIn(shown.popup()->frame()->closeXButton()->getViewObject());
    };
    const auto pressBack = [](const changenamev2::ChangeNameV2Overlay&) { back(); };
    // The screen below leaves on the back key, as the arena does.
    int screenLeft = 0;
    // Lies below the popup's own back handler. While the popup is open the key must stop there and
    // leave the count at 0; only the press after the loop may raise it to 1.
    ui::common::BackButtonManager::getInstance().pushCustomFn([&screenLeft] { ++screenLeft; });
    for (const auto& close : {std::function<void(const changenamev2::ChangeNameV2Overlay&)>(tapBeside),
                              std::function<void(const changenamev2::ChangeNameV2Overlay&)>(pressClose),
                              std::function<void(const changenamev2::ChangeNameV2Overlay&)>(pressBack)}) {
        const auto shown = open<changenamev2::ChangeNameV2Overlay>(changenamev2::overlayPath);
        ASSERT_TRUE(shown && shown->popup());
        // A changed name is waiting in the field, so a way out that renamed as well would be seen
        // in renames().
        shown->popup()->field()->setText("Nova");
        close(*shown);
        settleBoard();
        EXPECT_EQ(nav().getCurrentScreenName(), "host");
    }
    EXPECT_TRUE(renames().empty());
    EXPECT_EQ(screenLeft, 0);
    back();
    EXPECT_EQ(screenLeft, 1) << "closed, the popup leaves the back key to the screen";
}

TEST_F(OverlaysTest, ThePlayerInfoRenameOverlayRenamesAnAcceptedNewNameAndClosesOnAnyAcceptedName) {
    struct Case {
        std::string typed;
        std::vector<std::string> renamed;
        bool closed;
    };
    // A new name is sent and closes the overlay, the unchanged name closes it without a command,
    // and an empty name is refused and leaves it open.
    const Case cases[] = {{"Nova", {"Nova"}, true}, {"Mira", {}, true}, {"", {}, false}};
    for (const Case& c : cases) {
        game::UserManager::getInstance().updateUser(std::make_shared<Value>(Value{{"name", "Mira"}, {"renameable", true}}));
        forgetSent();
        const auto shown = open<changename::ChangeNameOverlay>(changename::overlayPath);
        ASSERT_TRUE(shown && shown->input()) << c.typed;
        shown->input()->field()->setText(c.typed);
        support::pressButtonIn(shown->input()->okButton()->getViewObject());
        settleBoard();
        EXPECT_EQ(renames(), c.renamed) << c.typed;
        EXPECT_EQ(nav().getCurrentScreenName() == "host", c.closed) << c.typed;
        // Only the refused name gets here, with its overlay still on top.
        if (!c.closed) back();
    }
}

}  // namespace
}  // namespace ui::screens::overlays
