/*
 * Answers the game's HTTP commands from JSON accounts held in memory and, when a state file is
 * named, mirrored there. mount routes control requests to handleControl and the remaining POSTs to
 * handleCommand, which picks a fault, looks for a remembered answer and otherwise calls dispatch.
 * dispatch settles maintenance, registration, login and the session, then accountCommand asks the
 * command modules in turn. The accounts, sessions, faults, configuration and log share mutex_: the
 * request handlers and pictureFault lock it, and the private helpers they call expect it held and
 * must not lock it again.
 */
#include "game_backend.h"

#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "build_flags.h"
#include "metadata_model.h"
#include "messages.h"
#include "feature_unlocks.h"
#include "command_support.h"
#include "campaign_routes.h"
#include "card_routes.h"
#include "large_accounts.h"
#include "cheat_routes.h"
#include "league_rules.h"
#include "league_standings.h"
#include "levelup_routes.h"
#include "loa_routes.h"
#include "player_routes.h"
#include "promotion_samples.h"
#include "social_requests.h"
#include "social_samples.h"
#include "piece_hunt.h"
#include "pvp_history.h"
#include "pvp_routes.h"
#include "regeneration.h"
#include "promotion_popups.h"
#include "shop_routes.h"

namespace devbackend {

namespace {

constexpr int defaultServerVersion = 60;
// 1 << 20 is 1,048,576 bytes; httplib refuses a larger request body itself.
constexpr std::size_t maxBodyBytes = 1 << 20;
// The running league ends this long after each league request (it moves along with the clock).
constexpr long long leagueSeconds = 2 * 86400 + 5 * 3600;

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    RAND_bytes(raw.data(), static_cast<int>(raw.size()));
    std::string text;
    // Two digits and the terminating null; "%02x" keeps a leading zero, so byte 10 becomes "0a"
    // and 16 bytes give 32 characters.
    char pair[3];
    for (unsigned char c : raw) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        text += pair;
    }
    return text;
}

// Lets login take a user id as the number 1001 or as the text "1001"; other kinds of value give an
// empty text.
std::string textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return {};
}

}  // namespace

GameBackend::GameBackend(GameOptions options) : options_(std::move(options)) { load(); }

void GameBackend::mount(httplib::Server& http) {
    http.set_payload_max_length(maxBodyBytes);
    // Idle connections end soon, so that a stop does not wait long for them.
    http.set_keep_alive_timeout(1);
    // The connectivity probe (GET and POST) answers 200; with the config "failPing" it closes the
    // connection without an answer, as an unreachable backend does.
    const auto ping = [this](const httplib::Request&, httplib::Response& res) {
        // Copied out under the lock, so that the response is set without holding it.
        bool fail = false;
        {
            std::lock_guard lock(mutex_);
            fail = config_.value("failPing", false);
        }
        if (fail)
            res.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        else
            res.set_content("", "text/plain");
    };
    http.Get("/ping/", ping);
    http.Post("/ping/", ping);
    http.Post(R"(/_control/(fault|config|clear|state|dropsessions|endleague|attack|elapse))", [this](const httplib::Request& req, httplib::Response& res) {
        handleControl(req.matches[1], req, res);
    });
    // httplib tries handlers in the order they were added, and this pattern also matches the probe
    // and control paths, so it has to be added last.
    http.Post(R"(/(.+))", [this](const httplib::Request& req, httplib::Response& res) { handleCommand(req, res); });
}

