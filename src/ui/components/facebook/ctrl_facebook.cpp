/*
 * Runs the screen for logging in to and out of Facebook and for accepting friends' requests with
 * their rewards. Clicks call the Facebook manager, whose answers come back as events; the screen
 * is subscribed to them only between `enter()` and `exit()`. A request list goes from its event
 * into `requests_`, then its pictures are fetched, and then `refresh()` rebuilds the rows. While a
 * step waits, the blocker swallows taps, and a started log-in or log-out also puts the back key
 * out of action. Handling an accepted reward ends in a new request for the list.
 */
#include "ui/components/facebook/ctrl_facebook.h"

#include "factory/uifactory2.h"
#include "game/facebookmanager.h"
#include "game/hudmanager.h"
#include "pellux-ui-lib/common/fonts.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "util/rewardutil.h"

namespace ui::components::facebook {

namespace {

using pellux::widgets::WidgetOptions;
using Entry = ViewFacebookRequestListEntry;

// Shared by `enter()` and `exit()`, so that subscribing and unsubscribing stay in step. A name
// added here also needs a handler in `build()`, registered under that name plus "Handler".
constexpr const char* managerEvents[] = {"facebookRewardReceived", "facebookRequestListReceived", "facebookLoggedIn",
                                         "facebookLoggedOut"};

game::FacebookManager& manager() { return game::FacebookManager::getInstance(); }

// The fallback also covers a field of the wrong type: a number 5 is not turned into "5".
std::optional<std::string> textOr(const Value& record, const char* field, std::optional<std::string> fallback) {
    const Value& value = qvlib::member(record, field);
    return value.is_string() ? value.get<std::string>() : fallback;
}

// Log-in and log-out events carry a phase, and the work that depends on the result waits for
// "ended".
bool isEnded(const Value& event) { return qvlib::member(event, "phase") == "ended"; }

}  // namespace

std::shared_ptr<CtrlFacebook> CtrlFacebook::create(const Options& options) {
    return controls::createOnContainer<CtrlFacebook>(options);
}

void CtrlFacebook::build() {
    const auto view = getViewObject();
    WidgetOptions background;
    background.parent = view;
    background.data = {{"layout", "ctrlFacebook.background"}, {"img", backgroundImage}};
    if (const auto image = factory::uifactory2::createImage(background)) {
        image->xScale = backgroundScale;
        image->yScale = backgroundScale;
    }
    list_ = CompScrollList::create({.layout = "ctrlFacebook.requestList", .parent = view, .margin = listMargin});
    WidgetOptions top;
    top.parent = view;
    top.data = {{"layout", "ctrlFacebook.topBackground"}, {"img", topBackgroundImage}};
    factory::uifactory2::createImage(top);
    login_ = ViewFacebookLogin::create(
        {.layout = "ctrlFacebook.facebookView", .parent = view, .loggedIn = manager().isLoggedIn()});
    WidgetOptions requests;
    requests.parent = view;
    requests.data = {{"layout", "ctrlFacebook.requestLbl"},
                     {"txt", _T("Requests:")},
                     {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                     {"fontSize", 20},
                     {"txtAlignHorizontal", "left"},
                     {"fitText", true}};
    factory::uifactory2::createLabel(requests);
    WidgetOptions separator;
    separator.parent = view;
    separator.data = {{"layout", "ctrlFacebook.seperatorLine"}, {"img", separatorImage}};
    factory::uifactory2::createImage(separator);
    // Created after the rest of the content so that it lies above it. It starts inactive, and
    // `setBlocked()` switches it.
    blocker_ = CompClickCatcher::create({.layout = "default.center", .parent = view}, {.callback = [] {}, .active = false});

    listener_.setHandler("facebookLoginBtnClickedHandler", [this](qvlib::EventDispatcher&, const Value&) { logIn(); });
    listener_.setHandler("facebookLogoutBtnClickedHandler", [this](qvlib::EventDispatcher&, const Value&) { logOut(); });
    listener_.setHandler("facebookRewardReceivedHandler",
                         [this](qvlib::EventDispatcher&, const Value& message) { onReward(message); });
    listener_.setHandler("facebookRequestListReceivedHandler",
                         [this](qvlib::EventDispatcher&, const Value& message) { onRequestList(message); });
    listener_.setHandler("facebookLoggedInHandler",
                         [this](qvlib::EventDispatcher&, const Value& event) { onLoggedIn(event); });
    listener_.setHandler("facebookLoggedOutHandler",
                         [this](qvlib::EventDispatcher&, const Value& event) { onLoggedOut(event); });
    // Entries get a listener of their own, so `clearList()` can cut them off without touching the
    // log-in view or the manager's events.
    entryListener_.setHandler(std::string(Entry::acceptEvent) + "Handler",
                              [this](qvlib::EventDispatcher&, const Value& event) { onAccept(event); });
    refresh();
}

void CtrlFacebook::update(const Value&) { refresh(); }

// Redraws from what is at hand, the manager's log-in state and the stored `requests_`, without
// asking for a new list. The old rows are cleared first, or each call would add them again.
void CtrlFacebook::refresh() {
    if (const auto login = loginView()) login->update({{"loggedIn", manager().isLoggedIn()}});
    clearList();
    fillRequestListWithEntries();
}

void CtrlFacebook::unlock() { setBlocked(false); }

// The blocker's state is the only record of a wait; without a blocker the screen counts as not
// busy.
bool CtrlFacebook::isBusy() const {
    const auto blocker = blocker_.lock();
    return blocker && blocker->isActive();
}

void CtrlFacebook::setBlocked(bool blocked) {
    if (const auto blocker = blocker_.lock()) blocker->setActive(blocked);
}

std::vector<std::shared_ptr<ViewFacebookRequestListEntry>> CtrlFacebook::entries() const {
    std::vector<std::shared_ptr<Entry>> shown;
    for (const auto& entry : entries_)
        if (const auto alive = entry.lock()) shown.push_back(alive);
    return shown;
}

void CtrlFacebook::clearList() {
    // Listeners come off first, while the entries can still be reached: `entries_` holds weak
    // pointers, and clearing the list may release the last owner.
    for (const auto& entry : entries()) entry->removeAllEventListeners(entryListener_);
    entries_.clear();
    if (const auto list = requestList()) list->clear();
}

void CtrlFacebook::fillRequestListWithEntries() {
    const auto list = requestList();
    if (!list) return;
    for (const auto& request : requests_) {
        const Value& reward = qvlib::member(request, "rewardInfo");
        // An incomplete request still gets a row: a missing name or text becomes empty, while a
        // missing image or state stays unset. A friend picture is set only when `friendfbid` is a
        // string.
        Entry::Params params{.facebookName = textOr(request, "friendName", ""),
                             .txtBody = textOr(request, "text", ""),
                             .rewardImg = textOr(reward, "img", std::nullopt),
                             .txt = Entry::Amount{.txt = textOr(reward, "text", "").value_or(""),
                                                  .txtColor = qvlib::member(reward, "color")},
                             .state = textOr(request, "state", std::nullopt)};
        if (const auto id = textOr(request, "friendfbid", std::nullopt))
            params.facebookImg = manager().getProfilePictureRemoteAssetForId(*id);
        const auto entry = Entry::create({.layout = "default.center",
                                          .parent = list->getViewObject(),
                                          .params = params,
                                          .rewardId = qvlib::member(request, "id")});
        // An entry that cannot be made is skipped, and the rest of the list still fills.
        if (!entry) continue;
        entry->addEventListener(Entry::acceptEvent, entryListener_);
        entries_.push_back(entry);
        auto item = std::make_shared<CompScrollList::Item>();
        item->view = entry->getViewObject();
        // Held weakly, so the list item does not prolong the entry's life; once the entry is gone
        // the callback does nothing.
        item->enter = [weak = std::weak_ptr<Entry>(entry)] {
            if (const auto alive = weak.lock()) alive->enter();
        };
        item->exit = [weak = std::weak_ptr<Entry>(entry)] {
            if (const auto alive = weak.lock()) alive->exit();
        };
        list->addItem(item);
    }
}

// Blocks the screen before asking; `onRequestList()` or the prefetch it starts lifts the block and
// ends the indicator. Because of the delay, an answer that comes quickly enough ends the wait
// before the indicator is due.
void CtrlFacebook::requestRequestList() {
    setBlocked(true);
    game::HudManager::getInstance().scheduleWaitingIndicator(waitingDelayMs, _T("Loading"));
    manager().requestFacebookRequestList();
}

void CtrlFacebook::onRequestList(const Value& message) {
    const Value& list = qvlib::member(message, "requestList");
    // An answer without an array ends the wait but keeps the rows already shown, since `requests_`
    // is left alone and no refresh runs.
    if (!list.is_array()) {
        game::HudManager::getInstance().abortWaitingIndicator();
        setBlocked(false);
        return;
    }
    // The list is stored now, and the rows are rebuilt after the prefetch. A request adds up to
    // two pictures: one with a reward image and a `friendfbid` adds both, one with neither adds
    // none.
    requests_ = list;
    std::vector<std::string> pictures;
    for (const auto& request : requests_) {
        if (const auto image = textOr(qvlib::member(request, "rewardInfo"), "img", std::nullopt)) pictures.push_back(*image);
        if (const auto id = textOr(request, "friendfbid", std::nullopt))
            pictures.push_back(manager().getProfilePictureRemoteAssetForId(*id));
    }
    // The block stays until this callback runs, so no old row can be tapped while the pictures are
    // still being fetched.
    server::RemoteAssetManager::getInstance().prefetchFiles(pictures, lifetime_.guard([this] {
        game::HudManager::getInstance().abortWaitingIndicator();
        setBlocked(false);
        refresh();
    }));
}

void CtrlFacebook::onAccept(const Value& event) {
    const Value& rewardId = qvlib::member(qvlib::member(event, "data"), "rewardId");
    // Without an id nothing is claimed, so this has to return before the block is set: no answer
    // would come to lift it.
    if (rewardId.is_null()) return;
    setBlocked(true);
    manager().getReward(rewardId);
}

void CtrlFacebook::onReward(const Value& message) {
    Value rewards = qvlib::member(message, "rewards");
    // With nothing to hand out, the animation is skipped and the list is fetched at once; the
    // block stays on until that answer has been handled.
    if (!rewards.is_array() || rewards.empty()) {
        requestRequestList();
        return;
    }
    // Credited before the animation starts, so the credit does not depend on the animation
    // reaching its end.
    util::rewardutil::addRewardsToUser(rewards);
    util::rewardutil::playRewardAnimations(rewards, lifetime_.guard([this] {
        setBlocked(false);
        requestRequestList();
    }));
}

// Keeps at most one no-op entry on the back stack: two calls in a row push once. The flag also
// lets `unblockBack()` pop only what was pushed here.
void CtrlFacebook::blockBack() {
    if (backBlocked_) return;
    common::BackButtonManager::getInstance().pushNopFn();
    backBlocked_ = true;
}

void CtrlFacebook::unblockBack() {
    if (!backBlocked_) return;
    common::BackButtonManager::getInstance().popFn();
    backBlocked_ = false;
}

void CtrlFacebook::logIn() {
    blockBack();
    setBlocked(true);
    manager().sendFacebookTrackingData("login", "settings", "click", Value());
    // This callback only logs. The outcome reaches the screen through the manager's
    // "facebookLoggedIn" event, and `onLoggedIn()` lifts both blocks set above.
    manager().login([](const Value& result) { qvlib::logging::log().msg("ctrl_facebook: loginCallback ", result); });
    manager().setAutoLogin(true);
}

void CtrlFacebook::logOut() {
    blockBack();
    setBlocked(true);
    server::ServerInterface::getInstance().setAutoLoginToFacebook(false);
    // As with the log-in, the callback only logs; `onLoggedOut()` acts on the result.
    manager().logout([](const Value& result) { qvlib::logging::log().msg("ctrl_facebook: logoutCallback ", result); });
}

void CtrlFacebook::onLoggedIn(const Value& event) {
    unblockBack();
    setBlocked(false);
    if (!isEnded(event)) return;
    // The list is requested only when the log-in succeeded and there is a token, which is sent
    // first. In the other cases the screen is just redrawn with the present state.
    if (qvlib::member(event, "isLoggedIn") == true && manager().getAccessToken()) {
        manager().sendFacebookAccessToken();
        requestRequestList();
    } else {
        refresh();
    }
}

void CtrlFacebook::onLoggedOut(const Value& event) {
    // Earlier phases change nothing, so taps and the back key stay blocked until the log-out has
    // ended.
    if (!isEnded(event)) return;
    unblockBack();
    setBlocked(false);
    refresh();
}

void CtrlFacebook::enter() {
    // A second call must not get past this point: it would push another back entry, while `exit()`
    // pops one.
    if (entered_) return;
    entered_ = true;
    if (const auto login = loginView()) {
        for (const char* event : {ViewFacebookLogin::loginEvent, ViewFacebookLogin::logoutEvent})
            login->addEventListener(event, listener_);
        login->enter();
    }
    for (const char* event : managerEvents) listener_.subscribeTo(manager(), event);
    if (const auto list = requestList()) list->enter();
    if (const auto blocker = blocker_.lock()) blocker->enter();
    setBlocked(false);
    // Each entry asks for a fresh list. The `refresh()` further down shows the requests kept from
    // the last answer until the new one arrives.
    requestRequestList();
    // The "display" event is reported only to count a log-in offer that is really shown, so a
    // logged-in user sends none.
    if (!manager().isLoggedIn()) manager().sendFacebookTrackingData("login", "settings", "display", Value());
    refresh();
    common::BackButtonManager::getInstance().pushCustomFn(
        lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
}

void CtrlFacebook::exit() {
    // Guards the pop below: without a matching `enter()` it would take an entry that belongs to
    // someone else.
    if (!entered_) return;
    if (const auto login = loginView()) {
        login->removeAllEventListeners(listener_);
        login->exit();
    }
    for (const char* event : managerEvents) listener_.unsubscribeFrom(manager(), std::string(event));
    if (const auto list = requestList()) list->exit();
    if (const auto blocker = blocker_.lock()) blocker->exit();
    // A log-in or log-out still under way leaves with the screen: its blocked back key goes too.
    unblockBack();
    // Takes off the entry pushed at the end of `enter()`. The no-op entry lies above it, so the
    // order matters: `unblockBack()` has to come first.
    common::BackButtonManager::getInstance().popFn();
    // The list answer that would end the indicator is no longer listened for, so a request still
    // under way has its indicator removed here.
    game::HudManager::getInstance().abortWaitingIndicator();
    entered_ = false;
}

}  // namespace ui::components::facebook
