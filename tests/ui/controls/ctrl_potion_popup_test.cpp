/*
 * Drives the potion popup through a table of cases, each with its own wallet, stock, potion type
 * and way out. Every case starts from a fresh process state, loads the shop prices and the player,
 * opens the popup and acts on it twice. Where gems are short, the offer to get more is answered
 * next. Only after that may the callback have run, exactly once, and the resource, gems, coins and
 * stock must match the row.
 */
#include "ui/controls/ctrl_potion_popup.h"

#include <gtest/gtest.h>

#include "game/usermanager.h"
#include "server/metadatamanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_fixture.h"
#include "util/util.h"

namespace ui::controls {
namespace {

class CtrlPotionPopupTest : public components::PopupTest {
protected:
    // A stamina potion costs 5 gems, a mana potion 4 of `manaCurrency`.
    static void shopModel(const char* manaCurrency) {
        // A failed assertion returns from this helper only; the case that called it would go on,
        // without prices.
        ASSERT_TRUE(server::MetadataManager::getInstance().setVersion(
            {{"_type", "metadatamodel"},
             {"version", 1},
             {"shopItems", Value::array({{{"id", "s1"}, {"itemType", "stamina_potion"}, {"cost", {{"amount", 5}, {"currency", "gems"}}}},
                                         {{"id", "m1"}, {"itemType", "mana_potion"}, {"cost", {{"amount", 4}, {"currency", manaCurrency}}}}})}}));
    }
};

TEST_F(CtrlPotionPopupTest, CallsBackOnceWithWhetherThePlayerGoesToTheShop) {
    // The way the popup is left: by its main button, by the frame's X or by the back key.
    enum class Action { ok, close, back };
    // What happens on the not-enough-gems popup, when it opens.
    enum class Gems { none, getMore, close };
    struct Case {
        const char* what;
        const char* item;
        double potions, gems;
        Action action;
        Gems gemsAction;
        const char* text;
        bool shop;
        // The resource starts at 2 in every case, so an expected value of 2 means nothing was
        // drunk, while 30 and 20 are the full stamina and mana.
        double valueAfter, gemsAfter;
        const char* manaCurrency = "gems";
        // Defaults let the rows that pay with gems leave the coins out.
        double coins = 0, coinsAfter = 0;
    };
    const Case cases[] = {
        {"drinks its potion", "stamina_potion", 1, 0, Action::ok, Gems::none, CtrlPotionPopup::useText, false, 30, 0},
        {"closes with a potion", "stamina_potion", 1, 0, Action::close, Gems::none, CtrlPotionPopup::useText, false, 2, 0},
        {"buys and drinks one", "stamina_potion", 0, 7, Action::ok, Gems::none, CtrlPotionPopup::getText, false, 30, 2},
        {"buys with the last gems", "stamina_potion", 0, 5, Action::ok, Gems::none, CtrlPotionPopup::getText, false, 30, 0},
        {"goes to the shop", "stamina_potion", 0, 4, Action::ok, Gems::getMore, CtrlPotionPopup::getText, true, 2, 4},
        {"closes the gems offer", "stamina_potion", 0, 0, Action::ok, Gems::close, CtrlPotionPopup::getText, false, 2, 0},
        {"closes without a potion", "stamina_potion", 0, 9, Action::close, Gems::none, CtrlPotionPopup::getText, false, 2, 9},
        {"leaves by the back key", "stamina_potion", 0, 9, Action::back, Gems::none, CtrlPotionPopup::getText, false, 2, 9},
        {"drinks a mana potion", "mana_potion", 1, 0, Action::ok, Gems::none, CtrlPotionPopup::manaUseText, false, 20, 0},
        {"buys a mana potion", "mana_potion", 0, 4, Action::ok, Gems::none, CtrlPotionPopup::manaGetText, false, 20, 0},
        {"lacks gems for mana", "mana_potion", 0, 3, Action::ok, Gems::getMore, CtrlPotionPopup::manaGetText, true, 2, 3},
        {"pays coins for mana", "mana_potion", 0, 9, Action::ok, Gems::none, CtrlPotionPopup::manaGetText, false, 20, 9, "coins", 10, 6},
        {"lacks coins for mana", "mana_potion", 0, 9, Action::ok, Gems::none, CtrlPotionPopup::manaGetText, false, 2, 9, "coins", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes first, because everything below, the user manager's reference included,
        // must belong to the new state and not to the preceding case.
        support::resetProcessState();
        prepare();
        components::registerComponentTypes();
        shopModel(c.manaCurrency);
        auto& user = game::UserManager::getInstance();
        user.updateUser(std::make_shared<Value>(Value{{"stamina", 2},
                                                      {"maxStamina", 30},
                                                      {"mana", 2},
                                                      {"maxMana", 20},
                                                      {"gems", c.gems},
                                                      {"coins", c.coins},
                                                      {"inventory", {{c.item, {{"count", c.potions}}}}}}));
        // Declared before the popup, so it outlives the popup whose callback refers to it.
        std::vector<Value> answers;
        const auto popup = CtrlPotionPopup::create({.parent = platform::display::Stage::getInstance().rootPtr(),
                                                    .resourceItem = c.item,
                                                    .callback = [&](const Value& answer) { answers.push_back(answer); }});
        ASSERT_TRUE(popup);
        popup->enter();
        EXPECT_TRUE(shows(popup->getViewObject(), c.text));
        // The second round meets a popup that has already been answered, or one whose gems offer
        // is open; in neither case may it add another answer.
        for (int twice = 0; twice < 2; ++twice) {
            if (c.action == Action::ok) press(popup->view()->button());
            if (c.action == Action::close) press(popup->view()->popup()->frame()->closeXButton());
            if (c.action == Action::back) common::BackButtonManager::getInstance().onBackKey();
        }
        const auto gems = popup->gemsPopup();
        // The offer belongs to gems only. A player with 3 coins for a mana potion of 4 gets no
        // offer, and the popup ends with shop false.
        ASSERT_EQ(gems != nullptr, c.gemsAction != Gems::none);
        if (gems) {
            // While the offer is open the player's choice is still pending, so the callback has to
            // wait.
            EXPECT_TRUE(answers.empty());
            EXPECT_TRUE(shows(gems->getViewObject(), "You need more Gems to do this!"));
            // Asking for more gems answers with shop true, whereas leaving the offer by the back
            // key answers false; both must take the offer off the stage.
            if (c.gemsAction == Gems::getMore) press(gems->frame()->okButton());
            if (c.gemsAction == Gems::close) common::BackButtonManager::getInstance().onBackKey();
            EXPECT_FALSE(shows(platform::display::Stage::getInstance().rootPtr(), "You need more Gems to do this!"));
        }
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], (Value{{"shop", c.shop}}));
        const bool mana = std::string(c.item) == "mana_potion";
        EXPECT_EQ(mana ? user.getMana() : user.getStamina(), c.valueAfter);
        EXPECT_EQ(user.getGems(), c.gemsAfter);
        EXPECT_EQ(user.getCoins(), c.coinsAfter);
        // A potion in stock is used up only if it was drunk: closing with one leaves the value at
        // 2 and the count at 1. A bought potion is drunk at once, so the count stays at 0.
        EXPECT_EQ(user.getItemCount(c.item), c.potions > 0 && c.valueAfter > 2 ? 0 : c.potions);
        // Takes the popup's view off the stage before the next case builds its own.
        util::safeRemoveObject(popup->getViewObject());
    }
}

}  // namespace
}  // namespace ui::controls
