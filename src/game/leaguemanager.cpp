/*
 * Asks the backend for league data, keeps the latest answers and emits them again as events of its
 * own. Each handler set in the constructor stores its message before emitting, so a listener that
 * reads the getters sees the new data. An info answer for a running league also arms the end
 * timer, which clears the active flag, asks for the info again and emits "leagueFinished".
 */
#include "game/leaguemanager.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"

namespace game {

namespace {

using platform::runtime::Runtime;

using LeagueManagerSlot = platform::Singleton<LeagueManager>;

using server::backend;

}  // namespace

LeagueManager& LeagueManager::getInstance() {
    return LeagueManagerSlot::get([] { return new LeagueManager(); });
}

void LeagueManager::resetForTests() { LeagueManagerSlot::reset(); }

LeagueManager::LeagueManager() {
    setHandler("leagueInfoReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onLeagueInfo(m); });
    setHandler("leagueListReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onLeagueList(m); });
    setHandler("leagueRewardReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onLeagueRewards(m); });
    // Each handler name above is an event name from this list plus "Handler"; a new backend event
    // needs both.
    for (const char* event : {"leagueInfoReceived", "leagueListReceived", "leagueRewardReceived"}) {
        subscribeTo(backend(), event);
    }
}

void LeagueManager::requestLeagueInfo() { backend().requestLeagueInfo(); }

void LeagueManager::requestLeague() { requestSequence_ = backend().requestLeague(); }

std::optional<double> LeagueManager::getValidTime(const Value& league) const {
    if (!league.is_object()) return std::nullopt;
    const Value& timeout = league.value("timeout", Value());
    if (!timeout.is_number()) return std::nullopt;
    return backend().convertServerToLocalTime(timeout.get<double>());
}

std::optional<double> LeagueManager::getLocalizedLeagueTimeout() const { return getValidTime(leagueInfo_); }

// Gives a null value when there is no user id, no player array or no entry for the user.
Value LeagueManager::getCurrentRankingPoints() const {
    const auto& userId = backend().getUserId();
    const Value& players = leagueList_.value("players", Value());
    if (!userId || !players.is_array()) return Value();
    for (const auto& player : players) {
        if (player.is_object() && qvlib::logging::textForm(player.value("id", Value())) == *userId) {
            return player.value("leaguePoints", Value());
        }
    }
    return Value();
}

void LeagueManager::onLeagueInfo(const Value& message) {
    leagueInfo_ = message;
    active_ = message.value("activeLeague", false) == true;
    const Value& timeout = message.value("timeout", Value());
    if (active_ && timeout.is_number()) startEndTimer(timeout.get<double>());
    emit("leagueInfoReceived", leagueInfo_);
}

void LeagueManager::onLeagueList(const Value& message) {
    leagueList_ = stamped(message);
    // A list answer counts as a running league, whatever flag the last info answer carried.
    active_ = true;
    emit("leagueListReceived", leagueList_);
}

void LeagueManager::onLeagueRewards(const Value& message) {
    leagueRewards_ = stamped(message);
    emit("leagueRewardsReceived", leagueRewards_);
}

Value LeagueManager::stamped(const Value& message) const {
    Value copy = message;
    copy["leagueRequestSequenceNumber"] = requestSequence_ ? Value(*requestSequence_) : Value();
    return copy;
}

void LeagueManager::startEndTimer(double serverTime) {
    // Each new info answer replaces the timer of the one before, so one league end is not reported
    // twice.
    lifetime_.cancelAll();
    const double now = static_cast<double>(Runtime::getInstance().wallClockSeconds());
    // An end that has passed already is asked about after a pause, never at once in a loop.
    const double untilEnd = backend().convertServerToLocalTime(serverTime) - now;
    // With now at 940 s, a local end of 1000 s gives 60000 ms; an end of 935 s gives the fixed
    // 10000 ms.
    const double delayMs = untilEnd <= 0 ? pastDueRefreshMs : std::round(untilEnd * 1000);
    lifetime_.performWithDelay(delayMs, *this, &LeagueManager::leagueEnded);
}

void LeagueManager::leagueEnded() {
    // Cleared before the event goes out, so its listeners find no active league; the answer to the
    // new request may set it again.
    active_ = false;
    requestLeagueInfo();
    emit("leagueFinished", Value::object());
}

}  // namespace game
