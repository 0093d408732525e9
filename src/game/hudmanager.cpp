#include "game/hudmanager.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/display/stage.h"
#include "platform/singleton.h"
#include "platform/transition/transition.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/utils/valuetext.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenhelper.h"

namespace game {

namespace {

using namespace platform::display;
using platform::transition::Property;

using Slot = platform::Singleton<HudManager>;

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

HudManager::HudManager()
    : tutorialGroup_(Group::create()), fxGroup_(Group::create()), topGroup_(Group::create()) {
    ui::common::screenhelper::placeAt(*tutorialGroup_, "default.screen");
    ui::common::screenhelper::placeAt(*fxGroup_, "default.center");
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

void HudManager::fade(const ObjectPtr& object, double alpha, bool hideAtEnd) {
    object->isVisible = true;
    platform::transition::Params params;
    params.time = fadeMs;
    params.to = {{Property::alpha, alpha}};
    if (hideAtEnd) params.onComplete = [weak = std::weak_ptr<DisplayObject>(object)] {
        if (const auto done = weak.lock()) done->isVisible = false;
    };
    platform::transition::to(object, std::move(params));
}

void HudManager::showWaitingIndicator() {
    const auto& layout = pellux::layouts::LayoutManager::getInstance();
    if (!clickCatcher_) {
        clickCatcher_ = newRect(topGroup_.get(), layout.screenLeft(), layout.screenTop(), layout.screenWidth(),
                                layout.screenHeight());
        clickCatcher_->setFillColor(0, 0, 0);
        clickCatcher_->alpha = 0;
        clickCatcher_->addTouchListener([](const TouchEvent&) { return true; });
        clickCatcher_->addTapListener([](const TapEvent&) { return true; });
    }
    waiting_ = true;
    topGroup_->toFront();
    clickCatcher_->toFront();
    fade(clickCatcher_, dimmedAlpha, false);
    showBanner();
    fade(banner_, 1, false);
}

void HudManager::hideWaitingIndicator() {
    waiting_ = false;
    if (clickCatcher_) fade(clickCatcher_, 0, true);
    if (banner_) fade(banner_, 0, true);
}

void HudManager::showBanner() {
    if (!banner_) {
        banner_ = newLine(topGroup_.get(), "", 0);
        ui::common::screenhelper::placeAt(*banner_, "default.center");
        banner_->alpha = 0;
    }
    banner_->toFront();
    banner_->isVisible = true;
    updateBanner();
}

void HudManager::updateBanner() {
    if (banner_) banner_->setText(bannerText());
}

std::string HudManager::bannerText() const {
    std::string text = customText_ ? *customText_ : _T("Please wait ...");
    if (progress_) {
        text.append(" ").append(_T("Updating:")).append(" ").append(qvlib::utils::numberText(progress_->first));
        text.append(" / ").append(qvlib::utils::numberText(progress_->second));
    }
    return waiting_ || customText_ || progress_ ? text : "";
}

void HudManager::showCustomText(const std::string& text) {
    customText_ = text;
    showBanner();
    banner_->alpha = 1;
}

void HudManager::hideCustomText() {
    customText_.reset();
    updateBanner();
}

void HudManager::startContentUpdateProgress() {
    progress_ = std::make_pair(0.0, 0.0);
    showBanner();
}

void HudManager::setContentUpdateProgress(double done, double total) {
    if (!progress_) return;
    if (done == 1) progressTotal_ = total;
    progress_ = std::make_pair(done, progressTotal_);
    updateBanner();
}

void HudManager::stopContentUpdateProgress() {
    progress_.reset();
    updateBanner();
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
