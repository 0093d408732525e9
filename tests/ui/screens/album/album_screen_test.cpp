/*
 * Checks the album's card order on its own first, then the whole screen opened through the
 * navigation. The screen lists first-stage templates over several ticks, sorts them for the active
 * tab and shows them in a grid whose thumbnails are reused as it scrolls. Templates and the
 * player's known cards are loaded before the screen is opened. Picture loading and scrolling need
 * the virtual clock to advance before their results can be read.
 */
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

// The name doubles as template id and long name, so an order can be read back as a list of names.
Value card(const char* name, const char* race, double mana) {
    return {{"card_template_id", name}, {"longName", name}, {"race", race}, {"manaCost", mana}};
}

// Works on its own copy of the cards. The stable sort keeps cards that tie on every key in their
// given order, so the result does not depend on the library's sort.
std::vector<std::string> sorted(std::vector<Value> cards, AlbumTab tab, int direction) {
    std::stable_sort(cards.begin(), cards.end(),
                     [&](const Value& a, const Value& b) { return goesBefore(tab, direction, a, b); });
    std::vector<std::string> names;
    for (const Value& c : cards) names.push_back(c["longName"]);
    return names;
}

// The cards share mana values and tribes, so each tie-breaking key decides at least one place.
TEST(AlbumOrderTest, RarityOrdersByManaThenNameAndTribesByTribeThenManaThenName) {
    const std::vector<Value> cards = {card("Bo", "Orks", 3),     card("Al", "Elfen", 3),  card("Cy", "Neutral", 1),
                                      card("Di", "Untote", 5),   card("Ed", "Pirates", 2), card("Fa", "Elfen", 1),
                                      card("Gi", "Zwerge", 3)};
    struct Case {
        AlbumTab tab;
        int direction;
        std::vector<std::string> order;
    };
    // Direction -1 reverses tribe and mana but never the name: Al, Bo and Gi all cost 3 and keep
    // that order both ways on the rarity tab. On the tribes tab the two Elfen cards swap, since
    // their mana differs.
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
    // Ranks run from 1 for "Neutral" to 5 for "Untote". Any other tribe, or none at all, gets 6.
    EXPECT_EQ(tribeRank(card("x", "Neutral", 0)), 1);
    EXPECT_EQ(tribeRank(card("x", "Untote", 0)), 5);
    EXPECT_EQ(tribeRank(Value::object()), 6);
}

// Opens the screen on a generated set of templates of which the player knows only c100.
class AlbumScreenTest : public ui_tests::HostScreenTest {
protected:
    static constexpr int cardCount = 60;

    // Templates and known cards must be loaded before a test opens the screen, which reads them.
    void SetUp() override {
        HostScreenTest::SetUp();
        loadTemplates(templateCount());
        game::UserManager::getInstance().updateUser(std::make_shared<Value>(Value{{"knownCards", {"c100"}}}));
        registerScreen();
    }
    // Called from SetUp, when the object is fully constructed, so a derived fixture's count is the
    // one used.
    virtual int templateCount() const { return cardCount; }
    // `count` first-stage templates c100, c101, ...: mana i % 5, Elfen when i is odd, else Orks;
    // and one second-stage template.
    static void loadTemplates(int count) {
        // Starts from the shared model and replaces only its card templates, leaving the rest of
        // the player state valid.
        Value model = PlayerStateTest::model();
        Value templates = Value::array();
        for (int i = 0; i < count; ++i) {
            // Numbering begins at 100, so index 5 becomes c105 with mana 0 and Elfen.
            const std::string id = support::numbered("c", 100 + i);
            templates.push_back({{"id", id},
                                 {"image", "cards/" + id + ".png"},
                                 {"longName", id},
                                 {"race", i % 2 ? "Elfen" : "Orks"},
                                 {"manaCost", i % 5},
                                 {"evolutionLevel", "ES1"}});
        }
        // Has neither tribe nor mana; it is there to prove that the evolution level keeps it off
        // the list.
        templates.push_back({{"id", "c100b"}, {"image", "cards/c100b.png"}, {"longName", "c100b"}, {"evolutionLevel", "ES2"}});
        model["card_templates"] = templates;
        loadModel(model);
    }
    // Returns once the navigation has settled. The check is not fatal because a gtest ASSERT needs
    // a function returning void, so each caller asserts the pointer itself.
    std::shared_ptr<AlbumScreen> open() {
        nav().pushScreen(AlbumScreen::path);
        settleBoard();
        auto screen = std::dynamic_pointer_cast<AlbumScreen>(nav().getCurrentBaseScreenInstance());
        EXPECT_TRUE(screen);
        return screen;
    }
    static qvlib::settings::SettingsManager& settings() { return qvlib::settings::SettingsManager::getInstance(); }
};

