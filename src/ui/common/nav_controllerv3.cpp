/*
 * Turns navigation requests into calls on the screen board and keeps two records beside it: the
 * history of base screens and the overlay queue. A push or pop edits the history first, then has
 * the board change the base screen; on a push, the restore params flow back into the entry being
 * left. Queued overlays leave through runQueueStep, which shows at most one per run. overlayQueue_
 * and overlayCallbacks_ are parallel lists, so an insert, erase or clear must touch both at the
 * same positions.
 */
#include "ui/common/nav_controllerv3.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "platform/singleton.h"
#include "server/lifecyclelink.h"
#include "ui/common/screenregistry.h"
#include "util/util.h"

namespace ui::common {

namespace {

using NavControllerVSlot = platform::Singleton<NavControllerV3>;

ScreenBoard& board() { return ScreenBoard::getInstance(); }

// A live overlay's params count as replaceable only when the flag is exactly true.
bool replaceableLive(const Value& params) {
    return params.is_object() && params.value("replaceable", Value()) == Value(true);
}

// A queued overlay's params count as replaceable when the flag is any true value.
bool replaceableQueued(const Value& params) {
    if (!params.is_object() || !params.contains("replaceable")) return false;
    const Value& flag = params["replaceable"];
    return !flag.is_null() && flag != Value(false);
}

void askToLeave() {
    if (auto* lifecycle = server::LifecycleLink::forMove("exit")) lifecycle->gotoExitState();
}

}  // namespace

NavControllerV3& NavControllerV3::getInstance() {
    return NavControllerVSlot::get([] { return new NavControllerV3(); });
}

void NavControllerV3::resetForTests() { NavControllerVSlot::reset(); }

// A name occurs at most once in the history: with [A, B, C], pushing A gives [B, C, A], and the
// entry of C, now at index 1, receives the restore params.
void NavControllerV3::pushScreen(const std::string& name, const Value& params, const ScreenCallbacks& callbacks) {
    if (!history_.empty() && history_.back().name == name) return;
    if (!ScreenRegistry::getInstance().check(name)) return;
    const Value record = params.is_null() ? Value::object() : params;
    const bool notStackable = record.is_object() && record.value("notStackableScreen", false) == true;
    std::erase_if(history_, [&](const HistoryEntry& entry) { return entry.name == name; });
    // Taken after the erase, which can shift positions, and kept as an index because the push_back
    // below may reallocate the vector.
    const std::optional<std::size_t> left = history_.empty() ? std::nullopt : std::optional(history_.size() - 1);
    history_.push_back({name, record, notStackable});
    Value restoreParams = gotoBaseScreen(name, record, callbacks);
    if (left) history_[*left].params = std::move(restoreParams);
}

void NavControllerV3::popScreen() {
    // With [A, B, C] and B marked notStackableScreen, the first pass drops C, the second drops B,
    // and A is shown.
    while (true) {
        if (history_.size() <= 1) {
            askToLeave();
            return;
        }
        history_.pop_back();
        if (!history_.back().notStackableScreen) break;
    }
    showHistoryTop();
}

void NavControllerV3::popToScreen(const std::string& name) {
    const auto it = std::find_if(history_.begin(), history_.end(), [&](const HistoryEntry& e) { return e.name == name; });
    if (it == history_.end()) {
        askToLeave();
        return;
    }
    if (it + 1 == history_.end()) return;
    history_.erase(it + 1, history_.end());
    showHistoryTop();
}

void NavControllerV3::showHistoryTop() { gotoBaseScreen(history_.back().name, history_.back().params); }

Value NavControllerV3::gotoBaseScreen(const std::string& name, const Value& params, const ScreenCallbacks& callbacks) {
    // Kept overlays go before everything queued meanwhile, in the order they stood; the new
    // screen shows them once it allows overlays.
    return board().gotoScreen(name, params, true, callbacks, [](std::vector<std::pair<std::string, Value>> kept) {
        // The board can call this at the end of a fade, when the controller may have been reset,
        // so the instance is looked up instead of captured.
        auto* controller = NavControllerVSlot::find();
        if (!controller) return;
        // The board hands back only names and params, so empty callback sets fill the matching
        // places and keep both lists aligned.
        controller->overlayCallbacks_.insert(controller->overlayCallbacks_.begin(), kept.size(), OverlayCallbacks{});
        controller->overlayQueue_.insert(controller->overlayQueue_.begin(), std::make_move_iterator(kept.begin()),
                                         std::make_move_iterator(kept.end()));
    });
}

void NavControllerV3::pushOverlay(const std::string& name, const Value& params, const OverlayCallbacks& callbacks) {
    if (!ScreenRegistry::getInstance().check(name)) return;
    const auto top = board().getTopScreen();
    // More than one entry means an overlay is live; a base screen of the same name is not popped.
    if (board().size() > 1 && top && top->name == name && replaceableLive(top->params)) board().popOverlayScreen();
    board().pushOverlayScreen(name, params.is_null() ? Value::object() : params, callbacks);
}

void NavControllerV3::queueOverlay(const std::string& path, const Value& params, OverlayCallbacks callbacks) {
    if (!ScreenRegistry::getInstance().check(path)) return;
    overlayQueue_.emplace_back(path, params.is_null() ? Value::object() : params);
    overlayCallbacks_.push_back(std::move(callbacks));
    runQueueStep();
}

void NavControllerV3::dequeue() {
    overlayQueue_.erase(overlayQueue_.begin());
    overlayCallbacks_.erase(overlayCallbacks_.begin());
}

void NavControllerV3::runQueueStep() {
    if (!overlaysAllowed_) return;
    // In a run of equal names at the front, a replaceable entry gives way to the one behind it:
    // three replaceable entries in a row leave only the newest.
    while (overlayQueue_.size() >= 2 && replaceableQueued(overlayQueue_[0].second) &&
           overlayQueue_[0].first == overlayQueue_[1].first)
        dequeue();
    // A live overlay holds the queue back unless it is replaceable and the front entry has the
    // same name; then the front entry takes its place.
    if (board().size() > 1) {
        const auto top = board().getTopScreen();
        if (overlayQueue_.empty() || top->name != overlayQueue_.front().first || !replaceableLive(top->params)) return;
        board().popOverlayScreen();
    }
    if (overlayQueue_.empty()) return;
    // Copied and dequeued before the push, since the erase would invalidate references and code
    // run while the overlay is created may use the queue again.
    const auto [name, params] = overlayQueue_.front();
    const OverlayCallbacks callbacks = overlayCallbacks_.front();
    dequeue();
    board().pushOverlayScreen(name, params, callbacks);
}

void NavControllerV3::popOverlay() {
    board().popOverlayScreen();
    board().refreshScreen();
    runQueueStep();
}

void NavControllerV3::refreshScreen() { board().refreshScreen(); }

void NavControllerV3::callScreenMethod(const std::string& method, const Value& arg) {
    board().callScreenMethod(method, arg);
}

void NavControllerV3::resetQueue() {
    overlayQueue_.clear();
    overlayCallbacks_.clear();
}

void NavControllerV3::reset() {
    history_.clear();
    board().destroyAll();
    overlaysAllowed_ = true;
}

void NavControllerV3::resetWithoutActiveScreen() {
    // With an empty history there is nothing to show again.
    const std::optional<HistoryEntry> top = history_.empty() ? std::nullopt : std::optional(history_.back());
    reset();
    // The history is empty by now, so the same-name check in pushScreen does not stop the screen
    // from being shown again.
    if (top) pushScreen(top->name, top->params);
}

void NavControllerV3::allowOverlays() {
    overlaysAllowed_ = true;
    // runQueueStep checks the flag again, so a blockOverlays call before the tick still holds the
    // queue.
    util::onNextTick(lifetime_, [this] { runQueueStep(); });
}

std::string NavControllerV3::getCurrentScreenName() const { return board().getTopScreenName(); }

std::optional<BoardEntry> NavControllerV3::getCurrentBaseScreen() const { return board().getBaseScreen(); }

std::optional<BoardEntry> NavControllerV3::getCurrentScreen() const { return board().getTopScreen(); }

screenhelper::ScreenPtr NavControllerV3::getCurrentBaseScreenInstance() const {
    const auto base = board().getBaseScreen();
    return base ? base->instance : nullptr;
}

bool NavControllerV3::isBackPossible() const {
    if (board().size() > 1) return true;
    if (history_.size() <= 1) return false;
    // The top entry is the current screen and does not count: [A, B] gives true unless A is marked
    // notStackableScreen.
    return std::any_of(history_.begin(), history_.end() - 1, [](const HistoryEntry& e) { return !e.notStackableScreen; });
}

}  // namespace ui::common
