/*
 * Drives the feature manager through backend messages and watches the events it emits, the popups
 * it opens and the commands it sends. A user record replaces the whole feature map, while an
 * unlock message adds to it, emits gameFeatureUnlocked and, for some features, opens a popup.
 * Confirming that popup emits the feature's own event and may store a flag in the client state.
 */
#include "game/gamefeaturemanager.h"

#include "game/clientstatestore.h"
#include "game/usermanager.h"
#include "player_backend.h"
#include "ui/common/nav_controllerv3.h"

namespace {

using game::GameFeatureManager;

constexpr const char* popupOverlay = "ui.screens.overlays.unlock_feature_popup_overlay";

class GameFeatureManagerTest : public player_tests::PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        recordOverlays({popupOverlay});
        listen(features(), {"gameFeatureUnlocked", "enhanceEvolveUnlocked", "pvpUnlocked", "leaguesUnlocked",
                            "deckSlotUnlocked", "landingPageUnlocked"});
    }

    GameFeatureManager& features() { return GameFeatureManager::getInstance(); }
    ui::common::NavControllerV3& nav() { return ui::common::NavControllerV3::getInstance(); }

    void userRecord(const Value& unlocked) {
        receive({{{"_type", "user"}, {"id", "42"}, {"unlockedFeatures", unlocked}}});
    }
    void unlockMessage(const Value& ids) {
        receive({{{"_type", "unlock_game_feature"}, {"features", ids}}});
    }
    // Confirms the popup at `index` of the popups shown, which then closes.
    void confirm(std::size_t index) {
        // `index` counts through the popups shown since the list was last cleared, not the open
        // ones. A wrong index or a popup without okCallback throws from at() instead of passing
        // unnoticed.
        shown.at(index).callbacks.at("okCallback")();
        nav().popOverlay();
    }
};

TEST_F(GameFeatureManagerTest, EachPopupHasItsTextsAndItsConfirmation) {
    struct Case {
        const char* feature;
        const char* header;
        const char* body;
        const char* image;
        bool flyToDeck;
        const char* clientStateKey;  // nullptr: none
        const char* event;
    };
    const Case cases[] = {
        {"evolve", "Card Fusing Unlocked!", "Combine two identical cards to power up.", "unlock_fuse.png", true,
         "evolve", "enhanceEvolveUnlocked"},
        {"enhance", "Card Training Unlocked!", "Sacrifice weak cards to level strong cards up.", "unlock_train.png",
         true, "enhance", "enhanceEvolveUnlocked"},
        {"pvp", "Arena Unlocked!", "Fight against other player", "unlock_pvp.png", false, nullptr, "pvpUnlocked"},
        {"leagues", "Leagues Unlocked!", "Get to the Top!", "unlock_pvp.png", false, nullptr, "leaguesUnlocked"},
        {"cardslot3", "Card Slot Unlocked!", "Your deck can now hold 3 cards.", "unlock_cardslot.png", true,
         "unlock_cardslot3", "deckSlotUnlocked"},
    };
    // Two slots are open before the loop, so cardslot3 is the third and its text speaks of 3
    // cards.
    userRecord({{"cardslot1", true}, {"cardslot2", true}});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        unlockMessage({c.feature});
        ASSERT_EQ(shown.size(), i + 1) << c.feature;
        EXPECT_EQ(shown[i].name, popupOverlay);
        const Value& popup = shown[i].params["featureUnlockedPopup"];
        EXPECT_EQ(popup["headerTxt"], c.header);
        EXPECT_EQ(popup["textBody"], c.body);
        EXPECT_EQ(popup["warningImageSrc"], std::string("assets/gfx/hud/rewardanimation/unlocks/") + c.image);
        EXPECT_EQ(popup["flyToDeck"], c.flyToDeck);

        // Drops the gameFeatureUnlocked event of the message, so the single event left comes from
        // the confirmation.
        heard.clear();
        confirm(i);
        ASSERT_EQ(heard.size(), 1u) << c.feature;
        EXPECT_EQ(heard[0].first, c.event);
        EXPECT_EQ(heard[0].second, Value::object());
        // Every case with a key expects exactly one command, so this relies on sent() handing out
        // only what was sent since its last call.
        const auto commands = sent();
        if (c.clientStateKey) {
            EXPECT_EQ(game::ClientStateStore::getInstance().get(c.clientStateKey), true);
            ASSERT_EQ(commands.size(), 1u);
            EXPECT_EQ(commands[0].path, std::string("clientstore/") + c.clientStateKey);
            EXPECT_EQ(commands[0].body["data"], "true");
        } else {
            EXPECT_TRUE(commands.empty()) << c.feature;
        }
    }
}

TEST_F(GameFeatureManagerTest, AFeatureIsUnlockedOnce) {
    // The same id twice in one message gives one event and one popup. Shown and queued popups are
    // added up, so a second one waiting in the queue would be noticed as well.
    unlockMessage({"pvp", "pvp"});
    EXPECT_EQ(heardCount("gameFeatureUnlocked"), 1u);
    EXPECT_EQ(heard[0].second, Value({{"feature", "pvp"}}));
    EXPECT_EQ(shown.size() + nav().queuedOverlays().size(), 1u);
    EXPECT_TRUE(features().isGameFeatureUnlocked("pvp"));
}

