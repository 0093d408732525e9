/*
 * Holds the player's record as one JSON object and edits it in place, so getters show a local
 * change at once. Numeric fields go through number() and setNumber(), which read a missing or
 * unusable value as 0. Gained experience runs into checkLevelUp(), which raises the level, grants
 * attribute points and refills mana and stamina through changeRegenerating(). That method also
 * restarts the regeneration timer, whose tick calls it again with one point. The level table, the
 * regeneration intervals and the gain per attribute point come from the metadata model, so code
 * that needs them must cope with a model that has not arrived.
 */
#include "game/usermanager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/gamefeaturemanager.h"
#include "game/numbervalue.h"
#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/mathutils.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/common/overlayhelper.h"

namespace game {

namespace {


using UserManagerSlot = platform::Singleton<UserManager>;

using server::backend;

// A field read "as a number": numbers as they are, texts that hold a number converted, anything
// else none.
std::optional<double> toNumber(const Value& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    // strtod leaves the end pointer at the start when it could convert nothing; without this test
    // such a text would pass for the number 0.
    if (end == text.c_str()) return std::nullopt;
    while (*end == ' ' || *end == '\t' || *end == '\n') ++end;
    // Trailing blanks are skipped first, so "12 " gives 12, while "12abc" stops at the "a" and
    // gives none.
    return *end == '\0' ? std::optional<double>(parsed) : std::nullopt;
}

double asNumberOr(const Value& value, double fallback) { return toNumber(value).value_or(fallback); }

using qvlib::member;

// The metadata model's record at playerDefaults.<name> / restore.<name>, or null.
Value modelField(const char* record, const char* name) {
    const auto model = server::MetadataManager::getInstance().getMetadata();
    if (!model) return Value();
    return member(member(*model, record), name);
}

// The entries of the level table; empty without a model or table.
Value levelTable() {
    const Value table = modelField("playerDefaults", "level");
    return table.is_array() ? table : Value::array();
}

// The `xp` of level entry number `index` (counting from 1), 0 when missing.
double levelEntryXp(double index) {
    // The table is copied out of the model here, so the entry read below stays valid even if the
    // model is replaced meanwhile.
    const Value table = levelTable();
    if (index < 1 || index > static_cast<double>(table.size())) return 0;
    return asNumberOr(member(table[static_cast<std::size_t>(index) - 1], "xp"), 0);
}

// JSON object keys are texts, so a template id of another type needs a text form before it can
// index the card pieces.
std::string key(const Value& templateId) { return qvlib::logging::textForm(templateId); }

}  // namespace

UserManager& UserManager::getInstance() {
    // The constructor is private; the lambda is written inside a member function and therefore may
    // call it.
    return UserManagerSlot::get([] { return new UserManager(); });
}

void UserManager::resetForTests() { UserManagerSlot::reset(); }

UserManager::UserManager() {
    // The regeneration intervals live in the model, so a new model restarts both timers with its
    // values. This also starts them for the first time when the manager was created before a model
    // was there.
    setHandler("metadataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) {
        restartTimer(Regenerating::stamina);
        restartTimer(Regenerating::mana);
    });
    subscribeTo(server::MetadataManager::getInstance(), "metadataUpdated");
    restartTimer(Regenerating::stamina);
    restartTimer(Regenerating::mana);
}

UserManager::~UserManager() {
    cancelStaminaTimer();
    cancelManaTimer();
}

// Gives a copy, not a reference into the record: changing the result leaves the record as it was,
// and a result kept by the caller does not follow later changes. Code that edits a nested map or
// list takes a reference from userData_ instead.
Value UserManager::field(const std::string& name) const { return member(*userData_, name); }

double UserManager::number(const std::string& name) const { return asNumberOr(field(name), 0); }

void UserManager::setNumber(const std::string& name, double value) { (*userData_)[name] = numberValue(value); }

// --- record and identity ---

void UserManager::updateUser(const std::shared_ptr<Value>& user) {
    // Rejecting null here keeps userData_ non-null for the manager's whole life, as it starts with
    // an empty object; the other methods dereference it without a check.
    if (!user || !user->is_object()) {
        qvlib::logging::getLogger("USER").warn("Ignoring a user record that is not a record");
        return;
    }
    // The pointer is shared, not copied, so local changes are written into the very object the
    // caller passed in.
    userData_ = user;
    emitUpdated();
    // The new record may already hold enough experience for a higher level, or unspent attribute
    // points, so it is checked right after listeners have heard of it.
    checkLevelUp();
}

