#include "game/hudmanager.h"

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

using Slot = platform::Singleton<HudManager>;

struct IndicatorFactory {
    HudManager::WaitingIndicatorFactory make;
};
using FactorySlot = platform::Singleton<IndicatorFactory>;

struct QuestionFactory {
    HudManager::ExitQuestionFactory make;
};
using QuestionSlot = platform::Singleton<QuestionFactory>;

}  // namespace

HudManager& HudManager::getInstance() {
    return Slot::get([] { return new HudManager(); });
}

void HudManager::resetForTests() { Slot::reset(); }

void HudManager::setWaitingIndicatorFactory(WaitingIndicatorFactory factory) {
    FactorySlot::get([] { return new IndicatorFactory(); }).make = std::move(factory);
}

void HudManager::setExitQuestionFactory(ExitQuestionFactory factory) {
    QuestionSlot::get([] { return new QuestionFactory(); }).make = std::move(factory);
}

HudManager::HudManager()
    : tutorialGroup_(Group::create()), fxGroup_(Group::create()), topGroup_(Group::create()) {
    ui::common::screenhelper::placeAt(*tutorialGroup_, "default.screen");
    ui::common::screenhelper::placeAt(*fxGroup_, "default.center");
    if (const auto* factory = FactorySlot::find(); factory && factory->make) waiting_ = factory->make();
    if (waiting_) {
        topGroup_->insert(waiting_->catcherView());
        topGroup_->insert(waiting_->bannerView());
    }
    // The board puts its transition blocker on the stage root; the layers go above it.
    Group& root = Stage::getInstance().root();
    for (const GroupPtr& layer : {ui::common::ScreenBoard::getInstance().getStage(), tutorialGroup_, fxGroup_, topGroup_})
        root.insert(layer);
    boardListener_.setHandler("fadeRaisedHandler", [this](qvlib::EventDispatcher&, const Value&) { hudToFront(); });
    boardListener_.subscribeTo(ui::common::ScreenBoard::getInstance(), "fadeRaised");
}

void HudManager::showWaitingIndicator() {
    topGroup_->toFront();
    if (waitingShown_ || !waiting_) return;
    waitingShown_ = true;
    // The catcher dims in while it swallows every touch at once.
    const auto catcher = waiting_->catcherView();
    catcher->alpha = 0;
    lifetime_.cancel(catcherFade_);
    waiting_->setCatcherActive(true);
    platform::transition::Params params;
    params.time = fadeMs;
    params.to = {{Property::alpha, 1}};
    catcherFade_ = lifetime_.to(catcher, std::move(params));
    if (waiting_->isBannerActive()) waiting_->abort();
    // A banner still folding ignores this: no "Please wait ..." follows it.
    waiting_->scheduleTimer(1, _T("Please wait ..."));
}

void HudManager::hideWaitingIndicator() {
    lifetime_.cancel(catcherFade_);
    if (waiting_) {
        waiting_->setCatcherActive(false);
        waiting_->abort();
    }
    waitingShown_ = false;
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
    if (done == 1) waiting_->setMaxProgress(total);
    waiting_->setProgress(done);
}

void HudManager::stopContentUpdateProgress() {
    if (waiting_) waiting_->deactivateProgress();
}

void HudManager::lockHud() {
    if (isInitialized()) locked_ = true;
}

bool HudManager::isInitialized() const { return elements_.count("statusBar") && elements_.count("menu"); }

void HudManager::hideHud() {
    if (!isInitialized()) return;
    elements_.at("menu")->isVisible = false;
    elements_.at("statusBar")->isVisible = false;
}

void HudManager::resetHud() {
    for (const char* name : {"menu", "statusBar"}) {
        if (const auto it = elements_.find(name); it != elements_.end()) it->second->removeSelf();
        addHudElement(name, Group::create());
    }
    locked_ = false;
}

void HudManager::addHudElement(const std::string& name, const ObjectPtr& element) {
    elements_[name] = element;
    ui::common::ScreenBoard::getInstance().getStage()->insert(element);
}

void HudManager::hudToFront() {
    if (!isInitialized()) return;
    elements_.at("menu")->toFront();
    elements_.at("statusBar")->toFront();
}

void HudManager::addToTopGroup(const ObjectPtr& object) {
    topGroup_->toFront();
    topGroup_->insert(object);
}

void HudManager::showExitAppPopup(std::function<void(bool leave)> callback) {
    hideExitAppPopup();
    const auto* factory = QuestionSlot::find();
    if (!factory || !factory->make) {
        qvlib::logging::getLogger("HUD").warn("no exit question is installed");
        return;
    }
    exitCallback_ = std::move(callback);
    topGroup_->toFront();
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
    auto callback = std::move(exitCallback_);
    hideExitAppPopup();
    if (callback) callback(leave);
}

ObjectPtr HudManager::exitPopupButton(bool ok) const { return exitPopup_ ? exitPopup_->button(ok) : nullptr; }

}  // namespace game