TEST_F(GameFeatureManagerTest, APopupTheGameClosedOnComesAgainAtTheNextStart) {
    // A start: a new manager, and the backend's record with the features it has opened.
    const auto nextStart = [this](const Value& unlocked) {
        // Only navigation, the recorded popups and the manager start afresh here, so the memory of
        // a confirmed popup has to live outside the manager. The listener hung on the old manager
        // and is attached to the new one before the record arrives, since the record is what
        // brings the popup back.
        nav().reset();
        shown.clear();
        GameFeatureManager::resetForTests();
        listen(features(), {"pvpUnlocked"});
        userRecord(unlocked);
    };
    userRecord(Value::object());
    unlockMessage({"enhance"});
    ASSERT_EQ(shown.size(), 1u);
    confirm(0);
    unlockMessage({"pvp"});  // the game closes on this one
    ASSERT_EQ(shown.size(), 2u);

    // Both features are open in the record, but enhance was confirmed, so pvp alone is shown.
    nextStart({{"enhance", true}, {"pvp", true}});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].params["featureUnlockedPopup"]["headerTxt"], "Arena Unlocked!");
    heard.clear();
    confirm(0);
    EXPECT_EQ(heardCount("pvpUnlocked"), 1u);

    nextStart({{"enhance", true}, {"pvp", true}});
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(nav().queuedOverlays().empty());
}

TEST_F(GameFeatureManagerTest, TheLandingPageIsAnnouncedWithoutPopup) {
    unlockMessage({"landing_page", "skip_fight"});
    // landing_page gives two events, the general one and then its own; skip_fight gives just the
    // general one.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, "gameFeatureUnlocked");
    EXPECT_EQ(heard[1].first, "landingPageUnlocked");
    EXPECT_EQ(heard[2].second, Value({{"feature", "skip_fight"}}));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(nav().queuedOverlays().empty());
}

TEST_F(GameFeatureManagerTest, TheLockedLandingPageForwardsToTheWorldMap) {
    const std::string landing = "ui.screens.landingpage.landingpage_screen";
    EXPECT_FALSE(features().isSceneUnlocked(landing));
    EXPECT_EQ(features().getFallbackScene(landing), "ui.screens.map2.map2_screen");
    EXPECT_TRUE(features().isSceneUnlocked("ui.screens.deck.deck_screen"));
    // A scene that isn't locked is its own fallback, so the result can be used without first
    // asking whether it is unlocked.
    EXPECT_EQ(features().getFallbackScene("ui.screens.deck.deck_screen"), "ui.screens.deck.deck_screen");
    unlockMessage({"landing_page"});
    EXPECT_TRUE(features().isSceneUnlocked(landing));
}

TEST_F(GameFeatureManagerTest, ManaIsAlwaysUnlockedAndTheMapIsTheRecords) {
    EXPECT_TRUE(features().isGameFeatureUnlocked("mana"));  // before any user record
    userRecord({{"pvp", false}});
    EXPECT_TRUE(features().isGameFeatureUnlocked("mana"));
    EXPECT_FALSE(features().isGameFeatureUnlocked("pvp"));
    unlockMessage({"leagues"});
    const Value& record = *game::UserManager::getInstance().getUserData();
    // The unlocks end up in the user record itself: mana is added to the map received and leagues
    // joins it, while the false for pvp is kept.
    EXPECT_EQ(record["unlockedFeatures"], Value({{"pvp", false}, {"mana", true}, {"leagues", true}}));
    EXPECT_TRUE(game::UserManager::getInstance().leagueUnlocked());
    // The order is not relied on, hence the sort. The list is made of the map's keys: pvp is in it
    // though its value is false.
    auto ids = features().getUnlockedGameFeaturesIndexList();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"leagues", "mana", "pvp"}));
}

TEST_F(GameFeatureManagerTest, AnUnlockLastsUntilTheNextUserRecord) {
    receive({{{"_type", "user"}, {"id", "42"}}});  // no feature map
    unlockMessage({"evolve"});
    EXPECT_TRUE(features().isGameFeatureUnlocked("evolve"));
    // The new record replaces the old one whole, and with it the feature that was added locally.
    receive({{{"_type", "user"}, {"id", "42"}}});
    EXPECT_FALSE(features().isGameFeatureUnlocked("evolve"));
}

TEST_F(GameFeatureManagerTest, DeckSlotsAreCountedFromTheFeatures) {
    // Slots 1, 2 and 4 are true, which makes 3: the gap at slot 3 doesn't stop the count, and the
    // false of slot 5 isn't counted.
    userRecord({{"cardslot1", true}, {"cardslot2", true}, {"cardslot4", true}, {"cardslot5", false}});
    EXPECT_EQ(game::UserManager::getInstance().getUnlockedDeckSLotsCount(), 3);
}

}  // namespace