double UserManager::getHealth() const { return number("hp"); }

void UserManager::changeUserName(const std::string& name) {
    backend().setName(name);
    (*userData_)["renameable"] = false;
    (*userData_)["name"] = name;
    emitUpdated();
}

void UserManager::setPortrait(const std::string& image) { (*userData_)["portrait"] = image; }

std::string UserManager::getPortrait() const {
    const Value& portrait = field("portrait");
    // An empty portrait (the social login was left) counts as none.
    return portrait.is_string() && !portrait.get_ref<const std::string&>().empty() ? portrait.get<std::string>()
                                                                                   : defaultPortrait;
}

void UserManager::setCompletedQuests(double count) { setNumber("questsCompleted", count); }

double UserManager::getCompletedQuests() const { return number("questsCompleted"); }

void UserManager::incrementEnhanceCount() { setNumber("enhanceCount", getEnhanceCount() + 1); }

void UserManager::incrementEvolveCount() { setNumber("evolveCount", getEvolveCount() + 1); }

double UserManager::getEnhanceCount() {
    // The first read stores the 0 in the record, which is why this getter is not const.
    // incrementEnhanceCount() relies on it and so goes from a missing field to 1.
    if (field("enhanceCount").is_null()) setNumber("enhanceCount", 0);
    return number("enhanceCount");
}

double UserManager::getEvolveCount() {
    if (field("evolveCount").is_null()) setNumber("evolveCount", 0);
    return number("evolveCount");
}

// Ids are compared as JSON values, so the type counts too: the number 7 does not match the text
// "7".
bool UserManager::knowsCard(const Value& templateId) const {
    const Value& known = field("knownCards");
    return known.is_array() && std::find(known.begin(), known.end(), templateId) != known.end();
}

void UserManager::addKnownCard(const Value& templateId) {
    // Keeps the list free of duplicates, however often pieces of the same card are added.
    if (knowsCard(templateId)) return;
    Value& known = (*userData_)["knownCards"];
    if (!known.is_array()) known = Value::array();
    known.push_back(templateId);
}

Value UserManager::getUnlockedGameFeatures() const {
    const Value& features = field("unlockedFeatures");
    return features.is_object() ? features : Value::object();
}

bool UserManager::leagueUnlocked() const { return member(field("unlockedFeatures"), "leagues") == true; }

void UserManager::unlockLeague() {
    if (leagueUnlocked()) return;
    Value& features = (*userData_)["unlockedFeatures"];
    if (!features.is_object()) features = Value::object();
    features["leagues"] = true;
    // Sent without the record, so a listener has to read the new state through the getters.
    emit("userDataUpdated");
}

int UserManager::getUnlockedDeckSLotsCount() const {
    auto& features = GameFeatureManager::getInstance();
    int count = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        // Asks for the features "cardslot1" to "cardslot5", so the result lies between 0 and 5.
        if (features.isGameFeatureUnlocked("cardslot" + std::to_string(slot))) ++count;
    }
    return count;
}

// --- levels and attributes ---

double UserManager::getXp() const { return number("xp"); }

double UserManager::getLevel() const { return asNumberOr(field("level"), 1); }

// Entry n of the table holds the experience at which level n ends. Level 3 therefore starts at the
// value of entry 2 and ends at that of entry 3, while level 1 has no entry before it and starts at
// 0.
double UserManager::getMinXp() const { return getLevel() <= 1 ? 0 : levelEntryXp(getLevel() - 1); }

double UserManager::getMaxXp() const { return levelEntryXp(getLevel()); }

double UserManager::getMaxLevel() {
    if (maxLevel_) return *maxLevel_;
    const Value table = levelTable();
    // Without a level table there is nothing to remember yet: a later model still sets it.
    if (table.empty()) return 0;
    double highest = 0;
    // Takes the highest `level` found, so the order of the entries does not matter here. The
    // result is remembered, and later models do not change it.
    for (const auto& entry : table) highest = std::max(highest, asNumberOr(member(entry, "level"), 0));
    maxLevel_ = highest;
    return highest;
}

// Without a level table the maximum is 0, so this gives true and addXp() adds nothing until a
// model is there.
bool UserManager::isMaxLevelReached() { return !(getLevel() < getMaxLevel()); }