TEST_F(AlbumScreenTest, ListsEveryFirstStageCardAndBuildsThumbnailsOnlyNearTheView) {
    const auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->size(), static_cast<std::size_t>(cardCount)) << "a later stage is never listed";
    EXPECT_FALSE(screen->itemFor("c100b"));
    // Gives the thumbnails in view time to load their pictures.
    Runtime::getInstance().advance(500);
    const auto order = screen->order();
    const auto first = screen->itemFor(order.front());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->hasPicture());
    EXPECT_EQ(first->getCardData()["card_template_id"], order.front());
    EXPECT_FALSE(screen->itemFor(order.back())) << "a card far below the view has no thumbnail";
    const std::size_t built = screen->builtItems().size();
    EXPECT_LT(built, order.size() / 2);
    // The player knows c100 and gets its coloured picture; c105 is unknown and gets the "_thumbsw"
    // one.
    EXPECT_EQ(screen->itemFor("c100")->pictureName(), "cards/c100_thumb.png");
    EXPECT_EQ(screen->itemFor("c105")->pictureName(), "cards/c105_thumbsw.png");

    // Jumps to the far end, which hands the thumbnails of the first rows on to the last cards.
    screen->grid()->scrollToEntry(cardCount - 1);
    Runtime::getInstance().advance(500);
    const auto last = screen->itemFor(order.back());
    ASSERT_TRUE(last) << "scrolled into view, it gets a thumbnail";
    EXPECT_TRUE(last->hasPicture());
    EXPECT_EQ(last->getCardData()["card_template_id"], order.back());
    EXPECT_FALSE(screen->itemFor(order.front()));
    EXPECT_EQ(screen->builtItems().size(), built) << "the thumbnails of the rows scrolled away are reused";

    // Scrolled back to, a card seen before shows without fading in again.
    screen->grid()->scrollToEntry(0);
    // Far shorter than the 500 ms given to the first load, so a fade starting over would still
    // show in the alpha.
    Runtime::getInstance().advance(50);
    const auto again = screen->itemFor(order.front());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isPictureShown());
    EXPECT_EQ(again->pictureAlpha(), 1);
    EXPECT_EQ(again->getCardData()["card_template_id"], order.front());
}

// Enough templates for eight listing steps, so the screen can be caught before its list is
// complete.
class LargeAlbumScreenTest : public AlbumScreenTest {
protected:
    static constexpr int count = 8 * static_cast<int>(AlbumScreen::templatesAStep);
    int templateCount() const override { return count; }
};

TEST_F(LargeAlbumScreenTest, IsListedOverSeveralTicksInTheTabPressedMeanwhile) {
    nav().pushScreen(AlbumScreen::path);
    std::shared_ptr<AlbumScreen> screen;
    // Advances by single milliseconds to stop as soon as the screen exists. A larger step could
    // let the listing finish unseen; the limit of 2000 ends the loop if the screen never appears.
    for (int ms = 0; ms < 2000 && !screen; ++ms) {
        Runtime::getInstance().advance(1);
        screen = std::dynamic_pointer_cast<AlbumScreen>(nav().getCurrentBaseScreenInstance());
    }
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isListed());
    EXPECT_EQ(screen->grid()->count(), 0u);
    EXPECT_TRUE(screen->builtItems().empty());
    // Pressed while the list is still empty, so the finished list must follow the new tab instead
    // of the one the screen opened with.
    support::pressButtonIn(screen->tabButton(AlbumTab::race));
    Runtime::getInstance().advance(10);
    EXPECT_FALSE(screen->isListed()) << "one step a tick on the virtual clock";

    settleBoard();
    ASSERT_TRUE(screen->isListed());
    EXPECT_EQ(screen->size(), static_cast<std::size_t>(count));
    EXPECT_EQ(screen->grid()->count(), static_cast<std::size_t>(count));
    // Long names compare as text, so "c1005" comes before "c105": the fourth character is 0
    // against 5.
    EXPECT_EQ(screen->order().front(), "c1005") << "in the tribes order: Elfen, mana 0, the first long name";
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
    EXPECT_EQ(screen->order().front(), "c100");
    // A copy, for comparing the very same thumbnails after the re-sorts.
    const auto built = screen->builtItems();

    // The first press on an inactive tab only switches to it. Pressing the active tab again
    // reverses its direction and stores it.
    support::pressButtonIn(screen->tabButton(AlbumTab::race));
    EXPECT_EQ(screen->activeTab(), AlbumTab::race);
    EXPECT_TRUE(settings().getValue("album.raceSort").is_null()) << "switching keeps the stored direction";
    // c105 is the first odd index whose mana is 0.
    EXPECT_EQ(screen->order().front(), "c105") << "Elfen before Orks, then mana";

    support::pressButtonIn(screen->tabButton(AlbumTab::race));
    EXPECT_EQ(settings().getValue("album.raceSort"), -1);
    EXPECT_EQ(screen->tabArrow(AlbumTab::race)->rotation, 180);
    // Orks have even indexes, and mana 4 is the highest. c104, c114 and so on tie, and the long
    // name decides.
    EXPECT_EQ(screen->order().front(), "c104") << "Orks first, the highest mana first";
    EXPECT_EQ(screen->builtItems(), built) << "a re-sort gives the thumbnails new cards, it builds none";
    // The thumbnails have been given new cards and need time before their card data can be read.
    Runtime::getInstance().advance(500);
    ASSERT_TRUE(screen->itemFor("c104"));
    // The item found by card id must be the one standing in the grid's first cell.
    EXPECT_TRUE(screen->grid()->cellOf(0) == screen->itemFor("c104")->getViewObject());
    EXPECT_EQ(screen->itemFor("c104")->getCardData()["card_template_id"], "c104");

    support::pressButtonIn(screen->tabButton(AlbumTab::race));
    EXPECT_EQ(settings().getValue("album.raceSort"), 1);
    // A fourth press leaves -1 stored, so the reopened screen has a direction other than the
    // default to restore.
    support::pressButtonIn(screen->tabButton(AlbumTab::race));

    // Coming back builds the screen anew with the stored directions.
    nav().popScreen();
    settleBoard();
    screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->tabArrow(AlbumTab::race)->rotation, 180);
    // The rarity tab was never reversed, so its arrow stays at 0: each tab keeps its own
    // direction.
    EXPECT_EQ(screen->tabArrow(AlbumTab::rarity)->rotation, 0);
}

