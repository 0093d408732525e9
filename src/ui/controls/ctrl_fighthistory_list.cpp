/*
 * Asks the backend for the fights, turns the answer into list rows one at a time in a coroutine,
 * and opens a replay when a row reports a watch. `create` registers both handlers on the listener,
 * but the history answer is heard only between `enter` and `exit`, which subscribe and unsubscribe
 * it. `onHistory` decides whether an answer replaces the rows and then starts `build`, which hands
 * each new row to `entries_`. The order of `entries_` matters, because a row's index there becomes
 * the position passed to `watch`.
 */
#include "ui/controls/ctrl_fighthistory_list.h"

#include <string>

#include "game/cardmanager.h"
#include "game/facebookmanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using components::CompScrollList;
using components::pvp::CompPvpHistoryEntry;
using qvlib::member;

constexpr int deckSlots = 5;

qvlib::logging::Logger& fightHistoryLogger() { return qvlib::logging::getLogger("FIGHTHISTORY"); }
using server::backend;

// Slot i (1-based) of a deck sent as a list or as a record keyed "1" to "5".
Value deckSlot(const Value& deck, int slot) {
    // Slots count from 1 and the list from 0, so slot 5 reads `deck[4]`. A list of three cards
    // gives null for slots 4 and 5 instead of reading past its end.
    if (deck.is_array()) return static_cast<std::size_t>(slot) <= deck.size() ? deck[slot - 1] : Value();
    return member(deck, std::to_string(slot).c_str());
}

// The id may arrive as text or as a number. Every other type, null included, ends as an empty id
// and so gets the default picture.
std::string pictureOf(const Value& fbId) {
    const std::string id = fbId.is_string() || fbId.is_number() ? qvlib::utils::valueText(fbId) : std::string();
    return id.empty() ? CtrlFighthistoryList::defaultPicture
                      : game::FacebookManager::getInstance().getProfilePictureRemoteAssetForId(id);
}

}  // namespace

std::shared_ptr<CtrlFighthistoryList> CtrlFighthistoryList::create(const Params& params) {
    const auto controller = mount(std::unique_ptr<CtrlFighthistoryList>(new CtrlFighthistoryList()), params,
                                  {.logger = "FIGHTHISTORY",
                                   .name = "The fight history",
                                   .emptyText = emptyText,
                                   .list = [](double) {
                                       // The gap between rows is 160 - 140 = 20, so an entry and
                                       // its gap together fill one `itemHeight`.
                                       return CompScrollList::Options{
                                           .layout = {{"x", 0}, {"y", 0}, {"alignment", "center"}, {"width", itemWidth}, {"height", itemHeight}},
                                           .margin = listMargin,
                                           .ySpacing = itemHeight - entryHeight};
                                   }});
    if (!controller) return nullptr;
    // `self_` is weak, so the controller does not keep itself alive; `onHistory` passes it on to
    // the coroutine.
    controller->self_ = controller;
    controller->wait_ = components::CompServerWait::create(
        {.parent = std::dynamic_pointer_cast<platform::display::Group>(controller->getViewObject())});
    // The listener is a member of the controller, so handlers holding a shared pointer would form
    // a cycle and the controller would never be freed.
    const std::weak_ptr<CtrlFighthistoryList> weak = controller;
    auto& listener = controller->listener_;
    listener.setHandler("fightHistoryReceivedHandler", [weak](qvlib::EventDispatcher&, const Value& message) {
        if (const auto self = weak.lock()) self->onHistory(message);
    });
    listener.setHandler("watchFightHandler", [weak](qvlib::EventDispatcher& sender, const Value& data) {
        const auto self = weak.lock();
        if (!self) return;
        // The row is found by comparing addresses with the sender. A row that is already gone
        // locks to null and cannot match; index 0 is passed on as position 1.
        for (std::size_t i = 0; i < self->entries_.size(); ++i)
            if (self->entries_[i].lock().get() == &sender) self->watch(member(data, "data"), static_cast<int>(i) + 1);
    });
    return controller;
}

void CtrlFighthistoryList::refresh() {
    // The banner is scheduled before the request goes out, so that even an immediate answer finds
    // a timer to abort.
    if (wait_) wait_->scheduleTimer(waitingDelayMs, _T(waitingText));
    backend().requestHistory();
}

void CtrlFighthistoryList::enter() {
    if (list_) list_->enter();
    // The flag keeps a repeated `enter` from subscribing twice, which `exit` would undo only once.
    if (!subscribed_) listener_.subscribeTo(backend(), "fightHistoryReceived");
    subscribed_ = true;
}

