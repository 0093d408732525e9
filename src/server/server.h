// The backend client, the only door to the game backend. It owns the device's game account and
// its session, wraps every command in the common envelope (`v`, `sessionid`, `locale`,
// `sequence`), holds commands back while no session exists, and hands them to the request queue.
// Every answer is a list of typed messages, taken in order: `error`, `sequence`, `serversync`,
// `maintenance`, `migrate_user`, `registration` and `login` steer the client; the rest go to a
// game-state manager or are emitted as events named in the message table.
//
// The password lives in the platform's protected storage, never in the settings database, and
// no log line carries a password, a session id or a token. Answers never come back as return
// values; a request function returns at most the command's sequence number.
//
// An answer of `offFrameAnswerBytes` or more (the game-data model) is decoded on the worker
// thread, and the answers that come while it is follow it there, so that a frame never waits on
// decoding it and the answers are still taken in order. The messages of an answer are handled
// within the frame's work budget: a huge answer goes on over the next frames, and the answers
// that come meanwhile wait behind it.
//
// On Android it registers the device for pushes when it is built; the first registration id
// becomes the device's push token, sent as "pushtoken/android" at once when a session exists,
// else after the next login.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/network/network.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/androidpushmanager.h"
#include "qvlib/value.h"
#include "server/commandjournal.h"

namespace server {

using Sequence = std::optional<long long>;
using MessagePtr = std::shared_ptr<Value>;

// Where the messages that belong to a game-state manager go; a manager installs its entry when
// it is built. A message whose manager is not installed is logged and dropped.
struct ManagerHooks {
    std::function<void(const MessagePtr& user)> updateUser;
    std::function<void(const Value& dices)> updateDices;
    std::function<void(const MessagePtr& message)> updateUserCards;
    std::function<void(const MessagePtr& message)> updateUserDecks;
    std::function<void(const MessagePtr& message)> updateQuestStatus;
    std::function<void(const Value& tmpId, const Value& cardId)> updateTemporaryCardId;
    // A platform notification of the type "remote" (installed at BOOTUP).
    std::function<void(const Value& notification)> processRemoteNotification;
};

class ServerInterface : public qvlib::EventDispatcher, public qvlib::EventListener {
public:
    static constexpr double trackingSessionWaitMs = 5000;
    static constexpr std::size_t offFrameAnswerBytes = 64 * 1024;
    // On the virtual clock, where no time passes, a frame handles this many messages at most.
    static constexpr std::size_t messagesAFrameOnVirtualClock = 256;
    // An account that the backend calls unknown or refuses (codes 2 and 4) is replaced only
    // after this many refusals spread over at least this span, and at most once per start.
    static constexpr int refusalsBeforeNewAccount = 3;
    static constexpr double refusalSpanBeforeNewAccountMs = 30000;
    // A command refused for its session or account this often is dropped.
    static constexpr int refusalsBeforeDropping = 5;

    static ServerInterface& getInstance();
    static void resetForTests();
    ~ServerInterface() override;

    // --- account ---
    const std::optional<std::string>& getUserId() const { return userId_; }
    const std::optional<std::string>& getPassword() const { return password_; }
    const std::optional<std::string>& getUserName() const { return userName_; }
    const std::optional<std::string>& getCloudAccountId() const { return cloudAccountId_; }
    std::optional<bool> getAutoLoginToCloud() const { return autoLoginToCloud_; }
    std::optional<bool> getAutoLoginToFacebook() const { return autoLoginToFacebook_; }
    bool hasServerCredentials() const { return userName_.has_value(); }
    bool isLoggedIn() const { return sessionId_.has_value(); }
    bool isLoggingIn() const { return loggingIn_; }
    bool getServerSynced() const { return false; }
    const Value& getSessionOptions() const { return sessionOptions_; }
    MessagePtr getUserData() const { return userData_; }
    // The record an event of a message carries, to keep: the message itself while it is being
    // handled (the listener then shares it, and may change it, rather than copying it), else a
    // copy of `data`.
    MessagePtr keepMessage(const Value& data) const;
    void setCloudAccountId(const std::optional<std::string>& id);
    void setAutoLoginToCloud(std::optional<bool> flag);
    void setAutoLoginToFacebook(std::optional<bool> flag);