// Walks the table upwards and gains one level per entry passed, so a single large gain can raise
// several levels. With entries at 100, 250 and 500, experience 260, level 1 and a maximum of at
// least 3, the first entry leads to level 2, the second to level 3, and the third ends the loop.
void UserManager::checkLevelUp() {
    if (!server::MetadataManager::getInstance().isMetadataAvailable()) return;
    const Value table = levelTable();
    bool gained = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto entryXp = toNumber(member(table[i], "xp"));
        if (!entryXp) continue;
        const double step = static_cast<double>(i) + 2;  // the level this entry leads to
        // The level is read again on every pass because the body raises it. Entries that lead to a
        // level already reached fail the second test, so their points are not granted twice.
        if (*entryXp <= getXp() && step > getLevel() && !isMaxLevelReached()) {
            setNumber("level", getLevel() + 1);
            setNumber("attributePoints", getAttributePoints() + asNumberOr(member(table[i], "attributePoints"), 0));
            gained = true;
            // Adding the full maximum fills the value whatever it was before, since the sum is
            // capped at that maximum.
            addStamina(getMaxStamina());
            addMana(getMaxMana());
        }
        // Relies on experience rising from entry to entry: once one is out of reach, the rest are
        // not looked at.
        if (*entryXp > getXp()) break;
    }
    // Placed after the loop so that several levels gained together push one overlay. Unspent
    // points from earlier are reason enough to push it as well.
    if (gained || getAttributePoints() > 0) ui::common::overlayhelper::pushLevelupOverlay();
}

void UserManager::addXp(double amount) {
    if (isMaxLevelReached()) return;
    setNumber("xp", getXp() + amount);
    checkLevelUp();
    // checkLevelUp() announces the record only when a level is gained, so this call makes sure
    // listeners also hear of plain experience.
    emitUpdated();
}

std::optional<long long> UserManager::levelUp(double stamina, double mana, double hp) {
    // A player exactly at the maximum level may still spend points. Without a level table the
    // maximum is 0, so nothing is spent or sent.
    if (getLevel() > getMaxLevel()) return std::nullopt;
    const Value config = getLevelupConfig();
    // Spends up to `requested` points on the attribute; the gain, after `apply` has taken it.
    const auto spend = [this, &config](double requested, const char* attribute, const auto& apply) {
        // The attributes are served in the order stamina, mana, hp, each from what the ones before
        // left over. With 5 points and requests of 3 and 4, stamina takes 3 and mana the remaining
        // 2.
        const double points = std::min(requested, getAttributePoints());
        const double gain = points * asNumberOr(member(config, attribute), 0);
        // Without a configured gain for the attribute, or with no points to spend, the player
        // keeps the points and nothing changes.
        if (gain <= 0) return;
        apply(gain);
        setNumber("attributePoints", getAttributePoints() - points);
    };
    spend(stamina, "stamina", [this](double gain) {
        // The maximum has to grow before the current value does, or the cap in
        // changeRegenerating() would cut the gain off for a player who is already full.
        setNumber("maxStamina", getMaxStamina() + gain);
        addStamina(gain);
    });
    spend(mana, "mana", [this](double gain) {
        setNumber("maxMana", getMaxMana() + gain);
        addMana(gain);
    });
    spend(hp, "hp", [this](double gain) { setNumber("hp", getHealth() + gain); });
    const server::Sequence sent = backend().levelUp(numberValue(stamina), numberValue(mana), numberValue(hp));
    emit("userDataUpdatedAfter", *userData_);
    emit("userDataUpdatedAfterLevelUp", *userData_);
    return sent;
}

double UserManager::getAttributePoints() const { return number("attributePoints"); }

Value UserManager::getLevelupConfig() const { return modelField("playerDefaults", "attributeData"); }

// --- tutorial state and the backend's random numbers ---

void UserManager::setTutorialState(const Value& state) {
    (*userData_)["tutorialv2"] = state;
    backend().setTutorialState(state);
}

void UserManager::updateDices(const Value& numbers) {
    Value& dices = (*userData_)["dices"];
    if (!dices.is_array()) dices = Value::array();
    if (!numbers.is_array()) {
        qvlib::logging::getLogger("USER").warn("Ignoring dices that are not a list");
        return;
    }
    // New numbers go behind those still waiting, and getNextDice() takes from the front, so they
    // are used in the order received.
    for (const auto& dice : numbers) dices.push_back(dice);
}