void CtrlFighthistoryList::exit() {
    if (list_) list_->exit();
    // Drops only weak references; the row objects themselves are not owned here.
    entries_.clear();
    fades_.cancelAll();
    if (wait_) wait_->abort();
    if (subscribed_) listener_.unsubscribeFrom(backend(), "fightHistoryReceived");
    subscribed_ = false;
    abortBuild();
}

void CtrlFighthistoryList::onHistory(const Value& message) {
    // Runs before the answer is checked, so a rejected answer also ends the waiting.
    if (wait_) wait_->abort();
    const Value& history = member(message, "history");
    if (!history.is_array()) {
        fightHistoryLogger().warn("the fight history answer holds no list; the list stays as it is:", message.dump());
        return;
    }
    // With 5 rows shown, an answer of 4 is ignored, while one of 5 or more rebuilds the whole
    // list. Without a list the count is 0 and no answer is too short.
    const std::size_t shown = list_ ? list_->getItems().size() : 0;
    if (history.size() < shown) {
        fightHistoryLogger().info("the fight history answer holds", history.size(), "entries, fewer than the", shown,
                      "shown; the list stays as it is");
        return;
    }
    // Rows and references are cleared together, because `build` starts again at the first fight
    // and the indexes in `entries_` have to start at 0 with it.
    if (list_) list_->destroyAllItems();
    entries_.clear();
    startBuild(build(self_, history));
    // Judged by the answer and not by the rows, which may still be under construction at this
    // point.
    if (const auto empty = emptyLabel()) empty->isVisible = history.empty();
}

// Both parameters are taken by value because the coroutine outlives the call that started it; a
// reference to the history would dangle once the message is gone. Each resume builds one row.
qvlib::utils::Coroutine CtrlFighthistoryList::build(std::weak_ptr<CtrlFighthistoryList> weak, Value history) {
    for (std::size_t i = 0; i < history.size(); ++i) {
        auto self = weak.lock();
        // Checked anew for every row, since the controller can disappear while the coroutine is
        // suspended.
        if (!self || !self->list_) co_return;
        const auto listView = std::dynamic_pointer_cast<platform::display::Group>(self->list_->getViewObject());
        const auto entry = CompPvpHistoryEntry::create({.parent = listView,
                                                        .data = history[i],
                                                        .width = util::gfxutil::getRealScreenWidth(),
                                                        .height = entryHeight,
                                                        .background = CompPvpHistoryEntry::defaultBackground});
        if (entry) self->addEntry(entry, self->entries_, {CompPvpHistoryEntry::showInfoEvent, CompPvpHistoryEntry::watchEvent});
        // Released before the yield, otherwise the suspended coroutine would own the controller
        // and keep it alive between rows.
        self.reset();
        co_yield {};
    }
}

Value CtrlFighthistoryList::replayParams(const Value& entry, int position) {
    auto& facebook = game::FacebookManager::getInstance();
    const Value& enemy = member(entry, "enemy");
    return {{"notStackableScreen", true},
            {"enemyName", member(enemy, "name")},
            {"player1Image", facebook.isLoggedIn() ? facebook.getProfilePictureRemoteAssetForId("me") : defaultPicture},
            {"player2Image", pictureOf(member(enemy, "fbId"))},
            {"fightId", position},
            {"data", entry}};
}

// The opponent's card pictures come first; a failed download does not hold the replay back.
void CtrlFighthistoryList::watch(const Value& entry, int position) {
    std::vector<std::string> images;
    auto& cards = game::CardManager::getInstance();
    const Value& deck = member(member(member(entry, "fightData"), "enemy"), "deck");
    for (int slot = 1; slot <= deckSlots; ++slot) {
        const Value templateId = member(deckSlot(deck, slot), "card_template_id");
        // A slot that is empty or absent has no template and adds no pictures, so a short or
        // missing deck simply yields a shorter list.
        if (templateId.is_null()) continue;
        for (auto& image : cards.getCardImageList(templateId)) images.push_back(std::move(image));
    }
    // Built now and copied into the callback, because `entry` is a reference that need not last
    // until the downloads end.
    const Value params = replayParams(entry, position);
    server::RemoteAssetManager::getInstance().prefetchFiles(
        images, lifetime_.guard([params] { common::NavControllerV3::getInstance().pushScreen(replayPath, params); }));
}

}  // namespace ui::controls
