/*
 * Keeps the live screens in entries_, base first and top last, and runs the changes between them.
 * A faded base-screen change reads the restore params, fades to black, destroys the old entries,
 * hands surviving overlays to the keeper, then creates the new screen and fades back in; an
 * overlay is created at once. changes_ ties a running fade to the request that began it, so a
 * later change or a destroyAll call makes its callback do nothing. The fade rectangle lies inside
 * the board stage with the screens, while the transparent blocker lies on the stage root.
 */
#include "ui/common/screenboard.h"

#include <memory>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "platform/transition/transition.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/logger.h"
#include "ui/common/screenregistry.h"
#include "util/util.h"

namespace ui::common {

namespace {

using namespace platform::display;

using ScreenBoardSlot = platform::Singleton<ScreenBoard>;

const qvlib::logging::GlobalLog& log() { return qvlib::logging::log(); }

// A rectangle over the whole visible screen in the palette colour `colorName` that swallows
// every touch and tap.
std::shared_ptr<Rect> newTouchBlocker(Group* parent, const char* colorName) {
    const auto& layout = pellux::layouts::LayoutManager::getInstance();
    auto rect = newRect(parent, layout.screenLeft(), layout.screenTop(), layout.screenWidth(), layout.screenHeight());
    qvlib::display::setFillColor(*rect, pellux::common::Styles::getInstance().colors().value(colorName, Value()));
    rect->addTouchListener([](const TouchEvent&) { return true; });
    rect->addTapListener([](const TapEvent&) { return true; });
    return rect;
}

}  // namespace

ScreenBoard& ScreenBoard::getInstance() {
    return ScreenBoardSlot::get([] { return new ScreenBoard(); });
}

void ScreenBoard::resetForTests() { ScreenBoardSlot::reset(); }

// stage_ must stay declared before fadeRect_, since members are initialised in declaration order
// and the rectangle is created inside that group.
ScreenBoard::ScreenBoard()
    : stage_(Group::create()),
      fadeRect_(newTouchBlocker(stage_.get(), "black")),
      blocker_(newTouchBlocker(&Stage::getInstance().root(), "transparent")) {
    fadeRect_->isVisible = false;
    blocker_->isVisible = false;
    blocker_->toBack();
}

ScreenBoard::~ScreenBoard() {
    // The blocker hangs on the stage root, so removing the board stage would not take it along.
    blocker_->removeSelf();
    stage_->removeSelf();
}

Value ScreenBoard::gotoScreen(const std::string& name, const Value& params, bool fade,
                              const ScreenCallbacks& callbacks, OverlayKeeper keep) {
    if (!ScreenRegistry::getInstance().check(name)) return Value();
    Value restoreParams;
    // Read now, because the caller gets the value at once while the old screen may be destroyed
    // only after the fade.
    if (!entries_.empty()) {
        if (auto restore = entries_.front().instance->getRestoreParams()) restoreParams = std::move(*restore);
    }
    // If this is change 5 and another begins during the fade, changes_ is at least 6 when the
    // callback runs, and change 5 is dropped.
    const std::uint64_t change = ++changes_;
    if (fade && !entries_.empty()) {
        // The fade to black gives the new screen's pictures time to decode.
        ScreenRegistry::getInstance().decodeAhead(name);
        fadeToBlack([this, change, name, params, callbacks, keep = std::move(keep)] {
            if (change != changes_) return;
            replaceAll(keep);
            createScreen(name, params, callbacks, true, false);
        });
    } else {
        // On an empty board there is nothing to fade out, so a requested fade consists only of the
        // fade from black.
        replaceAll(keep);
        createScreen(name, params, callbacks, fade, false);
    }
    return restoreParams;
}

void ScreenBoard::replaceAll(const OverlayKeeper& keep) {
    // Collected before destroyAll clears entries_; index 0, the base screen, is left out. After a
    // fade to black this runs at its end, so overlays pushed meanwhile are considered too.
    std::vector<std::pair<std::string, Value>> kept;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        if (entries_[i].instance->outlivesScreenChange()) kept.emplace_back(entries_[i].name, entries_[i].params);
    }
    destroyAll();
    if (!keep || kept.empty()) return;
    for (const auto& overlay : kept) log().msg("screenboard: overlay kept over the screen change", overlay.first);
    keep(std::move(kept));
}

void ScreenBoard::pushOverlayScreen(const std::string& name, const Value& params, const ScreenCallbacks& callbacks) {
    if (!ScreenRegistry::getInstance().check(name)) return;
    createScreen(name, params, callbacks, false, true);
}