std::optional<double> UserManager::getNextDice() {
    Value& dices = (*userData_)["dices"];
    if (!dices.is_array()) dices = Value::array();
    while (!dices.empty()) {
        const auto dice = toNumber(dices.front());
        // Removed before it is judged, so an entry that is not a number cannot block the queue.
        // The loop moves on to the next one and gives none once the list is empty.
        dices.erase(dices.begin());
        if (dice) return dice;
        qvlib::logging::getLogger("USER").warn("Skipping a dice that is not a number");
    }
    return std::nullopt;
}

void UserManager::checkDices() {
    const Value& dices = field("dices");
    // A stock of 39 asks the backend for more, a stock of 40 does not; a missing list counts as 0.
    if ((dices.is_array() ? dices.size() : 0) < minimumDices) backend().requestDices();
}

// --- mana and stamina ---

double UserManager::getMana() const { return number("mana"); }
double UserManager::getMaxMana() const { return number("maxMana"); }
double UserManager::getStamina() const { return number("stamina"); }
double UserManager::getMaxStamina() const { return number("maxStamina"); }

void UserManager::addMana(double amount) { changeRegenerating(Regenerating::mana, amount); }

void UserManager::addStamina(double amount) { changeRegenerating(Regenerating::stamina, amount); }

// The one path by which current mana and stamina change, for spending, refills and timer ticks
// alike. The result is held between 0 and the maximum: 95 of 100 plus 10 gives 100, and 5 minus 8
// gives 0. The timer restarts even when the cap leaves the value unchanged.
void UserManager::changeRegenerating(Regenerating kind, double amount) {
    const bool mana = kind == Regenerating::mana;
    const double current = mana ? getMana() : getStamina();
    const double maximum = mana ? getMaxMana() : getMaxStamina();
    setNumber(mana ? "mana" : "stamina", qvlib::utils::MathUtil::cap(current + amount, 0, maximum));
    emitUpdated();
    restartTimer(kind);
}

void UserManager::processAllTimer() {
    restartTimer(Regenerating::mana);
    restartTimer(Regenerating::stamina);
}

void UserManager::cancelManaTimer() { cancelTimer(Regenerating::mana); }

void UserManager::cancelStaminaTimer() { cancelTimer(Regenerating::stamina); }

void UserManager::cancelTimer(Regenerating kind) {
    auto& timer = kind == Regenerating::mana ? manaTimer_ : staminaTimer_;
    if (timer) lifetime_.cancel(*timer);
    // Clearing the id makes a second cancel do nothing, which matters because the destructor and
    // restartTimer() cancel without asking whether a timer runs.
    timer.reset();
}

void UserManager::restartTimer(Regenerating kind) {
    const bool mana = kind == Regenerating::mana;
    const auto seconds = toNumber(modelField("restore", mana ? "mana" : "stamina"));
    // The old timer goes before the interval is judged, so a model without one stops regeneration,
    // and at most one timer runs for each kind.
    cancelTimer(kind);
    if (!seconds) return;
    (mana ? manaTimer_ : staminaTimer_) =
        lifetime_.repeatWithDelay(*seconds * 1000, 0, *this, &UserManager::changeRegenerating, kind, 1.0);
}

// --- coins, gems and tokens ---

double UserManager::getGems() const { return number("gems"); }

void UserManager::addCoins(double amount) {
    setNumber("coins", number("coins") + amount);
    emit("userDataUpdated");
}

void UserManager::addGems(double amount) {
    setNumber("gems", getGems() + amount);
    emitUpdated();
}

void UserManager::reduceMoney(const Value& cost) {
    const Value& currency = member(cost, "currency");
    const double amount = asNumberOr(member(cost, "amount"), 0);
    // A price is paid as a negative gain: 50 gems become addGems(-50). Whether the player can
    // afford it is not checked here, so the caller must do that first.
    if (currency == "gems") addGems(-amount);
    else if (currency == "coins") addCoins(-amount);
}

void UserManager::cheatCoins(double amount) {
    addCoins(amount);
    backend().cheatCoins(numberValue(amount));
}

void UserManager::cheatGems(double amount) {
    addGems(amount);
    backend().cheatGems(numberValue(amount));
}

// --- inventory and potions ---

double UserManager::getItemCount(const std::string& item) const {
    return asNumberOr(member(member(field("inventory"), item), "count"), 0);
}

