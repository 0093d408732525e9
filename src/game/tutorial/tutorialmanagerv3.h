// The tutorial manager: holds the tutorial steps of the game-data model (format:
// tutorialdefinition.h) and further triggers that modules add, and evaluates them whenever it is
// asked to and whenever the live screens change (the screen board's "screensChanged", heard from
// its creation on). A step that is due starts once: the presenter shows it, its actions run, and
// while it is shown only the buttons it leaves enabled react. A step ends with a tap (when it asks
// for one), with a press on its arrow's target, or when its arrow loses its widget; a finished step
// is kept under the client-state key "tutorialv3" (a list of step ids, held per account by the
// backend) and never starts again. A step whose context or conditions stop holding is taken down
// unfinished and may start again later.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/tutorial/tutorialdefinition.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game::tutorial {

struct Trigger {
    std::string name;
    // Reads the current state (the live screens through the navigation controller's getters).
    std::function<bool()> condition;
    std::function<void()> start;
};

class TutorialManagerV3 {
public:
    static constexpr const char* progressKey = "tutorialv3";

    // How the steps look; start-up installs the tutorial layer's presenter.
    class Presenter {
    public:
        virtual ~Presenter() = default;
        // Shows the step's text and arrow; `ended` runs when the player taps a step that asks for
        // a tap, or when the arrow loses its widget.
        virtual void show(const Step& step, std::function<void()> ended) = 0;
        // Takes the shown step down; nothing when none is shown.
        virtual void hide() = 0;
    };

    static TutorialManagerV3& getInstance();
    // Also removes the presenter.
    static void resetForTests();
    static void setPresenter(std::shared_ptr<Presenter> presenter);
    TutorialManagerV3();
    ~TutorialManagerV3();

    // Takes the tutorial definition of the game-data model and builds its steps; ignored in
    // cheat mode. A changed definition takes down the step shown.
    void setTutorial(const Value& definition);
    // The definition taken last; null before the first.
    const Value& getTutorial() const { return definition_; }
    // Starts as the identity record's cheat mode; developer builds may switch it.
    void setCheatMode(bool flag) { cheatMode_ = flag; }

    void addTrigger(Trigger trigger);
    // Evaluates every trigger and step not yet started, starts those that are due, then calls
    // `callback`.
    void process(const std::function<void()>& callback = nullptr);
    // The current screen's path, followed by "_" and its sub-context when it offers one
    // (its method "getSubContext").
    std::string getContext() const;

    // The step shown, or none.
    const Step* activeStep() const;
    bool isStepFinished(const std::string& id) const;
    // The player ended the shown step: it is stored as finished, taken down, and what follows
    // it is evaluated.
    void finishActiveStep();
    // Whether a button with this tutorial id may react now (the toolkit's enabled checker asks).
    bool allowsButton(const Value& tutorialId) const;

private:
    struct Entry {
        Trigger trigger;
        bool started = false;
    };
    bool isDue(const Step& step) const;
    bool stillHolds(const Step& step) const;
    void startStep(std::size_t index);
    static void runAction(const Value& action);
    void hideActiveStep();
    void onUiEvent(const pellux::widgets::UiEvent& event);

    std::vector<Entry> triggers_;
    std::vector<Step> steps_;
    std::optional<std::size_t> active_;
    // The steps started so far in this run: a step hidden while its screen is covered and shown
    // again is not a new start.
    std::set<std::string> startedSteps_;
    Value definition_;
    bool cheatMode_;
    qvlib::EventListener boardListener_;
    pellux::widgets::UiEventListener pressListener_;
};

}  // namespace game::tutorial
