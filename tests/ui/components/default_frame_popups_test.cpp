#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "popup_fixture.h"
#include "qvlib/eventlistener.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/comp_not_enough_gems_popup.h"
#include "ui/components/comp_sell_card.h"
#include "util/util.h"

namespace ui::components {
namespace {

using Answers = std::vector<std::string>;
using ui::common::BackButtonManager;

std::function<void(bool)> recordInto(Answers& answers) {
    return [&answers](bool yes) { answers.push_back(yes ? "true" : "false"); };
}

// Records the popup's "<name>_ok" and "<name>_cancel" events by name.
std::shared_ptr<qvlib::EventListener> listenTo(DefaultFramePopup& popup, const std::string& name, Answers& answers) {
    auto listener = std::make_shared<qvlib::EventListener>();
    for (const char* ending : {"_ok", "_cancel"}) {
        const std::string event = name + ending;
        listener->setHandler(event + "Handler", [&answers](qvlib::EventDispatcher&, const Value& data) {
            answers.push_back(data.value("name", ""));
        });
        listener->subscribeTo(popup, event);
    }
    return listener;
}

struct Member {
    const char* name;
    // Creates the popup, enters and fills it as its opener does; answers land in the list.
    std::function<std::shared_ptr<DefaultFramePopup>(Answers&, std::shared_ptr<void>& keep)> open;
    std::vector<std::string> texts;
    Answers onOk, onClose, onBack;
};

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
         keep = listenTo(*popup, "comp_not_enough_gems_popup", answers);
         popup->enter();
         return popup;
     },
     {"Get more", "You need more Gems to do this!"},
     {"comp_not_enough_gems_popup_ok"},
     {"comp_not_enough_gems_popup_cancel"},
     {"comp_not_enough_gems_popup_cancel"}},
};

class DefaultFramePopupsTest : public PopupTest {};

TEST_F(DefaultFramePopupsTest, EachMemberShowsItsTextsAnswersAndUnlocksTheHudWhenRemoved) {
    enum class Action { ok, close, back };
    for (const Member& member : members) {
        for (const Action action : {Action::ok, Action::close, Action::back}) {
            SCOPED_TRACE(std::string(member.name) + " / " + std::to_string(static_cast<int>(action)));
            support::resetProcessState();
            prepare();
            auto& backKey = BackButtonManager::getInstance();
            Answers answers;
            // The handler beneath answers "beneath" for popups that push none of their own.
            backKey.pushCustomFn([&] { answers.push_back("beneath"); });
            const std::size_t handlersBefore = backKey.size();
            std::shared_ptr<void> keep;
            const auto popup = member.open(answers, keep);
            ASSERT_TRUE(popup);
            const auto view = popup->getViewObject();
            for (const auto& text : member.texts) EXPECT_TRUE(shows(view, text)) << text << " among " << ::testing::PrintToString(textsUnder(view));
            ASSERT_FALSE(locks.empty());
            EXPECT_EQ(locks.front(), "lock help");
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

            util::safeRemoveObject(view);
            EXPECT_EQ(locks.back(), "unlock");
            EXPECT_EQ(backKey.size(), handlersBefore);
            EXPECT_FALSE(backKey.backButtonIgnoreStatus());
            EXPECT_FALSE(catcher->isActive());
        }
    }
}

TEST_F(DefaultFramePopupsTest, AnOpenerMayRemoveThePopupFromInsideItsOkHandler) {
    auto parent = platform::display::Group::create();
    const std::size_t handlersBefore = BackButtonManager::getInstance().size();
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
            util::safeRemoveObject(weak.lock()->getViewObject());  // a second removal changes nothing
        });
    }
    press(ok.lock());
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(locks.back(), "unlock");
    EXPECT_EQ(std::count(locks.begin(), locks.end(), "unlock"), 1);
    EXPECT_EQ(BackButtonManager::getInstance().size(), handlersBefore);
}

}  // namespace
}  // namespace ui::components