void GameBackend::handleControl(const std::string& action, const httplib::Request& req, httplib::Response& res) {
    // An empty body counts as {}. Malformed text gives a discarded value instead of an exception;
    // as that is no object, fault, config and elapse end in the 400 below, while attack falls back
    // to its defaults and the other actions ignore the body.
    const Json body = Json::parse(req.body.empty() ? "{}" : req.body, nullptr, false);
    std::lock_guard lock(mutex_);
    if (action == "fault" && body.is_object()) {
        faults_.push_back({body, body.value("times", 1)});
    } else if (action == "config" && body.is_object()) {
        // Merges by top-level key: settings not named stay, but a second `pictureFaults` object
        // replaces the first as a whole.
        config_.update(body);
    } else if (action == "clear") {
        // Accounts, sessions, the command log and the download counts stay.
        faults_.clear();
        config_ = Json::object();
    } else if (action == "dropsessions") {
        sessions_.clear();
        save();
    } else if (action == "attack") {
        // The scripted opponent attacks every player, or the one named by `user`.
        const std::string opponent = body.is_object() ? body.value("opponent", "") : "";
        const std::string only = body.is_object() ? body.value("user", "") : "";
        for (auto& [id, account] : accounts_.items())
            if (only.empty() || id == only) opponentAttacks(account, opponent);
        save();
    } else if (action == "elapse" && body.is_object() && body.value("seconds", Json()).is_number_integer()) {
        // Mana and stamina come back as if the seconds had passed since the last command.
        for (Json& account : accounts_) letTimePass(account, body["seconds"].get<long long>());
        save();
    } else if (action == "endleague") {
        for (Json& account : accounts_) endLeague(account);
        save();
    } else if (action == "state") {
        res.set_content(Json{{"accounts", accounts_}, {"received", received_}, {"pictures", pictures_}}.dump(),
                        "application/json");
        // Returns here because the shared "{}" at the end would replace the state just set.
        return;
    } else {
        // The route's pattern admits only known action names, so this is reached by a body that
        // does not suit its action, such as elapse without a whole number of seconds.
        res.status = 400;
        return;
    }
    res.set_content("{}", "application/json");
}

// The earliest queued fault that fits the path wins; one without `path` fits every command. The
// caller holds mutex_.
std::optional<GameBackend::Fault> GameBackend::takeFault(const std::string& path) {
    const auto it = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& fault) {
        return !fault.spec.contains("path") || fault.spec["path"] == path;
    });
    if (it == faults_.end()) return std::nullopt;
    // Copied first, since the erase below invalidates the iterator.
    Fault fault = *it;
    // With `times` 2 the first command leaves 1 and the second leaves 0, which removes the fault.
    // It is counted down after being taken, so even `times` 0 serves one command.
    if (--it->times <= 0) faults_.erase(it);
    return fault;
}

std::optional<int> GameBackend::pictureFault(const std::string& path) {
    // Called from outside the class, so it takes the lock itself, unlike the private helpers.
    std::lock_guard lock(mutex_);
    const Json faults = config_.value("pictureFaults", Json::object());
    for (const auto& [picture, fault] : faults.items()) {
        // The "@" that ends the name in a download path keeps "maps/quest" from matching
        // "maps/questbutton@...".
        if (path.rfind(picture + "@", 0) != 0) continue;
        // A "refused" entry is counted too but yields no status here: its refusal comes from the
        // address that withRefusedPictures puts into the model.
        pictures_[picture] = pictures_.value(picture, 0) + 1;
        if (fault.is_number_integer()) return fault.get<int>();
    }
    return std::nullopt;
}

