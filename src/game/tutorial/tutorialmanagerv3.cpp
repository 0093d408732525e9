#include "game/tutorial/tutorialmanagerv3.h"

#include <memory>

#include "appversion.h"
#include "platform/singleton.h"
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

}  // namespace game::tutorial
