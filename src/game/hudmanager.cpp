/*
 * Owns the layers above the screens and the two bars within them, and routes calls to the waiting
 * indicator, the bars and the exit question. These three come from installed factories, so the
 * manager works without them: calls then find nothing to act on. `elements_` holds the view of
 * each bar, `bars_` the bar objects, and a bar without a factory has only an empty group as its
 * view. Most bar calls go through `barsNamed`, which gives nothing until `resetHud` has put both
 * elements in place.
 */
#include "game/hudmanager.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/singleton.h"
#include "platform/transition/transition.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenhelper.h"

namespace game {

namespace {

using namespace platform::display;
using platform::transition::Property;

using HudManagerSlot = platform::Singleton<HudManager>;

// The factories have slots of their own, outside the manager, so they can be installed before it
// exists and outlive its reset.
struct IndicatorFactory {
    HudManager::WaitingIndicatorFactory make;
};
using FactorySlot = platform::Singleton<IndicatorFactory>;

struct QuestionFactory {
    HudManager::ExitQuestionFactory make;
};
using QuestionSlot = platform::Singleton<QuestionFactory>;

struct BarFactory {
    HudManager::HudElementFactory make;
};
using BarFactorySlot = platform::Singleton<BarFactory>;

// The bars' inline layout entries: the status bar hangs from the top, the menu bar stands on the
// bottom.
const Value statusBarLayout = {{"x", 0}, {"y", 25}, {"width", 0}, {"height", 0}, {"alignment", "topCenter"}};
const Value menuBarLayout = {{"x", 0}, {"y", -25}, {"width", 0}, {"height", 0}, {"alignment", "bottomCenter"}};

}  // namespace

HudManager& HudManager::getInstance() {
    return HudManagerSlot::get([] { return new HudManager(); });
}

void HudManager::resetForTests() { HudManagerSlot::reset(); }

// Has to be called before the first `getInstance`: the manager's constructor asks for this factory
// once. The other two are looked up at each use.
void HudManager::setWaitingIndicatorFactory(WaitingIndicatorFactory factory) {
    FactorySlot::get([] { return new IndicatorFactory(); }).make = std::move(factory);
}

void HudManager::setExitQuestionFactory(ExitQuestionFactory factory) {
    QuestionSlot::get([] { return new QuestionFactory(); }).make = std::move(factory);
}

void HudManager::setHudElementFactory(HudElementFactory factory) {
    BarFactorySlot::get([] { return new BarFactory(); }).make = std::move(factory);
}

HudManager::HudManager()
    : tutorialGroup_(Group::create()), fxGroup_(Group::create()), topGroup_(Group::create()) {
    ui::common::screenhelper::placeAt(*tutorialGroup_, "default.screen");
    ui::common::screenhelper::placeAt(*fxGroup_, "default.center");
    if (const auto* factory = FactorySlot::find(); factory && factory->make) waiting_ = factory->make();
    if (waiting_) {
        // The catcher goes in first, so the banner lies above it.
        topGroup_->insert(waiting_->catcherView());
        topGroup_->insert(waiting_->bannerView());
    }
    // The board puts its transition blocker on the stage root; the layers go above it.
    Group& root = Stage::getInstance().root();
    // Insertion order is stacking order, from the bottom up: the board's stage, tutorial, effects,
    // top group.
    for (const GroupPtr& layer : {ui::common::ScreenBoard::getInstance().getStage(), tutorialGroup_, fxGroup_, topGroup_})
        root.insert(layer);
    // The bars live in the board's own stage, where a raised fade can cover them, so they are
    // brought forward again.
    boardListener_.setHandler("fadeRaisedHandler", [this](qvlib::EventDispatcher&, const Value&) { hudToFront(); });
    boardListener_.subscribeTo(ui::common::ScreenBoard::getInstance(), "fadeRaised");
}

void HudManager::showWaitingIndicator(WaitingOptions options) {
    topGroup_->toFront();
    // A second call while the indicator is up only raises the group; its options are ignored.
    if (waitingShown_ || !waiting_) return;
    waitingShown_ = true;
    // The catcher dims in while it swallows every touch at once.
    const auto catcher = waiting_->catcherView();
    // With `immediate` the fade below runs from 1 to 1 and so changes nothing.
    catcher->alpha = options.immediate ? 1 : 0;
    // A fade left from an earlier showing would go on writing the same alpha.
    lifetime_.cancel(catcherFade_);
    waiting_->setCatcherActive(true);
    platform::transition::Params params;
    params.time = fadeMs;
    params.to = {{Property::alpha, 1}};
    catcherFade_ = lifetime_.to(catcher, std::move(params));
    // A banner started by `scheduleWaitingIndicator` gives way to the indicator's own text.
    if (waiting_->isBannerActive()) waiting_->abort();
    // A banner still folding ignores this: no "Please wait ..." follows it.
    if (!options.clickCatcherOnly) waiting_->scheduleTimer(options.immediate ? 0 : 1, _T("Please wait ..."));
}

// Does not ask whether the indicator is shown, so it also ends a banner that was only scheduled.
void HudManager::hideWaitingIndicator() {
    lifetime_.cancel(catcherFade_);
    if (waiting_) {
        waiting_->setCatcherActive(false);
        waiting_->abort();
    }
    waitingShown_ = false;
}

void HudManager::scheduleWaitingIndicator(double delay, const std::string& text) {
    if (waiting_) waiting_->scheduleTimer(delay, text);
}

void HudManager::abortWaitingIndicator() {
    // While the full indicator is up its banner stays; `hideWaitingIndicator` is the call that
    // ends it.
    if (waiting_ && !waitingShown_) waiting_->abort();
}

std::string HudManager::bannerText() const { return waiting_ ? waiting_->shownText() : ""; }

void HudManager::showCustomText(const std::string& text) {
    if (waiting_) waiting_->activateCustomText(text);
}

void HudManager::hideCustomText() {
    if (waiting_) waiting_->deactivateCustomText();
}

void HudManager::startContentUpdateProgress() {
    if (waiting_) waiting_->activateProgress();
}

void HudManager::setContentUpdateProgress(double done, double total) {
    if (!waiting_) return;
    // The first step carries the total: (1, 20) sets the maximum to 20 and then the progress to 1,
    // while (2, 20) only moves the progress. A run of reports therefore has to begin at 1.
    if (done == 1) waiting_->setMaxProgress(total);
    waiting_->setProgress(done);
}

void HudManager::stopContentUpdateProgress() {
    if (waiting_) waiting_->deactivateProgress();
}

bool HudManager::isInitialized() const { return elements_.count("statusBar") && elements_.count("menu"); }

std::vector<std::shared_ptr<HudManager::HudElement>> HudManager::barsNamed(const std::vector<std::string>& names) const {
    std::vector<std::shared_ptr<HudElement>> found;
    if (!isInitialized()) return found;
    // No names means both bars. Names without a bar object are left out, so callers need no null
    // check.
    for (const std::string& name : names.empty() ? std::vector<std::string>{"menu", "statusBar"} : names) {
        if (const auto bar = getHudElement(name)) found.push_back(bar);
    }
    return found;
}

std::shared_ptr<HudManager::HudElement> HudManager::getHudElement(const std::string& name) const {
    const auto it = bars_.find(name);
    return it == bars_.end() ? nullptr : it->second;
}

void HudManager::lockHud(const std::vector<std::string>& names) {
    if (!isInitialized()) return;
    // Only a call for the whole HUD changes the flag; locking just "menu" locks its buttons and
    // leaves `locked_` as it was.
    if (names.empty()) locked_ = true;
    for (const auto& bar : barsNamed(names)) bar->lockButtons();
}

void HudManager::unlockHud(const std::vector<std::string>& names) {
    if (!isInitialized()) return;
    if (names.empty()) locked_ = false;
    for (const auto& bar : barsNamed(names)) bar->unlockButtons();
}

void HudManager::showHud(const std::vector<std::string>& names) {
    for (const auto& bar : barsNamed(names)) bar->show(true);
}

void HudManager::hideHud(const std::vector<std::string>& names) {
    if (!isInitialized()) return;
    // With no bar objects at all there is nothing to call `show` on, so the named elements are
    // hidden directly.
    const bool plain = bars_.empty();
    for (const char* name : {"menu", "statusBar"}) {
        if (plain && (names.empty() || std::find(names.begin(), names.end(), name) != names.end())) {
            elements_.at(name)->isVisible = false;
        }
    }
    for (const auto& bar : barsNamed(names)) bar->show(false);
}

void HudManager::lockButtons(const std::vector<std::string>& ids) {
    for (const auto& bar : barsNamed({})) {
        // The caller need not know which bar holds a button: each id is offered to both.
        for (const std::string& id : ids) bar->lockButton(id);
    }
}

void HudManager::unlockButtons(const std::vector<std::string>& ids) {
    for (const auto& bar : barsNamed({})) {
        for (const std::string& id : ids) bar->unlockButton(id);
    }
}

void HudManager::setHighlightButton(const std::vector<std::string>& ids) {
    for (const auto& [name, bar] : bars_) bar->setHighlightButton(ids);
}

void HudManager::updateBackBtn(std::optional<bool> visible) {
    for (const auto& bar : barsNamed({"statusBar"})) bar->updateBackBtn(visible);
}

double HudManager::getStatusBarHeight() const {
    const auto bars = barsNamed({"statusBar"});
    // A missing bar takes no room, so the height is 0 before `resetHud` as well.
    return bars.empty() ? 0 : bars.front()->getHeight();
}

double HudManager::getMenuBarHeight() const {
    const auto bars = barsNamed({"menu"});
    return bars.empty() ? 0 : bars.front()->getHeight();
}

void HudManager::receiveObject(const std::string& id, const ObjectPtr& object, const std::function<void()>& callback) {
    for (const auto& bar : barsNamed({})) bar->receiveObject(id, object, callback);
}

void HudManager::disablePremiumShop() {
    for (const auto& bar : barsNamed({"statusBar"})) bar->disablePremiumShop();
}

void HudManager::enablePremiumShop() {
    for (const auto& bar : barsNamed({"statusBar"})) bar->enablePremiumShop();
}

void HudManager::update() {
    for (const auto& bar : barsNamed({"statusBar", "menu"})) bar->update();
}

void HudManager::resetHud() {
    // The status bar is built last and so ends up above the menu, the same order `hudToFront`
    // restores.
    buildBar("menu", menuBarLayout);
    buildBar("statusBar", statusBarLayout);
    locked_ = false;
}

void HudManager::buildBar(const std::string& name, const Value& layout) {
    // The old view leaves the stage before its entry is overwritten; afterwards nothing here would
    // still point to it.
    if (const auto it = elements_.find(name); it != elements_.end()) it->second->removeSelf();
    bars_.erase(name);
    const auto* factory = BarFactorySlot::find();
    const auto bar = factory && factory->make ? factory->make(name, layout) : nullptr;
    if (!bar) {
        // The empty group keeps `isInitialized` true without a bar, so the manager's other calls
        // go on working.
        addHudElement(name, Group::create());
        return;
    }
    // Registered before `enter`, so code that runs during it can already find the bar through
    // `getHudElement`.
    bars_[name] = bar;
    bar->enter();
    addHudElement(name, bar->getViewObject());
    bar->getViewObject()->toFront();
}

// Replaces the entry only; taking an earlier element off the stage is left to the caller, as
// `buildBar` does.
void HudManager::addHudElement(const std::string& name, const ObjectPtr& element) {
    elements_[name] = element;
    ui::common::ScreenBoard::getInstance().getStage()->insert(element);
}

void HudManager::hudToFront() {
    if (!isInitialized()) return;
    // The order matters: the status bar is raised last and lies above the menu where they overlap.
    elements_.at("menu")->toFront();
    elements_.at("statusBar")->toFront();
}

void HudManager::addToTopGroup(const ObjectPtr& object) {
    topGroup_->toFront();
    // The newest object lies above what the group already holds, the waiting banner included.
    topGroup_->insert(object);
}

void HudManager::showExitAppPopup(std::function<void(bool leave)> callback) {
    // A question still open is closed first and its callback dropped without an answer. This must
    // come before the new callback is stored, since closing clears `exitCallback_`.
    hideExitAppPopup();
    const auto* factory = QuestionSlot::find();
    // Without a factory no question appears and the callback is not called.
    if (!factory || !factory->make) {
        qvlib::logging::getLogger("HUD").warn("no exit question is installed");
        return;
    }
    exitCallback_ = std::move(callback);
    topGroup_->toFront();
    // The guard ties the answer to this manager's lifetime, because the lambda holds a plain
    // pointer to it.
    exitPopup_ = factory->make(lifetime_.guard([this](bool leave) { answerExit(leave); }));
    if (exitPopup_) topGroup_->insert(exitPopup_->view());
}

void HudManager::hideExitAppPopup() {
    if (!exitPopup_) return;
    // Removing the question takes back the back key.
    const auto question = std::move(exitPopup_);
    question->view()->removeSelf();
    exitCallback_ = nullptr;
}

void HudManager::answerExit(bool leave) {
    // Moved out first, because hiding the question clears the member. It is called last, so a
    // callback that opens a new question does not have it closed again here.
    auto callback = std::move(exitCallback_);
    hideExitAppPopup();
    if (callback) callback(leave);
}

// Null while no question is open.
ObjectPtr HudManager::exitPopupButton(bool ok) const { return exitPopup_ ? exitPopup_->button(ok) : nullptr; }

}  // namespace game
