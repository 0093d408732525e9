/*
 * Drives the sets manager with backend events emitted by hand and checks what comes out: the
 * events heard, the sets held, the banners on show and the rewards granted. The fixture prepares a
 * player, the layouts, the component types and the presenter, so a banner is a real display object
 * under the HUD's effects group, and a reward shows in the player's item count. Banners and reward
 * animations move on as a test advances the runtime, so their timing is checked to the
 * millisecond. Sets have to be sent before new cards, because a banner's count rests on the cards
 * already unlocked.
 */
#include "game/setsmanager.h"

#include <gtest/gtest.h>

#include "game/clientstatestore.h"
#include "game/hudmanager.h"
#include "game/player_backend.h"
#include "game/usermanager.h"
#include "platform/display/text.h"
#include "ui/components/component_types.h"
#include "ui/layouts/layouts.h"
#include "ui/screens/sets/new_card_notify_comp.h"
#include "ui/screens/sets/sets_presenter.h"

namespace {

using game::SetsManager;
using platform::runtime::Runtime;
using Banner = ui::screens::sets::NewCardNotifyComp;

// A banner slides in, holds and slides out, so the slide counts twice. Advancing by this much ends
// one banner and starts the next one waiting.
constexpr double bannerMs = 2 * Banner::slideMs + Banner::holdMs;

class SetsTest : public player_tests::PlayerStateTest {
protected:
    // Long enough for a reward's animation document to play out.
    static constexpr double rewardPlayMs = 2000;

    // A table test below calls this again after resetting the process, so everything the tests
    // rely on has to be set up here and not just once per program.
    void SetUp() override {
        PlayerStateTest::SetUp();
        // The banner is built of the layouts' entries and the registered components, as at start-up.
        ui::layouts::loadLayouts();
        ui::components::registerComponentTypes();
        ui::screens::sets::installSetsPresenter();
        receive({{{"_type", "user"}, {"id", "42"}}});
        // The names must match the emitted ones letter for letter, or heardCount stays at 0;
        // rewardAnswer uses the same spelling of the last one.
        listen(sets(), {"setsReceived", "newCardsUnlocked", "cardSetRewardReceied"});
    }
    static SetsManager& sets() { return SetsManager::getInstance(); }
    static const platform::display::Group& fx() { return *game::HudManager::getInstance().getFXGroup(); }
    static double potions() { return game::UserManager::getInstance().getItemCount("mana_potion"); }