TEST_F(AlbumScreenTest, ACardThePlayerComesToKnowTurnsColouredAndATapOpensTheViewer) {
    const auto screen = open();
    ASSERT_TRUE(screen);
    Runtime::getInstance().advance(500);
    const auto item = screen->itemFor("c105");
    ASSERT_TRUE(item && item->hasPicture());
    EXPECT_EQ(item->pictureName(), "cards/c105_thumbsw.png");
    // The item fetched earlier is checked again without reopening the screen, so the change of
    // known cards has to reach a thumbnail already shown.
    game::UserManager::getInstance().updateUser(std::make_shared<Value>(Value{{"knownCards", {"c100", "c105"}}}));
    EXPECT_EQ(item->pictureName(), "cards/c105_thumb.png");

    // Sends the thumbnail's click event directly, in place of a touch.
    item->emit("albumCardClicked", {{"cardData", item->getCardData()}});
    ASSERT_TRUE(screen->viewer());
    EXPECT_EQ((*screen->viewer()->getCardData())["card_template_id"], "c105");

    // A thumbnail handed on to a card further down opens that card, before its picture is loaded.
    screen->grid()->scrollToEntry(cardCount - 1);
    // No time passes after the jump. The thumbnail already belongs to the last card but still
    // holds its former card's data, as the check below confirms.
    const auto handedOn = screen->itemFor(screen->order().back());
    ASSERT_TRUE(handedOn);
    ASSERT_NE(handedOn->getCardData()["card_template_id"], screen->order().back());
    handedOn->emit("albumCardClicked", {{"cardData", handedOn->getCardData()}});
    ASSERT_TRUE(screen->viewer());
    // The viewer must follow the card the thumbnail now stands for, not the outdated data sent
    // with the event.
    EXPECT_EQ((*screen->viewer()->getCardData())["card_template_id"], screen->order().back());
    nav().popScreen();
    settleBoard();
    // The test still holds the old screen, so a new one cannot share its address and the
    // comparison is reliable.
    EXPECT_FALSE(nav().getCurrentBaseScreenInstance() == screen);
}

TEST_F(AlbumScreenTest, ClosingRemovesTheThumbnailsItBuilt) {
    auto screen = open();
    ASSERT_TRUE(screen);
    Runtime::getInstance().advance(500);
    // Moves the window halfway down, so thumbnails have been handed on before the screen closes.
    screen->grid()->scrollToEntry(cardCount / 2);
    Runtime::getInstance().advance(500);
    // Weak references watch the views without keeping them alive.
    std::vector<std::weak_ptr<platform::display::DisplayObject>> views;
    for (const auto& item : screen->builtItems()) views.push_back(item->getViewObject());
    // With no views the final loop would check nothing and pass.
    ASSERT_FALSE(views.empty());
    // The test's own reference has to go first, or it would keep the screen and its thumbnails
    // alive after the pop.
    screen.reset();
    nav().popScreen();
    settleBoard();
    for (const auto& view : views) EXPECT_TRUE(view.expired()) << "a built thumbnail, shown or spare, goes with the screen";
}

}  // namespace
}  // namespace ui::screens::album
