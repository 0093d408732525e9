#include "game/hudmanager.h"

#include "platform/display/stage.h"
#include "platform/singleton.h"
#include "platform/transition/transition.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/common/backbuttonmanager.h"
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

std::shared_ptr<Text> newLine(Group* parent, const std::string& text, double y) {
    auto line = newText(parent, {.text = text, .fontSize = 14, .align = platform::draw::TextAlign::center});
    line->x = 0;
    line->y = y;
    return line;
}

// A box with a label that swallows touches and answers taps.
ObjectPtr newButton(Group* parent, const std::string& label, double x, std::function<void()> onTap) {
    auto button = Group::create(parent);
    auto box = newRect(button.get(), -50, -15, 100, 30);
    box->setFillColor(0.2f, 0.2f, 0.2f);
    newLine(button.get(), label, 0);
    button->x = x;
    button->y = 40;
    box->addTouchListener([](const TouchEvent&) { return true; });
    box->addTapListener([onTap = std::move(onTap)](const TapEvent&) {
        onTap();
        return true;
    });
    return box;
}

}  // namespace

HudManager& HudManager::getInstance() {
    return Slot::get([] { return new HudManager(); });
}

void HudManager::resetForTests() { Slot::reset(); }

void HudManager::setWaitingIndicatorFactory(WaitingIndicatorFactory factory) {
    FactorySlot::get([] { return new IndicatorFactory(); }).make = std::move(factory);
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
    exitListener_.setHandler("backButtonPressedHandler", [this](qvlib::EventDispatcher&, const Value&) {
        answerExit(false);
    });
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

void HudManager::unlockHud() { locked_ = false; }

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
    exitCallback_ = std::move(callback);
    exitPopup_ = Group::create(topGroup_.get());
    ui::common::screenhelper::placeAt(*exitPopup_, "default.center");
    newLine(exitPopup_.get(), _T("Do you really want to stop the magic?"), 0);
    newButton(exitPopup_.get(), _T("Exit game"), -60, [this] { answerExit(true); });
    newButton(exitPopup_.get(), _T("Cancel"), 60, [this] { answerExit(false); });
    topGroup_->toFront();
    auto& backButton = ui::common::BackButtonManager::getInstance();
    backButton.setBackButtonIgnoreStatus(true);
    exitListener_.subscribeTo(backButton, "backButtonPressed");
}

void HudManager::hideExitAppPopup() {
    if (!exitPopup_) return;
    exitPopup_->removeSelf();
    exitPopup_.reset();
    exitCallback_ = nullptr;
    auto& backButton = ui::common::BackButtonManager::getInstance();
    exitListener_.unsubscribeFrom(backButton, "backButtonPressed");
    backButton.setBackButtonIgnoreStatus(false);
}

void HudManager::answerExit(bool leave) {
    auto callback = std::move(exitCallback_);
    hideExitAppPopup();
    if (callback) callback(leave);
}

ObjectPtr HudManager::exitPopupButton(bool ok) const {
    if (!exitPopup_) return nullptr;
    // Text, then the ok group, then the cancel group; each button group holds its box first.
    const auto& button = exitPopup_->children().at(ok ? 1 : 2);
    return std::static_pointer_cast<Group>(button)->children().at(0);
}

}  // namespace game
