// The game event bus: a process-wide set of listeners that hear named game moments
// ("game.quest_victory", "game.card_taken", ...) and every press of the UI toolkit, re-fired as
// "ui." followed by the press's event id. A listener is held by its shared pointer, which is its
// token: adding the same one twice keeps one entry; the order of the calls is not defined.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "pellux-ui-lib/widgets/uievents.h"

namespace game {

using GameEventListener = std::shared_ptr<const std::function<void(const std::string&)>>;

class GameEvents {
public:
    static GameEvents& getInstance();
    static void resetForTests();
    ~GameEvents();

    void addListener(GameEventListener listener);
    void removeListener(const GameEventListener& listener);
    // Calls every listener with the name; one removed meanwhile is not called.
    void fire(const std::string& name);

    static GameEventListener makeListener(std::function<void(const std::string&)> function) {
        return std::make_shared<const std::function<void(const std::string&)>>(std::move(function));
    }

private:
    // Subscribes to the UI event bus for the presses.
    GameEvents();
    void uiEvent(const pellux::widgets::UiEvent& event);

    std::set<GameEventListener> listeners_;
    pellux::widgets::UiEventListener uiBridge_;
};

}  // namespace game