// Gives false when something is to be taken from a count of 0 or less; the count then stays as it
// is. A delta of 0 gives true without an event. An unknown item first gets an entry with count 0,
// which stays in the record even when the call fails.
bool UserManager::addItem(const std::string& item, double delta) {
    Value& inventory = (*userData_)["inventory"];
    if (!inventory.is_object()) inventory = Value::object();
    Value& entry = inventory[item];
    if (!entry.is_object()) entry = {{"count", 0}};
    const double count = asNumberOr(member(entry, "count"), 0);
    if (delta > 0 || (delta < 0 && count > 0)) {
        entry["count"] = numberValue(count + delta);
        emitUpdated();
    } else if (delta < 0) {
        qvlib::logging::DebugLogger::getInstance().warn(
            {"Warning: Not possible to use item because current Count: " + qvlib::logging::textForm(numberValue(count))});
        return false;
    }
    return true;
}

void UserManager::refillAfterPotion(const std::string& item, Regenerating kind) {
    backend().useInventoryItem(item);
    const bool mana = kind == Regenerating::mana;
    // Adds just what is missing: at 30 of 100 the amount is 70. The caller must already have taken
    // the potion from the inventory, as this method does not touch the count.
    changeRegenerating(kind, mana ? getMaxMana() - getMana() : getMaxStamina() - getStamina());
    restartTimer(kind);
    emitUpdated();
}

void UserManager::useStaminaPotion() {
    // The potion is taken first; when none is left the backend is not told and stamina stays as it
    // is.
    if (!addItem("stamina_potion", -1)) return;
    qvlib::logging::log().msg("usermanager:useStaminaPotion()");
    refillAfterPotion("stamina_potion", Regenerating::stamina);
}

void UserManager::useManaPotion() {
    if (addItem("mana_potion", -1)) refillAfterPotion("mana_potion", Regenerating::mana);
}

// Puts an empty map into the record when there is none, hence not const, and returns a copy of the
// inventory.
Value UserManager::getInventoryData() {
    Value& inventory = (*userData_)["inventory"];
    if (!inventory.is_object()) inventory = Value::object();
    return inventory;
}

// --- card pieces ---

double UserManager::getCardPieceCount(const Value& templateId) const {
    return asNumberOr(member(field("cardPieces"), key(templateId)), 0);
}

Value UserManager::getCardPieces() const {
    Value pieces = Value::object();
    const Value& stored = field("cardPieces");
    if (!stored.is_object()) return pieces;
    for (const auto& [id, count] : stored.items()) {
        // A card whose pieces were used up keeps its key with a count of 0, so such entries have
        // to be left out here.
        if (asNumberOr(count, 0) > 0) pieces[id] = count;
    }
    return pieces;
}

void UserManager::changeCardPieces(const Value& templateId, double count) {
    Value& pieces = (*userData_)["cardPieces"];
    if (!pieces.is_object()) pieces = Value::object();
    pieces[key(templateId)] = numberValue(count);
    emit("cardPiecesUpdated", *userData_);
}

void UserManager::addCardPiece(const Value& templateId, double count) {
    // Marks the card as known before the count changes, so listeners of "cardPiecesUpdated"
    // already find it known. It stays known when its pieces are destroyed later.
    addKnownCard(templateId);
    changeCardPieces(templateId, getCardPieceCount(templateId) + count);
}

void UserManager::setCardPieceCount(const Value& templateId, double count) { changeCardPieces(templateId, count); }

void UserManager::destroyAllCardPieces(const Value& templateId) { changeCardPieces(templateId, 0); }

double UserManager::getOverallCardpieceCount() const {
    double sum = 0;
    for (const auto& count : getCardPieces()) sum += asNumberOr(count, 0);
    return sum;
}

// --- PvP counters ---

void UserManager::addPvPMatch(const char* counter) {
    // Indexing creates a missing field as null, which the next line turns into a map. A counter
    // not yet stored counts as 0, so the first match sets it to 1.
    Value& pvp = (*userData_)["pvp"];
    if (!pvp.is_object()) pvp = Value::object();
    pvp[counter] = numberValue(asNumberOr(member(pvp, counter), 0) + 1);
}

void UserManager::addPvPMatchWon() { addPvPMatch("matchesWon"); }

void UserManager::addPvPMatchLost() { addPvPMatch("matchesLost"); }

double UserManager::getPvpMatchesCount() const {
    const Value& pvp = field("pvp");
    if (!pvp.is_object()) return 0;
    // Matches played are derived from the two counters and not stored: 3 won and 2 lost give 5.
    return asNumberOr(member(pvp, "matchesWon"), 0) + asNumberOr(member(pvp, "matchesLost"), 0);
}

}  // namespace game