    // A set of 8 cards "c0".."c7", the first `unlocked` of them unlocked.
    static Value cardSet(const std::string& id, int unlocked) {
        Value cards = Value::array();
        for (int i = 0; i < 8; ++i) {
            std::string templateId = "c";  // appended, not "c" + ...: GCC 12 warns falsely on that at -O3
            templateId += std::to_string(i);
            // With unlocked = 3, c0, c1 and c2 are unlocked and c3 to c7 are not. A card's index
            // equals the number in its id, which lets tests reach c3 as cards[3].
            cards.push_back({{"card_template_id", templateId}, {"unlocked", i < unlocked}});
        }
        return {{"id", id}, {"name", "Set " + id}, {"cards", cards}, {"reward", {{"txt", "r"}, {"taken", false}}}};
    }
    // Emits straight on the backend object, without a request or a transport, so tests look at the
    // outcome right after the call.
    void setsMessage(const Value& list) { backend().emit("setsReceived", {{"_type", "card_sets"}, {"sets", list}}); }
    // The answer names no set and brings no set changes. Its "ManaPotion" reward ends up as the
    // "mana_potion" item that potions() counts.
    void rewardAnswer(int potionCount) {
        backend().emit("cardSetRewardReceied", {{"_type", "cardset_reward"},
                                                {"rewards", {{{"type", "ManaPotion"}, {"amount", potionCount}}}},
                                                {"updatedCardSets", Value::array()}});
    }
    // Counts whatever hangs in the effects group, so a test must not put other effects there.
    std::size_t banners() const { return fx().numChildren(); }
    // The texts of the banner on show, in drawing order: label, set name, "count/maximum".
    static void collectTexts(const platform::display::Group& group, std::vector<std::string>& lines) {
        // Walks depth first in child order. A text is taken as it is and not searched further, and
        // a child that is neither text nor group is passed over.
        for (const auto& child : group.children()) {
            if (const auto* text = dynamic_cast<const platform::display::Text*>(child.get())) lines.push_back(text->text());
            else if (const auto* inner = dynamic_cast<const platform::display::Group*>(child.get())) collectTexts(*inner, lines);
        }
    }
    static std::vector<std::string> bannerLines() {
        std::vector<std::string> lines;
        // With no banner or with several the list stays empty, so a caller's check for 3 lines
        // also proves that exactly one banner is on show. The cast below relies on that one child
        // being a group.
        if (fx().numChildren() != 1) return lines;
        collectTexts(static_cast<const platform::display::Group&>(*fx().children()[0]), lines);
        return lines;
    }
};

TEST_F(SetsTest, NewCardBannersCountTheCardsBeforeEachOne) {
    setsMessage(Value::array({cardSet("s1", 3)}));
    Value updated = cardSet("s1", 3);
    // The update marks c3 and c4 on top of the three unlocked before, which makes five.
    updated["cards"][3]["unlocked"] = true;
    updated["cards"][4]["unlocked"] = true;

    backend().emit("newCardsReceived", {{"_type", "new_cards"}, {"cards", {"c3", "c4", "zz"}}, {"updatedCardSets", Value::array({updated})}});
    EXPECT_EQ(heardCount("newCardsUnlocked"), 1u);
    EXPECT_EQ(game::ClientStateStore::getInstance().get(SetsManager::newCardsUnlockedKey), true);
    // The held set is replaced at once, so c4 reads as unlocked while its own banner is still
    // waiting its turn.
    EXPECT_EQ(sets().getSets()[0]["cards"][4]["unlocked"], true);
    ASSERT_EQ(banners(), 1u);
    // The first banner ends and the second starts within this one advance, so the count stays at 1
    // and does not drop to 0 between them.
    Runtime::getInstance().advance(bannerMs);
    EXPECT_EQ(banners(), 1u) << "the second banner follows the first";
    Runtime::getInstance().advance(bannerMs);
    EXPECT_EQ(banners(), 0u) << "an id in no set shows nothing";
}

TEST_F(SetsTest, BannerProgressTable) {
    struct Case {
        const char* name;
        std::vector<std::string> cards;
        // When false, the update repeats the held set unchanged, as if the card had been marked
        // earlier.
        bool updateMarksThem;
        std::vector<std::string> counts;  // each banner's "from/maximum" as it starts
    };
    // The starting count is the number unlocked in the update less the new cards not yet shown. In
    // the first case 5 - 2 gives 3 and then 5 - 1 gives 4; in the second c0 is one of the 3
    // already unlocked, so 3 - 1 gives 2.
    const std::vector<Case> cases = {
        {"two new cards of one set", {"c3", "c4"}, true, {"3/8", "4/8"}},
        {"already marked in the sets held", {"c0"}, false, {"2/8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sends the set with three unlocked cards anew, since the first case ends with five.
        setsMessage(Value::array({cardSet("s1", 3)}));
        Value updated = cardSet("s1", 3);
        if (c.updateMarksThem) {
            // Drops the leading letter to get the index: "c3" gives 3.
            for (const auto& id : c.cards) updated["cards"][std::stoi(id.substr(1))]["unlocked"] = true;
        }
        backend().emit("newCardsReceived", {{"cards", c.cards}, {"updatedCardSets", Value::array({updated})}});
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            const auto lines = bannerLines();
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[1], "Set s1");
            seen.push_back(lines[2]);
            // Stops one millisecond before the banner's end, when the count has already moved on;
            // the last millisecond further down removes it and brings on the next.
            Runtime::getInstance().advance(bannerMs - 1);
            ASSERT_EQ(bannerLines().size(), 3u) << "still on show";
            // stoi stops at the slash, so "3/8" gives 3 and the text after arrival must be "4/8".
            const int from = std::stoi(seen.back());
            EXPECT_EQ(bannerLines()[2], std::to_string(from + 1) + "/8") << "counted one further on arrival";
            Runtime::getInstance().advance(1);
        }
        EXPECT_EQ(seen, c.counts);
        EXPECT_EQ(banners(), 0u);
    }
}

TEST_F(SetsTest, BlockedBannersWaitUntilAllowed) {
    setsMessage(Value::array({cardSet("s1", 3)}));
    sets().blockNewCardNotifications();
    // Five unlocked cards are c0 to c4, so the update covers both new ones.
    backend().emit("newCardsReceived", {{"cards", {"c3", "c4"}}, {"updatedCardSets", Value::array({cardSet("s1", 5)})}});
    EXPECT_EQ(banners(), 0u);
    // Lifting the block shows the first waiting banner without any time passing; the second still
    // queues behind it.
    sets().allowNewCardNotifications();
    EXPECT_EQ(banners(), 1u);
    Runtime::getInstance().advance(bannerMs);
    EXPECT_EQ(banners(), 1u);
    Runtime::getInstance().advance(bannerMs);
    EXPECT_EQ(banners(), 0u);
}

TEST_F(SetsTest, NoUpdatedSetsChangesNothing) {
    setsMessage(Value::array({cardSet("s1", 3)}));
    // An empty list of updated sets makes the manager drop the whole message, although it names a
    // new card: no event, no stored flag, no banner.
    backend().emit("newCardsReceived", {{"cards", {"c3"}}, {"updatedCardSets", Value::array()}});
    EXPECT_EQ(heardCount("newCardsUnlocked"), 0u);
    EXPECT_TRUE(game::ClientStateStore::getInstance().get(SetsManager::newCardsUnlockedKey).is_null());
    EXPECT_EQ(banners(), 0u);
}

// A queued reward is granted if this process asked for it after the last sync. In the other cases
// the reward is dropped from the queue without a grant, and the callback still runs.
TEST_F(SetsTest, RewardsAreGrantedOnlyForARequestAfterTheLastSync) {
    struct Case {
        const char* name;
        bool request;
        bool syncAfterRequest;
        double granted;
    };
    const std::vector<Case> cases = {
        {"request after the last sync", true, false, 3},
        {"request before the last sync", true, true, 0},
        {"no request in this process", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::resetProcessState();
        // GoogleTest runs SetUp once per test, not per table row, so after the reset it is called
        // by hand.
        SetUp();
        // The list of heard events belongs to the fixture and outlives the reset; without this the
        // count of 1 below would fail from the second case on.
        heard.clear();
        if (c.request) sets().getRewardForSetId("s1");
        settle();
        if (c.syncAfterRequest) {
            // A high sequence number arrives and is then recorded as the last sync, which makes
            // the request above count as older.
            receive({{{"_type", "sequence"}, {"sequence", 100000}}});
            backend().setLastSyncSequence();
        }
        // Keeps the reward queued, so that the explicit processPendingRewards call below is what
        // handles it.
        sets().handleRewardsAutomatically(false);
        rewardAnswer(3);
        EXPECT_EQ(heardCount("cardSetRewardReceied"), 1u);
        const double before = potions();
        int calls = 0;
        sets().processPendingRewards([&calls] { ++calls; });
        Runtime::getInstance().advance(rewardPlayMs);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(potions() - before, c.granted);
        EXPECT_TRUE(sets().getPendingRewards().empty());
    }
}

TEST_F(SetsTest, SetsMessageProcessesQueuedRewardsOnlyWhenAutomatic) {
    sets().getRewardForSetId("s1");
    settle();
    // With automatic handling off, the sets message that follows leaves the reward in the queue,
    // however long the clock runs.
    sets().handleRewardsAutomatically(false);
    rewardAnswer(2);
    setsMessage(Value::array({cardSet("s1", 8)}));
    Runtime::getInstance().advance(rewardPlayMs);
    EXPECT_EQ(potions(), 0);
    EXPECT_EQ(sets().getPendingRewards().size(), 1u);

    // The same kind of message now works through the queue, and the two potions held back above
    // arrive.
    sets().handleRewardsAutomatically(true);
    setsMessage(Value::array({cardSet("s1", 8)}));
    Runtime::getInstance().advance(rewardPlayMs);
    EXPECT_EQ(potions(), 2);
    setsMessage(Value::array({cardSet("s1", 8)}));
    Runtime::getInstance().advance(rewardPlayMs);
    EXPECT_EQ(potions(), 2) << "a second processing grants nothing";
    EXPECT_EQ(heardCount("setsReceived"), 3u);
}

TEST_F(SetsTest, WithoutAPresenterNoBannerShowsAndTheRewardsStayPending) {
    // SetUp installed a presenter, so it has to be taken away here. The data side still works
    // without one: the event for new cards is heard, and just the display is missing.
    SetsManager::setPresenter(nullptr);
    setsMessage(Value::array({cardSet("s1", 3)}));
    backend().emit("newCardsReceived", {{"cards", {"c3"}}, {"updatedCardSets", Value::array({cardSet("s1", 4)})}});
    EXPECT_EQ(heardCount("newCardsUnlocked"), 1u);
    EXPECT_EQ(banners(), 0u);
    sets().handleRewardsAutomatically(false);
    rewardAnswer(2);
    int calls = 0;
    sets().processPendingRewards([&calls] { ++calls; });
    // The callback runs at once, with no time advanced, so a caller waiting on it can go on. The
    // reward is kept for a later attempt.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sets().getPendingRewards().size(), 1u);
    EXPECT_EQ(potions(), 0);
}

TEST_F(SetsTest, UpdatedSetsReplaceByIdAndUnknownOnesAreAppended) {
    // Two objects in braces form a JSON array. With a single element the braces may be read as a
    // copy of that element, which is why other tests spell out Value::array.
    setsMessage({cardSet("s1", 0), cardSet("s2", 0)});
    sets().updateSets({cardSet("s2", 4), cardSet("s3", 1)});
    const Value& held = sets().getSets();
    // s2 is replaced in its place at index 1, s3 goes to the end, and s1, which the update does
    // not mention, stays as it was.
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0]["cards"][0]["unlocked"], false);
    EXPECT_EQ(held[1]["cards"][3]["unlocked"], true);
    EXPECT_EQ(held[2]["id"], "s3");
}

TEST_F(SetsTest, PlayedAnimationsKeepEverySet) {
    // Before an animation is recorded the whole record is null, while the record of a single set
    // is already an empty object.
    EXPECT_TRUE(sets().getPlayedAnimations().is_null());
    EXPECT_EQ(sets().getPlayedAnimationsInSet("s1"), Value::object());
    sets().addPlayedAnimationToSet("c1", "s1");
    sets().addPlayedAnimationToSet("c2", "s2");
    // The second call must add s2 beside s1 and not replace it. The parentheses keep the macro
    // from splitting the value at its commas.
    EXPECT_EQ(sets().getPlayedAnimations(), (Value{{"s1", {{"c1", true}}}, {"s2", {{"c2", true}}}}));
    EXPECT_EQ(sets().getPlayedAnimationsInSet("s2"), (Value{{"c2", true}}));
}

}  // namespace