Json GameBackend::withRefusedPictures(Json model, const std::string& host) const {
    const Json faults = config_.value("pictureFaults", Json::object());
    if (faults.empty()) return model;
    // Replacing in the serialized text reaches an address at any depth, without knowing the
    // model's structure.
    std::string text = model.dump();
    for (const auto& [picture, fault] : faults.items()) {
        if (fault != "refused") continue;
        // The closing "." plays the part that "@" has in pictureFault: it ends the name, so a
        // picture whose name merely begins the same is left alone.
        const std::string from = "remoteAsset://" + host + "/assets/" + picture + ".";
        const std::string to = "remoteAsset://127.0.0.1:1/assets/" + picture + ".";
        // The search goes on behind the replacement, so it ends even if the new address contains
        // the old one.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return Json::parse(text);
}

void GameBackend::handleCommand(const httplib::Request& req, httplib::Response& res) {
    const std::string path = req.matches[1];
    // A body that is not JSON becomes a discarded value; it is still logged and can take a fault,
    // and otherwise gets error 98.
    const Json body = Json::parse(req.body, nullptr, false);
    std::optional<Fault> fault;
    Json answer = Json::array();
    {
        // Held from choosing the fault until the answer is complete, so commands are applied one
        // at a time, in the order of the log.
        std::lock_guard lock(mutex_);
        fault = takeFault(path);
        const Json sequence = body.is_object() ? body.value("sequence", Json()) : Json();
        const std::string kind = fault ? fault->spec.value("kind", "") : "";
        const bool answered = kind != "status" && kind != "drop";
        const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
        // Logged before the command runs. No other command can append while the lock is held, so
        // received_.back() below is still this entry.
        received_.push_back({{"path", path}, {"sequence", sequence}, {"answered", answered}, {"params", body},
                             {"at", at.count()}});
        // These kinds leave the command unapplied and unremembered, so a retry with the same
        // number can still be applied. "delay" and "oldsequence" do run it, and change only the
        // timing or the number sent back.
        if (!answered || kind == "badjson" || kind == "empty" || kind == "deep") {
            // answered below, outside the lock
        } else if (!body.is_object()) {
            answer.push_back(error(98));
        } else {
            // These two messages are made afresh for repeated commands as well; the remembered
            // part holds only what dispatch returned.
            answer.push_back(message("sequence", {{"sequence", kind == "oldsequence" ? Json(0) : sequence}}));
            answer.push_back(message("serversync", {{"time", serverTime()}}));
            if (kind == "error") {
                // The command is not dispatched, so the account stays as it was.
                answer.push_back(error(fault->spec.value("errorcode", 0)));
            } else if (const Json* repeated = appliedAnswer(path, body)) {
                // A command that came again (its answer was lost, or the client restarted) is
                // applied once: it gets the answer it had.
                received_.back()["repeated"] = true;
                for (const auto& m : *repeated) answer.push_back(m);
            } else {
                const auto user = sessionUser(body);
                Json messages = dispatch(path, body, req.get_header_value("Host"));
                // Has to come before the loop below, which moves the messages away. Model answers
                // are not kept: a repeated "model/" builds the model again.
                if (user && path != "model/") rememberApplied(*user, sequence, messages);
                for (auto& m : messages) answer.push_back(std::move(m));
                // The layout and the promotion actions join after the answer was remembered, so a
                // repetition of this command does not carry them again.
                if (auto layout = takeConfiguredLayout(config_)) answer.push_back(std::move(*layout));
                // Configured promotion actions ("open_ratings_dialog") ride on the next answer, once.
                if (config_.contains("promoActions")) {
                    answer.push_back(message("promo_actions", {{"actions", config_["promoActions"]}}));
                    config_.erase("promoActions");
                }
            }
        }
    }
    const std::string kind = fault ? fault->spec.value("kind", "") : "";
    // The command is already applied and the lock released, so other requests go on while this one
    // waits; it then gets its normal answer in the last branch.
    if (kind == "delay") std::this_thread::sleep_for(std::chrono::milliseconds(fault->spec.value("ms", 0)));
    if (kind == "status") {
        res.status = fault->spec.value("status", 503);
        res.set_content("unavailable", "text/plain");
    } else if (kind == "drop") {
        // A provider that gives up closes the connection without a complete answer.
        res.set_content_provider(100, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) {
            return false;
        });
    } else if (kind == "badjson") {
        res.set_content("[{\"_type\": \"user\",", "application/json");
    } else if (kind == "empty") {
        res.set_content("", "application/json");
    } else if (kind == "deep") {
        // Without the lower bound a negative depth would turn into a huge size_t. Depth 3 gives
        // "[[[]]]", which is well-formed JSON.
        const auto depth = static_cast<std::size_t>(std::max(0, fault->spec.value("depth", 100000)));
        res.set_content(std::string(depth, '[') + std::string(depth, ']'), "application/json");
    } else {
        res.set_content(answer.dump(), "application/json");
    }
}

// The result points into applied_, so it may be used only under the lock and before another answer
// is remembered. `body` must be an object, which handleCommand checks first.
const Json* GameBackend::appliedAnswer(const std::string& path, const Json& body) const {
    const Json sequence = body.value("sequence", Json());
    // These three run anew each time, as does a command without a whole-number sequence.
    if (path == "register" || path == "login" || path == "maintenance" || !sequence.is_number_integer()) return nullptr;
    // Answers are filed by user, not by session, so a command repeated after a new login is still
    // recognized.
    const auto user = sessionUser(body);
    if (!user) return nullptr;
    const auto account = applied_.find(*user);
    if (account == applied_.end()) return nullptr;
    const auto answer = account->second.find(sequence.get<long long>());
    return answer == account->second.end() ? nullptr : &answer->second;
}

