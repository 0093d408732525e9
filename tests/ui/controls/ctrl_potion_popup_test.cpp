#include "ui/controls/ctrl_potion_popup.h"

#include <gtest/gtest.h>

#include "game/usermanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/popup_fixture.h"
#include "util/util.h"

namespace ui::controls {
namespace {

class CtrlPotionPopupTest : public components::PopupTest {};

TEST_F(CtrlPotionPopupTest, CallsBackOnceWithWhetherThePlayerGoesToTheShop) {
    enum class Action { ok, close, back };
    struct Case {
        const char* what;
        double potions;
        Action action;
        const char* text;
        bool shop;
        double valueAfter;  // the potion's value: stamina, or mana for a mana potion
        const char* item = "stamina_potion";
    };
    const Case cases[] = {
        {"drinks its potion", 1, Action::ok, CtrlPotionPopup::useText, false, 30},
        {"closes with a potion", 1, Action::close, CtrlPotionPopup::useText, false, 2},
        {"goes to the shop", 0, Action::ok, CtrlPotionPopup::getText, true, 2},
        {"closes without a potion", 0, Action::close, CtrlPotionPopup::getText, false, 2},
        {"leaves by the back key", 0, Action::back, CtrlPotionPopup::getText, false, 2},
        {"drinks a mana potion", 1, Action::ok, CtrlPotionPopup::useManaText, false, 10, "mana_potion"},
        {"goes to the shop for mana", 0, Action::ok, CtrlPotionPopup::getManaText, true, 2, "mana_potion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::resetProcessState();
        prepare();
        auto& user = game::UserManager::getInstance();
        user.updateUser(std::make_shared<Value>(Value{
            {"stamina", 2}, {"maxStamina", 30}, {"mana", 2}, {"maxMana", 10}, {"inventory", {{c.item, {{"count", c.potions}}}}}}));
        std::vector<Value> answers;
        const auto popup = CtrlPotionPopup::create({.parent = platform::display::Stage::getInstance().rootPtr(),
                                                    .resourceItem = c.item,
                                                    .callback = [&](const Value& answer) { answers.push_back(answer); }});
        ASSERT_TRUE(popup);
        popup->enter();
        EXPECT_TRUE(shows(popup->getViewObject(), c.text));
        for (int twice = 0; twice < 2; ++twice) {
            if (c.action == Action::ok) press(popup->frame()->okButton());
            if (c.action == Action::close) press(popup->frame()->cancelButton());
            if (c.action == Action::back) common::BackButtonManager::getInstance().onBackKey();
        }
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], (Value{{"shop", c.shop}}));
        EXPECT_EQ(std::string(c.item) == "mana_potion" ? user.getMana() : user.getStamina(), c.valueAfter);
        util::safeRemoveObject(popup->getViewObject());
    }
}

}  // namespace
}  // namespace ui::controls
