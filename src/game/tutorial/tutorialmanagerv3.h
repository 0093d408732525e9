// The tutorial manager: holds the tutorial triggers and, whenever the live screens change (the
// screen board's "screensChanged", heard from its creation on), evaluates them against the
// current state. A trigger whose condition holds is started once.
// The tutorial steps themselves register their triggers here; the definition of the steps comes
// with the game-data model after each full synchronisation.
#pragma once

#include <functional>
#include <string>
#include <vector>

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
    static TutorialManagerV3& getInstance();
    static void resetForTests();
    TutorialManagerV3();

    // Takes the tutorial definition of the game-data model; ignored in cheat mode.
    void setTutorial(const Value& definition);
    // The definition taken last; null before the first.
    const Value& getTutorial() const { return definition_; }

    void addTrigger(Trigger trigger);
    // Evaluates every trigger not yet started, starts those that are due, then calls `callback`.
    void process(const std::function<void()>& callback = nullptr);
    // The current screen's path, followed by "_" and its sub-context when it offers one
    // (its method "getSubContext").
    std::string getContext() const;

private:
    struct Entry {
        Trigger trigger;
        bool started = false;
    };
    std::vector<Entry> triggers_;
    Value definition_;
    qvlib::EventListener boardListener_;
};

}  // namespace game::tutorial