    void registerAccount();  // the command "register"
    void login(bool force = false);
    void newTrackingSessionHandler(const std::string& sessionId);
    void reset();
    void deleteUser(bool restart = false);
    // Adopts the account in data ({userId, password, userName, cloudAccountId, autoLoginToCloud,
    // autoLoginToFacebook}); true when accepted.
    std::optional<bool> overwriteUser(const Value& data);
    void debugOverwriteUser(const Value& data);
    void registerToken(const std::string& token, const std::optional<std::string>& tokenType);
    // A platform notification event {type, token, ...}.
    void notificationHandler(const Value& event);
    void setWasAttacked(bool flag);
    bool getWasAttacked() const { return wasAttacked_; }
    // True from the account-recovery alert on: every hardware key is then consumed unused.
    bool consumesHardwareKeys() const { return accountRecoveryShown_; }

    // --- protocol ---
    // Sends a command; the sequence number, or nothing when it is held until the login.
    Sequence request(const std::string& path, Value fields = Value::object(), bool beforeLogin = false);
    std::string getUrl() const { return baseUrl_; }
    // Makes address the base address and stores it as "server.debug.url"; an address that
    // would send credentials in the clear is refused.
    bool setDebugServer(const std::string& address);
    std::optional<bool> wasBeforeLastSync(Sequence number) const;
    // Whether the command of that number was sent and its answer has not come yet, also while a
    // reset holds it to go again after the next login; false once answered, and for every other
    // command the reset dropped.
    bool isAwaitingAnswer(Sequence number) const {
        if (!number) return false;
        if (outstanding_.count(*number) > 0) return true;
        for (const auto& entry : journal_.entries()) {
            if (entry.sequence == *number) return true;
        }
        return false;
    }
    void setLastSyncSequence() { lastSyncMark_ = lastAcceptedSequence_; }
    long long getLastAcceptedSequence() const { return lastAcceptedSequence_; }
    double convertServerToLocalTime(double seconds) const { return seconds + clockOffset_.value_or(0); }
    double convertLocalToServerTime(double seconds) const { return seconds - clockOffset_.value_or(0); }
    void resetServerTimeSync() { clockOffset_.reset(); }
    std::optional<double> getClockOffset() const { return clockOffset_; }
    std::size_t heldCommandCount() const { return held_.size(); }
    // The player's commands not answered yet (held, waiting in the queue or under way).
    std::size_t pendingCommandCount() const { return journal_.entries().size(); }
    ManagerHooks& managerHooks() { return hooks_; }

