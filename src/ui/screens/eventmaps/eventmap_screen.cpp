/*
 * Opens an event region on the quest map's machinery, adding the region id to the restore
 * parameters and to the methods callable by name.
 */
#include "ui/screens/eventmaps/eventmap_screen.h"

#include "game/questmanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::eventmaps {

std::shared_ptr<EventmapScreen> EventmapScreen::create(const Value& params) {
    auto screen = std::make_shared<EventmapScreen>();
    const Value& id = qvlib::member(params, "id");
    // A missing id or one that is not a string falls back to the default region.
    const std::string cid = id.is_string() ? id.get<std::string>() : game::QuestManager::defaultRegion;
    screen->build(params, cid, cid, screen);
    EventmapScreen* self = screen.get();
    // Stored on the screen itself, so it captures a raw pointer; a shared one would keep the
    // screen alive.
    screen->methods["getRegionId"] = [self](const Value&) { return Value(self->getRegionId()); };
    return screen;
}

// A banner 60 high gives 30, no banner gives 0.
double EventmapScreen::windowShrink() const { return banner() ? banner()->height() / 2 : 0; }

std::optional<Value> EventmapScreen::getRestoreParams() {
    Value restore = QuestMapScreen::getRestoreParams().value_or(Value::object());
    // Written last, so create() gets this region back.
    restore["id"] = regionCid();
    return restore;
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        EventmapScreen::path, [](const Value& params, const common::ScreenCallbacks&) { return EventmapScreen::create(params); });
}

}  // namespace ui::screens::eventmaps
