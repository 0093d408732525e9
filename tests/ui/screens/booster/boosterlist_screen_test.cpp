/*
 * Drives the booster shop screen from outside: the fixture feeds in game data and backend
 * messages, opens the screen through the navigation, and the tests press its buttons. Results are
 * read from the screen's entries, the paths of sent commands, the gem balance and the overlays
 * collected in `shown`. These records pile up, so a test clears them before the step it wants to
 * measure. The answer to a purchase has to be in nextAnswer_ before the button is pressed, and
 * settleBoard() lets navigation finish before overlays are checked.
 */
#include "ui/screens/booster/boosterlist_screen.h"

#include <gtest/gtest.h>

#include "game/boosterpackmanager.h"
#include "game/cardmanager.h"
#include "game/usermanager.h"
#include "platform/display/text.h"
#include "support/log_recorder.h"
#include "support/press.h"
#include "ui/host_screen_fixture.h"
#include "ui/screens/overlays/drawcardsanim.h"

namespace ui::screens::booster {
namespace {

using Tab = BoosterlistScreen::Tab;

constexpr const char* drawPath = overlays::drawcardsanim::overlayPath;

// Three packs: a static one (10 gems, best cards orc, orc, elf, elf, elf), an opened dynamic one
// (a draw costs 4) and one drawn from a server layout. A stamina potion costs 5 gems, mana 4.
class BoosterlistScreenTest : public ui_tests::HostScreenTest {
protected:
    // The user and the packs arrive before the screen is pushed, so its first build already has a
    // balance and three rows. Commands sent while entering are forgotten at the end, or paths()
    // would mix them with those of the test. A failed ASSERT here keeps the test body from running
    // with a null screen_.
    void SetUp() override {
        HostScreenTest::SetUp();
        Value model = PlayerStateTest::model();
        model["card_templates"] = {cardTemplate("orc"), cardTemplate("elf")};
        model["shopItems"] = {{{"id", "s1"}, {"itemType", "stamina_potion"}, {"cost", {{"amount", 5}, {"currency", "gems"}}}},
                              {{"id", "m1"}, {"itemType", "mana_potion"}, {"cost", {{"amount", 4}, {"currency", "gems"}}}}};
        loadModel(model);
        setUser(25, 2);
        recordOverlays({drawPath, BoosterlistScreen::premiumShopPath});
        receive({{{"_type", "boosters"}, {"boosters", {staticPack(), openedPack(), layoutPack()}}, {"banners", Value::array()}}});
        registerScreen();
        nav().pushScreen(screenPath);
        settleBoard();
        screen_ = std::dynamic_pointer_cast<BoosterlistScreen>(nav().getCurrentBaseScreenInstance());
        ASSERT_TRUE(screen_);
        forgetSent();
    }

    static Value cardTemplate(const char* id) {
        return {{"id", id}, {"image", std::string("cards/") + id + ".png"}, {"race", "Neutral"}, {"rarity", "rare"}, {"longName", id}};
    }
    // The counts add up to 7, yet five cards are expected on the screen: the 2 orcs first, then
    // elves until five places are filled, which takes 3 of the 5.
    static Value staticPack() {
        return {{"id", "p1"},
                {"name", "Orc pack"},
                {"statefull", false},
                {"open", {{"gems", 10}}},
                {"cardlist", {{{"card", "orc"}, {"count", 2}, {"draws", 0}}, {{"card", "elf"}, {"count", 5}, {"draws", 1}}}}};
    }
    // Opening costs 8 and a further draw 4. As the pack is already active, its row must show 4 and
    // a purchase must send the draw command.
    static Value openedPack() {
        return {{"id", "p2"},     {"name", "Open pack"}, {"statefull", true}, {"active", true},
                {"validTill", 4e9}, {"open", {{"gems", 8}}}, {"draw", {{"gems", 4}}}, {"cardlist", Value::array()}};
    }
    // There is no name and no card list, so the text on show has to come from the caption in the
    // layout, and the entry's cards stay empty.
    static Value layoutPack() {
        return {{"id", "p3"},
                {"open", {{"gems", 6}}},
                {"loalayout", {{"id", "L1"}, {"layout", {{"caption", {{"type", "default_label"},
                                                       {"txt", "Festival pack"},
                                                       {"layout", {{"x", 0}, {"y", 0}, {"width", 200}, {"height", 30}, {"alignment", "center"}}}}}}}}}};
    }
    // Replaces the whole user record. Mana potions are absent from the inventory, and an absent
    // item has to show as "Owned: 0".
    void setUser(double gems, double staminaPotions) {
        receive({{{"_type", "user"}, {"id", "42"}, {"name", "Tester"}, {"level", 1}, {"xp", 0}, {"gems", gems},
                  {"inventory", {{"stamina_potion", {{"count", staminaPotions}}}}}}});
    }

