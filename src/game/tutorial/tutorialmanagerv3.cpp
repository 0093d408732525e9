/*
 * Runs the tutorial: chooses the step to show, hands it to the presenter and stores which steps
 * are finished. process() drives it, on each screen change and after each finished step: it hides
 * a step that no longer holds, starts triggers, then starts the first due step if none is active.
 * At most one step is active, held as an index into steps_, so the step must be hidden before that
 * list is replaced. The active step also decides which buttons react, and a press on its arrow's
 * target ends it.
 */
#include "game/tutorial/tutorialmanagerv3.h"

#include <algorithm>
#include <memory>

#include "appversion.h"
#include "game/clientstatestore.h"
#include "game/tutorial/tutorialgetters.h"
#include "game/tutorial/tutoriallog.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"

namespace game::tutorial {

namespace {

using TutorialManagerVSlot = platform::Singleton<TutorialManagerV3>;

// Kept outside the manager, so it can be installed before a manager exists. Callers get a
// reference, through which setPresenter() and resetForTests() change it.
std::shared_ptr<TutorialManagerV3::Presenter>& presenter() {
    static std::shared_ptr<TutorialManagerV3::Presenter> installed;
    return installed;
}


// Anything stored that is not a list counts as no progress. The result is a copy; a change takes
// effect only when it is set in the store again.
Value finishedSteps() {
    const Value stored = ClientStateStore::getInstance().get(TutorialManagerV3::progressKey);
    return stored.is_array() ? stored : Value::array();
}

}  // namespace

TutorialManagerV3& TutorialManagerV3::getInstance() {
    return TutorialManagerVSlot::get([] { return new TutorialManagerV3(); });
}

// The manager goes first, because its destructor hides the shown step through the presenter.
void TutorialManagerV3::resetForTests() {
    TutorialManagerVSlot::reset();
    presenter().reset();
}

void TutorialManagerV3::setPresenter(std::shared_ptr<Presenter> installed) { presenter() = std::move(installed); }

TutorialManagerV3::TutorialManagerV3() : cheatMode_(appversion::get().cheatMode) {
    boardListener_.setHandler("screensChangedHandler", [this](qvlib::EventDispatcher&, const Value&) { process(); });
    boardListener_.subscribeTo(ui::common::ScreenBoard::getInstance(), "screensChanged");
    // Installed once, for the life of the program; it asks whichever manager is live.
    pellux::widgets::Buttons::getInstance().setEnabledChecker([](const pellux::widgets::Button& button) {
        // find() creates no manager; while there is none, all buttons are enabled.
        const auto* manager = TutorialManagerVSlot::find();
        return !manager || manager->allowsButton(button.getWidgetId("tutorialId"));
    });
    pressListener_ = pellux::widgets::UiEvents::makeListener([](const pellux::widgets::UiEvent& event) {
        if (auto* manager = TutorialManagerVSlot::find()) manager->onUiEvent(event);
    });
    pellux::widgets::UiEvents::getInstance().addListener(pressListener_);
}

TutorialManagerV3::~TutorialManagerV3() {
    // Uses find() because the event hub may already be gone at shutdown, and getting it by
    // getInstance() could build a new one.
    if (auto* events = platform::Singleton<pellux::widgets::UiEvents>::find()) events->removeListener(pressListener_);
    hideActiveStep();
}

// Starts no step itself; the first one appears with the next process(). In cheat mode definitions
// are ignored, so there are no steps at all.
void TutorialManagerV3::setTutorial(const Value& definition) {
    // The same definition again (each synchronisation brings it) keeps the step shown.
    if (cheatMode_ || definition == definition_) return;
    // Must come before steps_ is replaced: with step 5 active and a new list of three, the index
    // would point past the end.
    hideActiveStep();
    definition_ = definition;
    steps_ = parseDefinition(definition);
}

void TutorialManagerV3::addTrigger(Trigger trigger) { triggers_.push_back({std::move(trigger)}); }

void TutorialManagerV3::process(const std::function<void()>& callback) {
    if (active_ && !stillHolds(steps_[*active_])) hideActiveStep();
    // By index: a trigger's start may add further triggers.
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].started || !triggers_[i].trigger.condition || !triggers_[i].trigger.condition()) continue;
        // Set before the start runs, so a process() called from inside it does not start the
        // trigger a second time.
        triggers_[i].started = true;
        // Copied out, because a start that adds a trigger can move the elements of triggers_ while
        // the function is still running.
        const auto start = triggers_[i].trigger.start;
        if (start) start();
    }
    // The definition's order is the priority: if steps 0 and 2 are both due, 0 starts and the loop
    // ends.
    for (std::size_t i = 0; i < steps_.size() && !active_; ++i)
        if (isDue(steps_[i])) startStep(i);
    if (callback) callback();
}

