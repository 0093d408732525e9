#include "ui/screens/deck/deck_screen.h"

#include <gtest/gtest.h>

#include "game/clientstatestore.h"
#include "game/hudmanager.h"
#include "platform/input/input.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenregistry.h"
#include "ui/components/card_widget_fixture.h"

namespace {

using card_widget_tests::CardWidgetTest;
using ui::common::NavControllerV3;
using ui::screens::deck::DeckScreen;

class DeckScreenTest : public CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        game::HudManager::getInstance();
        ui::screens::deck::registerScreens();
        ui::common::ScreenRegistry::getInstance().add("landing", [](const Value&, const ui::common::ScreenCallbacks&) {
            return ui::common::screenhelper::createNewScreen();
        });
        std::vector<Value> owned;
        for (int i = 1; i <= 8; ++i) owned.push_back(card("c" + std::to_string(i), i % 2 ? "orc" : "elf"));
        ownCards(owned);
        decks({{{"id", 1}, {"cards", {{"1", "c1"}, {"2", "c2"}}}}});
        receive({{{"_type", "user"}, {"id", "42"}, {"mana", 10}, {"maxMana", 10},
                  {"unlockedFeatures", {{"cardslot1", true}, {"cardslot2", true}, {"cardslot3", true}}}}});
    }
    static void settle() { advance(2 * ui::common::ScreenBoard::fadeMs + 20); }
    static std::shared_ptr<DeckScreen> shown() {
        const auto entry = NavControllerV3::getInstance().getCurrentScreen();
        return entry ? std::dynamic_pointer_cast<DeckScreen>(entry->instance) : nullptr;
    }
};

TEST_F(DeckScreenTest, TheScreenShowsDeckAndRowClearsTheUnlockKeysAndPopsOnTheBackKey) {
    auto& clientState = game::ClientStateStore::getInstance();
    clientState.set("unlock_cardslot3", true);
    NavControllerV3::getInstance().pushScreen("landing");
    NavControllerV3::getInstance().pushScreen(DeckScreen::path);
    settle();
    const auto screen = shown();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(clientState.get("unlock_cardslot3").is_null());
    EXPECT_EQ(game::tutorial::TutorialManagerV3::getInstance().getContext(), std::string(DeckScreen::path) + "_deckedit");
    // Six cards are left beside the deck; the row shows five of them.
    ASSERT_EQ(screen->rowCards().size(), DeckScreen::rowSize);
    for (const auto& card : screen->rowCards()) {
        const auto id = card->getCardData()->at("id");
        EXPECT_FALSE(id == "c1" || id == "c2") << id;
    }
    EXPECT_TRUE(screen->panel()->getDeck()->isCardSlotLocked(4));

    ui::common::BackButtonManager::getInstance().onBackKey();
    settle();
    EXPECT_NE(NavControllerV3::getInstance().getCurrentScreenName(), DeckScreen::path);
}

TEST_F(DeckScreenTest, RowCardsAreDraggedIntoAnEmptySlotAndDeckCardsBackIntoTheRow) {
    NavControllerV3::getInstance().pushScreen(DeckScreen::path);
    settle();
    const auto screen = shown();
    ASSERT_TRUE(screen);
    advance(ui::controls::CtrlDeckedit::slideMs);
    const auto deck = screen->panel()->getDeck();
    const auto given = screen->rowCards().front();
    const auto from = given->getViewObject()->localToContent({0, 0});
    const auto slot = deck->getCardSlotComponent(3)->getCardSize();
    auto& input = platform::input::Input::getInstance();
    // The first move, just past the lift distance, sets the distance the card keeps to the finger.
    const auto dragTo = [&input](platform::display::Point a, double x, double y) {
        input.touch(1, platform::display::TouchPhase::began, a.x, a.y);
        input.touch(1, platform::display::TouchPhase::moved, a.x, a.y + 9);
        for (int step = 1; step <= 3; ++step) {
            advance(50);
            input.touch(1, platform::display::TouchPhase::moved, a.x + (x - a.x) * step / 3, a.y + (y - a.y) * step / 3);
        }
        advance(50);
        input.touch(1, platform::display::TouchPhase::ended, x, y);
    };
    dragTo(from, slot.x, slot.y);
    EXPECT_EQ(deck->getCard(3), given);
    EXPECT_EQ(cards().getDeck(1)->getCardId(3), given->getCardData()->at("id"));
    EXPECT_EQ(screen->rowCards().size(), DeckScreen::rowSize - 1);

    // And back: the slot empties and the row takes the card.
    advance(200);
    dragTo({slot.x, slot.y}, 160, 240 + DeckScreen::rowY);
    EXPECT_EQ(deck->getCard(3), nullptr);
    EXPECT_EQ(screen->rowCards().size(), DeckScreen::rowSize);
    EXPECT_TRUE(cards().getDeck(1)->getCardId(3).is_null());
}

}  // namespace
