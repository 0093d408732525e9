#include "ui/screens/album/album_screen.h"

#include <gtest/gtest.h>

#include "game/usermanager.h"
#include "qvlib/settings/settingsmanager.h"
#include "support/numbered.h"
#include "support/press.h"
#include "ui/host_screen_fixture.h"

namespace ui::screens::album {
namespace {

using platform::runtime::Runtime;

Value card(const char* name, const char* race, double mana) {
    return {{"card_template_id", name}, {"longName", name}, {"race", race}, {"manaCost", mana}};
}

std::vector<std::string> sorted(std::vector<Value> cards, AlbumTab tab, int direction) {
    std::stable_sort(cards.begin(), cards.end(),
                     [&](const Value& a, const Value& b) { return goesBefore(tab, direction, a, b); });
    std::vector<std::string> names;
    for (const Value& c : cards) names.push_back(c["longName"]);
    return names;
}

TEST(AlbumOrderTest, RarityOrdersByManaThenNameAndTribesByTribeThenManaThenName) {
    const std::vector<Value> cards = {card("Bo", "Orks", 3),     card("Al", "Elfen", 3),  card("Cy", "Neutral", 1),
                                      card("Di", "Untote", 5),   card("Ed", "Pirates", 2), card("Fa", "Elfen", 1),
                                      card("Gi", "Zwerge", 3)};
    struct Case {
        AlbumTab tab;
        int direction;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {AlbumTab::rarity, 1, {"Cy", "Fa", "Ed", "Al", "Bo", "Gi", "Di"}},
        {AlbumTab::rarity, -1, {"Di", "Al", "Bo", "Gi", "Ed", "Cy", "Fa"}},
        // An unknown tribe ranks after "Untote" in the tab's direction.
        {AlbumTab::race, 1, {"Cy", "Gi", "Fa", "Al", "Bo", "Di", "Ed"}},
        {AlbumTab::race, -1, {"Ed", "Di", "Bo", "Al", "Fa", "Gi", "Cy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.tab == AlbumTab::rarity ? "rarity " : "tribes ") << c.direction);
        EXPECT_EQ(sorted(cards, c.tab, c.direction), c.order);
    }
    EXPECT_EQ(tribeRank(card("x", "Neutral", 0)), 1);
    EXPECT_EQ(tribeRank(card("x", "Untote", 0)), 5);
    EXPECT_EQ(tribeRank(Value::object()), 6);
}

class AlbumScreenTest : public ui_tests::HostScreenTest {
protected:
    static constexpr int cardCount = 30;

    void SetUp() override {
        HostScreenTest::SetUp();
        Value model = PlayerStateTest::model();
        Value templates = Value::array();
        for (int i = 0; i < cardCount; ++i) {
            const std::string id = support::numbered("c", 100 + i);
            templates.push_back({{"id", id},
                                 {"image", "cards/" + id + ".png"},
                                 {"longName", id},
                                 {"race", i % 2 ? "Elfen" : "Orks"},
                                 {"manaCost", i % 5},
                                 {"evolutionLevel", "ES1"}});
        }
        templates.push_back({{"id", "c100b"}, {"image", "cards/c100b.png"}, {"longName", "c100b"}, {"evolutionLevel", "ES2"}});
        model["card_templates"] = templates;
        loadModel(model);
        game::UserManager::getInstance().updateUser(std::make_shared<Value>(Value{{"knownCards", {"c100"}}}));
        registerScreen();
    }
    std::shared_ptr<AlbumScreen> open() {
        nav().pushScreen(AlbumScreen::path);
        settleBoard();
        auto screen = std::dynamic_pointer_cast<AlbumScreen>(nav().getCurrentBaseScreenInstance());
        EXPECT_TRUE(screen);
        return screen;
    }
    static std::vector<std::string> order(const AlbumScreen& screen) {
        std::vector<std::string> ids;
        for (const auto& c : screen.cards()) ids.push_back((*c)["card_template_id"]);
        return ids;
    }
    static qvlib::settings::SettingsManager& settings() { return qvlib::settings::SettingsManager::getInstance(); }
};

TEST_F(AlbumScreenTest, ListsEveryFirstStageCardAndBuildsPicturesOnlyForTheVisibleOnes) {
    const auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->cards().size(), static_cast<std::size_t>(cardCount)) << "a later stage is never listed";
    EXPECT_FALSE(screen->itemFor("c100b"));
    Runtime::getInstance().advance(500);
    const auto first = screen->itemFor(order(*screen).front());
    const auto last = screen->itemFor(order(*screen).back());
    ASSERT_TRUE(first && last);
    EXPECT_TRUE(first->hasPicture());
    EXPECT_FALSE(last->hasPicture()) << "a card below the window has no picture yet";
    EXPECT_EQ(screen->itemFor("c100")->pictureName(), "cards/c100_thumb.png");
    EXPECT_EQ(screen->itemFor("c105")->pictureName(), "cards/c105_thumbsw.png");

    screen->list()->setListViewToItemIndex(cardCount);
    Runtime::getInstance().advance(500);
    EXPECT_TRUE(last->hasPicture()) << "scrolled into view, it gets its picture";
}

TEST_F(AlbumScreenTest, TabsSwitchThenReverseAndTheDirectionIsStored) {
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->activeTab(), AlbumTab::rarity);
    for (AlbumTab tab : {AlbumTab::rarity, AlbumTab::race}) {
        ASSERT_TRUE(screen->tabArrow(tab));
        EXPECT_EQ(screen->tabArrow(tab)->rotation, 0) << "no stored direction: ascending";
    }
    // Mana 0 first, ties by long name.
    EXPECT_EQ(order(*screen).front(), "c100");
    const auto firstItem = screen->itemFor("c100");

    support::pressButtonIn(screen->tabButton(AlbumTab::race));
    EXPECT_EQ(screen->activeTab(), AlbumTab::race);
    EXPECT_TRUE(settings().getValue("album.raceSort").is_null()) << "switching keeps the stored direction";
    EXPECT_EQ(order(*screen).front(), "c105") << "Elfen before Orks, then mana";

    support::pressButtonIn(screen->tabButton(AlbumTab::race));
    EXPECT_EQ(settings().getValue("album.raceSort"), -1);
    EXPECT_EQ(screen->tabArrow(AlbumTab::race)->rotation, 180);
    EXPECT_EQ(order(*screen).front(), "c104") << "Orks first, the highest mana first";
    EXPECT_EQ(screen->itemFor("c100"), firstItem) << "a re-sort moves the items, it builds none";
    EXPECT_EQ(screen->list()->getItems().size(), static_cast<std::size_t>(cardCount));
    EXPECT_TRUE(screen->list()->getItems().front()->view == screen->itemFor("c104")->getViewObject());

    support::pressButtonIn(screen->tabButton(AlbumTab::race));
    EXPECT_EQ(settings().getValue("album.raceSort"), 1);
    support::pressButtonIn(screen->tabButton(AlbumTab::race));

    // Coming back builds the screen anew with the stored directions.
    nav().popScreen();
    settleBoard();
    screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->tabArrow(AlbumTab::race)->rotation, 180);
    EXPECT_EQ(screen->tabArrow(AlbumTab::rarity)->rotation, 0);
}

TEST_F(AlbumScreenTest, ACardThePlayerComesToKnowTurnsColouredAndATapOpensTheViewer) {
    const auto screen = open();
    ASSERT_TRUE(screen);
    Runtime::getInstance().advance(500);
    const auto item = screen->itemFor("c105");
    ASSERT_TRUE(item && item->hasPicture());
    EXPECT_EQ(item->pictureName(), "cards/c105_thumbsw.png");
    game::UserManager::getInstance().updateUser(std::make_shared<Value>(Value{{"knownCards", {"c100", "c105"}}}));
    EXPECT_EQ(item->pictureName(), "cards/c105_thumb.png");

    item->emit("albumCardClicked", {{"cardData", item->getCardData()}});
    ASSERT_TRUE(screen->viewer());
    nav().popScreen();
    settleBoard();
    EXPECT_FALSE(nav().getCurrentBaseScreenInstance() == screen);
}

}  // namespace
}  // namespace ui::screens::album