    // --- command catalogue: account, session and content ---
    void isMaintenanceMode();
    void requestMetadataModel();
    // --- user record, player state and analytics ---
    void requestUserData(const std::string& id);
    void requestUserBasicInfo(const std::string& id);
    void requestDices();
    void setName(const std::string& name);
    void useInventoryItem(const std::string& item);
    Sequence levelUp(const Value& stamina, const Value& mana, const Value& hp);
    Sequence requestLevelUp();
    void setTutorialState(const Value& state);
    Sequence setNotifications(const Value& value);
    void requestAchievements();
    Sequence requestClientStateStore();
    Sequence setClientStateStore(const std::string& key, const Value& data);
    void sendTrackingEvent(const std::string& name, const Value& data);
    void requestFeedbackUrl(const std::string& device, const std::string& os);
    // --- cards, decks and card sets ---
    void requestUserCards();
    void requestUserDecks();
    // cardIds holds the five slots' card ids; null for an empty slot.
    void updateUserDeck(const Value& deckId, const Value& cardIds);
    void enhanceCard(const Value& cardId, const Value& sacrificedCards, const Value& money, const Value& gems);
    void fusecard(const Value& first, const Value& second, const Value& money, const Value& gems);
    Sequence sellCard(const Value& cardId, const Value& coins);
    Sequence destroyCardPieces(const Value& templateId);
    Sequence assembleCardPieces(const Value& templateId, const Value& gems, const Value& tmpId, const Value& context);
    void buyCardPiece(const Value& gems);
    void requestSets();
    Sequence getRewardForSetId(const Value& setId);
    // --- quests ---
    void requestQuestStatus();
    Sequence sendQuestClick(const Value& questId, const Value& clicks, const Value& stamina, const Value& xp,
                            const Value& clickmoney, const Value& reward);
    void requestBossDeck(const Value& questId);
    // bossCards: five {card_template_id, level} or null; playerCards: five card ids or null.
    Sequence sendQuestFight(const Value& questId, const Value& bossCards, const Value& playerCards,
                            const Value& result = Value());
    void resetBossFight(const Value& questId, const Value& gems);
    // --- arena, fights and leagues ---
    void requestEnemies();
    void requestCardPieceEnemy(const Value& templateId);
    void rematchCardPieceEnemy(const Value& enemyId, const Value& gems);
    void requestHistory();
    Sequence sendDoFight(const Value& enemyId, const Value& cards, bool autodeck, const Value& piece = Value());
    void requestFightReplay(const Value& fightId);
    Sequence requestLeague();
    void requestLeagueInfo();
    Sequence requestLeagueRules();
    Sequence sendDoLeagueFight(const Value& enemyId, const Value& cards);
    void requestLeaderboard(const Value& first, const Value& second);
    void simulateFight(const Value& deck1, const Value& hp1, const Value& deck2, const Value& hp2);
    // --- boosters ---
    void requestBoosters();
    void drawStaticBooster(const Value& id);
    void drawDynamicBooster(const Value& id);
    void discardBooster(const Value& id);
    void requestBoosters3();
    void openBoosters3(const Value& id);
    void discardBooster3(const Value& id);
    void drawCardFromBooster3(const Value& id, const Value& fields);
    void requestBoosterPack(const Value& id);
    // --- shop, promotions and server-driven layouts ---
    void buyItem(const Value& itemId);
    void buyIngameItem(const Value& itemId);
    void requestShopInfo();
    // Sends a store receipt for the backend to check; it credits the product's gems.
    void verifyPurchase(const Value& productId, const Value& receipt, const Value& signature);
    void requestPromotions();
    void sendLoaAck(const Value& layoutId, const Value& actionId);
    void retrieveLoaDefinitionList();
    void retrieveLoaDefinition(const Value& id);
    // --- social network ---
    void sendFacebookDisplayedEvent(const Value& popupId);
    Sequence sendFacebookAccessToken(const std::string& token);
    Sequence requestFacebookFriendStatus(const std::string& token);
    Sequence requestFinishesdFacebookRequests(const std::string& token);
    Sequence requestFacebookRequestList(const std::string& token);
    Sequence sendFacebookGetReward(const std::string& token, const Value& requestId);
    Sequence sendStoreFriendInvite(const std::string& token);
    // --- debug builds only; nothing is sent in a release build ---
    void cheatCoins(const Value& amount);
    void cheatGems(const Value& amount);
    void cheatTokens(const Value& amount = Value());
    void cheatXp();
    void cheatCards();
    void submitCheatCode(const std::string& code);

private:
    // Logs in without a tracking session when none came while it was awaited.
    void loginWithoutTrackingSession();
    using MessageHandler = std::function<void(const MessagePtr&)>;
    struct HeldCommand {
        std::string action;
        Value parameters;
        std::optional<long long> journalId;  // a player's command, kept until it is answered
        Sequence sequence;                   // the number it went out with, kept when it goes again
        bool resent = false;
    };

