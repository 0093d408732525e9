// The game protocol of the local backend: the connectivity probe "/ping/", registration, login with sessions, the maintenance
// query, the game-data model ("model/") and canned but consistent account data, every answer
// carrying `sequence` and `serversync` messages. The state is kept in memory and, with a state file, written there after
// every change. Amounts sent by the client are never trusted.
//
// Tests steer it through the control paths (POST, JSON body):
//   "_control/fault"   {kind, times, path, ...}: the next `times` commands (default 1) get the
//                      fault; with `path`, only commands of that path take it (and count):
//                      "status" (answer `status`), "drop" (close the connection without an
//                      answer), "delay" (wait `ms` first), "badjson", "empty", "deep" (arrays
//                      nested `depth` deep, default 100000), "oldsequence" (a `sequence` of 0),
//                      "error" (an `error` message with `errorcode`)
//   "_control/config"  {maintenance, maintenanceMsg, serverVersion, serverTime, failPing, potionDiscount}: serverTime
//                      freezes the clock of `serversync` (null lets it run again); failPing makes
//                      the connectivity probe "/ping/" close the connection without an answer;
//                      loa (loa_routes.h) goes out once with the next answer
//                      socialSamples makes the friend popups and finished requests the samples
//                      of social_samples; newAccountState {key: value} is the client state
//                      that accounts registered from then on start with; newAccountFields
//                      {field: value} are player fields they start with (xp, attributePoints, ...)
//                      potionDiscount multiplies the shop items' gem prices
//                      promotionPopup false holds back the promotion offer (promotion_popups.h)
//                      promotions false switches the promotion banners off (promotion_samples.h)
//                      newAccountCards N gives accounts registered from then on a collection of N
//                      cards; modelMegabytes M grows the model answer to about M MB
//                      (large_accounts.h)
//                      pictureFaults {picture: fault}: a model picture ("maps/questbutton", its
//                      path under "/assets/" without resolution and extension) whose downloads
//                      are answered with the status `fault` (a number), or, with "refused",
//                      whose address in the model names a port that refuses the connection
//   "_control/clear"   drops the faults and the configuration
//   "_control/dropsessions" ends every session (the next command gets the invalid-session error)
//   "_control/attack"  {opponent, user}: the scripted arena opponent (by id, the champion by
//                      default) attacks every player, or only `user`; the fight joins each one's
//                      history as a defended fight
//   "_control/endleague" ends the running league for every account: its rank's reward is applied
//                      and its next "league" answer also carries the `league_rewards`
//   "_control/state"   answers the accounts and the command log: every command received so far
//                      as {path, sequence, answered, params, at} (params: the body as sent; at:
//                      milliseconds since the backend started), where `answered` is false for an attempt
//                      that got no status-200 answer ("status", "drop") and `repeated` true for a
//                      command whose account and sequence number came before (it is applied once
//                      and gets the first answer again); and `pictures`
//                      {picture: downloads} of the pictures under pictureFaults
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace devbackend {

using Json = nlohmann::json;

struct GameOptions {
    std::string stateFile;  // empty: memory only
};

class GameBackend {
public:
    explicit GameBackend(GameOptions options);

    // Mounts every route except the connectivity probe.
    void mount(httplib::Server& http);
    // The status that a download of the model picture at `path` (under "/assets/") is to be
    // answered with instead of the picture, by the config "pictureFaults"; counts the download.
    std::optional<int> pictureFault(const std::string& path);

private:
    struct Fault {
        Json spec;
        int times = 1;
    };
    struct Answer {
        Json messages = Json::array();
        std::optional<long long> sequence;
    };

    void handleCommand(const httplib::Request& req, httplib::Response& res);
    void handleControl(const std::string& action, const httplib::Request& req, httplib::Response& res);
    std::optional<Fault> takeFault(const std::string& path);
    // The model with the addresses of the "refused" pictures moved to a port that refuses.
    Json withRefusedPictures(Json model, const std::string& host) const;
    // The messages of a command; `host` is the address the client reached, for the model's images.
    Json dispatch(const std::string& path, const Json& body, const std::string& host);
    // The answer to a command of a logged-in player's session.
    Json accountCommand(const std::string& path, const Json& body, const std::string& host, const std::string& userId);
    Json registerAccount(const Json& body);
    Json login(const Json& body);
    Json userRecord(const std::string& userId) const;
    // The running league's standings for the player (league_standings.h), without banners.
    Json leagueList(const std::string& userId);
    // Ends the running league for the account (the test hook "_control/endleague"): the prize
    // of its rank is applied to the account at once, and the next league request answers its
    // `league_rewards` beside the standings.
    void endLeague(Json& account);
    std::optional<std::string> sessionUser(const Json& body) const;
    // The answer a command of this account and `sequence` had, when one was applied before.
    const Json* appliedAnswer(const std::string& path, const Json& body) const;
    void rememberApplied(const std::string& user, const Json& sequence, const Json& messages);
    long long serverTime() const;
    void load();
    void save() const;

    GameOptions options_;
    mutable std::mutex mutex_;
    Json accounts_ = Json::object();   // user id -> {salt, passwordHash, username, level, ...}
    std::map<std::string, std::string> sessions_;  // session id -> user id
    long long nextUser_ = 1;
    std::deque<Fault> faults_;
    Json config_ = Json::object();
    Json received_ = Json::array();  // the command log: {path, sequence, answered, params, at} of every command
    Json pictures_ = Json::object();  // downloads of the pictures under pictureFaults
    static constexpr std::size_t appliedAnswersKept = 500;
    // Per account, the answers of the commands applied, by sequence number.
    std::map<std::string, std::map<long long, Json>> applied_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace devbackend
