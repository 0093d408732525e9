#include "game/tutorial/tutorialmanagerv3.h"

#include <memory>

#include "appversion.h"
#include "platform/singleton.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"

namespace game::tutorial {

namespace {
using Slot = platform::Singleton<TutorialManagerV3>;
}  // namespace

TutorialManagerV3& TutorialManagerV3::getInstance() {
    return Slot::get([] { return new TutorialManagerV3(); });
}

void TutorialManagerV3::resetForTests() { Slot::reset(); }

TutorialManagerV3::TutorialManagerV3() {
    boardListener_.setHandler("screensChangedHandler", [this](qvlib::EventDispatcher&, const Value&) { process(); });
    boardListener_.subscribeTo(ui::common::ScreenBoard::getInstance(), "screensChanged");
}

void TutorialManagerV3::setTutorial(const Value& definition) {
    if (appversion::get().cheatMode) return;
    definition_ = definition;
}

void TutorialManagerV3::addTrigger(Trigger trigger) { triggers_.push_back({std::move(trigger)}); }

void TutorialManagerV3::process(const std::function<void()>& callback) {
    // By index: a trigger's start may add further triggers.
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].started || !triggers_[i].trigger.condition || !triggers_[i].trigger.condition()) continue;
        triggers_[i].started = true;
        const auto start = triggers_[i].trigger.start;
        if (start) start();
    }
    if (callback) callback();
}

std::string TutorialManagerV3::getContext() const {
    auto& nav = ui::common::NavControllerV3::getInstance();
    std::string context = nav.getCurrentScreenName();
    const auto current = nav.getCurrentScreen();
    if (!current || !current->instance) return context;
    const auto method = current->instance->methods.find("getSubContext");
    if (method == current->instance->methods.end()) return context;
    const Value sub = method->second(Value());
    if (sub.is_string()) context += "_" + sub.get<std::string>();
    return context;
}

}  // namespace game::tutorial