    ServerInterface();
    void buildMessageTable();
    void registerAndroidPush();
    void onAndroidPushToken(const Value& data);
    void readStoredAccount();
    // The account the next login uses: the stored one, or the kept one while it is tried first.
    void readLoginAccount();
    Sequence send(HeldCommand command, bool beforeLogin);
    // Hands a command whose number and journal entry are settled to the transport.
    void post(const std::string& url, const Value& fields, const HeldCommand& command);
    void sendHeldCommands();
    // Codes 2 and 4: whether the account may be replaced now; keeps it in the kept slot if so.
    bool mayReplaceRefusedAccount();
    void onAccountRefused(long long code, bool loggingIn);
    bool documentsWritable();
    // Tells the player that progress cannot be saved, once until it is answered; the answer runs
    // `then` (nothing for none).
    void showUnwritableNotice(std::function<void()> then);
    void storeAccount(const Value& data);
    void forgetAccount();
    void handleAnswer(const platform::network::Event* result, const HeldCommand& command);
    void handleDecoded(platform::json::ParseResult parsed, const HeldCommand& command);
    // Handles the answers in hand in order while the frame's budget lasts, then goes on next frame.
    void handleAnswersInHand();
    void answerUnusable(const HeldCommand& command);
    void answerHandled(const HeldCommand& command, bool refused);
    void handleMessage(const MessagePtr& message);
    void onError(const Value& message);
    // Keeps a command refused for its account or session, to go out again after the next login.
    void holdAgain(const HeldCommand& command);
    void onSequence(const Value& message);
    void onServerSync(const Value& message);
    void onRegistration(const Value& message);
    void onLogin(const MessagePtr& message);
    void onMigrateUser(const Value& message);
    void onUser(const MessagePtr& message);
    void sendUpdateTrackingSession();
    void debugCommand(const std::string& path, Value fields = Value::object());
    // The client-info record for the product and receipt; none without the player's level.
    std::optional<Value> clientInfoRecord(const Value& pid, const Value& receipt, const Value& version,
                                          const Value& shopItemId, const Value& signature) const;

    std::string baseUrl_;
    std::optional<std::string> userId_, password_, userName_, cloudAccountId_;
    std::optional<bool> autoLoginToCloud_, autoLoginToFacebook_;
    std::optional<std::string> sessionId_, trackingSession_, deviceToken_;
    MessagePtr userData_;
    Value sessionOptions_ = Value::object();
    bool loggingIn_ = false;
    bool waitingForTrackingSession_ = false;
    bool wasAttacked_ = false;
    bool accountRecoveryShown_ = false;

    std::vector<HeldCommand> held_;
    CommandJournal journal_;
    // The answer under way refused its command (it is held again or dropped, not done).
    bool answerRefusedCommand_ = false;
    // Raised by every reset: an answer decoded off the frame for an earlier one is dropped.
    long long resetGeneration_ = 0;
    // Refusals of the account (codes 2 and 4) in a row, and when the first came.
    int accountRefusals_ = 0;
    double firstAccountRefusalMs_ = 0;
    bool replacedAccountThisStart_ = false;
    // The kept account is being tried before the new one that has made no progress.
    bool tryingKeptAccount_ = false;
    // The kept slot asks to be tried first at the next start: the new account has made no
    // progress yet.
    bool keptAccountFirst_ = false;
    bool unwritableNoticeShown_ = false;
    // What the notice's button does once pressed: asked for while a notice without it showed.
    std::function<void()> unwritableRetry_;
    // The command whose answer is being handled, while it is.
    const HeldCommand* answering_ = nullptr;
    // The message being handled, while it is.
    MessagePtr handling_;
    // The "register" or "login" sent and not answered yet: its answer logs in, so no second one
    // goes out meanwhile.
    Sequence accountCommand_;
    long long requestCounter_ = 0;
    // Answers being decoded on the worker thread.
    int decodingAnswers_ = 0;
    // Decoded answers whose messages are being handled, the first one's from `next` on.
    struct AnswerInHand {
        platform::json::ParseResult parsed;
        HeldCommand command;
        long long generation = 0;
        std::size_t next = 0;
        bool refused = false;
    };
    std::deque<AnswerInHand> answersInHand_;
    std::set<long long> outstanding_;
    long long lastAcceptedSequence_ = 0;
    long long lastSyncMark_ = 0;
    std::optional<double> clockOffset_;
    std::map<std::string, MessageHandler> messageTable_;
    ManagerHooks hooks_;
    std::unique_ptr<qvlib::utils::AndroidPushManager> androidPush_;
    platform::runtime::Lifetime lifetime_;
};

// The current base address.
std::string getServerId();

// The process's backend connection, for the callers that talk to it throughout.
inline ServerInterface& backend() { return ServerInterface::getInstance(); }

}  // namespace server
