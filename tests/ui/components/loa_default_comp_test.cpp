/*
 * Builds layouts described by data with LoaDefaultComp and checks what touching their elements
 * sets off. The fixture makes a component for layout "L7" from a map of element names to actions,
 * touches one element, and the tests then read the navigation state, the opened URLs and the
 * acknowledgements. Two tests go round that path: one hands actions straight to runLoaAction() to
 * see which are refused, the other creates a layout of its own to see which element types get
 * built. Acknowledgements pile up within a test, so a test either compares with an earlier count
 * or clears them between cases.
 */
#include "ui/components/loa_default_comp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "support/log_recorder.h"
#include "support/press.h"
#include "ui/host_screen_fixture.h"

namespace ui::components {
namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::runtime::Runtime;

using ui_tests::Ack;

class LoaDefaultCompTest : public ui_tests::HostScreenTest {
protected:
    // A layout "L7" with a button, a picture inside a panel and a plain label, and the given actions.
    std::shared_ptr<LoaDefaultComp> build(const Value& actions) {
        // The picture sits one level down, among the panel's children, yet the tests look it up by
        // its plain name. The caption never gets an entry in the actions, so it stands for an
        // element that cannot act.
        const Value layout = {
            {"okBtn", {{"type", "default_button"}, {"txt", "Ok"}, {"layout", {{"x", 0}, {"y", 80}, {"alignment", "center"}}}}},
            {"panel", {{"type", "default_rect"},
                       {"children", {{"picture", {{"type", "default_image"}, {"img", "assets/gfx/hud/icons/badge.png"}}}}}}},
            {"caption", {{"type", "default_label"}, {"txt", "Hello"}}}};
        parent_ = platform::display::Group::create();
        return LoaDefaultComp::create({.parent = parent_, .params = {{"id", "L7"}, {"layout", layout}, {"actions", actions}}});
    }

    // A touch on the element that ends (dx, dy) away from where it began.
    static void tap(const std::shared_ptr<LoaDefaultComp>& comp, const std::string& name, double dx = 0, double dy = 0) {
        const auto view = comp->getUIObject(name);
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(view) << name;
        for (auto phase : {TouchPhase::began, TouchPhase::ended}) {
            TouchEvent event;
            event.phase = phase;
            event.xStart = 100;
            event.yStart = 200;
            // The began event reports no movement, only the ended one does: with dx 4 and dy 2 the
            // touch begins at 100, 200 and ends at 104, 202.
            event.x = 100 + (phase == TouchPhase::ended ? dx : 0);
            event.y = 200 + (phase == TouchPhase::ended ? dy : 0);
            event.target = view;
            view->dispatchTouch(event);
        }
    }

    // Holds the group after build() returns. The next build() replaces it, so a test that builds
    // several components keeps only the last parent here.
    platform::display::GroupPtr parent_;
};

// One element's entry in the actions map: a list holding a single action, and whether a later tap
// may run it again.
Value list(const Value& action, bool repeatable = false) {
    return {{"repeatable", repeatable}, {"actions", Value::array({action})}};
}

const Value popAction = {{"action", "popOverlay"}};

TEST_F(LoaDefaultCompTest, APictureActsOnATapThatMovedAtMostTheRootOfTwentyPointsOnceUnlessRepeatable) {
    struct Case {
        const char* what;
        double dx, dy;
        bool repeatable;
        std::size_t acksAfterTwoTaps;
    };
    // The limit is on the straight distance, and the limit itself still counts as a tap: 4² + 2² =
    // 20 acts, 4² + 2.1² = 20.41 does not. The dragged case is repeatable, so its zero comes from
    // the distance and not from a used-up action.
    const Case cases[] = {
        {"still", 0, 0, false, 1},
        {"moved exactly √20", 4, 2, false, 1},
        {"moved just past √20", 4, 2.1, false, 0},
        {"dragged", 0, 30, true, 0},
        {"repeatable", 2, 2, true, 2},
    };
    for (const Case& c : cases) {
        const auto comp = build({{"picture", list({{"action", "openURL"}, {"url", "https://example.org/news"}}, c.repeatable)}});
        // Earlier cases have left their acknowledgements in the list, so only the growth belongs
        // to this case.
        const std::size_t before = acks().size();
        tap(comp, "picture", c.dx, c.dy);
        tap(comp, "picture", c.dx, c.dy);
        const auto sentAcks = acks();
        EXPECT_EQ(sentAcks.size() - before, c.acksAfterTwoTaps) << c.what;
        // Compares running totals, not growth: the cases add 1, 1, 0, 0 and 2, and an opened URL
        // without its acknowledgement, or the reverse, would set the two apart.
        EXPECT_EQ(Runtime::getInstance().openedUrls().size(), acks().size()) << c.what;
    }
    // An element without an entry takes no touches for actions; exit stops the pictures' taps.
    const auto comp = build({{"picture", list(popAction, true)}});
    EXPECT_FALSE(comp->getCallbackForUiObjectId("caption", "L7"));
    // The picture does have an entry, but under L7; asking with another layout's id must find
    // nothing.
    EXPECT_FALSE(comp->getCallbackForUiObjectId("picture", "L8"));
    // The picture is repeatable and untouched so far, so a missing acknowledgement can only come
    // from exit().
    comp->exit();
    const std::size_t before = acks().size();
    tap(comp, "picture");
    EXPECT_EQ(acks().size(), before);
}

TEST_F(LoaDefaultCompTest, EachActionDoesItsWorkAndTheElementIsAcknowledgedAfterwards) {
    struct Case {
        const char* what;
        Value action;
        // Evaluated after the press has settled, and true only if the action took effect.
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"pushScreen", {{"action", "pushScreen"}, {"screen", "shop"}, {"pushParams", {{"tab", 2}}}},
         [] {
             return nav().history().back().name == "shop" && nav().history().back().params == Value{{"tab", 2}};
         }},
        {"pushOverlay", {{"action", "pushOverlay"}, {"screen", "offer"}},
         [] { return nav().getCurrentScreenName() == "offer"; }},
        {"popOverlay", popAction, [] { return nav().getCurrentScreenName() == "host"; }},
        {"callScreenFunction", {{"action", "callScreenFunction"}, {"function", "grantBonus"}, {"params", {{"coins", 5}}}},
         [this] {
             const auto host = host_.lock();
             return host && host->calls == std::vector<std::string>{"grantBonus {\"coins\":5}"};
         }},
        {"openURL", {{"action", "openURL"}, {"url", "http://example.org/a"}},
         [] { return Runtime::getInstance().openedUrls() == std::vector<std::string>{"http://example.org/a"}; }},
    };
    for (const Case& c : cases) {
        const std::string what = c.what;
        // The check for popOverlay is that the host is current again, which would hold from the
        // start without an overlay to remove.
        if (what == "popOverlay") {
            nav().pushOverlay("offer");
            settleBoard();
        }
        const auto comp = build({{"okBtn", list(c.action)}});
        support::pressButtonIn(comp->getUIObject("okBtn"));
        settleBoard();
        EXPECT_TRUE(c.done()) << c.what;
        // Compares the whole list, so a second acknowledgement or one for another element fails
        // too. This relies on forgetSent() at the end of each round.
        EXPECT_EQ(acks(), (std::vector<Ack>{{"user/me/loaAck/L7", "okBtn"}})) << c.what;
        // The next case starts over the host screen alone.
        nav().popToScreen("host");
        settleBoard();
        // Overlays still covering the host are closed one by one, each settled before the current
        // name is read again.
        while (nav().getCurrentScreenName() != "host") {
            nav().popOverlay();
            settleBoard();
        }
        forgetSent();
    }
}

