/*
 * Checks the popups built on a common frame through one table of openers, then covers special
 * cases one by one. Each table entry opens its popup as the game would, and a single test presses
 * ok, close or the back key and compares the recorded answers with the entry's lists. The
 * singletons for the back key and the HUD are shared state, so the table test resets them between
 * rounds and checks that removing the popup's view leaves them as they were. The later tests cover
 * tap catchers and frame heights, repeated enter and exit, removal from inside a handler, the real
 * HUD locks and the card viewer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "popup_fixture.h"
#include "qvlib/eventlistener.h"
#include "ui/common/backbuttonmanager.h"
#include "game/cardmanager.h"
#include "game/hudmanager.h"
#include "support/hud.h"
#include "ui/components/hud/statusbar_comp.h"
#include "ui/renderer/iconbuttonrenderer.h"
#include "ui/components/comp_assemble_for_gems_popup.h"
#include "ui/components/comp_buy_random_cardpiece_popup.h"
#include "ui/components/comp_cardpiece_stolen_popup.h"
#include "ui/components/comp_destroy_cardpiece_popup.h"
#include "ui/components/comp_dismiss_booster_popup.h"
#include "ui/components/comp_exit_popup.h"
#include "ui/components/comp_not_enough_coins_popup.h"
#include "ui/components/comp_not_enough_gems_popup.h"
#include "ui/components/comp_piece_assemble_money_popup.h"
#include "ui/components/comp_sacrifice_warning_popup.h"
#include "ui/components/comp_sell_card.h"
#include "util/util.h"

namespace ui::components {
namespace {

using Answers = std::vector<std::string>;
using ui::common::BackButtonManager;

// The list is captured by reference, so it must outlive the popup that holds this callback. Yes
// and no are stored as the words "true" and "false", which lets them share one list type with
// event names.
std::function<void(bool)> recordInto(Answers& answers) {
    return [&answers](bool yes) { answers.push_back(yes ? "true" : "false"); };
}

// Records the popup's "<name>_ok" and "<name>_cancel" events by name.
std::shared_ptr<qvlib::EventListener> listenTo(DefaultFramePopup& popup, const std::string& name, Answers& answers) {
    auto listener = std::make_shared<qvlib::EventListener>();
    for (const char* ending : {"_ok", "_cancel"}) {
        // For "comp_not_enough_gems_popup" the first round gives the event
        // "comp_not_enough_gems_popup_ok" and the handler key
        // "comp_not_enough_gems_popup_okHandler". The key must be set to event plus "Handler", the
        // same event that is subscribed to below.
        const std::string event = name + ending;
        listener->setHandler(event + "Handler", [&answers](qvlib::EventDispatcher&, const Value& data) {
            // The name is read from the event's own data instead of from the loop variable, so an
            // event sent without its name would be recorded as an empty string and fail the
            // comparison.
            answers.push_back(data.value("name", ""));
        });
        listener->subscribeTo(popup, event);
    }
    // Ownership goes to the caller. The table's openers put the listener into `keep`, which lives
    // to the end of the round and so covers the button press.
    return listener;
}

struct Member {
    const char* name;
    // Creates the popup, enters and fills it as its opener does; answers land in the list.
    std::function<std::shared_ptr<DefaultFramePopup>(Answers&, std::shared_ptr<void>& keep)> open;
    // Texts that must be found under the popup's view. The check is one-way: a popup may show
    // further texts without failing.
    std::vector<std::string> texts;
    // The complete answer list expected after one press of ok, of close or of the back key. An
    // empty list means that nothing at all may answer, and "beneath" means that the popup left the
    // back key to the handler below it.
    Answers onOk, onClose, onBack;
};

// The openers differ on purpose: some popups take enter() before show(), some are opened by show()
// alone, and some are filled by enter(), update() or setData(). When adding an entry, follow the
// call order its popup needs, since the test expects the help lock to be in place once `open`
// returns.
const Member members[] = {
    {"sell",
     [](Answers& answers, std::shared_ptr<void>&) {
         auto popup = CompSellCard::create();
         popup->show("Ember Drake", 120, recordInto(answers));
         return popup;
     },
     {"Sell for: 120", "Do you really want to sell the following card: Ember Drake"},
     {"true"},
     {"false"},
     {"false"}},
    {"not enough gems",
     [](Answers& answers, std::shared_ptr<void>& keep) {
         auto popup = CompNotEnoughGemsPopup::create();
         // This popup reports through events and not through a callback, so the listener must be
         // subscribed before the popup can be pressed.
         keep = listenTo(*popup, "comp_not_enough_gems_popup", answers);
         popup->enter();
         return popup;
     },
     {"Get more", "You need more Gems to do this!"},
     {"comp_not_enough_gems_popup_ok"},
     {"comp_not_enough_gems_popup_cancel"},
     {"comp_not_enough_gems_popup_cancel"}},
    {"not enough coins, training",
     [](Answers& answers, std::shared_ptr<void>&) {
         auto popup = CompNotEnoughCoinsPopup::create();
         popup->enter();
         // With `evolve` left out the button reads "Train for" followed by gemsNeeded, and
         // coinsNeeded appears in "Missing 450 Sterling". The next entry sets `evolve` and gets
         // "Fuse for".
         popup->show({.gemsNeeded = 12,
                      .coinsNeeded = 450,
                      .okCb = [&answers] { answers.push_back("ok"); },
                      .cancelCb = [&answers] { answers.push_back("cancel"); }});
         return popup;
     },
     {"Train for 12", "Missing 450 Sterling", "You need more Sterling to do this!"},
     {"ok"},
     {"cancel"},
     {"cancel"}},
    {"not enough coins, fusing without amounts",
     [](Answers& answers, std::shared_ptr<void>&) {
         auto popup = CompNotEnoughCoinsPopup::create();
         popup->enter();
         // Both amounts are left out and must appear as 0 in the texts, not as blanks. The ok
         // callback is left out too, so pressing ok has to cope with an empty function.
         popup->show({.evolve = true, .cancelCb = [&answers] { answers.push_back("cancel"); }});
         return popup;
     },
     {"Fuse for 0", "Missing 0 Sterling"},
     {},  // no okCb: nothing is called
     {"cancel"},
     {"cancel"}},
    {"buy random card piece",
     [](Answers& answers, std::shared_ptr<void>&) {
         auto popup = CompBuyRandomCardpiecePopup::create();
         popup->enter();
         popup->show("25", recordInto(answers));
         return popup;
     },
     {"25", "Get a new awesome card-piece."},
     {"true"},
     {"false"},
     {"false"}},
    {"piece assemble",
     [](Answers& answers, std::shared_ptr<void>&) {
         auto popup = CompPieceAssembleMoneyPopup::create();
         popup->enter();
         // A null card is a valid argument: the popup then shows only its text and button. The
         // case with a card is covered by the viewer test at the end.
         popup->update(nullptr, "You cannot use incomplete cards.", recordInto(answers));
         return popup;
     },
     {"Ok", "You cannot use incomplete cards."},
     {"true"},
     {"false"},
     {"beneath"}},
    {"piece stolen, no card",
     [](Answers& answers, std::shared_ptr<void>&) {
         auto popup = CompCardpieceStolenPopup::create();
         popup->enter();
         // The test presses the close button even though it is hidden, and expects no answer from
         // it.
         popup->setData({.txt = "A piece was stolen.", .cb = [&answers] { answers.push_back("cb"); }});
         return popup;
     },
     {"Ok", "A piece was stolen."},
     {"cb"},
     {},  // the close button is hidden
     {"beneath"}},
    {"dismiss booster",
     [](Answers& answers, std::shared_ptr<void>&) {
         auto popup = CompDismissBoosterPopup::create();
         popup->show(recordInto(answers));
         return popup;
     },
     {"Ok", "Do you really want to dismiss the selected booster?"},
     {"true"},
     {"false"},
     {"false"}},
    {"exit",
     [](Answers& answers, std::shared_ptr<void>&) {
         // This popup takes its callback at creation, so show() gets no arguments here.
         auto popup = CompExitPopup::create({}, recordInto(answers));
         popup->enter();
         popup->show();
         return popup;
     },
     {"Exit game", "Do you really want to stop the magic?"},
     {"true"},
     {"false"},
     {"false"}},
    {"assemble for gems",
     [](Answers& answers, std::shared_ptr<void>&) {
         auto popup = CompAssembleForGemsPopup::create();
         // An absent price is shown as 0, hence the expected text "Complete for: 0".
         popup->show("Ember Drake", std::nullopt, recordInto(answers));
         return popup;
     },
     {"Complete for: 0", "Do you really want to assemble following card: Ember Drake"},
     {"true"},
     {"false"},
     {"beneath"}},
    {"destroy card pieces",
     [](Answers& answers, std::shared_ptr<void>& keep) {
         auto popup = CompDestroyCardpiecePopup::create();
         keep = listenTo(*popup, "comp_destroy_cardpiece_popup", answers);
         // The card's name travels in the parameters of enter(), so there is no separate show()
         // call.
         popup->enter({{"longName", "Ember Drake"}});
         return popup;
     },
     {"Destroy cardpieces", "Do you really want to destroy all cardpieces of card: Ember Drake"},
     {"comp_destroy_cardpiece_popup_ok"},
     {"comp_destroy_cardpiece_popup_cancel"},
     {"beneath"}},
    {"sacrifice warning",
     [](Answers& answers, std::shared_ptr<void>&) {
         auto popup = CompSacrificeWarningPopup::create();
         popup->enter();
         // The `deck` flag selects the message about a deck card. Without a flag the message is
         // empty, as a later test checks.
         popup->show({.deck = true}, recordInto(answers));
         return popup;
     },
     {"Ok", "There is a deck card on the sacrifice stack. Do you really want to sacrifice it?"},
     {"true"},
     {"false"},
     {"false"}},
};

class DefaultFramePopupsTest : public PopupTest {};

// Twelve members times three actions make 36 rounds in one test body. The framework runs SetUp
// only once for all of them, so each round has to reset the shared state itself.
TEST_F(DefaultFramePopupsTest, EachMemberShowsItsTextsAnswersAndUnlocksTheHudWhenRemoved) {
    enum class Action { ok, close, back };
    for (const Member& member : members) {
        for (const Action action : {Action::ok, Action::close, Action::back}) {
            // The action is printed as its number: 0 is ok, 1 is close and 2 is back.
            SCOPED_TRACE(std::string(member.name) + " / " + std::to_string(static_cast<int>(action)));
            support::resetProcessState();
            prepare();
            auto& backKey = BackButtonManager::getInstance();
            Answers answers;
            // The handler beneath answers "beneath" for popups that push none of their own.
            backKey.pushCustomFn([&] { answers.push_back("beneath"); });
            // Taken after the handler beneath was pushed, so that handler is part of the count,
            // and before the popup opens, so a handler pushed by the popup is not.
            const std::size_t handlersBefore = backKey.size();
            std::shared_ptr<void> keep;
            const auto popup = member.open(answers, keep);
            ASSERT_TRUE(popup);
            const auto view = popup->getViewObject();
            for (const auto& text : member.texts) EXPECT_TRUE(shows(view, text)) << text << " among " << ::testing::PrintToString(textsUnder(view));
            // Must stop the test when the list is empty, because front() and back() on an empty
            // vector are undefined.
            ASSERT_FALSE(locks.empty());
            EXPECT_EQ(locks.front(), "lock help");
            // Kept in a local so that its state can still be asked for after the popup's view has
            // been removed.
            const auto catcher = popup->catcher();
            EXPECT_TRUE(catcher->isActive());

            const Answers* expected = nullptr;
            switch (action) {
                case Action::ok:
                    press(popup->frame()->okButton());
                    expected = &member.onOk;
                    break;
                case Action::close:
                    press(popup->frame()->cancelButton());
                    expected = &member.onClose;
                    break;
                case Action::back:
                    backKey.onBackKey();
                    expected = &member.onBack;
                    break;
            }
            EXPECT_EQ(answers, *expected);

            // The test removes the view without calling exit() itself, so the checks below show
            // that removal alone gives back the HUD lock, the back handler and the catcher.
            util::safeRemoveObject(view);
            EXPECT_EQ(locks.back(), "unlock");
            // For popups that leave the back key to the handler beneath, this also shows that
            // calling that handler did not drop it.
            EXPECT_EQ(backKey.size(), handlersBefore);
            EXPECT_FALSE(backKey.backButtonIgnoreStatus());
            EXPECT_FALSE(catcher->isActive());
        }
    }
}

TEST_F(DefaultFramePopupsTest, CatchersSwallowTapsBesideTheFrameAndFramesHaveTheirMembersHeights) {
    struct Look {
        const char* name;
        std::function<std::shared_ptr<DefaultFramePopup>()> open;
        // Whether the catcher is drawn as a dark layer. A catcher that is not drawn must still
        // swallow touches.
        bool dims;
        double height;
    };
    const Look looks[] = {
        {"sell", [] { auto p = CompSellCard::create(); p->show("x", 1, nullptr); return p; }, false, 260},
        {"coins", [] { auto p = CompNotEnoughCoinsPopup::create(); p->enter(); p->show({}); return p; }, true, 260},
        {"buy piece", [] { auto p = CompBuyRandomCardpiecePopup::create(); p->enter(); p->show("1", nullptr); return p; },
         true, 220},
        {"assemble", [] { auto p = CompPieceAssembleMoneyPopup::create(); p->enter(); p->update(nullptr, "", nullptr); return p; },
         false, 290},
        {"stolen", [] { auto p = CompCardpieceStolenPopup::create(); p->enter(); p->setData({}); return p; }, false, 320},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const auto popup = look.open();
        const auto catcher = popup->catcher()->getViewObject();
        EXPECT_EQ(catcher->isVisible, look.dims);
        EXPECT_DOUBLE_EQ(popup->frame()->getHeight(), look.height);
        // Only target and phase are set, and the event is handed straight to the catcher. Position
        // plays no part, so the result depends on the catcher's own listener.
        platform::display::TouchEvent touch;
        touch.target = catcher;
        for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
            touch.phase = phase;
            EXPECT_TRUE(catcher->dispatchTouch(touch));  // swallowed: nothing beneath hears it
        }
        if (look.dims) {
            const auto rect = std::static_pointer_cast<pellux::widgets::Widget>(catcher)->renderer.get("rect");
            ASSERT_TRUE(rect);
            // The dimming layer is black at about 58 percent opacity: 148 / 255 = 0.580. The sum
            // of the three colour parts being 0 is what makes it black.
            EXPECT_NEAR(rect->fill.a, 148.0 / 255, 1e-3);
            EXPECT_NEAR(rect->fill.r + rect->fill.g + rect->fill.b, 0, 1e-6);
        }
        util::safeRemoveObject(popup->getViewObject());
    }
}

// The stolen-piece notice shows the stolen card only when it names one.
TEST_F(DefaultFramePopupsTest, TheStolenPieceNoticeShowsACardOnlyWhenItNamesOne) {
    for (const Value& templateId : {Value(), Value("orc")}) {
        SCOPED_TRACE(templateId.dump());
        const auto popup = CompCardpieceStolenPopup::create();
        popup->enter();
        popup->setData({.txt = "A piece was stolen.", .card_template_id = templateId});
        // A null id gives false on the right, so card() must be null; "orc" gives true, so a card
        // must exist.
        EXPECT_EQ(popup->card() != nullptr, !templateId.is_null());
        // Leaves first and is removed afterwards, an order that must work as well as removal
        // without exit().
        popup->exit();
        util::safeRemoveObject(popup->getViewObject());
    }
}

TEST_F(DefaultFramePopupsTest, AFlaggedPopupEntersOnceAndLeavesOnlyWhenEntered) {
    const auto popup = CompSacrificeWarningPopup::create();
    popup->exit();  // not entered: nothing to undo
    EXPECT_TRUE(locks.empty());
    popup->enter();
    // The second enter() must change nothing. Together with the doubled exit() below, the list may
    // hold just one "unlock" at the end.
    popup->enter();
    popup->show({}, nullptr);
    EXPECT_TRUE(shows(popup->getViewObject(), "Ok"));
    EXPECT_EQ(CompDefaultPopup::textOf(popup->frame()->msg()), "");  // no flag: an empty message
    popup->exit();
    popup->exit();
    EXPECT_EQ(std::count(locks.begin(), locks.end(), "unlock"), 1);
}

TEST_F(DefaultFramePopupsTest, AnOpenerMayRemoveThePopupFromInsideItsOkHandler) {
    auto parent = platform::display::Group::create();
    const std::size_t handlersBefore = BackButtonManager::getInstance().size();
    // Weak pointers keep the test from owning the popup or its button, so the parent is what keeps
    // them alive once the inner scope ends. Both are declared outside that scope because the
    // handler and the press still use them.
    std::weak_ptr<CompSellCard> weak;
    std::weak_ptr<widgets::DefaultButton> ok;
    int answers = 0;
    {
        const auto popup = CompSellCard::create({.parent = parent});
        weak = popup;
        ok = popup->frame()->okButton();
        popup->show("Ember Drake", 5, [&](bool) {
            ++answers;
            // The parent held the popup's only reference: this ends it while its button runs.
            util::safeRemoveObject(weak.lock()->getViewObject());
            // The pointer from lock() is used unchecked, so the popup must still be alive at this
            // point although its view has already left the parent. The single "unlock" counted
            // below shows that the second call does not leave again.
            util::safeRemoveObject(weak.lock()->getViewObject());  // a second removal changes nothing
        });
    }
    // The temporary from lock() lasts until the whole statement ends, so the button object
    // outlives its own handler even though the popup goes away during the press.
    press(ok.lock());
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(locks.back(), "unlock");
    EXPECT_EQ(std::count(locks.begin(), locks.end(), "unlock"), 1);
    EXPECT_EQ(BackButtonManager::getInstance().size(), handlersBefore);
}

TEST_F(DefaultFramePopupsTest, WithoutInstalledLocksThePopupLocksTheRealHelpButtonAndLeavingUnlocksTheHud) {
    // Takes out the recording locks used by the other tests, so the popup's calls reach the real
    // HUD. The `locks` list is therefore not consulted here.
    popup_hud::install(nullptr);
    support::installHudBars();
    auto& hud = game::HudManager::getInstance();
    hud.resetHud();
    const auto statusBar = std::dynamic_pointer_cast<hud::StatusBarComp>(hud.getHudElement("statusBar"));
    ASSERT_TRUE(statusBar);
    const auto locked = [&](const char* id) { return ui::renderer::buttonLocked(*statusBar->button(id)->button()); };
    // Locks an unrelated button beforehand, to show that leaving the popup does not restore
    // earlier locks but clears them.
    hud.lockButtons({"premiumshop"});
    auto parent = platform::display::Group::create();
    const auto popup = CompSellCard::create({.parent = parent});
    popup->show("Ember Drake", 5, [](bool) {});
    EXPECT_TRUE(locked("help"));
    util::safeRemoveObject(popup->getViewObject());
    EXPECT_FALSE(locked("help"));
    EXPECT_FALSE(locked("premiumshop")) << "leaving unlocks every button, also those locked before";
}

TEST_F(DefaultFramePopupsTest, TappingThePieceCardOpensOneViewerAboveTheFrame) {
    support::installSkinImageIndex();
    const auto popup = CompPieceAssembleMoneyPopup::create();
    popup->enter();
    popup->update(std::make_shared<Value>(Value{{"card_template_id", "orc"}, {"level", 1}, {"pieces", 2}}),
                  "You cannot use incomplete cards.", nullptr);
    const auto view = popup->getViewObject();
    const auto card = popup->card();
    ASSERT_TRUE(card);
    // Counted with the frame and card already in place, so one viewer makes before + 1 after the
    // first tap, and the same number must hold after the second.
    const std::size_t before = view->numChildren();
    const auto frameView = popup->frame()->getViewObject();
    for (int tap = 0; tap < 2; ++tap) {
        // Sends the card's click event directly, without a touch, so this depends on the popup's
        // subscription and not on where the card is drawn.
        card->emit("cardClicked", {{"name", "cardClicked"}});
        EXPECT_EQ(view->numChildren(), before + 1) << "one viewer, also after a second tap";
        EXPECT_NE(view->children().back(), frameView) << "the viewer stands above the frame";
    }
    util::safeRemoveObject(view);
}

}  // namespace
}  // namespace ui::components
