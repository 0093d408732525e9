// Keeps the backend's league data: whether the player is in a running league and when it ends,
// the current standings and the rewards of a finished league. List and reward answers are
// stamped with the sequence number of the latest list request (`leagueRequestSequenceNumber`),
// and "leagueFinished" is emitted when the running league's end time has come.
#pragma once

#include <optional>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "server/server.h"

namespace game {

class LeagueManager : public qvlib::EventDispatcher, public qvlib::EventListener {
public:
    // How long the end of a league that has passed already waits before it is asked about.
    static constexpr double pastDueRefreshMs = 10000;
    static LeagueManager& getInstance();
    static void resetForTests();

    void requestLeagueInfo();
    void requestLeague();
    const Value& getLeagueInfo() const { return leagueInfo_; }
    const Value& getLeagueData() const { return leagueList_; }
    bool isLeagueActive() const { return active_; }
    // The running league's end on the local clock, in seconds.
    std::optional<double> getLocalizedLeagueTimeout() const;
    std::optional<double> getValidTime(const Value& league) const;
    Value getCurrentRankingPoints() const;

private:
    // The running league's end time has come.
    void leagueEnded();
    LeagueManager();
    void onLeagueInfo(const Value& message);
    void onLeagueList(const Value& message);
    void onLeagueRewards(const Value& message);
    void startEndTimer(double serverTime);
    Value stamped(const Value& message) const;

    Value leagueInfo_ = Value::object();
    Value leagueList_ = Value::object();
    Value leagueRewards_ = Value::object();
    bool active_ = false;
    server::Sequence requestSequence_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game