    const ShopEntry& entry(std::size_t row) const { return screen_->entries().at(row); }
    std::vector<Value> ids() const {
        std::vector<Value> found;
        for (const auto& shown : screen_->entries()) found.push_back(shown.id);
        return found;
    }
    // Collects the texts of a display tree depth first, so a test need not know where in a row a
    // label sits. The bar after each text keeps neighbours apart: labels "10" and " Gems" would
    // give "10| Gems|", which does not match "10 Gems".
    static std::string texts(const platform::display::ObjectPtr& object) {
        std::string joined;
        if (const auto text = std::dynamic_pointer_cast<platform::display::Text>(object)) joined += text->text() + "|";
        if (const auto group = std::dynamic_pointer_cast<platform::display::Group>(object))
            for (const auto& child : group->children()) joined += texts(child);
        return joined;
    }
    std::vector<std::string> paths() {
        std::vector<std::string> found;
        for (const auto& command : sent()) found.push_back(command.path);
        return found;
    }
    static double gems() { return game::UserManager::getInstance().getGems(); }

    std::shared_ptr<BoosterlistScreen> screen_;
};

TEST_F(BoosterlistScreenTest, TheTabsShowThePacksThePotionsAndOpenTheGemShop) {
    ASSERT_EQ(screen_->tab(), Tab::packs);
    ASSERT_EQ(ids(), (std::vector<Value>{"p1", "p2", "p3"}));
    const std::string first = texts(entry(0).view);
    EXPECT_NE(first.find("Orc pack"), std::string::npos) << first;
    EXPECT_NE(first.find("10 Gems"), std::string::npos) << first;
    EXPECT_EQ(entry(0).cards, (std::vector<Value>{"orc", "orc", "elf", "elf", "elf"}));
    EXPECT_FALSE(entry(0).dismissButton);
    // The opened pack costs a draw and can be dismissed.
    EXPECT_NE(texts(entry(1).view).find("4 Gems"), std::string::npos);
    EXPECT_TRUE(entry(1).dismissButton);
    // The server layout replaces the pack's own look.
    EXPECT_TRUE(entry(2).loa);
    EXPECT_NE(texts(entry(2).view).find("Festival pack"), std::string::npos);
    EXPECT_TRUE(entry(2).cards.empty());

    support::pressButtonIn(screen_->tabButton(Tab::potions)->getViewObject());
    ASSERT_EQ(screen_->tab(), Tab::potions);
    ASSERT_EQ(ids(), (std::vector<Value>{"stamina_potion", "mana_potion"}));
    const std::string stamina = texts(entry(0).view), mana = texts(entry(1).view);
    EXPECT_NE(stamina.find("5 Gems"), std::string::npos) << stamina;
    EXPECT_NE(stamina.find("Owned: 2"), std::string::npos) << stamina;
    EXPECT_NE(mana.find("4 Gems"), std::string::npos) << mana;
    EXPECT_NE(mana.find("Owned: 0"), std::string::npos) << mana;

    // This tab works as a shortcut: pressing it opens the premium shop overlay and leaves the
    // potions selected.
    support::pressButtonIn(screen_->tabButton(Tab::gems)->getViewObject());
    settleBoard();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().name, BoosterlistScreen::premiumShopPath);
    EXPECT_EQ(screen_->tab(), Tab::potions);
}

// Runs the same purchase for a static and an opened pack. The answers carry no user record, so the
// new balance has to come from a deduction on the client: 25 - 10 = 15 for p1, and 25 - 4 = 21 for
// p2, whose opening price of 8 must not be used.
TEST_F(BoosterlistScreenTest, ABoughtPackTakesItsPriceAddsTheDrawAndPlaysIt) {
    struct Case {
        std::size_t row;
        Value pack;
        const char* command;
        const char* answer;
        double gemsAfter;
    };
    Value afterOpen = openedPack();
    afterOpen["validTill"] = 5e9;
    const Case cases[] = {
        {0, staticPack(), "booster2/p1/drawStatic", "booster_static", 15},
        {1, afterOpen, "booster2/p2/draw", "booster_dynamic", 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        setUser(25, 0);
        shown.clear();
        forgetSent();
        // The id is built from the answer type, giving "nbooster_static" and "nbooster_dynamic".
        // With distinct ids the second case cannot pass by finding the card of the first.
        const Value draws = {{{"id", std::string("n") + c.answer}, {"card_template_id", "orc"}, {"level", 1}, {"xp", 0}}};
        nextAnswer_ = {{{"_type", c.answer}, {"booster", c.pack}, {"draws", draws}}};
        support::pressButtonIn(entry(c.row).buyButton->getViewObject());
        EXPECT_EQ(paths(), std::vector<std::string>{c.command});
        // Checked before settleBoard(): price and card are booked as the answer comes in and do
        // not wait for the draw overlay.
        EXPECT_DOUBLE_EQ(gems(), c.gemsAfter);
        EXPECT_TRUE(game::CardManager::getInstance().getCard(draws[0]["id"]));
        settleBoard();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().name, drawPath);
        ASSERT_EQ(shown.front().params["cards"].size(), 1u);
        EXPECT_EQ(shown.front().params["cards"][0]["id"], draws[0]["id"]);
        EXPECT_EQ(shown.front().params["cards"][0]["image"], "cards/orc.png");
        ASSERT_TRUE(shown.front().callbacks.contains("callback"));
        shown.front().callbacks.at("callback")();
    }
}

TEST_F(BoosterlistScreenTest, TooFewGemsOfferMoreAndSendNothing) {
    // 3 gems are below the 10 of p1 and below the 5 of the stamina potion, so one balance serves
    // both halves of the test.
    setUser(3, 0);
    forgetSent();
    support::pressButtonIn(entry(0).buyButton->getViewObject());
    auto popup = screen_->gemsPopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(paths().empty());
    EXPECT_DOUBLE_EQ(gems(), 3);
    support::pressButtonIn(popup->frame()->okButton()->getViewObject());
    // The test drops its own reference first, so that it cannot be what keeps the closed popup
    // alive when the screen is asked for it.
    popup.reset();
    settleBoard();
    EXPECT_FALSE(screen_->gemsPopup());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().name, BoosterlistScreen::premiumShopPath);

