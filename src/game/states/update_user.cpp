/*
 * Requests the parts of the account from the backend and moves to SERVER_SYNCED once the
 * synchroniser has a flag for each of them. The syncParts table ties a flag to the manager and
 * event that announce it; enter builds the handlers and subscribes before it sends the requests,
 * so an event raised early is not missed. Most flags are set straight from the event, but
 * promotions waits for its images, and three social flags may be set without any request. run_
 * lets an image callback that arrives late notice that its stay in the state is over.
 */
#include "game/states/update_user.h"

#include <functional>
#include <vector>

#include "game/boostermanager2.h"
#include "game/cardmanager.h"
#include "game/clientstatestore.h"
#include "game/facebookmanager.h"
#include "game/leaguemanager.h"
#include "game/promotionmanager.h"
#include "game/questmanager.h"
#include "game/setsmanager.h"
#include "game/states/server_synced.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "qvlib/native/nativeiospushregister.h"
#include "qvlib/utils/util.h"
#include "server/metadatamanager.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/screenregistry.h"

namespace game::states {

namespace {

using qvlib::utils::Util;

// One part of the account: the flag it sets, the manager that announces it and the event.
struct SyncPart {
    // Must equal one of the names given to the synchroniser in enter.
    const char* flag;
    // A function instead of a reference, so that building the table does not itself fetch the
    // managers; they are looked up when subscribing and unsubscribing.
    std::function<qvlib::EventDispatcher&()> emitter;
    const char* event;
};

// This table and the list of names in enter have to be changed together. A name that stands only
// in enter, with no other code setting it, would keep the client in this state for good.
const std::vector<SyncPart>& syncParts() {
    static const std::vector<SyncPart> parts = {
        {"user", []() -> qvlib::EventDispatcher& { return UserManager::getInstance(); }, "userDataUpdated"},
        {"cards", []() -> qvlib::EventDispatcher& { return CardManager::getInstance(); }, "cardsUpdated"},
        {"decks", []() -> qvlib::EventDispatcher& { return CardManager::getInstance(); }, "decksUpdated"},
        {"quests", []() -> qvlib::EventDispatcher& { return QuestManager::getInstance(); }, "questStatusUpdated"},
        {"boosters", []() -> qvlib::EventDispatcher& { return BoosterManager2::getInstance(); }, "boosters3Received"},
        {"promotions", []() -> qvlib::EventDispatcher& { return PromotionManager::getInstance(); },
         "promotionsUpdated"},
        {"leagueInfos", []() -> qvlib::EventDispatcher& { return LeagueManager::getInstance(); },
         "leagueInfoReceived"},
        {"facebook_popups", []() -> qvlib::EventDispatcher& { return FacebookManager::getInstance(); },
         "facebookPopupsReceived"},
        {"facebook_requests_list", []() -> qvlib::EventDispatcher& { return FacebookManager::getInstance(); },
         "facebookRequestListReceived"},
        {"facebook_finished_requests", []() -> qvlib::EventDispatcher& { return FacebookManager::getInstance(); },
         "facebookFinishedRequestsReceived"},
        {"facebook_friend_status", []() -> qvlib::EventDispatcher& { return FacebookManager::getInstance(); },
         "facebookFriendStatusReceived"},
        {"client_state_store", []() -> qvlib::EventDispatcher& { return ClientStateStore::getInstance(); },
         "clientStateStoreUpdated"},
        {"sets", []() -> qvlib::EventDispatcher& { return SetsManager::getInstance(); }, "setsReceived"},
    };
    return parts;
}

const char* const promotionsFlag = "promotions";
const char* const clientStateFlag = "client_state_store";

}  // namespace

std::shared_ptr<UpdateUser> UpdateUser::create() { return std::make_shared<UpdateUser>(); }

std::string UpdateUser::getName() const { return "UPDATE_USER"; }

void UpdateUser::enter(StateMachine& machine) {
    // Raised on entry and again on leave, so a value remembered during one stay stops matching as
    // soon as that stay ends.
    ++run_;
    synchronizer_ = util::Synchronizer{"user",
                                       "cards",
                                       "decks",
                                       "quests",
                                       "boosters",
                                       "promotions",
                                       "leagueInfos",
                                       "facebook_popups",
                                       "facebook_requests_list",
                                       "facebook_finished_requests",
                                       "facebook_friend_status",
                                       "client_state_store",
                                       "sets"};
    if (Util::isIPhone()) qvlib::native::nativeiospushregister().registerForPush();

    // A new listener for each entry starts without the handlers and subscriptions of the previous
    // stay.
    listener_ = std::make_unique<qvlib::EventListener>();
    for (const auto& part : syncParts()) {
        const std::string flag = part.flag;
        // The handler's name is the event's name with Handler appended, the pattern Shop uses too:
        // cardsUpdated is handled by cardsUpdatedHandler.
        listener_->setHandler(std::string(part.event) + "Handler", [this, flag](qvlib::EventDispatcher&, const Value&) {
            if (flag == promotionsFlag) {
                prefetchPromotionImages();
                return;
            }
            // Comes before the flag is set, because this flag may be the last one missing and then
            // starts the move to SERVER_SYNCED.
            if (flag == clientStateFlag) decodeFirstScreenPictures();
            synchronizer_.set(flag);
        });
    }
    synchronizer_.reset();
    synchronizer_.setCallback([this, &machine] {
        // Cleared before the move, so that no flag of this run counts towards a later one.
        synchronizer_.reset();
        machine.triggerTo("SERVER_SYNCED");
    });
    for (const auto& part : syncParts()) listener_->subscribeTo(part.emitter(), part.event);

    auto& backend = server::ServerInterface::getInstance();
    backend.requestUserData("me");
    backend.requestUserDecks();
    backend.requestUserCards();
    backend.requestQuestStatus();
    backend.requestBoosters3();
    backend.requestPromotions();
    // Achievements have no flag in the synchroniser, so the move does not wait for their answer.
    backend.requestAchievements();
    ClientStateStore::getInstance().syncFromServer();
    backend.requestSets();
    requestSocialParts();
    LeagueManager::getInstance().requestLeagueInfo();
    // The HUD's bars, registered with the landing page, are built by the move to SERVER_SYNCED.
    ui::common::ScreenRegistry::getInstance().decodeAhead(ServerSynced::landingPage);
}

void UpdateUser::leave(StateMachine&) {
    server::ServerInterface::getInstance().setLastSyncSequence();
    const auto tutorial = server::MetadataManager::getInstance().getTutorialv3();
    // Metadata without a tutorial hands over a null value, so a tutorial set earlier does not
    // simply stay in place.
    tutorial::TutorialManagerV3::getInstance().setTutorial(tutorial ? *tutorial : Value());
    // Unsubscribing needs the listener, so it is released only afterwards. An empty listener_ also
    // marks the state as left for the check in prefetchPromotionImages.
    if (listener_) {
        for (const auto& part : syncParts()) listener_->unsubscribeFrom(part.emitter(), part.event);
    }
    listener_.reset();
    ++run_;
}

// "promotions" counts only once the banner images of the promotions are in the cache.
void UpdateUser::prefetchPromotionImages() {
    const unsigned run = run_;
    // The files may arrive after the state was left or even entered again. A prefetch begun while
    // run_ is 1 and finished after a leave (2) and a new entry (3) finds 1 != 3 and sets nothing,
    // so old images cannot complete the new run.
    server::RemoteAssetManager::getInstance().prefetchFiles(PromotionManager::getInstance().getAssetList(),
                                                            lifetime_.guard([this, run] {
                                                                if (run == run_ && listener_) synchronizer_.set(promotionsFlag);
                                                            }));
}

// The client state tells whether the move to SERVER_SYNCED opens the intro or the home screen;
// that screen's pictures decode until then.
void UpdateUser::decodeFirstScreenPictures() {
    // The same two functions decide in ServerSynced::chooseScreen, so a change to that choice has
    // to be made here too, or the wrong screen's pictures are decoded.
    const std::string first = introDue() ? ServerSynced::introScreen : homeScreen();
    // The landing page is left out because enter already has it decoded ahead.
    if (first != ServerSynced::landingPage) ui::common::ScreenRegistry::getInstance().decodeAhead(first);
}

// A player logged in to the social network syncs its requests and friends; for anyone else those
// three parts count as arrived, and only the token command's popups are waited for.
void UpdateUser::requestSocialParts() {
    auto& social = FacebookManager::getInstance();
    // A login without an access token is not enough and takes the path below, as does any Windows
    // build.
    if (!Util::isWindows() && social.isLoggedIn() && social.getAccessToken()) {
        social.sendFacebookAccessToken();
        social.getFinishedFacebookRequest();
        social.requestFacebookRequestList();
        social.requestFacebookFriendStatus();
        return;
    }
    server::ServerInterface::getInstance().sendFacebookAccessToken(std::string());
    // No request is sent for these three, so no event would set their flags, and without them the
    // synchroniser would wait forever.
    synchronizer_.set("facebook_finished_requests");
    synchronizer_.set("facebook_requests_list");
    synchronizer_.set("facebook_friend_status");
}

}  // namespace game::states