void GameBackend::rememberApplied(const std::string& user, const Json& sequence, const Json& messages) {
    if (!sequence.is_number_integer()) return;
    // A refusal applied nothing: the same number may come again and be applied then.
    for (const auto& m : messages) {
        if (m.value("_type", "") == "error") return;
    }
    // Kept in memory only: save does not write these answers, so they end with the process.
    auto& answers = applied_[user];
    // The map is ordered by number, so the loop below drops the lowest number, not the one that
    // arrived first: after 1 to 501, number 1 is gone.
    answers[sequence.get<long long>()] = messages;
    while (answers.size() > appliedAnswersKept) answers.erase(answers.begin());
}

// A frozen time reaches `serversync`, the promotions and the league's end, whereas settleAccount
// is handed nowSeconds() instead.
long long GameBackend::serverTime() const {
    // value() returns a temporary; binding it to a const reference keeps it alive to the end of
    // the function.
    const Json& frozen = config_.value("serverTime", Json());
    if (frozen.is_number()) return frozen.get<long long>();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<std::string> GameBackend::sessionUser(const Json& body) const {
    const auto it = sessions_.find(body.value("sessionid", ""));
    if (it == sessions_.end()) return std::nullopt;
    return it->second;
}

Json GameBackend::dispatch(const std::string& path, const Json& body, const std::string& host) {
    const bool maintenance = config_.value("maintenance", false);
    // The query comes ahead of the general maintenance check because it also has to answer while
    // maintenance is off. During maintenance even registration and login get only the notice.
    if (path == "maintenance") {
        return Json::array(
            {message("maintenance", {{"maintenance", maintenance}, {"msg", config_.value("maintenanceMsg", "")}})});
    }
    if (maintenance) {
        return Json::array(
            {message("maintenance", {{"maintenance", true}, {"msg", config_.value("maintenanceMsg", "")}})});
    }
    if (path == "register") return registerAccount(body);
    if (path == "login") return login(body);
    // "user/" has 5 characters and "/basicInfo" 10, so a length above 15 leaves room for an id:
    // "user/1001/basicInfo" has 19, and the 4 from position 5 are "1001". No session is needed for
    // this path.
    if (path.rfind("user/", 0) == 0 && path.size() > 15 && path.compare(path.size() - 10, 10, "/basicInfo") == 0) {
        const std::string id = path.substr(5, path.size() - 15);
        // Checked first because operator[] would add an empty account for an unknown id.
        if (!accounts_.contains(id)) return Json::array({error(2)});
        return Json::array({message("basic_user_info", {{"userId", id}, {"userName", accounts_[id]["username"]}})});
    }

    const auto user = sessionUser(body);
    if (!user) return Json::array({error(-1)});
    // Mana, stamina and the level stand as the client counts them, before the command and after it.
    settleAccount(accounts_[*user], nowSeconds());
    Json answer = accountCommand(path, body, host, *user);
    settleAccount(accounts_[*user], nowSeconds());
    // Needed although accountCommand saves in many branches: the settling just before may have
    // changed the account again.
    save();
    // Replaced only after the second settling, so that the user record sent instead shows the
    // settled values.
    for (Json& m : answer)
        if (isShortage(m)) m = userRecord(*user);
    return answer;
}

// The first branch that knows the path answers, so the order decides when two would accept the
// same one. The caller has checked the session, so `userId` names the player logged in.
Json GameBackend::accountCommand(const std::string& path, const Json& body, const std::string& host,
                                 const std::string& userId) {
    if (path == "user/me") return Json::array({userRecord(userId)});
    if (path == "model/") {
        const Json megabytes = config_.value("modelMegabytes", Json());
        Json model = metadataModel(host);
        // Grown before the refused addresses are put in, so the replacement covers the enlarged
        // model too.
        if (megabytes.is_number()) model = grownModel(std::move(model), megabytes.get<double>());
        return Json::array({withRefusedPictures(std::move(model), host)});
    }
    if (path == "promotions") {
        Json answer = promotionsAnswer(accounts_[userId], host, serverTime(), config_);
        save();
        addPromotionOffer(path, accounts_[userId], config_, host, answer);
        return answer;
    }
    if (path == "pvp/enemies/") {
        // The home screen's promotion banners stay on the home screen: the opponents' list has none.
        Json answer = enemiesAnswer(accounts_[userId], Json::array());
        save();
        return answer;
    }
    if (path == "pvp/history/") return historyAnswer(accounts_[userId], userId);
    // The samples are asked first and so take precedence over the account's own social requests; a
    // path they do not know falls through.
    if (config_.value("socialSamples", false)) {
        if (auto answer = socialSampleCommand(path)) return *answer;
    }
    if (auto answer = socialRequestCommand(path, accounts_[userId], host)) {
        save();
        return *answer;
    }
    // A module returns nothing for a path that is not its own, and the loop goes on to the next. A
    // new one needs the same signature, as the braced list has a single element type.
    for (const auto& command :
         {playerCommand, cardCommand, campaignCommand, loaCommand, pvpCommand, pieceHuntCommand, levelupCommand,
          cheatCommand}) {
        if (auto answer = command(path, body, accounts_[userId])) {
            save();
            addPromotionOffer(path, accounts_[userId], config_, host, *answer);
            return *answer;
        }
    }
    // The shop is asked only when the path is not a promotion offer's.
    auto answer = promotionOfferCommand(path, accounts_[userId]);
    if (!answer) answer = shopCommand(path, body, accounts_[userId], userId, config_);
    if (answer) {
        // The changed wealth and inventory reach the player with the user record, unless the
        // client counted them itself.
        save();
        if (!clientCountsItself(path)) answer->push_back(userRecord(userId));
        return *answer;
    }
    // Acknowledged without touching the account; rfind(..., 0) == 0 tests for a prefix.
    if (path == "user/me/updateTrackingSession" || path.rfind("pushtoken", 0) == 0 ||
        path.rfind("user/me/trackevent/", 0) == 0) {
        return Json::array({message("success")});
    }
    if (path == "user/me/setName") {
        const std::string name = body.value("name", "");
        // size() counts bytes, so in UTF-8 a name of two-byte letters may have 16 of them.
        if (name.empty() || name.size() > 32) return Json::array({error(5)});
        accounts_[userId]["username"] = name;
        accounts_[userId]["renameable"] = false;
        save();
        return Json::array({message("success")});
    }
    if (path == "leagueInfo") {
        // The end lies 172,800 + 18,000 = 190,800 seconds ahead; leagueList adds the same amount,
        // so both answers agree.
        return Json::array({message("league_info", {{"activeLeague", true}, {"timeout", serverTime() + leagueSeconds}})});
    }
    if (path == "league") {
        Json answer = Json::array({leagueList(userId)});
        // The rewards of a league ended since the last request come with the next standings.
        Json& account = accounts_[userId];
        if (account.contains("pendingLeagueRewards")) {
            // Copied into the answer before the erase, so the rewards go out once. A client that
            // lost this answer gets them again by repeating the sequence number.
            answer.push_back(account["pendingLeagueRewards"]);
            account.erase("pendingLeagueRewards");
        }
        save();
        return answer;
    }
    if (path == "leagueRules") return Json::array({leagueRulesAnswer()});
    std::fprintf(stderr, "devbackend: no canned answer for %s\n", path.c_str());
    return Json::array({error(99)});
}

Json GameBackend::registerAccount(const Json& body) {
    const std::string password = body.value("password", "");
    if (password.size() < 32) return Json::array({error(5)});
    // A client that did not get the answer (it was killed before it stored the account) registers
    // again with the same password: it gets the account it made, not a second one.
    const std::string registrationKey = hmacSha512Hex("registration", password);
    for (const auto& [known, account] : accounts_.items()) {
        if (account.value("registrationKey", "") == registrationKey) {
            return Json::array({message("registration", {{"userid", known}, {"username", account["username"]}})});
        }
    }
    // nextUser_ starts at 1, so the first id is "1001". The counter is saved with the accounts, so
    // a restart with the state file does not hand out an id twice.
    const std::string id = std::to_string(1000 + nextUser_++);
    const std::string salt = randomHex(16);
    Json account = newPlayer();
    // Player fields a test seeds over a new player's (`newAccountFields`).
    account.update(config_.value("newAccountFields", Json::object()));
    // A seeded level starts with the features it has reached open, as if they had been announced.
    unlockFeaturesByLevel(account);
    // A large collection to measure the client with (`newAccountCards`).
    if (const Json cards = config_.value("newAccountCards", Json()); cards.is_number_unsigned()) {
        // Only a whole number that is not negative gets here; other values of `newAccountCards`
        // are ignored.
        growCollection(account, cards.get<std::size_t>());
    }
    // Set after the seeded fields, so `newAccountFields` cannot replace the login data or the
    // name.
    account["salt"] = salt;
    account["passwordHash"] = hmacSha512Hex(salt, password);
    account["registrationKey"] = registrationKey;
    account["username"] = "Player" + id;
    // The client state a new account starts with, each value kept as the JSON text the client
    // would have stored.
    const Json startState = config_.value("newAccountState", Json::object());
    for (const auto& [key, value] : startState.items()) {
        // The text 'on' is stored with its JSON quotes, the number 3 as "3".
        account["clientState"][key] = value.dump();
    }
    // The local account is emptied by the move, so the answer below reads the name from accounts_.
    accounts_[id] = std::move(account);
    save();
    return Json::array({message("registration", {{"userid", id}, {"username", accounts_[id]["username"]}})});
}

Json GameBackend::login(const Json& body) {
    const std::string id = textOf(body.value("userid", Json()));
    if (!accounts_.contains(id)) return Json::array({error(2)});
    const Json& account = accounts_[id];
    // Fetched as Json so that a password of another type gets error 4; asking value() for a string
    // would throw.
    const Json password = body.value("password", Json());
    if (!password.is_string()) return Json::array({error(4)});
    const std::string hash = hmacSha512Hex(account.value("salt", ""), password.get<std::string>());
    if (account.value("passwordHash", "") != hash) return Json::array({error(4)});
    const std::string session = randomHex(16);
    // Earlier sessions of the user stay valid beside the new one.
    sessions_[session] = id;
    save();
    return Json::array({message("login", {{"sessionId", session},
                                          {"sessionOptions", {{"useHasOffers", false}}},
                                          {"modelVersion", metadataModelVersion},
                                          {"serverVersion", config_.value("serverVersion", defaultServerVersion)}})});
}

Json GameBackend::userRecord(const std::string& userId) const {
    const Json& account = accounts_.at(userId);
    Json record = message("user", {{"id", userId}, {"name", account["username"]}});
    // Only the fields named in playerFields are copied, so anything else the account holds stays
    // out of the record.
    for (const char* field : playerFields) {
        if (account.contains(field)) record[field] = account[field];
    }
    // The client draws quest rewards with these from its first wave on.
    record["dices"] = drawDices();
    // Opens the features in the outgoing copy only. The account's own flags stay unset, so
    // announceUnlockedFeatures can still report them.
    unlockFeaturesByLevel(record);
    return record;
}

Json GameBackend::leagueList(const std::string& userId) {
    return leagueListMessage(accounts_.at(userId), userId, serverTime() + leagueSeconds, Json::array());
}

// The message waits in the account, and thus in the state file, until the next "league" request
// takes it out.
void GameBackend::endLeague(Json& account) { account["pendingLeagueRewards"] = endRunningLeague(account); }

// Runs in the constructor, before requests can arrive, and so takes no lock.
void GameBackend::load() {
    if (options_.stateFile.empty()) return;
    std::ifstream in(options_.stateFile);
    // A file that cannot be opened, as on a first start, silently means no accounts yet; one that
    // opens but holds no JSON object is reported and ignored.
    if (!in) return;
    std::stringstream content;
    content << in.rdbuf();
    const Json state = Json::parse(content.str(), nullptr, false);
    if (!state.is_object()) {
        std::fprintf(stderr, "devbackend: ignoring unreadable state file %s\n", options_.stateFile.c_str());
        return;
    }
    accounts_ = state.value("accounts", Json::object());
    // The type of the default decides the type read, hence 1LL for a long long counter.
    nextUser_ = state.value("nextUser", 1LL);
    sessions_ = state.value("sessions", std::map<std::string, std::string>());
}

// Callers hold mutex_, so two saves do not write the temporary file at once. Faults, configuration
// and the command log are not written.
void GameBackend::save() const {
    if (options_.stateFile.empty()) return;
    const std::string temp = options_.stateFile + ".tmp";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream out(temp, std::ios::trunc);
        out << Json{{"accounts", accounts_}, {"nextUser", nextUser_}, {"sessions", sessions_}}.dump();
        // After a failed write the previous state file stays in place, and the next save tries
        // again with the whole state.
        if (!out.flush()) return;
    }
    // Renaming only a completely written file means that a stop in the middle of writing leaves
    // the old state readable.
    std::rename(temp.c_str(), options_.stateFile.c_str());
}

}  // namespace devbackend