    // The potions alike.
    shown.clear();
    screen_->selectTab(Tab::potions);
    support::pressButtonIn(entry(0).buyButton->getViewObject());
    ASSERT_TRUE(screen_->gemsPopup());
    EXPECT_TRUE(paths().empty());
}

TEST_F(BoosterlistScreenTest, ABoughtPotionIsCountedFromTheAnswer) {
    screen_->selectTab(Tab::potions);
    // The answer holds the totals after the purchase, 20 gems and 3 potions. Deducting the price
    // once more on top of it would leave 15 gems, and adding the potion again would show 4.
    nextAnswer_ = {{{"_type", "user"}, {"id", "42"}, {"name", "Tester"}, {"level", 1}, {"xp", 0}, {"gems", 20},
                    {"inventory", {{"stamina_potion", {{"count", 3}}}}}}};
    support::pressButtonIn(entry(0).buyButton->getViewObject());
    EXPECT_EQ(paths(), std::vector<std::string>{"shop/s1/buy"});
    EXPECT_DOUBLE_EQ(gems(), 20);
    EXPECT_NE(texts(entry(0).view).find("Owned: 3"), std::string::npos) << texts(entry(0).view);
}

TEST_F(BoosterlistScreenTest, DismissingAPackAsksFirst) {
    // Cancel comes first because it must leave the row and its dismiss button in place for the
    // second round.
    for (bool dismiss : {false, true}) {
        SCOPED_TRACE(dismiss);
        forgetSent();
        support::pressButtonIn(entry(1).dismissButton->getViewObject());
        auto popup = screen_->dismissPopup();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(paths().empty());
        const auto frame = popup->frame();
        support::pressButtonIn((dismiss ? frame->okButton() : frame->cancelButton())->getViewObject());
        popup.reset();
        EXPECT_FALSE(screen_->dismissPopup());
        EXPECT_EQ(paths(), dismiss ? std::vector<std::string>{"booster2/p2/discard"} : std::vector<std::string>{});
    }
}

TEST_F(BoosterlistScreenTest, UnknownItemsAndNoOffersAreLoggedAndChangeNothing) {
    support::LogRecorder log;
    screen_->buyPack("nope");
    screen_->buyPotion("elixir");
    EXPECT_TRUE(paths().empty());
    EXPECT_TRUE(log.has("No booster pack with a gem price under that id"));
    EXPECT_TRUE(log.has("No shop item to buy for"));
    // A draw answer nobody asked for adds nothing.
    receive({{{"_type", "booster_static"}, {"booster", staticPack()}, {"draws", {{{"id", "x1"}, {"card_template_id", "orc"}}}}}});
    EXPECT_FALSE(game::CardManager::getInstance().getCard("x1"));
    EXPECT_DOUBLE_EQ(gems(), 25);
}

TEST_F(BoosterlistScreenTest, OnlyAnAnswerWithoutPacksSaysNoneIsOnOffer) {
    // SetUp has already entered the screen with three packs. It is left and the manager reset, so
    // that entering again meets a list not yet received, a state the screen must tell apart from
    // an empty list.
    screen_->exit();
    game::BoosterPackManager::resetForTests();
    support::LogRecorder log;
    // Entered before the backend's answer: the list is not known yet.
    screen_->enter();
    EXPECT_TRUE(screen_->entries().empty());
    EXPECT_FALSE(log.has("No booster packs on offer"));
    receive({{{"_type", "boosters"}, {"boosters", Value::array()}, {"banners", Value::array()}}});
    settleBoard();
    EXPECT_TRUE(screen_->entries().empty());
    EXPECT_TRUE(log.has("No booster packs on offer"));
    // The empty answer is not final: the screen still listens, and a later list fills it without
    // entering again.
    receive({{{"_type", "boosters"}, {"boosters", {staticPack()}}, {"banners", Value::array()}}});
    settleBoard();
    EXPECT_EQ(ids(), (std::vector<Value>{"p1"}));
}

}  // namespace
}  // namespace ui::screens::booster
