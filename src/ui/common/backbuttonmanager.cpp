/*
 * Turns the input layer's key events into back actions: handleKey() filters them, onBackKey()
 * either announces the key or runs a handler, and getCurrentBackFn() picks that handler from the
 * checker and the stack. Running a handler does not pop it, so whoever pushes one has to pop it
 * again.
 */
#include "ui/common/backbuttonmanager.h"

#include <memory>

#include "platform/input/input.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/util.h"
#include "server/lifecyclelink.h"
#include "server/server.h"

namespace ui::common {

namespace {

using BackButtonManagerSlot = platform::Singleton<BackButtonManager>;

const qvlib::logging::Logger& backButtonLogger() { return qvlib::logging::getLogger("BackButton"); }

void exitFn() {
    if (auto* lifecycle = server::LifecycleLink::forMove("exit")) lifecycle->gotoExitState();
}

}  // namespace

BackButtonManager& BackButtonManager::getInstance() {
    return BackButtonManagerSlot::get([] { return new BackButtonManager(); });
}

void BackButtonManager::resetForTests() { BackButtonManagerSlot::reset(); }

BackButtonManager::BackButtonManager() {
    using qvlib::utils::Util;
    // The desktop's Escape is a hardware back key in every build kind, simulator or not.
    if (!Util::isAndroid() && !Util::isWindows() && !Util::isDesktop()) return;
    keyListener_ = platform::input::Input::getInstance().addKeyListener(
        [](const platform::input::KeyEvent& event) {
            // The instance is looked up rather than captured, so a key event that comes while no
            // manager exists is left unconsumed.
            auto* manager = BackButtonManagerSlot::find();
            return manager && manager->handleKey(event);
        });
}

BackButtonManager::~BackButtonManager() {
    // The id stays 0 where the constructor returned before adding a listener.
    if (keyListener_) platform::input::Input::getInstance().removeKeyListener(keyListener_);
}

void BackButtonManager::pushExitFn() {
    stack_.push(exitFn);
    backButtonLogger().debug("push exit");
}

void BackButtonManager::pushNopFn() {
    // While on top, the empty handler makes the key do nothing, whereas an empty stack leads to
    // the exit function.
    stack_.push([] {});
    backButtonLogger().debug("push nop");
}

void BackButtonManager::pushCustomFn(BackFn fn) {
    stack_.push(std::move(fn));
    backButtonLogger().debug("push custom", static_cast<double>(stack_.getSize()));
}

void BackButtonManager::popFn() {
    stack_.pop();
    backButtonLogger().debug("pop", static_cast<double>(stack_.getSize()));
}

void BackButtonManager::clear() {
    stack_.clear();
    backButtonLogger().debug("clear");
}

BackButtonManager::BackFn BackButtonManager::getCurrentBackFn() const {
    // A checker that refuses "back" overrules the whole stack, whatever handler is on top.
    if (checker_ && !checker_("back")) return exitFn;
    return stack_.peek().value_or(BackFn(exitFn));
}

void BackButtonManager::onBackKey() {
    if (ignore_) {
        emit("backButtonPressed");
        return;
    }
    // The handler is a copy, so it may pop itself or clear the stack while it runs.
    getCurrentBackFn()();
}

bool BackButtonManager::handleKey(const platform::input::KeyEvent& event) {
    // After the account-recovery alert every key is swallowed until the game is restarted.
    if (server::ServerInterface::getInstance().consumesHardwareKeys()) return true;
    const bool simulator = qvlib::utils::Util::isSimulator();
    const bool back = event.keyName == "back" || (event.keyName == "b" && simulator);
    if (back) {
        // Every phase of the back key is consumed but only the release acts, so one press runs one
        // handler.
        if (event.phase == "up") onBackKey();
        return true;
    }
    if (simulator && event.phase == "up") {
        if (auto* lifecycle = server::LifecycleLink::forMove("key")) lifecycle->handleKey(event.keyName);
    }
    return false;
}

}  // namespace ui::common