// On the deck screen a sub-context "evolve" gives "ui.screens.deck.deck_screen_evolve"; a method
// that answers no string leaves the bare path. This reads the current screen, whereas the getters
// for screen methods read the base screen.
std::string TutorialManagerV3::getContext() const {
    auto& nav = ui::common::NavControllerV3::getInstance();
    std::string context = nav.getCurrentScreenName();
    const auto current = nav.getCurrentScreen();
    if (!current || !current->instance) return context;
    const auto method = current->instance->methods.find("getSubContext");
    if (method == current->instance->methods.end()) return context;
    const Value sub = method->second(Value());
    if (sub.is_string()) context.append("_").append(sub.get<std::string>());
    return context;
}

// Points into steps_, so it must not be kept across setTutorial().
const Step* TutorialManagerV3::activeStep() const { return active_ ? &steps_[*active_] : nullptr; }

bool TutorialManagerV3::isStepFinished(const std::string& id) const {
    const Value done = finishedSteps();
    return std::find(done.begin(), done.end(), Value(id)) != done.end();
}

// The progress is stored before process() runs, otherwise the same step would be found due again.
// If "welcome" names "goToMap" as next, finishing it can start "goToMap" within this call.
void TutorialManagerV3::finishActiveStep() {
    if (!active_) return;
    const std::string id = steps_[*active_].id;
    Value done = finishedSteps();
    done.push_back(id);
    ClientStateStore::getInstance().set(progressKey, done);
    tutorialLogger().info("tutorial step finished:", id);
    hideActiveStep();
    process();
}

// An id that is missing or no string becomes an empty string, so such a button is blocked as soon
// as the step lists its buttons.
bool TutorialManagerV3::allowsButton(const Value& tutorialId) const {
    const Step* step = activeStep();
    if (!step) return true;
    return step->allowsButton(tutorialId.is_string() ? tutorialId.get<std::string>() : std::string());
}

// Every step that names this one as `next` must be finished: if a and c both name b, b waits for
// both.
bool TutorialManagerV3::isDue(const Step& step) const {
    if (isStepFinished(step.id)) return false;
    for (const Step& other : steps_)
        if (other.next == step.id && !isStepFinished(other.id)) return false;
    return stillHolds(step);
}

// Decides both whether a step may start and whether it may stay shown. An empty context fits any
// screen, and an unknown getter fails even "notEquals".
bool TutorialManagerV3::stillHolds(const Step& step) const {
    if (!step.context.empty() && getContext() != step.context) return false;
    auto& getters = TutorialGetters::getInstance();
    for (const Condition& condition : step.conditions) {
        // holds() would refuse this too; leaving here saves the getter call.
        if (condition.comparison.empty()) return false;
        const auto value = getters.get(condition.getter);
        if (!value || !condition.holds(*value)) return false;
    }
    return true;
}

// The step is made active before its actions and the presenter run, so a process() they cause does
// not start another one. startedSteps_ affects only the logging.
void TutorialManagerV3::startStep(std::size_t index) {
    active_ = index;
    const Step& step = steps_[index];
    if (startedSteps_.insert(step.id).second) {
        tutorialLogger().info("tutorial step started:", step.id);
    } else {
        tutorialLogger().debug("tutorial step shown again:", step.id);
    }
    // Runs at each start, so again when a step that was hidden unfinished comes back.
    for (const Value& action : step.actions) runAction(action);
    // Without a presenter the step stays active: it still limits the buttons and can end through
    // its arrow.
    if (!presenter()) return;
    const std::string id = step.id;
    // Holds the id rather than the step, since the call may come after the manager or its steps
    // have changed. It then finishes nothing unless that same step is still active.
    presenter()->show(step, [id] {
        auto* manager = TutorialManagerVSlot::find();
        if (manager && manager->activeStep() && manager->activeStep()->id == id) manager->finishActiveStep();
    });
}

void TutorialManagerV3::runAction(const Value& action) {
    const std::string type = qvlib::stringField(action, "type");
    if (type == "moveMap") {
        const auto base = ui::common::NavControllerV3::getInstance().getCurrentBaseScreen();
        if (!base || base->name != screens::questMap || !base->instance) return;
        const auto method = base->instance->methods.find("moveMap");
        if (method != base->instance->methods.end()) method->second(qvlib::member(action, "value"));
        return;
    }
    tutorialLogger().warn("unknown tutorial action:", action.dump());
}

// Stores no progress, so a step hidden this way can become due again. active_ is cleared first, so
// a finish reported from inside hide() finds no active step.
void TutorialManagerV3::hideActiveStep() {
    if (!active_) return;
    active_.reset();
    if (presenter()) presenter()->hide();
}

// Ends only steps with an arrow, and only on its `to` widget; pressing the `from` widget changes
// nothing here.
void TutorialManagerV3::onUiEvent(const pellux::widgets::UiEvent& event) {
    const Step* step = activeStep();
    if (event.type != "pressed" || !step || !step->arrow || !event.source) return;
    const Value pressed = event.source->getWidgetId("tutorialId");
    if (pressed.is_string() && pressed.get<std::string>() == step->arrow->to) finishActiveStep();
}

}  // namespace game::tutorial
