/*
 * Passes named moments on to the registered listeners and feeds the presses of the UI toolkit into
 * the same stream. A bridge listener, added to the UI bus by the constructor and removed by the
 * destructor, turns a press into a call of `fire`.
 */
#include "game/gameevents.h"

#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/singleton.h"

namespace game {

namespace {

using GameEventsSlot = platform::Singleton<GameEvents>;

// The event id of a press: the firing widget's, else the source record's; null when none.
Value pressEventId(const pellux::widgets::UiEvent& event) {
    // A firing widget settles it even when its id is null; the source record is not asked then.
    if (event.source) return event.source->eventid;
    if (event.sourceRecord.is_object()) return event.sourceRecord.value("eventid", Value());
    return Value();
}

}  // namespace

GameEvents& GameEvents::getInstance() {
    return GameEventsSlot::get([] { return new GameEvents(); });
}

void GameEvents::resetForTests() { GameEventsSlot::reset(); }

GameEvents::GameEvents() {
    uiBridge_ =
        pellux::widgets::UiEvents::makeListener([this](const pellux::widgets::UiEvent& event) { uiEvent(event); });
    pellux::widgets::UiEvents::getInstance().addListener(uiBridge_);
}

// The bridge captures this object, so it has to leave the UI bus first.
GameEvents::~GameEvents() { pellux::widgets::UiEvents::getInstance().removeListener(uiBridge_); }

void GameEvents::uiEvent(const pellux::widgets::UiEvent& event) {
    if (event.type != "pressed") return;
    const Value id = pressEventId(event);
    // The text "shop" fires "ui.shop" and the number 7 fires "ui.7"; a null id fires nothing.
    if (id.is_string()) fire("ui." + id.get<std::string>());
    else if (id.is_number()) fire("ui." + id.dump());
}

void GameEvents::addListener(GameEventListener listener) {
    // Empty pointers and empty functions are refused here, so `fire` can call its entries
    // unchecked.
    if (listener && *listener) listeners_.insert(std::move(listener));
}

void GameEvents::removeListener(const GameEventListener& listener) { listeners_.erase(listener); }

void GameEvents::fire(const std::string& name) {
    // A copy, since a listener may add or remove listeners while it runs; one added meanwhile
    // first hears the next event.
    const std::vector<GameEventListener> snapshot(listeners_.begin(), listeners_.end());
    for (const auto& listener : snapshot)
        if (listeners_.count(listener)) (*listener)(name);
}

}  // namespace game