TEST_F(LoaDefaultCompTest, ALayoutMayOnlyOpenRegisteredScreensCallListedFunctionsAndOpenWebAddresses) {
    struct Case {
        Value action;
        const char* logged;
    };
    // An action can fail by its name or by its argument. "https:evil" has an accepted scheme but
    // lacks the two slashes, so a matching scheme alone is not enough. Both function cases expect
    // the same wording of the refusal.
    const Case cases[] = {
        {{{"action", "pushScreen"}, {"screen", "ui.screens.debug.editor_screen"}}, "ui.screens.debug.editor_screen"},
        {{{"action", "pushOverlay"}, {"screen", "nowhere"}}, "nowhere"},
        {{{"action", "callScreenFunction"}, {"function", "deleteAccount"}}, "may not call the screen function deleteAccount"},
        {{{"action", "callScreenFunction"}, {"function", "missing"}}, "may not call the screen function missing"},
        {{{"action", "openURL"}, {"url", "javascript:alert(1)"}}, "javascript:alert(1)"},
        {{{"action", "openURL"}, {"url", "file:///etc/passwd"}}, "file:///etc/passwd"},
        {{{"action", "openURL"}, {"url", "https:evil"}}, "https:evil"},
        {{{"action", "runLua"}, {"code", "os.exit()"}}, "Unknown server layout action runLua"},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case, so that a line logged by an earlier one cannot satisfy
        // the check.
        support::LogRecorder log;
        EXPECT_FALSE(runLoaAction(c.action)) << c.logged;
        EXPECT_TRUE(log.has(c.logged)) << c.logged;
    }
    // The refused actions must leave no trace: the host is still the only screen in the history,
    // none of its functions ran and no URL was opened.
    settleBoard();
    EXPECT_EQ(nav().getCurrentScreenName(), "host");
    EXPECT_EQ(nav().history().size(), 1u);
    EXPECT_TRUE(host_.lock()->calls.empty());
    EXPECT_TRUE(Runtime::getInstance().openedUrls().empty());
    // The names recognised here are the five that the table of working actions runs.
    for (const char* name : {"pushScreen", "pushOverlay", "popOverlay", "callScreenFunction", "openURL"}) {
        EXPECT_TRUE(isLoaAction(name)) << name;
    }
    EXPECT_FALSE(isLoaAction("runLua"));
}

TEST_F(LoaDefaultCompTest, ABackendLayoutBuildsOnlyElementTypesOpenToIt) {
    support::LogRecorder log;
    parent_ = platform::display::Group::create();
    const Value layout = {{"card", {{"type", "ui.components.comp_card_v3"}}},
                          {"catcher", {{"type", "ui.components.comp_clickcatcher"}}}};
    // Also covers a numeric id and params without any actions; creation succeeds with both.
    const auto comp = LoaDefaultComp::create({.parent = parent_, .params = {{"id", 1}, {"layout", layout}}});
    ASSERT_TRUE(comp);
    // A refused element type is logged and skipped, while its sibling and the component itself are
    // still built.
    EXPECT_FALSE(comp->getUIObject("card"));
    EXPECT_TRUE(comp->getUIObject("catcher"));
    EXPECT_TRUE(log.has("No Factory Method found for type: ui.components.comp_card_v3"));
}

}  // namespace
}  // namespace ui::components
