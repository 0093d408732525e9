// The player's own user record: the last `user` message of the backend plus the changes the
// client makes at once, before the backend confirms them (experience, levels, attribute points,
// currencies, mana and stamina, items, card pieces). Every new `user` message replaces the record
// whole, local changes included.
//
// The manager owns the record and hands out the shared record itself (`getUserData()`); others
// read it through the getters. Every change is announced at once:
//   "userDataUpdated"              the record (no data when coins change)
//   "userDataUpdatedAfter",
//   "userDataUpdatedAfterLevelUp"  the record, after attribute points were spent
//   "cardPiecesUpdated"            the record, after a card-piece count changed
//
// Mana and stamina come back one point per `restore` interval of the game-data model; each
// regeneration timer restarts on every change of its value, so a point always arrives one full
// interval after the previous change.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game {

class UserManager : public qvlib::EventDispatcher, public qvlib::EventListener {
public:
    static constexpr std::size_t minimumDices = 40;
    static constexpr const char* defaultPortrait = "assets/gfx/hud/deckedit/cardslot_question01_thumb.png";

    static UserManager& getInstance();
    static void resetForTests();
    ~UserManager() override;

    // --- record and identity ---
    // The player's own `user` message (the backend client's hook).
    void updateUser(const std::shared_ptr<Value>& user);
    std::shared_ptr<Value> getUserData() const { return userData_; }
    Value getUserId() const { return field("id"); }
    Value getUserName() const { return field("name"); }
    Value getFacebookId() const { return field("fbId"); }
    // `level` exactly as stored.
    Value getUserLevel() const { return field("level"); }
    double getHealth() const;
    bool isUserRenamable() const { return field("renameable") == true; }
    void changeUserName(const std::string& name);
    void setPortrait(const std::string& image);
    // `portrait`, else the default portrait image.
    std::string getPortrait() const;
    void setCompletedQuests(double count);
    double getCompletedQuests() const;
    void incrementEnhanceCount();
    void incrementEvolveCount();
    double getEnhanceCount();
    double getEvolveCount();
    bool knowsCard(const Value& templateId) const;
    void addKnownCard(const Value& templateId);
    // `unlockedFeatures`, or a new empty map.
    Value getUnlockedGameFeatures() const;
    bool leagueUnlocked() const;
    // Opens the leagues for the player in the user record (`unlockedFeatures.leagues`), so that
    // `leagueUnlocked()` gives true; the backend's next user record confirms it. Nothing happens
    // when they are open already.
    void unlockLeague();
    int getUnlockedDeckSLotsCount() const;

    // --- levels and attributes ---
    double getXp() const;
    double getLevel() const;
    double getMinXp() const;
    double getMaxXp() const;
    double getMaxLevel();
    bool isMaxLevelReached();
    void checkLevelUp();
    void addXp(double amount);
    // Spends attribute points on the three attributes (counts of points); the sequence number
    // of the command, none when nothing was sent.
    std::optional<long long> levelUp(double stamina, double mana, double hp);
    double getAttributePoints() const;
    // `playerDefaults.attributeData`, null without a model.
    Value getLevelupConfig() const;

    // --- tutorial state and the backend's random numbers ---
    void setTutorialState(const Value& state);
    Value getTutorialState() const { return field("tutorialv2"); }
    // The backend client's hook for the message `dices`.
    void updateDices(const Value& numbers);
    std::optional<double> getNextDice();
    void checkDices();

    // --- mana and stamina ---
    double getMana() const;
    double getMaxMana() const;
    double getStamina() const;
    double getMaxStamina() const;
    void addMana(double amount);
    void addStamina(double amount);
    void processAllTimer();
    void cancelManaTimer();
    void cancelStaminaTimer();

    // --- coins, gems and tokens ---
    // `coins` as stored.
    Value getCoins() const { return field("coins"); }
    double getGems() const;
    void addCoins(double amount);
    void addGems(double amount);
    // A price {amount, currency}; only "gems" and "coins" are spent.
    void reduceMoney(const Value& cost);
    double getTokens() const { return 0; }
    void cheatCoins(double amount);
    void cheatGems(double amount);

    // --- inventory and potions ---
    double getItemCount(const std::string& item) const;
    bool addItem(const std::string& item, double delta);
    void useStaminaPotion();
    void useManaPotion();
    Value getInventoryData();

    // --- card pieces ---
    double getCardPieceCount(const Value& templateId) const;
    // Template id -> count, only the counts above 0.
    Value getCardPieces() const;
    void addCardPiece(const Value& templateId, double count);
    void setCardPieceCount(const Value& templateId, double count);
    void destroyAllCardPieces(const Value& templateId);
    double getOverallCardpieceCount() const;

    // --- PvP counters ---
    void addPvPMatchWon();
    void addPvPMatchLost();
    double getPvpMatchesCount() const;

private:
    enum class Regenerating { mana, stamina };

    UserManager();
    Value field(const std::string& name) const;
    double number(const std::string& name) const;
    void setNumber(const std::string& name, double value);
    void emitUpdated() { emit("userDataUpdated", *userData_); }
    void changeRegenerating(Regenerating kind, double amount);
    void restartTimer(Regenerating kind);
    void cancelTimer(Regenerating kind);
    void refillAfterPotion(const std::string& item, Regenerating kind);
    void changeCardPieces(const Value& templateId, double count);
    void addPvPMatch(const char* counter);

    std::shared_ptr<Value> userData_ = std::make_shared<Value>(Value::object());
    std::optional<platform::runtime::Lifetime::Id> staminaTimer_;
    std::optional<platform::runtime::Lifetime::Id> manaTimer_;
    std::optional<double> maxLevel_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game