void ScreenBoard::createScreen(const std::string& name, const Value& params, const ScreenCallbacks& callbacks,
                               bool fade, bool overlay) {
    auto instance = ScreenRegistry::getInstance().create(name, params, callbacks);
    if (instance) {
        ObjectPtr blocker;
        if (overlay) {
            // The touches meant for the screen below do not reach the overlay.
            platform::input::Input::getInstance().holdTouches();
            // Created before the instance is inserted, so that it lies beneath the overlay and
            // above the older screens.
            blocker = newTouchBlocker(stage_.get(), "grayTransparent");
            // Weak pointers, because the function is stored in the instance itself: a shared
            // pointer back to it would form a cycle and keep the screen alive.
            instance->updateBlockerRect = [weakBlocker = std::weak_ptr<DisplayObject>(blocker),
                                           weakInstance = std::weak_ptr<Group>(instance)] {
                if (auto b = weakBlocker.lock()) b->toFront();
                if (auto i = weakInstance.lock()) i->toFront();
            };
        }
        // Recorded before enter(), so code run from there already finds the screen on top of the
        // board.
        entries_.push_back({name, instance, blocker, params});
        stage_->insert(instance);
        instance->enter();
        emit("screensChanged");
    }
    // Also when the module built nothing: the screen never stays black.
    if (fade) fadeFromBlack();
}

void ScreenBoard::destroyEntry(const BoardEntry& entry) {
    log().msg("screenboard: destroyOldScreen()", entry.name);
    entry.instance->exit();
    util::safeRemoveObject(entry.instance);
    util::safeRemoveObject(entry.clickCatcher);
    if (platform::runtime::Runtime::getInstance().system().platformName == "Windows Phone") {
        pellux::widgets::Buttons::getInstance().resetAllButtons();
        Stage::getInstance().setFocus(nullptr);
    }
}

void ScreenBoard::raiseForFade() {
    // Screens inserted since the last raise lie above the rectangle, so each half of the fade
    // brings it to the front again.
    fadeRect_->toFront();
    fadeRect_->isVisible = true;
    emit("fadeRaised");
}

void ScreenBoard::fadeToBlack(std::function<void()> done) {
    raiseForFade();
    // The blocker stays up beyond this half and is lowered when fadeFromBlack ends, so touches are
    // swallowed for both 300 ms halves and the screen creation between them.
    blocker_->toFront();
    blocker_->isVisible = true;
    fadeRect_->alpha = 0;
    platform::transition::Params tween;
    tween.time = fadeMs;
    tween.to = {{platform::transition::Property::alpha, 1}};
    tween.onComplete = std::move(done);
    platform::transition::to(fadeRect_, std::move(tween));
}

void ScreenBoard::fadeFromBlack() {
    raiseForFade();
    // Set outright, because a first screen starts here without a fade to black before it.
    fadeRect_->alpha = 1;
    platform::transition::Params tween;
    tween.time = fadeMs;
    tween.to = {{platform::transition::Property::alpha, 0}};
    tween.onComplete = [this] {
        fadeRect_->isVisible = false;
        fadeRect_->toBack();
        blocker_->toBack();
        blocker_->isVisible = false;
    };
    platform::transition::to(fadeRect_, std::move(tween));
}

void ScreenBoard::refreshScreen() {
    log().msg("screenboard: refreshScreen()");
    if (!entries_.empty()) entries_.back().instance->refresh();
}

void ScreenBoard::callScreenMethod(const std::string& method, const Value& arg) {
    log().msg("screenboard: callScreenMethod()");
    if (entries_.empty()) return;
    // The shared pointer keeps the screen, and with it the function being run, alive should the
    // method remove its own screen.
    const auto instance = entries_.back().instance;
    const auto it = instance->methods.find(method);
    if (it != instance->methods.end() && it->second) it->second(arg);
}

Value ScreenBoard::getCurrentScreenNames() const {
    Value names = {{"base", entries_.empty() ? "" : entries_.front().name}, {"overlays", Value::array()}};
    for (std::size_t i = 1; i < entries_.size(); ++i) names["overlays"].push_back(entries_[i].name);
    return names;
}

std::string ScreenBoard::getTopScreenName() const { return entries_.empty() ? "" : entries_.back().name; }

std::optional<BoardEntry> ScreenBoard::getTopScreen() const {
    if (entries_.empty()) return std::nullopt;
    return entries_.back();
}

Value ScreenBoard::getTopScreenParams() const { return entries_.empty() ? Value() : entries_.back().params; }

std::optional<BoardEntry> ScreenBoard::getBaseScreen() const {
    if (entries_.empty()) return std::nullopt;
    return entries_.front();
}

void ScreenBoard::popTopScreen() {
    log().msg("screenboard: popTopScreen()");
    if (entries_.empty()) return;
    // Copied and taken off the list first, so exit() sees a board without this entry while the
    // copy keeps the instance alive during its removal.
    const BoardEntry top = entries_.back();
    entries_.pop_back();
    destroyEntry(top);
}

void ScreenBoard::popOverlayScreen() {
    if (entries_.size() > 1) popTopScreen();
}

void ScreenBoard::destroyAll() {
    log().msg("screenboard: destroyAll()");
    ++changes_;
    // The last entry is looked up afresh on each pass, so the loop holds even if an exit() call
    // changes the list.
    while (!entries_.empty()) {
        const BoardEntry top = entries_.back();
        entries_.pop_back();
        destroyEntry(top);
    }
    emit("screensChanged");
}

}  // namespace ui::common
