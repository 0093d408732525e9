/*
 * Keeps one list of packs and one of banners, both fed by backend events, and answers questions
 * about a pack record that the caller hands in. The constructor registers the handlers, so the
 * lists start to fill once the instance exists. A list message merges into the packs but replaces
 * the banners; the answer to a draw or discard updates entries already stored and is then passed
 * on under its own event name. The draw and discard methods just send the request, so a stored
 * pack changes when the answer arrives.
 */
#include "game/boosterpackmanager.h"

#include <memory>

#include "game/promotionmanager.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"

namespace game {

namespace {

using BoosterPackManagerSlot = platform::Singleton<BoosterPackManager>;

using server::backend;

using qvlib::member;
using qvlib::numberOr;

// The entry of `list` with the id of `record`, or nullptr.
Value* sameId(Value& list, const Value& record) {
    // Records that both lack an id match each other. The pointer leads into the list and holds
    // until the list grows.
    for (Value& entry : list) {
        if (member(entry, "id") == member(record, "id")) return &entry;
    }
    return nullptr;
}

// Each record replaces the entry with its id in place, or is appended.
void mergeById(Value& list, const Value& records) {
    for (const Value& record : records) {
        // The list is searched afresh for each record, so of two records with one id in a message
        // the later one stays.
        if (!record.is_object()) continue;
        if (Value* entry = sameId(list, record)) *entry = record;
        else list.push_back(record);
    }
}

}  // namespace

BoosterPackManager& BoosterPackManager::getInstance() {
    return BoosterPackManagerSlot::get([] { return new BoosterPackManager(); });
}

void BoosterPackManager::resetForTests() { BoosterPackManagerSlot::reset(); }

BoosterPackManager::BoosterPackManager() {
    setHandler("boostersReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onPackList(m); });
    subscribeTo(backend(), "boostersReceived");
    for (const char* event : {"staticBoosterReceived", "dynamicBoosterReceived", "boosterDiscarded"}) {
        // Each handler owns a copy of its event name, under which onPackAnswer emits again.
        setHandler(std::string(event) + "Handler",
                   [this, name = std::string(event)](qvlib::EventDispatcher&, const Value& m) { onPackAnswer(name, m); });
        subscribeTo(backend(), event);
    }
    setHandler("promotionsUpdatedHandler", [](qvlib::EventDispatcher&, const Value& data) {
        // Promotion data without a booster_discount modifier leaves the packs alone and sends no
        // request.
        if (member(member(member(data, "promotionData"), "modifiers"), "booster_discount").is_null()) return;
        backend().requestBoosters();
    });
    subscribeTo(PromotionManager::getInstance(), "promotionsUpdated");
}

Value BoosterPackManager::getDataFromId(const Value& id) const {
    for (const Value& pack : packs_) {
        if (member(pack, "id") == id) return pack;
    }
    return Value();
}

void BoosterPackManager::drawStaticBooster(const Value& id) { backend().drawStaticBooster(id); }

void BoosterPackManager::drawDynamicBooster(const Value& id) { backend().drawDynamicBooster(id); }

void BoosterPackManager::discardBooster(const Value& id) { backend().discardBooster(id); }

std::optional<double> BoosterPackManager::getValidTime(const Value& pack) const {
    const Value& validTill = member(pack, "validTill");
    // Without a numeric validTill there is no end time, and isOpened takes the pack as not open.
    if (!validTill.is_number()) return std::nullopt;
    return backend().convertServerToLocalTime(validTill.get<double>());
}

bool BoosterPackManager::isOpened(const Value& pack) const {
    if (member(pack, "statefull") != true || member(pack, "active") != true) return false;
    const auto validTime = getValidTime(pack);
    const auto now = static_cast<double>(platform::runtime::Runtime::getInstance().wallClockSeconds());
    return validTime && *validTime > now;
}

Value BoosterPackManager::getGemCosts(const Value& pack) const {
    // Once validTill has passed, the price falls back from that of a draw to that of opening.
    return member(member(pack, isOpened(pack) ? "draw" : "open"), "gems");
}

double BoosterPackManager::getCardCount(const Value& pack) const {
    double left = 0;
    const Value& cards = member(pack, "cardlist");
    if (!cards.is_array()) return left;
    // An entry with count 3 and draws 1 adds 2; a field that is no number counts as 0.
    for (const Value& entry : cards) left += numberOr(member(entry, "count"), 0) - numberOr(member(entry, "draws"), 0);
    return left;
}

std::vector<Value> BoosterPackManager::getBestCards(const Value& pack, std::size_t n) const {
    std::vector<Value> best;
    const Value& cards = member(pack, "cardlist");
    if (!cards.is_array()) return best;
    for (const Value& entry : cards) {
        const double left = numberOr(member(entry, "count"), 0) - numberOr(member(entry, "draws"), 0);
        // With n = 3, entries with 2 and 4 cards left give the first entry twice and the second
        // once.
        for (double i = 0; i < left && best.size() < n; ++i) best.push_back(entry);
        if (best.size() >= n) break;
    }
    return best;
}

void BoosterPackManager::onPackList(const Value& message) {
    if (member(message, "boosters").is_array()) mergeById(packs_, member(message, "boosters"));
    if (member(message, "banners").is_array()) {
        // Emptied first, so a banner missing from the message disappears, while a missing pack
        // stays.
        banners_ = Value::array();
        mergeById(banners_, member(message, "banners"));
    }
    emit("boostersUpdated");
}

void BoosterPackManager::onPackAnswer(const std::string& event, const Value& message) {
    const auto replace = [&message](Value& list, const char* key) {
        const Value& record = member(message, key);
        if (!record.is_object()) return;
        // A record with an unknown id is dropped here, not appended as in mergeById.
        if (Value* entry = sameId(list, record)) *entry = record;
    };
    replace(packs_, "booster");
    replace(banners_, "banner");
    emit(event, message);
}

}  // namespace game
